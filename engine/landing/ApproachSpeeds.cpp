#include "engine/landing/ApproachSpeeds.h"

#include <array>

#include "charts/TablePieces.h"

namespace rv5 {

namespace {

// Bands heaviest first: W > 11500, 11200 < W <= 11500, ... W <= 8500. Vref has no break
// at 8500 lb; its two lightest bands hold the same line.
constexpr WeightBands<7> kBands{{11500, 11200, 10800, 10000, 9000, 8500}};

// Coefficients exactly as the aircraft data give them; the pieces meet only to within
// 0.03 kt at the breaks.
constexpr std::array<Quadratic, 7> kVapp{{
    {0, 0.0045714, 65.4},
    {3.33333332284186e-5, -0.7533333, 4373},
    {1.25000000657675e-5, -0.2675, 1545},
    {-3.33333333421564e-6, 0.0743333, -300},
    {-2.00000000056173e-6, 0.043, -120},
    {0, 0.006, 51},
    {0, 0.008, 34},
}};

constexpr std::array<Quadratic, 7> kVref{{
    {0, 0.0045714, 58.4},
    {-1.66666666212836e-5, 0.3816667, -2074},
    {0, 0.005, 54},
    {3.33333333418218e-6, -0.0643333, 414},
    {2.00000000044104e-6, -0.033, 234},
    {0, 0.006, 45},
    {0, 0.006, 45},
}};

}  // namespace

void CalcApproachSpeeds(ProgramState& state) {
    const double weightLb = state.performanceCase.WorkingWeight;
    const std::size_t band = kBands.BandAt(weightLb);
    auto& slots = state.chartWorkspace.ChartSlots;
    slots[1] = kVapp[band](weightLb);
    slots[2] = kVref[band](weightLb);
    state.landingResults.Vapp = slots[1];
    state.landingResults.Vref = slots[2];
}

}  // namespace rv5
