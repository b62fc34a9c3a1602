#pragma once

// The landing computation of the case the landing run stored in PerformanceCase.

#include "engine/landing/LandingCharts.h"

namespace rv5 {

// The WAT limit, the runway-limited weight, the landing weight (the entered weight unless
// it was negative), and at that weight the landing distance, the approach climb gradient and
// Vref and Vapp. Only the runway-limited weight is rounded here (to a whole pound).
void CalcLanding(ProgramState& state, const ChartCaller& callChart = CallChart);

// The heaviest weight from 8000 to 12375 lb whose landing distance does not exceed the
// runway length, found by bisection on the distance; 0 and OffChart = -1 when even the
// lowest landing weight does not fit. Leaves LandingResults.RunwayLimitWeight unrounded.
void FindRunwayLimitedLandingWeight(ProgramState& state, const ChartCaller& callChart = CallChart);

}  // namespace rv5
