/*
 * Checks the pressure altitude, headwind component and density altitude calculations against
 * worked values. The first two return their result directly; the density altitude reads its inputs
 * from the program state, writes to the takeoff results and leaves its intermediate steps in the
 * chart slots.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "engine/Atmosphere.h"
#include "engine/Numbers.h"

namespace rv5 {
namespace {

TEST(Atmosphere, PressureAltitude) {
    struct Case {
        const char* what;
        double elevationFt;
        double setting;
        double expectedFt;
    };
    // In inches the altitude is the elevation plus 1000 ft for each inch below 29.92, floored. A
    // setting of 29.9273 gives -7.3 and so -8, where truncation would give -7. Settings above 100
    // are taken as hectopascals; 100 itself is still inches, hence (29.92 - 100) * 1000 = -70080.
    const Case cases[] = {
        {"standard setting gives the elevation", 5000, 29.92, 5000},
        {"high pressure: a little above -80 in floating point, floored", 0, 30.00, -80},
        {"low pressure", 0, 29.82, 100},
        {"hectopascals just below standard", 0, 1013, 0},
        {"standard hectopascals lie just below standard inches", 0, 1013.25, -8},
        {"exactly 100 is inches of mercury", 0, 100, -70080},
        {"floor, not truncation, below zero", 0, 29.9273, -8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(CalcPressureAltitude(c.elevationFt, c.setting), c.expectedFt);
    }
}

TEST(Atmosphere, HeadwindComponent) {
    struct Case {
        const char* what;
        double windDirectionDeg;
        double windSpeedKt;
        double runwayHeadingDeg;
        double expectedKt;
    };
    const Case cases[] = {
        {"wind straight down runway 360", 360, 10, 360, 10},
        {"wind straight up runway 090", 270, 10, 90, -10},
        {"30 degrees off the nose", 330, 20, 360, 17.32050807568877},
        {"wind across from the right is calm, not a tailwind", 90, 15, 360, 0},
        {"wind across from the left is calm, not a headwind", 270, 15, 360, 0},
        {"across runway 090", 180, 25, 90, 0},
        {"no wind", 120, 0, 360, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const double component = CalcHeadwindComponent(c.windDirectionDeg, c.windSpeedKt, c.runwayHeadingDeg);
        EXPECT_NEAR(component, c.expectedKt, 1e-12);
        // The cosine of 90 degrees computed from a rounded pi is a tiny nonzero number of either
        // sign, which would turn a pure crosswind into a slight headwind or tailwind. The result
        // must therefore be exactly zero.
        if (c.expectedKt == 0) {
            EXPECT_EQ(component, 0.0);
            // Negative zero equals 0.0 and would pass the line above, so the sign is checked
            // separately.
            EXPECT_FALSE(std::signbit(component));
            EXPECT_EQ(FormatGeneral(component), "0");
        }
    }
}

TEST(Atmosphere, HeadwindComponentKeepsASmallButRealComponent) {
    // One degree off a crosswind is still a component of 0.26 kt.
    EXPECT_NEAR(CalcHeadwindComponent(89, 15, 360), 15 * std::cos(89 * std::numbers::pi / 180), 1e-9);
    // Guards the other side of the snap to zero: a threshold wide enough to swallow 0.26 kt would
    // fail here.
    EXPECT_GT(CalcHeadwindComponent(89, 15, 360), 0.26);
}

TEST(Atmosphere, DensityAltitude) {
    struct Case {
        const char* what;
        double setting;
        double elevationFt;
        double temperatureC;
        double expectedFt;
    };
    const Case cases[] = {
        {"standard day at sea level", 29.92, 0, 15, 0},
        {"hot day at 5000 ft", 29.92, 5000, 30, 7800},
        {"cold high-pressure day, rounded half up below zero", 30.12, 1000, -20, -3456},
        {"standard hectopascals are converted first", 1013.25, 0, 15, -8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ProgramState state;
        state.performanceCase.AltimeterSetting = c.setting;
        state.performanceCase.FieldElevation = c.elevationFt;
        state.performanceCase.OutsideAirTemp = c.temperatureC;
        CalcDensityAltitude(state);
        EXPECT_EQ(state.takeoffResults.DensityAltitude, c.expectedFt);
    }
}

TEST(Atmosphere, DensityAltitudeLeavesItsSteps) {
    ProgramState state;
    state.performanceCase.AltimeterSetting = 29.92;
    state.performanceCase.FieldElevation = 5000;
    state.performanceCase.OutsideAirTemp = 30;
    CalcDensityAltitude(state);
    const auto& slots = state.chartWorkspace.ChartSlots;
    const double stationPressure = std::pow(std::pow(29.92, 0.1903) - 5000 * 0.00001313, 5.255);
    // Exact equality means the calculation must use the same constants and order of operations as
    // written here; even an algebraically equal rearrangement could differ in the last bit.
    EXPECT_EQ(slots[1], stationPressure);
    EXPECT_EQ(slots[2], stationPressure / 29.92);
    EXPECT_EQ(slots[3], (30 + 273.15) / 288.15);
    EXPECT_EQ(slots[4], slots[2] / slots[3]);
    EXPECT_EQ(slots[5], std::pow(slots[4], 0.235));
}

}  // namespace
}  // namespace rv5
