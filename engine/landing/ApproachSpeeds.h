#pragma once

#include "engine/ProgramState.h"

namespace rv5 {

// Vapp and Vref (kt) at PerformanceCase.WorkingWeight into LandingResults.
void CalcApproachSpeeds(ProgramState& state);

}  // namespace rv5
