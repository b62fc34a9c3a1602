#include "engine/TakeoffRun.h"

namespace rv5 {

// Placeholder until the takeoff run lands: computes nothing.
TakeoffPanelResult RunTakeoff(ProgramState&, int, TakeoffPanelState&) { return {}; }

}  // namespace rv5
