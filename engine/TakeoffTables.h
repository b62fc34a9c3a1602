#pragma once

// The takeoff tables of their own shape. Each routine reads the case from
// PerformanceCase, uses the slot table as its scratch (writing every slot it reads) and
// leaves its value in ChartWorkspace.ChartResult and in its TakeoffResults member.

#include "engine/ProgramState.h"

namespace rv5 {

// Climb-limited takeoff weight (lb) at OutsideAirTemp and PressureAltitude for the case's
// flaps and anti-ice, into TakeoffResults.LimitWeights[2]; never rounded or clamped here.
void CalcClimbLimitedWeight(ProgramState& state);

// En-route climb speed (kt) at WorkingWeight and PressureAltitude, with the anti-ice-off
// or anti-ice-on data, into TakeoffResults.Venr; unrounded.
void ChartVenr(ProgramState& state);

// Takeoff/go-around thrust setting (percent, at most 103) at OutsideAirTemp and
// PressureAltitude, the lower of it and the anti-ice line with anti-ice on, into
// TakeoffResults.ThrustSetting; unrounded.
void CalcTakeoffThrust(ProgramState& state);

// The thrust tables' altitude interpolators: slots 1..7 as the cold rows at 0, 2000, 4000,
// 6000, 8000, 10000 and 14000 ft, slots 1..4 as the hot rows at 0, 5000, 10000 and
// 14000 ft, evaluated at PressureAltitude into ChartResult; the end pairs extend.
void InterpThrustAlt7(ProgramState& state);
void InterpThrustAlt4(ProgramState& state);

}  // namespace rv5
