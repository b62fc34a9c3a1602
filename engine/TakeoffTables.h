#pragma once

// The takeoff tables of their own shape.

#include "engine/ProgramState.h"

namespace rv5 {

// Climb-limited takeoff weight into TakeoffResults.LimitWeights[2].
void CalcClimbLimitedWeight(ProgramState& state);

// En-route climb speed into ChartWorkspace.ChartResult (the selector stores it in Venr).
void ChartVenr(ProgramState& state);

// Takeoff/go-around thrust setting into TakeoffResults.ThrustSetting.
void CalcTakeoffThrust(ProgramState& state);

}  // namespace rv5
