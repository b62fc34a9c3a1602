#pragma once

// The altitude increment (TCI) of obstacle and SID climbs, by configuration: each leaves
// the TCI (ft) in TakeoffResults.Tci and ChartWorkspace.ChartResult.

#include "engine/ProgramState.h"

namespace rv5 {

void CalcTciFlaps0(ProgramState& state);
void CalcTciFlaps0AntiIce(ProgramState& state);
void CalcTciFlaps15(ProgramState& state);
void CalcTciFlaps15AntiIce(ProgramState& state);

}  // namespace rv5
