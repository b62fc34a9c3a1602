#pragma once

// The landing WAT limit: the heaviest landing weight the WAT charts allow at the case's
// pressure altitude, temperature, wind and runway slope, for the landing configuration code
// ("AL" or "AM") and, with engine anti-ice on, within the anti-ice limit too.

#include "engine/landing/LandingCharts.h"

namespace rv5 {

// Leaves the limit (lb, unrounded, not capped) in LandingResults.WatLimitWeight.
void CalcLandingWat(ProgramState& state, const ChartCaller& callChart = CallChart);

// The all-altitude slope charts, or for a code other than "AL" from 11000 ft up the AM
// high-altitude charts.
void SelectLandingWatCharts(ProgramState& state, const ChartCaller& callChart = CallChart);

// The runway-slope blend over the four slope charts (-2, 0, +1, +2 %), each taken between
// the altitude rows around the pressure altitude; result in ChartResult and WatLimitWeight.
void LandingWatSlope(ProgramState& state, const ChartCaller& callChart = CallChart);

// The same blend over the four AM charts for 11000 ft and above.
void LandingWatSlopeAMHigh(ProgramState& state, const ChartCaller& callChart = CallChart);

}  // namespace rv5
