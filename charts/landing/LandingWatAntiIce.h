#pragma once

// The landing WAT limit with engine anti-ice on: one chart per landing configuration code,
// each a function of pressure altitude and outside air temperature only.

#include <array>

namespace rv5 {

// The limit (lb) of the altitude rows 0, 1000, ... 14000 ft at one temperature.
using LandingWatAntiIceRows = std::array<double, 15>;

LandingWatAntiIceRows LandingWatAntiIceRowsAL(double temperatureC);  // configuration code "AL"
LandingWatAntiIceRows LandingWatAntiIceRowsAM(double temperatureC);  // every other code

}  // namespace rv5
