#include "engine/TakeoffDriver.h"

namespace rv5 {

void CalcTakeoff(ProgramState&) {}  // placeholder until the driver lands

}  // namespace rv5
