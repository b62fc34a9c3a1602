#pragma once

// Slots that hold, piece for piece, a slot of another chart: the data say that some slots are
// the same in every chart of a set (the WAT limit's 20 and 30 kt headwind slots in all four
// runway slopes), so the charts after the first take those curves from its generated table
// instead of building their own. Written `same-as-chart ROWS SLOT TABLE SOURCESLOT`.
//
// The copied pieces become pieces the data give for the slot, read from the table the program
// holds when the file is read: like shape-from, a change to the source chart needs a second
// run of tools/regenerate-charts before the copies follow it.

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "charts/ChartTable.h"

namespace rv5::chartgen {

struct Reference;

struct ChartSlotCopy {
    std::vector<double> rows;
    int slot = 0;
    std::string table;
    int sourceSlot = 0;
    int line = 0;
};

// Makes the copied curves pieces the data give, with their breakpoints (into `curveBreakpoints`,
// the breakpoints of curves written out whole). Returns an error naming row and slot when the
// source table is missing or lacks the row, or the file gives the slot other pieces.
std::string ApplyChartSlotCopies(Reference& ref, std::map<std::pair<double, int>, std::vector<double>>& curveBreakpoints);

// Every copied slot of the table against its source, piece for piece; each message names
// table, row and slot.
std::vector<std::string> CheckChartSlotCopies(const Reference& ref, const charts::ChartTable& table);

}  // namespace rv5::chartgen
