#include "engine/landing/ApproachSpeeds.h"

namespace rv5 {

void CalcApproachSpeeds(ProgramState&) {}  // placeholder until the approach speeds land

}  // namespace rv5
