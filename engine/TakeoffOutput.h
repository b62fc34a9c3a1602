#pragma once

// What a takeoff panel shows once the driver has returned: the verdict, the two output
// texts, and the copies of both texts kept for the report and the editor.

#include "engine/ProgramState.h"
#include "engine/TakeoffRun.h"

namespace rv5 {

// Reads the case and the results the driver left, rounds the shown values in place, and
// builds the verdict and the texts of boxes A and B of the panel (1 to 3). An off-chart
// case, or one whose results are not all finite numbers, shows "Off the Takeoff Chart!"
// and "No Data!".
TakeoffPanelResult ShowTakeoffResults(ProgramState& state, int panel);

}  // namespace rv5
