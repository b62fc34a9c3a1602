#pragma once

// Takeoff field length on a contaminated runway: water, slush, snow, compact snow, wet ice.

#include "engine/ProgramState.h"

namespace rv5 {

// Maps TakeoffResults.DryFieldLength (ft, the rounded dry-runway field length of the case)
// onto the runway of PerformanceCase.RunwayCondition 2 to 6 and its ContaminantDepth, and
// leaves the result, not rounded, in TakeoffResults.FieldLength; 999999 ft (OffChartDistance)
// beyond a curve's range, and on water, slush and snow a depth interpolation that may mix it
// with its neighbour. The curve values stay in ChartWorkspace.ChartSlots, the depth-interpolated
// value in ChartWorkspace.ChartResult. Any other runway condition writes nothing.
void ChartContaminatedFieldLengthFlaps0(ProgramState& state);
void ChartContaminatedFieldLengthFlaps15(ProgramState& state);

}  // namespace rv5
