#pragma once

// Runway slope corrections: the boundary-temperature charts that choose between the two
// sets of slope lines, the field-length slope corrections and the V1 slope correction.

#include "engine/ProgramState.h"

namespace rv5 {

void ChartBoundaryTempFlaps0(ProgramState& state);
void ChartBoundaryTempFlaps0Wet(ProgramState& state);
void ChartBoundaryTempFlaps0AntiIce(ProgramState& state);
void ChartBoundaryTempFlaps0WetAntiIce(ProgramState& state);
void ChartBoundaryTempFlaps15(ProgramState& state);
void ChartBoundaryTempFlaps15Wet(ProgramState& state);
void ChartBoundaryTempFlaps15AntiIce(ProgramState& state);
void ChartBoundaryTempFlaps15WetAntiIce(ProgramState& state);

void ApplyFieldLengthSlopeFlaps0(ProgramState& state);
void ApplyFieldLengthSlopeFlaps0AntiIce(ProgramState& state);
void ApplyFieldLengthSlopeFlaps0Wet(ProgramState& state);
void ApplyFieldLengthSlopeFlaps0WetAntiIce(ProgramState& state);
void ApplyFieldLengthSlopeFlaps15(ProgramState& state);
void ApplyFieldLengthSlopeFlaps15AntiIce(ProgramState& state);
void ApplyFieldLengthSlopeFlaps15Wet(ProgramState& state);
void ApplyFieldLengthSlopeFlaps15WetAntiIce(ProgramState& state);

void ApplyV1SlopeCorrection(ProgramState& state);

}  // namespace rv5
