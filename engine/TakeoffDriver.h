#pragma once

#include "engine/ProgramState.h"

namespace rv5 {

// The takeoff driver: climb limit, weight-limit searches, takeoff weight, then field length,
// gradient, V-speeds, en-route climb speed, density altitude, thrust and return speeds at
// that weight. PerformanceCase.OffChart = -1 afterwards means no result may be shown.
void CalcTakeoff(ProgramState& state);

}  // namespace rv5
