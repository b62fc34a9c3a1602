#pragma once

#include "engine/ProgramState.h"

namespace rv5 {

// The takeoff driver: climb limit, weight-limit searches, takeoff weight, then field length,
// gradient, V-speeds, en-route climb speed, density altitude, thrust and return speeds at
// that weight. PerformanceCase.OffChart = -1 afterwards means no result may be shown.
void CalcTakeoff(ProgramState& state);

// The takeoff weight from the four limits: the lowest (a later limit replaces an earlier
// one only when strictly smaller), at most the maximum takeoff weight, and the entered
// weight instead when it is not 0 and lower.
double ChooseTakeoffWeight(const OneBased<double, 4>& limitWeights, double maxTakeoffWeightLb, double enteredWeightLb);

}  // namespace rv5
