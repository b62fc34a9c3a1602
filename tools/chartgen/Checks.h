#pragma once

// Checks of a chart table against what its reference file states. The generator runs them
// on every table it makes, and the chart tests run them on every table the program holds,
// so a table cannot drift from its data without a message naming table, row, slot and piece.

#include <string>
#include <utility>
#include <vector>

#include "charts/ChartTable.h"
#include "tools/chartgen/Reference.h"

namespace rv5::chartgen {

// What a table loader would check: rows unique and ascending, one curve per slot, piece
// starts ascending (the first piece without one), every coefficient finite.
std::vector<std::string> CheckStructure(const charts::ChartTable& table);

// Every reference value of the rows the table holds, evaluated through the chart evaluator
// (FillChartSlots for a slot, EvaluateChartTable for a working weight), to its precision.
std::vector<std::string> CheckReferenceValues(const Reference& ref, const charts::ChartTable& table);

// The stated features: breakpoints and degrees as stated, pieces meeting within the
// continuity tolerance except stated steps, first and last slopes within their ranges, and
// the order of the slots by weight over the stated span except the stated exceptions.
std::vector<std::string> CheckFeatures(const Reference& ref, const charts::ChartTable& table);

// How many pieces the table holds over or under the count its reference states (0 where it
// states none, or the table holds it).
std::size_t PieceCountOff(const Reference& ref, const charts::ChartTable& table);

// Where a reconstructed V-speed curve of (row, slot) is known between -35 C and hotC: both
// ends, the values the data give (not the `node`s a reconstruction is made to pass), the ends
// of the pieces the data write out and, where the data put it out of weight order against a
// neighbour, the stated ends and deepest place of the stretch. Ascending, each once.
std::vector<double> KnownTemperatures(const Reference& ref, double rowFt, int slot, double hotC);

// The stretches between neighbouring known temperatures over which a reconstructed V-speed
// curve may turn at most once: every one but those inside a piece the data write out.
std::vector<std::pair<double, double>> StretchesToCheck(const Reference& ref, double rowFt, int slot, double hotC);

// How many times a sampled run turns, each turn counted once the run has come back by turnKt
// from its last extreme.
int Turns(const std::vector<double>& run, double turnKt);

// How many of the problems CheckFeatures finds are ranges stated as reached that a row does
// not reach (each missed lowest and each missed highest counts one).
std::size_t CountRangesNotReached(const Reference& ref, const charts::ChartTable& table);

// The stated order of the rows: each slot of a row against the same slot of the row below,
// over the stated temperatures of the lower row, wherever the tables hold both rows (the
// rows of one pair may lie in different halves of a chart).
std::vector<std::string> CheckRowOrder(const Reference& ref, const std::vector<const charts::ChartTable*>& tables);

}  // namespace rv5::chartgen
