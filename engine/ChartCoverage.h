#pragma once

#include "engine/ProgramState.h"

namespace rv5 {

// Whether the program holds every chart the takeoff case reads: the field length of each data
// family it computes, V1 and VR of its runway state, V2, the climb gradient (each in the wind
// bands its headwind component reads) and, with an obstacle or SID, the altitude increment. A chart not held would read as 0 ft or 0 kt and
// pass for a result, so the driver ends such a case off the chart instead.
bool TakeoffChartsHeld(const PerformanceCase& performanceCase);

}  // namespace rv5
