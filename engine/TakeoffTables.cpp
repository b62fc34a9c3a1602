#include "engine/TakeoffTables.h"

namespace rv5 {

// Placeholders until the tables land.
void CalcClimbLimitedWeight(ProgramState&) {}
void ChartVenr(ProgramState& state) { state.chartWorkspace.ChartResult = 0; }
void CalcTakeoffThrust(ProgramState&) {}

}  // namespace rv5
