#pragma once

#include "engine/ProgramState.h"
#include "engine/TakeoffConfiguration.h"

namespace rv5 {

// The boundary-temperature chart of the case: by flaps, anti-ice and the data family of the
// field length being computed (PerformanceCase.DryDataInUse), not by the runway condition.
const NamedRoutine& SelectBoundaryTempChart(const PerformanceCase& performanceCase);

// Runs that chart, which leaves TakeoffResults.BoundaryTemp for the current pressure
// altitude, headwind component and working weight.
void CalcBoundaryTemp(ProgramState& state);

}  // namespace rv5
