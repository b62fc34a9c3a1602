#pragma once

// The configuration selectors: every quantity the driver and the searches need is asked
// for through one of these, which calls the routine of the case's configuration.

#include "engine/AltitudeInterpolators.h"
#include "engine/ProgramState.h"
#include "engine/TakeoffConfiguration.h"
#include "engine/WindDispatchers.h"

namespace rv5 {

// Field length from the dry-runway data: sets DryDataInUse to 1, dispatches, rounds
// DryFieldLength half up to whole feet and copies it to FieldLength.
void CalcDryFieldLength(ProgramState& state);
// The same from the wet-runway data (DryDataInUse 0, WetFieldLength).
void CalcWetFieldLength(ProgramState& state);
// V1 (wet-runway data on a wet runway, else not-wet data), VR (likewise), V2 (no wet data).
void CalcV1(ProgramState& state);
void CalcVr(ProgramState& state);
void CalcV2(ProgramState& state);
// Net second-segment gradient, rounded to 0.01 by its dispatcher.
void CalcGradient(ProgramState& state);
// Altitude increment of obstacle and SID climbs into TakeoffResults.Tci.
void CalcTci(ProgramState& state);
// En-route climb speed into TakeoffResults.Venr.
void CalcVenr(ProgramState& state);

// What the selectors choose for a case, so the choice can be checked on its own.
// nullptr where there is none for the case's configuration: the case ends off the chart.
const WindDispatcher* SelectDryFieldLengthDispatcher(const PerformanceCase& performanceCase);
const WindDispatcher* SelectWetFieldLengthDispatcher(const PerformanceCase& performanceCase);
const WindDispatcher* SelectV1Dispatcher(const PerformanceCase& performanceCase);
const AltitudeInterpolator* SelectVrInterpolator(const PerformanceCase& performanceCase);
const AltitudeInterpolator* SelectV2Interpolator(const PerformanceCase& performanceCase);
const WindDispatcher* SelectGradientDispatcher(const PerformanceCase& performanceCase);
const NamedRoutine& SelectTciRoutine(const PerformanceCase& performanceCase);

}  // namespace rv5
