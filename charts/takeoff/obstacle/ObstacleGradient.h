#pragma once

// The obstacle and SID required gradient: for each flaps setting, thirteen rows giving the
// horizontal distance (ft) needed to climb an obstacle height H (ft) at a fixed net
// gradient.

#include <array>

namespace rv5 {

inline constexpr int kObstacleRowCount = 13;

// The gradients (percent) of the rows, row 1 first.
inline constexpr std::array<double, kObstacleRowCount> kObstacleRowGradients{16, 14, 12, 11, 10, 9, 8,
                                                                             7,  6,  5,  4,  3,  2};

// The distance (ft) of every row at the obstacle height (ft), row 1 first; a height below
// the lowest the rows keep in order is read at that height.
using ObstacleRowDistances = std::array<double, kObstacleRowCount>;
ObstacleRowDistances ObstacleRowDistancesAt(bool flaps15, double obstacleHeightFt);

}  // namespace rv5
