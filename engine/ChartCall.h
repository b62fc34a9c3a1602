#pragma once

#include <functional>
#include <string_view>

#include "charts/ChartRegistry.h"
#include "engine/ProgramState.h"

namespace rv5 {

// Calls a temperature-polynomial chart by name, as the engine's interpolators do: sets
// ChartResult to 0, and for a row the chart holds writes its weight slots at
// PerformanceCase.OutsideAirTemp and runs its weight interpolator at WorkingWeight (a landing
// WAT chart: its wind interpolator at HeadwindComponent). A row the chart does not hold
// leaves ChartResult at 0 and the slots as they were. A chart not in the registry does the
// same and ends the case off the chart (PerformanceCase.OffChart = -1), whoever calls it.
void CallChart(ProgramState& state, std::string_view chartName, double rowFt);

// The same for a table already found (nullptr for a chart not in the registry), for callers
// that resolve their names once instead of on every row. A chart of distances (field length,
// landing distance) gives no number (NaN) where a slot the weight interpolation reads is not
// a positive, finite distance: an off-chart line below the temperature it was drawn through.
void CallChartTable(ProgramState& state, const charts::ChartTable* table, double rowFt);

// How the takeoff and landing routines reach a temperature-polynomial chart: by name, one
// altitude row at a time, leaving its value in ChartResult. The program's is CallChart;
// tests pass charts of their own.
using ChartCaller = std::function<void(ProgramState& state, std::string_view chartName, double rowFt)>;

}  // namespace rv5
