#pragma once

// The landing distance of the case: the five wind-band charts, each taken between the
// altitude rows around the pressure altitude, interpolated over the wind, then corrected
// once for a downhill slope, an inoperative antiskid and a wet or contaminated runway.

#include "engine/landing/LandingCharts.h"

namespace rv5 {

// Leaves the distance (ft, unrounded) at PerformanceCase.WorkingWeight in
// LandingResults.LandingDistance, and the band values it needed in DistanceByWind.
void LandingDistanceWind(ProgramState& state, const ChartCaller& callChart = CallChart);

// Corrects LandingResults.LandingDistance in place (slope factor left in ChartSlots 1).
void ApplyLandingDistanceCorrections(ProgramState& state);

// One wind band each: the band's distance at the pressure altitude, left in ChartResult and
// in its element of LandingResults.DistanceByWind.
void LandingDistanceAltTail10(ProgramState& state, const ChartCaller& callChart = CallChart);
void LandingDistanceAltCalm(ProgramState& state, const ChartCaller& callChart = CallChart);
void LandingDistanceAltHead10(ProgramState& state, const ChartCaller& callChart = CallChart);
void LandingDistanceAltHead20(ProgramState& state, const ChartCaller& callChart = CallChart);
void LandingDistanceAltHead30(ProgramState& state, const ChartCaller& callChart = CallChart);

}  // namespace rv5
