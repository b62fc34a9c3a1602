#pragma once

#include "engine/ProgramState.h"

namespace rv5 {

// Rounds slots 1..15 to a tenth (half up) and lowers each by 0.1: the boundary tables'
// rounding, which turns the no-boundary mark 200 into 199.9.
void RoundBoundaryTable(ProgramState& state);

// The same rounding of one value, for callers that round only the rows they read.
double RoundBoundaryValue(double value);

// Reads slots 1..15 as the altitude rows 0..14000 ft and leaves in ChartResult the value
// at PerformanceCase.PressureAltitude; both end intervals are extended.
void InterpolateAltitudeRows(ProgramState& state);

// Leaves in ChartResult the value at PerformanceCase.HeadwindComponent of five values
// given for 10 kt tailwind, calm, 10, 20 and 30 kt headwind; both end bands extended.
void InterpolateWind5(ProgramState& state, double tail10, double calm, double head10, double head20, double head30);

// The same over the four wind columns of the altitude-increment charts: 10 kt tailwind,
// calm, 10 and 30 kt headwind. Below -10 kt the tailwind line continues; above 30 kt the
// 10-to-30 kt line continues (the takeoff checks never pass such a wind).
void InterpolateWind4(ProgramState& state, double tail10, double calm, double head10, double head30);

}  // namespace rv5
