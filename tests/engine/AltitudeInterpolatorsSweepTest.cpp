// The altitude interpolators find their charts in the registry once instead of by name on
// every row. This sweep holds every member to the by-name path over a grid of altitudes,
// temperatures and weights, bit for bit: the value, its destination, the slots the chart
// leaves and whether the case ends off the chart.

#include <gtest/gtest.h>

#include <bit>
#include <cstddef>
#include <cstdint>

#include "engine/AltitudeInterpolators.h"
#include "engine/ChartCall.h"
#include "engine/ProgramState.h"

namespace rv5 {
namespace {

std::uint64_t Bits(double v) { return std::bit_cast<std::uint64_t>(v); }

bool SameBits(double a, double b) { return Bits(a) == Bits(b); }

template <typename T, std::size_t N>
bool SameBits(const OneBased<T, N>& a, const OneBased<T, N>& b) {
    for (int k = 1; k <= static_cast<int>(N); ++k) {
        if (!SameBits(a[k], b[k])) return false;
    }
    return true;
}

ProgramState CaseAt(double altitudeFt, double temperatureC, double weightLb) {
    ProgramState state;
    state.performanceCase.PressureAltitude = altitudeFt;
    state.performanceCase.OutsideAirTemp = temperatureC;
    state.performanceCase.WorkingWeight = weightLb;
    return state;
}

TEST(AltitudeInterpolatorsSweep, ChartsFoundOnceMatchChartsFoundByNameBitForBit) {
    // Altitudes on rows, between them, either side of where split charts change halves
    // (7000 ft) and the climb gradient rows widen (12000 and 14000 ft), and beyond both ends.
    const double altitudesFt[] = {-2000, -1,      0,     1,       500,   999.5, 1000,  2500,  4321,
                                  6000,  6999.99, 7000,  7000.01, 7500,  9999,  11999, 12000, 12001,
                                  13000, 13999,   14000, 14001,   15000, 16000, 17500, 19999, 21000};
    const double temperaturesC[] = {-54, -40, -20, -5, 0, 7.5, 15, 23, 30, 38, 45, 52, 60};
    const double weightsLb[] = {7000, 8500, 9100, 10250, 11486, 12000, 12375, 13000};
    for (const AltitudeInterpolator& member : AllAltitudeInterpolators()) {
        for (double altitudeFt : altitudesFt) {
            for (double temperatureC : temperaturesC) {
                for (double weightLb : weightsLb) {
                    ProgramState once = CaseAt(altitudeFt, temperatureC, weightLb);
                    ProgramState byName = CaseAt(altitudeFt, temperatureC, weightLb);
                    RunAltitudeInterpolator(once, member);
                    RunAltitudeInterpolator(byName, member, CallChart);
                    const TakeoffResults& a = once.takeoffResults;
                    const TakeoffResults& b = byName.takeoffResults;
                    const bool same =
                        SameBits(once.chartWorkspace.ChartResult, byName.chartWorkspace.ChartResult) &&
                        SameBits(once.chartWorkspace.ChartSlots, byName.chartWorkspace.ChartSlots) &&
                        once.performanceCase.OffChart == byName.performanceCase.OffChart &&
                        SameBits(a.FieldLengthByWind, b.FieldLengthByWind) && SameBits(a.V1ByWind, b.V1ByWind) &&
                        SameBits(a.GradientByWind, b.GradientByWind) && SameBits(a.VR, b.VR) && SameBits(a.V2, b.V2);
                    if (!same) {
                        ADD_FAILURE() << member.name << " at " << altitudeFt << " ft, " << temperatureC << " C, "
                                      << weightLb << " lb: " << once.chartWorkspace.ChartResult
                                      << " against the by-name " << byName.chartWorkspace.ChartResult;
                        return;
                    }
                }
            }
        }
    }
}

// The lookup by quantity, configuration and band answers from an index; every combination,
// held or not, must give what a walk through the table gives.
TEST(AltitudeInterpolatorsSweep, LookupByQuantityConfigurationAndBandMatchesTheTable) {
    const TakeoffQuantity quantities[] = {TakeoffQuantity::FieldLength, TakeoffQuantity::V1, TakeoffQuantity::Vr,
                                          TakeoffQuantity::V2, TakeoffQuantity::Gradient};
    const Configuration configurations[] = {Configuration::Flaps0,     Configuration::Flaps0AntiIce,
                                            Configuration::Flaps15,    Configuration::Flaps15AntiIce,
                                            Configuration::Flaps0Wet,  Configuration::Flaps0WetAntiIce,
                                            Configuration::Flaps15Wet, Configuration::Flaps15WetAntiIce};
    for (TakeoffQuantity quantity : quantities) {
        for (Configuration configuration : configurations) {
            for (int band = -1; band <= 7; ++band) {
                const AltitudeInterpolator* walked = nullptr;
                for (const AltitudeInterpolator& member : AllAltitudeInterpolators()) {
                    if (member.quantity == quantity && member.configuration == configuration &&
                        member.windBand == band) {
                        walked = &member;
                        break;
                    }
                }
                EXPECT_EQ(AltitudeInterpolatorFor(quantity, configuration, band), walked)
                    << "quantity " << static_cast<int>(quantity) << ", configuration "
                    << static_cast<int>(configuration) << ", band " << band;
            }
        }
    }
}

}  // namespace
}  // namespace rv5
