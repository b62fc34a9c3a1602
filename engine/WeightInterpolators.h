#pragma once

#include "engine/ProgramState.h"

namespace rv5 {

// The takeoff weight interpolators: evaluate the chart row in ChartSlots 1..n (heaviest
// slot first) at PerformanceCase.WorkingWeight and leave the value in ChartResult.
void InterpWeight12(ProgramState& state);
void InterpWeight10(ProgramState& state);
void InterpWeight8(ProgramState& state);

// The landing weight interpolators, over slots from 12375 down to 8000 lb: twelve slots for
// the landing distance charts, ten for the approach climb gradient charts.
void InterpLandingWeight12(ProgramState& state);
void InterpLandingWeight10(ProgramState& state);

// The landing WAT charts' wind interpolation: ChartSlots 1..5 hold the limit at 10 kt
// tailwind, calm, 10, 20 and 30 kt headwind; the value at PerformanceCase.HeadwindComponent
// goes to ChartResult.
void InterpLandingWind5(ProgramState& state);

}  // namespace rv5
