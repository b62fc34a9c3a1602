#pragma once

// The approach climb gradient (percent) of the case from three wind columns (calm, 10 kt
// tailwind, 30 kt headwind), anti-ice off or on, each taken between the altitude rows
// around the pressure altitude.

#include "engine/landing/LandingCharts.h"

namespace rv5 {

// Leaves the gradient (unrounded) in LandingResults.ApproachGradient.
void CalcApproachGradient(ProgramState& state, const ChartCaller& callChart = CallChart);

// The wind interpolation over the columns, anti-ice off and on.
void ApproachGradientWind(ProgramState& state, const ChartCaller& callChart = CallChart);
void ApproachGradientWindAntiIce(ProgramState& state, const ChartCaller& callChart = CallChart);

// One column each: its gradient at the pressure altitude, left in ChartResult and in its
// element of LandingResults.ApproachGradientByWind (1 calm, 2 tailwind, 3 headwind).
void ApproachGradientAltCalm(ProgramState& state, const ChartCaller& callChart = CallChart);
void ApproachGradientAltTail10(ProgramState& state, const ChartCaller& callChart = CallChart);
void ApproachGradientAltHead30(ProgramState& state, const ChartCaller& callChart = CallChart);
void ApproachGradientAltAntiIceCalm(ProgramState& state, const ChartCaller& callChart = CallChart);
void ApproachGradientAltAntiIceTail10(ProgramState& state, const ChartCaller& callChart = CallChart);
void ApproachGradientAltAntiIceHead30(ProgramState& state, const ChartCaller& callChart = CallChart);

}  // namespace rv5
