#pragma once

// The en-route climb speed chart: fifteen pressure-altitude rows (0 to 14000 ft), each a
// piecewise polynomial of the weight over weight bands that every row of a set shares.

#include <array>

namespace rv5 {

inline constexpr int kEnrouteClimbSpeedRowCount = 15;

// The speed (kt) of every row, 0 ft first, at one working weight, anti-ice off or on.
using EnrouteClimbSpeedRows = std::array<double, kEnrouteClimbSpeedRowCount>;
EnrouteClimbSpeedRows EnrouteClimbSpeedRowsAt(bool antiIce, double weightLb);

}  // namespace rv5
