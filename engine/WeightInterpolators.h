#pragma once

#include "engine/ProgramState.h"

namespace rv5 {

// The takeoff weight interpolators: evaluate the chart row in ChartSlots 1..n (heaviest
// slot first) at PerformanceCase.WorkingWeight and leave the value in ChartResult.
void InterpWeight12(ProgramState& state);
void InterpWeight10(ProgramState& state);
void InterpWeight8(ProgramState& state);

}  // namespace rv5
