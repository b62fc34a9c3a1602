#pragma once

// How the landing engine reaches its temperature-polynomial charts: by name, one altitude row
// at a time, through a ChartCaller (CallChart in the program; tests pass charts of their own).

#include <string_view>

#include "engine/ChartCall.h"
#include "engine/ProgramState.h"

namespace rv5 {

// The chart's value at PerformanceCase.PressureAltitude: the chart is called for the 1000-ft
// row at or below it and for the row above, and the two results are interpolated. A row the
// chart does not hold counts as 0; at exactly 14000 ft the 15000-ft row has the weight 0.
// The value is also left in ChartResult.
double ChartValueAtAltitude(ProgramState& state, const ChartCaller& callChart, std::string_view chartName);

}  // namespace rv5
