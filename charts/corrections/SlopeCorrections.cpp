/*
 * Treats the runway as level: the boundary charts all write the constant 200, two of the flaps 15
 * field-length functions copy the dry length into FieldLength, and the other six field-length
 * functions leave the state as it is.
 */
#include "charts/corrections/SlopeCorrections.h"

namespace rv5 {

// Placeholders until the slope data land: no boundary, level-runway distances and V1.
namespace {
// 200 is also what a chart cell gives for no boundary; real outside air temperatures lie below it,
// so the below-boundary case applies.
void NoBoundary(ProgramState& state) { state.takeoffResults.BoundaryTemp = 200; }
}  // namespace

void ChartBoundaryTempFlaps0(ProgramState& state) { NoBoundary(state); }
void ChartBoundaryTempFlaps0Wet(ProgramState& state) { NoBoundary(state); }
void ChartBoundaryTempFlaps0AntiIce(ProgramState& state) { NoBoundary(state); }
void ChartBoundaryTempFlaps0WetAntiIce(ProgramState& state) { NoBoundary(state); }
void ChartBoundaryTempFlaps15(ProgramState& state) { NoBoundary(state); }
void ChartBoundaryTempFlaps15Wet(ProgramState& state) { NoBoundary(state); }
void ChartBoundaryTempFlaps15AntiIce(ProgramState& state) { NoBoundary(state); }
void ChartBoundaryTempFlaps15WetAntiIce(ProgramState& state) { NoBoundary(state); }

void ApplyFieldLengthSlopeFlaps0(ProgramState&) {}
void ApplyFieldLengthSlopeFlaps0AntiIce(ProgramState&) {}
void ApplyFieldLengthSlopeFlaps0Wet(ProgramState&) {}
void ApplyFieldLengthSlopeFlaps0WetAntiIce(ProgramState&) {}
void ApplyFieldLengthSlopeFlaps15(ProgramState& state) {
    state.takeoffResults.FieldLength = state.takeoffResults.DryFieldLength;
}
void ApplyFieldLengthSlopeFlaps15AntiIce(ProgramState& state) {
    state.takeoffResults.FieldLength = state.takeoffResults.DryFieldLength;
}
void ApplyFieldLengthSlopeFlaps15Wet(ProgramState&) {}
void ApplyFieldLengthSlopeFlaps15WetAntiIce(ProgramState&) {}

void ApplyV1SlopeCorrection(ProgramState& state) {
    // DryDataInUse becomes 0 for RunwayCondition 1 and 1 for every other value, zero included; V1
    // itself is not changed here.
    state.performanceCase.DryDataInUse = state.performanceCase.RunwayCondition != 1 ? 1 : 0;
}

}  // namespace rv5
