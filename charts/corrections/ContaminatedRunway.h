#pragma once

// Contaminated-runway corrections of the takeoff field length and the landing distance.

#include "engine/ProgramState.h"

namespace rv5 {

// Field length on the contaminated runway of the case into TakeoffResults.FieldLength,
// from the dry-runway field length; 999999 ft where the chart has no value.
void ChartContaminatedFieldLengthFlaps0(ProgramState& state);
void ChartContaminatedFieldLengthFlaps15(ProgramState& state);

}  // namespace rv5
