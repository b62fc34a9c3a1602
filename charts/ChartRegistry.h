#pragma once

#include <span>
#include <string_view>

#include "charts/ChartTable.h"

namespace rv5::charts {

// Every chart table the program holds, in name order.
std::span<const ChartTable* const> AllChartTables();

}  // namespace rv5::charts

namespace rv5 {

using charts::ChartTable;

// The table of that exact name, or nullptr. No synonyms, no nearest match: a chart that
// has not been built yet is simply not found, and its callers yield 0.
const ChartTable* FindChartTable(std::string_view name);

// What the chart leaves as its result for that row, temperature and working weight:
// the slot values of the row at T, interpolated at the weight; 0 for a row it does not hold.
// A landing WAT chart (wind slots) is interpolated at a headwind component instead: pass it
// in kt as the last argument.
double EvaluateChartTable(const ChartTable& table, double row, double temperatureC, double weightLb);

}  // namespace rv5
