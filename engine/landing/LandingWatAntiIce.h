#pragma once

// The landing WAT limit with engine anti-ice on, from the charts of charts/landing/.

#include "engine/ProgramState.h"

namespace rv5 {

// Evaluate the fifteen altitude rows 0..14000 ft at PerformanceCase.OutsideAirTemp into
// ChartSlots 1..15, interpolate them at PerformanceCase.PressureAltitude, and leave the
// limit (lb) in ChartResult and LandingResults.AntiIceWatLimitWeight.
void ChartLandingWatAntiIceAL(ProgramState& state);  // configuration code "AL"
void ChartLandingWatAntiIceAM(ProgramState& state);  // every other code

}  // namespace rv5
