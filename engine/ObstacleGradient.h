#pragma once

#include "engine/ProgramState.h"

namespace rv5 {

// Climb gradient (percent, not rounded) required to clear the obstacle of the case at
// TakeoffResults.GradientDistance, into TakeoffResults.RequiredGradient.
void CalcObstacleGradient(ProgramState& state);

}  // namespace rv5
