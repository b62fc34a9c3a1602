#include "engine/ObstacleGradient.h"

namespace rv5 {

void CalcObstacleGradient(ProgramState&) {}  // placeholder until the gradient rows land

}  // namespace rv5
