#include "engine/Atmosphere.h"

namespace rv5 {

// Placeholders until the atmosphere routines land.
double CalcPressureAltitude(double, double) { return 0; }
double CalcHeadwindComponent(double, double, double) { return 0; }
void CalcDensityAltitude(ProgramState&) {}

}  // namespace rv5
