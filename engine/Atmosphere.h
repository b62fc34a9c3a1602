#pragma once

#include "engine/ProgramState.h"

namespace rv5 {

// Pressure altitude (ft, a whole number) from the field elevation (ft) and the altimeter
// setting as typed (inHg, or hPa when above 100).
double CalcPressureAltitude(double elevationFt, double setting);

// Wind component along the runway (kt), headwind positive.
double CalcHeadwindComponent(double windDirectionDeg, double windSpeedKt, double runwayHeadingDeg);

// Density altitude into TakeoffResults.DensityAltitude; intermediates in ChartSlots 1 to 5.
void CalcDensityAltitude(ProgramState& state);

}  // namespace rv5
