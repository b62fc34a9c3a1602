#pragma once

// Runway slope corrections: the boundary-temperature charts that choose between the two
// sets of slope lines, the field-length slope corrections and the V1 slope correction.

#include "engine/ProgramState.h"

namespace rv5 {

// Boundary temperature (deg C) of the configuration at the working weight, pressure
// altitude and headwind component, into TakeoffResults.BoundaryTemp; 199.9 or 200 means
// no boundary. Uses the chart slots and ChartResult as scratch.
void ChartBoundaryTempFlaps0(ProgramState& state);
void ChartBoundaryTempFlaps0Wet(ProgramState& state);
void ChartBoundaryTempFlaps0AntiIce(ProgramState& state);
void ChartBoundaryTempFlaps0WetAntiIce(ProgramState& state);
void ChartBoundaryTempFlaps15(ProgramState& state);
void ChartBoundaryTempFlaps15Wet(ProgramState& state);
void ChartBoundaryTempFlaps15AntiIce(ProgramState& state);
void ChartBoundaryTempFlaps15WetAntiIce(ProgramState& state);

// Turns the level field length of the configuration's data family into the length on
// PerformanceCase.RunwaySlope, with the slope lines below or at or above the boundary
// temperature. Dry-data members read TakeoffResults.DryFieldLength and wet-data members
// TakeoffResults.WetFieldLength, and rewrite it in place; flaps 15 with anti-ice off
// leaves its result in TakeoffResults.FieldLength instead, and flaps 15 with anti-ice on
// writes it to both. Run once per computed case.
void ApplyFieldLengthSlopeFlaps0(ProgramState& state);
void ApplyFieldLengthSlopeFlaps0AntiIce(ProgramState& state);
void ApplyFieldLengthSlopeFlaps0Wet(ProgramState& state);
void ApplyFieldLengthSlopeFlaps0WetAntiIce(ProgramState& state);
void ApplyFieldLengthSlopeFlaps15(ProgramState& state);
void ApplyFieldLengthSlopeFlaps15AntiIce(ProgramState& state);
void ApplyFieldLengthSlopeFlaps15Wet(ProgramState& state);
void ApplyFieldLengthSlopeFlaps15WetAntiIce(ProgramState& state);

// Sets PerformanceCase.DryDataInUse from the runway condition (0 only on a wet runway),
// then adds the slope increment of the configuration to TakeoffResults.V1: the one below
// the boundary temperature (chart slot 1) or the one at or above it (slot 2).
void ApplyV1SlopeCorrection(ProgramState& state);

}  // namespace rv5
