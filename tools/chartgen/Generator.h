#pragma once

// Builds every curve of a chart from its reference file and checks the result.
//
// Pieces the data write out are kept as they are. Every other curve is fitted, piece by
// piece on its given breakpoints and degrees, to a target built from what is known:
// - a curve of the heaviest or lightest slot takes its shape from the same slot in the
//   nearest rows that are already built, each shifted by the difference of the rows'
//   standard-atmosphere temperatures (blended linearly in altitude when there is a row on
//   either side, and without the local reversals of those rows); with none built yet, from
//   the nearest built slot of its own row;
// - any other slot lies between the nearest built slots of its row on either side, in the
//   proportions that a row given at every slot shows;
// - a chart naming another with shape-from takes, for every such curve, the same row and slot
//   of that chart's table, in the proportion of the two charts in a row written out whole;
// - that shape is then carried through the known values of the curve: between two of them
//   along the shape's own value, beyond them scaled (a curve known only at the hot end keeps
//   its neighbours' proportion at the cold end); a value on a level piece is carried to where
//   the piece starts.
// The fit is least squares to that target with exact conditions: each reference value,
// meeting at every breakpoint (or the stated step), and meeting the given pieces; a small
// penalty on slope changes at breakpoints keeps the curve smooth. "About" values, stated
// crossings and the order of the slots by weight are guide points, fitted closely; a curve
// that still falls out of order or out of a stated range of values, or whose first or last
// slope leaves its stated range, is fitted again with that corrected. Curves are built in the order of how much is known about
// them, slots with the most data first, so that shapes spread from the well-known curves.

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "charts/ChartTable.h"
#include "tools/chartgen/Reference.h"

namespace rv5::chartgen {

struct BuiltPiece {
    double startC = 0;
    Coefficients c{};
    bool given = false;
};

using BuiltCurve = std::vector<BuiltPiece>;

// A built curve's value at T (the piece that applies there).
double EvaluateCurve(const BuiltCurve& curve, double t);

// One output table in the chart-table form, with the storage the view points into.
struct BuiltTable {
    std::string name;
    std::string quantity;
    std::string directory;
    charts::WeightSlotSet slotSet = charts::WeightSlotSet::Takeoff12;
    std::vector<charts::ChartRow> rows;
    std::vector<charts::SlotCurve> curves;
    std::vector<charts::CurvePiece> pieces;

    charts::ChartTable View() const;
};

struct GenerateResult {
    std::vector<BuiltTable> tables;   // also when checks failed, to look at (never to check in)
    std::vector<std::string> errors;  // each names table or chart, row, slot and piece
};

GenerateResult Generate(const Reference& ref);

// The pieces of a polynomial fitted in the local variable x = (T - centre) / halfWidth,
// written as powers of T.
Coefficients ToPowersOfT(const std::vector<double>& localCoefficients, double centre, double halfWidth);

// The value one slot must hold for the weight interpolation of a row to give `value` at
// `weightLb`, the other slots holding `others` (indexed from slot 1; a slot not yet built is
// empty). Nothing when the interpolation does not read this slot at that weight, or reads a
// slot that is not built yet.
std::optional<double> SlotValueForWeightValue(charts::WeightSlotSet set, double weightLb, double value, int slot,
                                              const std::vector<std::optional<double>>& others);

// Rounds to the given number of significant digits (0 stays 0).
double RoundSignificant(double value, int digits);

}  // namespace rv5::chartgen
