#pragma once

// Landing distance on a wet or contaminated runway, for an approach at Vref or Vref + 10 kt.

#include "engine/ProgramState.h"

namespace rv5 {

// The landing engine's entry: the chart of PerformanceOptions.ApproachSpeedChoice (1 Vref,
// any other value Vref + 10 kt). Called for runway conditions above 0, after the downhill-slope
// and antiskid factors.
void CalcContaminatedLandingDistance(ProgramState& state);

// Maps LandingResults.LandingDistance (ft, the corrected dry-runway distance) onto the runway
// of PerformanceCase.RunwayCondition 1 to 6 and its ContaminantDepth, in place and not
// rounded; 999999 ft (OffChartDistance) beyond a curve's range. Then, with any tailwind
// (HeadwindComponent below 0), the chart's own tailwind factor. The curve values stay in
// ChartWorkspace.ChartSlots, the depth-interpolated value in ChartWorkspace.ChartResult. Any
// other runway condition changes nothing.
void ChartContaminatedLandingDistanceVref(ProgramState& state);
void ChartContaminatedLandingDistanceVref10(ProgramState& state);

}  // namespace rv5
