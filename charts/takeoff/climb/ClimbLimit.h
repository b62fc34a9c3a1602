#pragma once

// The climb-limited takeoff weight: fifteen pressure-altitude rows (0 to 14000 ft) in four
// sets (flaps 0 or 15, anti-ice off or on), each row a piecewise polynomial of the outside
// air temperature.

#include <array>

namespace rv5 {

inline constexpr int kClimbLimitRowCount = 15;

// The weight (lb) of every row, 0 ft first, at one temperature.
using ClimbLimitRows = std::array<double, kClimbLimitRowCount>;
ClimbLimitRows ClimbLimitRowsAt(bool flaps15, bool antiIce, double temperatureC);

}  // namespace rv5
