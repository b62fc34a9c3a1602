#include "engine/ObstacleGradient.h"

#include <cstddef>

#include "charts/takeoff/obstacle/ObstacleGradient.h"

namespace rv5 {

namespace {

// The required gradient is held within this bound (percent): far beyond anything a
// climb can give or need, and small enough that rounding it later cannot overflow.
constexpr double kGradientBoundPercent = 1e6;

}  // namespace

void CalcObstacleGradient(ProgramState& state) {
    const ObstacleRowDistances rows =
        ObstacleRowDistancesAt(state.performanceCase.FlapsSetting != 0, state.performanceCase.ObstacleHeight);
    auto& s = state.chartWorkspace.ChartSlots;
    for (int k = 1; k <= kObstacleRowCount; ++k) s[k] = rows[static_cast<std::size_t>(k - 1)];

    const double d = state.takeoffResults.GradientDistance;
    double gradient;
    if (d < s[2]) {
        gradient = 14 + 2 * (s[2] - d) / (s[2] - s[1]);
    } else if (d < s[3]) {
        gradient = 12 + 2 * (s[3] - d) / (s[3] - s[2]);
    } else {
        // The remaining rows are one percent apart, 12 % at slot 3 down to 2 % at slot 13:
        // the first row whose distance D is below, else the 2 % row, closes the segment.
        int slot = 13;
        for (int k = 4; k <= 12; ++k) {
            if (d < s[k]) {
                slot = k;
                break;
            }
        }
        const double rowGradient = kObstacleRowGradients[static_cast<std::size_t>(slot - 1)];
        gradient = rowGradient + (s[slot] - d) / (s[slot] - s[slot - 1]);
    }

    // Only inputs far outside the chart (a distance or height near the limit of a double)
    // get here without a finite value; they are held within the bound, and one that gives
    // no number at all is taken as the most demanding.
    if (!(gradient <= kGradientBoundPercent)) gradient = kGradientBoundPercent;
    if (gradient < -kGradientBoundPercent) gradient = -kGradientBoundPercent;
    state.takeoffResults.RequiredGradient = gradient;
}

}  // namespace rv5
