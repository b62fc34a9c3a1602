/*
 * Checks the straight-line interpolation of landing chart values over weight and over headwind. A
 * test puts known readings in the chart slots of the shared workspace, sets the weight or wind in
 * the performance case, calls an interpolator and reads ChartResult back, so the slots must be
 * filled before the call. Cases lie on slots, between them and beyond both ends, where the
 * outermost segment is carried on instead of being clamped. The last test reaches the same results
 * through functions that take the slots as an array.
 */
#include <gtest/gtest.h>

#include <initializer_list>

#include "charts/WeightSlots.h"
#include "engine/ProgramState.h"
#include "engine/WeightInterpolators.h"

namespace rv5 {
namespace {

// Writes from slot 1 upward, since the interpolators count slots from 1. Slot 0 is left alone, and
// slots past the end of the list keep what they held.
void SetSlots(ProgramState& s, std::initializer_list<double> values) {
    int k = 1;
    for (double v : values) s.chartWorkspace.ChartSlots[k++] = v;
}

// The three 9999 values go into slots 13 to 15, past the twelve in use, so a routine that reads
// too far gives a plainly wrong answer.
TEST(LandingInterpolators, TwelveLandingWeightSlots) {
    ProgramState s;
    // Slot weights 12375, 11500, 11400, 11200, 11000, 10800, 10500, 10000, 9500, 9000, 8500, 8000.
    SetSlots(s, {3300, 3100, 3060, 3000, 2940, 2880, 2800, 2700, 2580, 2460, 2350, 2240, 9999, 9999, 9999});
    struct Case {
        const char* what;
        double weightLb;
        double expected;
    };
    // The weight steps are uneven: 875 lb at the top, then 100, 200, 300 and 500 lb. At 7500 lb
    // the last step is carried on: 2240 - (2350 - 2240) x 500 / 500 = 2130.
    const Case cases[] = {
        {"12375 gives slot 1 exactly", 12375, 3300},
        {"11500 takes the top segment with factor 1: slot 2", 11500, 3100},
        {"11450 is halfway between slots 2 and 3 (100-lb segment)", 11450, 3080},
        {"10650 is halfway in the 300-lb segment 10500 to 10800", 10650, 2840},
        {"10900 is halfway in the 200-lb segment 10800 to 11000", 10900, 2910},
        {"8000 gives slot 12", 8000, 2240},
        {"below 8000 the 8500-to-8000 segment extends", 7500, 2130},
        {"above 12375 the top segment extends", 13250, 3500},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        s.performanceCase.WorkingWeight = c.weightLb;
        InterpLandingWeight12(s);
        EXPECT_DOUBLE_EQ(s.chartWorkspace.ChartResult, c.expected);
    }
}

TEST(LandingInterpolators, TwelveSlotsMultiplyBeforeDividing) {
    // 3300 - 200 x 375 / 875: the slot difference times the weight difference, then the
    // division, as the landing distance charts have always computed it.
    ProgramState s;
    // 12000 lb lies between slots 1 and 2, so the zeros in the other slots do not reach the
    // result.
    SetSlots(s, {3300, 3100, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    const double expected = 3300.0 - (3300.0 - 3100.0) * (12375.0 - 12000.0) / 875.0;
    s.performanceCase.WorkingWeight = 12000;
    InterpLandingWeight12(s);
    // Equality is exact on purpose: dividing first could change the last bits of the result.
    EXPECT_EQ(s.chartWorkspace.ChartResult, expected);
    EXPECT_NEAR(s.chartWorkspace.ChartResult, 3214.29, 0.005);

    // The example the 30 kt headwind chart gives for the same interpolator.
    SetSlots(s, {2640, 2500, 0, 0, 0, 0, 0, 0, 0, 0, 1990, 1880});
    // 11750 lb gives 2640 - 140 x 625 / 875 = 2540. 12875 lb is 500 lb above slot 1, which adds
    // 140 x 500 / 875 = 80.
    for (const auto& [weight, value] : {std::pair{11750.0, 2540.0}, {7500.0, 1770.0}, {12875.0, 2720.0}}) {
        s.performanceCase.WorkingWeight = weight;
        InterpLandingWeight12(s);
        EXPECT_DOUBLE_EQ(s.chartWorkspace.ChartResult, value) << weight;
    }
}

TEST(LandingInterpolators, TenApproachGradientSlots) {
    ProgramState s;
    // The calm chart's 0-ft row at 15 deg C.
    SetSlots(s, {6.5, 7.8, 8.3, 8.6, 9.6, 10.6, 11.7, 13.0, 14.4, 16.0, 99, 99, 99, 99, 99});
    struct Case {
        const char* what;
        double weightLb;
        double expected;
    };
    // This set has no 11400-lb slot, so slots 2 and 3 are 300 lb apart. 7800 lb gives 16.0 + 1.6 x
    // 200 / 500 = 16.64.
    const Case cases[] = {
        {"above 12375 the top segment extends", 12500, 6.3142857142857142},
        {"12375 gives slot 1", 12375, 6.5},
        {"11500 gives slot 2", 11500, 7.8},
        {"11350 is halfway in the 300-lb segment", 11350, 8.05},
        {"11200 gives slot 3", 11200, 8.3},
        {"11000 gives slot 4 through the 200-lb segment", 11000, 8.6},
        {"8000 gives slot 10", 8000, 16.0},
        {"below 8000 the lightest segment extends", 7800, 16.64},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        s.performanceCase.WorkingWeight = c.weightLb;
        InterpLandingWeight10(s);
        EXPECT_NEAR(s.chartWorkspace.ChartResult, c.expected, 1e-12);
    }
}

TEST(LandingInterpolators, FiveWindSlotsOfTheWatCharts) {
    ProgramState s;
    SetSlots(s, {10000, 10400, 10600, 10700, 10750});
    struct Case {
        const char* what;
        double headwindKt;
        double expected;
    };
    // The slots stand for -10, 0, 10, 20 and 30 kt, tailwind being negative. At -12 kt the result
    // is 10000 - 400 x 2 / 10 = 9920.
    const Case cases[] = {
        {"15 kt headwind: halfway between 10 and 20 kt", 15, 10650},
        {"12 kt tailwind extends the tailwind segment", -12, 9920},
        {"10 kt tailwind gives slot 1", -10, 10000},
        {"5 kt tailwind: mean of slots 1 and 2", -5, 10200},
        {"calm gives slot 2", 0, 10400},
        {"10 kt gives slot 3", 10, 10600},
        {"20 kt gives slot 4", 20, 10700},
        {"25 kt: mean of slots 4 and 5", 25, 10725},
        {"30 kt gives slot 5", 30, 10750},
        {"35 kt extends the top segment", 35, 10775},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        s.performanceCase.HeadwindComponent = c.headwindKt;
        InterpLandingWind5(s);
        EXPECT_DOUBLE_EQ(s.chartWorkspace.ChartResult, c.expected);
    }

    // The -2 % chart's 14000-ft slots at ISA.
    SetSlots(s, {9798.96, 10474.32, 10633.92, 10798.08, 10825.44});
    s.performanceCase.HeadwindComponent = 15;
    InterpLandingWind5(s);
    EXPECT_NEAR(s.chartWorkspace.ChartResult, 10716, 1e-9);
    s.performanceCase.HeadwindComponent = -10;
    InterpLandingWind5(s);
    EXPECT_DOUBLE_EQ(s.chartWorkspace.ChartResult, 9798.96);
}

TEST(LandingInterpolators, TablesEvaluateByTheirSlotSet) {
    // A registered landing table is evaluated as its chart call would leave it.
    const double slots[] = {3300, 3100, 3060, 3000, 2940, 2880, 2800, 2700, 2580, 2460, 2350, 2240};
    EXPECT_DOUBLE_EQ(charts::InterpolateSlotSet(charts::WeightSlotSet::Landing12, slots, 11450), 3080);
    const double wind[] = {10000, 10400, 10600, 10700, 10750};
    EXPECT_DOUBLE_EQ(charts::InterpolateSlotSet(charts::WeightSlotSet::LandingWind5, wind, 15), 10650);
    EXPECT_EQ(charts::SlotWeights(charts::WeightSlotSet::Landing10).size(), 10u);
}

}  // namespace
}  // namespace rv5
