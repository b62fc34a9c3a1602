#pragma once

#include "engine/ProgramState.h"

namespace rv5 {

// Pressure altitude (ft, a whole number) from the field elevation (ft) and the altimeter
// setting as typed (inHg, or hPa when above 100).
double CalcPressureAltitude(double elevationFt, double setting);

// Wind component along the runway (kt), headwind positive. A wind straight across the
// runway gives exactly 0.
double CalcHeadwindComponent(double windDirectionDeg, double windSpeedKt, double runwayHeadingDeg);

// Density altitude (whole feet) into TakeoffResults.DensityAltitude, from the case's
// altimeter setting, field elevation and outside air temperature; the five intermediate
// values (station pressure, pressure ratio, temperature ratio, density ratio, its 0.235th
// power) are left in ChartSlots 1 to 5.
void CalcDensityAltitude(ProgramState& state);

}  // namespace rv5
