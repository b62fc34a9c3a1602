#pragma once

#include <string_view>

#include "engine/ProgramState.h"

namespace rv5 {

// Calls a temperature-polynomial chart by name, as the engine's interpolators do: sets
// ChartResult to 0, and for a row the chart holds writes its weight slots at
// PerformanceCase.OutsideAirTemp and runs its weight interpolator at WorkingWeight (a landing
// WAT chart: its wind interpolator at HeadwindComponent). A chart
// not in the registry, or a row it does not hold, leaves ChartResult at 0 and the slots as
// they were.
void CallChart(ProgramState& state, std::string_view chartName, double rowFt);

}  // namespace rv5
