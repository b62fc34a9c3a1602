/*
 * Checks the factors by which the two tailwind steps, for Vref and Vref+10, scale the landing
 * distance. A step picks a fixed factor for wet, compact snow and wet ice, or works one out from
 * the depth for water, slush and snow, and multiplies LandingDistance in place. Only the
 * depth-based path leaves its factor in ChartSlots[1]. Since a second call would scale the
 * distance again, the tests build a fresh ProgramState for each call.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/corrections/ContaminatedTailwind.h"

namespace rv5 {
namespace {

// Condition 1 has a factor here, unlike in the takeoff charts, so only 0, 7 and -1 serve below as
// conditions that change nothing.
constexpr int kWet = 1, kWater = 2, kSlush = 3, kSnow = 4, kCompactSnow = 5, kWetIce = 6;

using TailwindStep = void (*)(ProgramState&);

// The factor the step applies, read from what it does to a distance of 1000 ft.
double FactorOf(TailwindStep step, int condition, double depthIn) {
    ProgramState s;
    s.performanceCase.RunwayCondition = condition;
    s.performanceCase.ContaminantDepth = depthIn;
    // Because the step multiplies, 1000 ft in and 1150 ft out means a factor of 1.15.
    s.landingResults.LandingDistance = 1000;
    step(s);
    return s.landingResults.LandingDistance / 1000;
}

TEST(ContaminantTailwind, DepthFactorsAtTellingDepths) {
    // The largest doubles below 0.2 and 0.4. A piece starts exactly on its limit, so neighbouring
    // doubles must give different pieces: slush at Vref yields 1.5666667 just below 0.2 and 1.49
    // on it.
    const double below02 = std::nextafter(0.2, 0.0);
    const double below04 = std::nextafter(0.4, 0.0);
    struct Case {
        const char* what;
        TailwindStep step;
        int condition;
        double depthIn, factor;
    };
    // Water and slush have three pieces, split at 0.2 and 0.4. The middle one gets three samples
    // because it can bend: water at Vref falls by 0.03 from 0.2 to 0.3 but by 0.02 from there to
    // 0.4. Jumps at a limit go either way: at 0.4 and Vref+10, water rises from 1.04 to 1.06 while
    // slush drops from 1.42 to 1.38. The snow samples lie on one straight line, 1.6 - 0.09 × depth
    // at Vref.
    const Case cases[] = {
        {"water Vref 0.125", ApplyContaminantTailwindVref, kWater, 0.125, 1.15},
        {"water Vref just below 0.2", ApplyContaminantTailwindVref, kWater, below02, 1.12},
        {"water Vref 0.2 takes the middle piece", ApplyContaminantTailwindVref, kWater, 0.2, 1.11},
        {"water Vref 0.3", ApplyContaminantTailwindVref, kWater, 0.3, 1.08},
        {"water Vref just below 0.4", ApplyContaminantTailwindVref, kWater, below04, 1.06},
        {"water Vref 0.4 takes the upper piece", ApplyContaminantTailwindVref, kWater, 0.4, 1.06},
        {"water Vref 0.5", ApplyContaminantTailwindVref, kWater, 0.5, 1.05},
        {"water Vref+10 0.125", ApplyContaminantTailwindVref10, kWater, 0.125, 1.1333333},
        {"water Vref+10 just below 0.2", ApplyContaminantTailwindVref10, kWater, below02, 1.0933333},
        {"water Vref+10 0.2", ApplyContaminantTailwindVref10, kWater, 0.2, 1.09},
        {"water Vref+10 0.3", ApplyContaminantTailwindVref10, kWater, 0.3, 1.07},
        {"water Vref+10 just below 0.4", ApplyContaminantTailwindVref10, kWater, below04, 1.04},
        {"water Vref+10 0.4 jumps up", ApplyContaminantTailwindVref10, kWater, 0.4, 1.06},
        {"water Vref+10 0.5", ApplyContaminantTailwindVref10, kWater, 0.5, 1.05},
        {"slush Vref 0.125", ApplyContaminantTailwindVref, kSlush, 0.125, 1.6166667},
        {"slush Vref just below 0.2", ApplyContaminantTailwindVref, kSlush, below02, 1.5666667},
        {"slush Vref 0.2 drops", ApplyContaminantTailwindVref, kSlush, 0.2, 1.49},
        {"slush Vref 0.3", ApplyContaminantTailwindVref, kSlush, 0.3, 1.42},
        {"slush Vref just below 0.4", ApplyContaminantTailwindVref, kSlush, below04, 1.34},
        {"slush Vref 0.4 rises", ApplyContaminantTailwindVref, kSlush, 0.4, 1.4},
        {"slush Vref 0.5", ApplyContaminantTailwindVref, kSlush, 0.5, 1.3},
        {"slush Vref+10 0.125", ApplyContaminantTailwindVref10, kSlush, 0.125, 1.5666667},
        {"slush Vref+10 just below 0.2", ApplyContaminantTailwindVref10, kSlush, below02, 1.4866667},
        {"slush Vref+10 0.2", ApplyContaminantTailwindVref10, kSlush, 0.2, 1.5},
        {"slush Vref+10 0.3", ApplyContaminantTailwindVref10, kSlush, 0.3, 1.47},
        {"slush Vref+10 just below 0.4", ApplyContaminantTailwindVref10, kSlush, below04, 1.42},
        {"slush Vref+10 0.4", ApplyContaminantTailwindVref10, kSlush, 0.4, 1.38},
        {"slush Vref+10 0.5", ApplyContaminantTailwindVref10, kSlush, 0.5, 1.35},
        {"snow Vref 0.125", ApplyContaminantTailwindVref, kSnow, 0.125, 1.58875},
        {"snow Vref 1.0", ApplyContaminantTailwindVref, kSnow, 1.0, 1.51},
        {"snow Vref 2.0", ApplyContaminantTailwindVref, kSnow, 2.0, 1.42},
        {"snow Vref+10 0.125", ApplyContaminantTailwindVref10, kSnow, 0.125, 1.68375},
        {"snow Vref+10 1.0", ApplyContaminantTailwindVref10, kSnow, 1.0, 1.57},
        {"snow Vref+10 2.0", ApplyContaminantTailwindVref10, kSnow, 2.0, 1.44},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The listed factors are rounded to seven decimals and so may be off by 5e-8. Slush at
        // Vref and 0.125 in. computes to 1.6166666625 against the listed 1.6166667.
        EXPECT_NEAR(FactorOf(c.step, c.condition, c.depthIn), c.factor, 5.1e-8);
    }
}

TEST(ContaminantTailwind, SevenDigitCoefficientsAreKeptAsStored) {
    // 1.7 - 0.6666667 × 0.15, not 1.7 - 0.1: the stored decimal, not two thirds.
    EXPECT_NEAR(FactorOf(ApplyContaminantTailwindVref, kSlush, 0.15), 1.7 - 0.6666667 * 0.15, 1e-12);
    // The stored decimal gives 1.599999995, which is 5e-9 away from 1.6, so this fails if the
    // coefficient is replaced by an exact two thirds.
    EXPECT_GT(std::abs(FactorOf(ApplyContaminantTailwindVref, kSlush, 0.15) - 1.6), 1e-9);
}

TEST(ContaminantTailwind, FixedFactorsMultiplyTheDistance) {
    struct Case {
        const char* what;
        TailwindStep step;
        int condition;
        double distanceFt, expectedFt;
    };
    // The wet factors are 1.05 and 1.03, those for compact snow 1.04 and 1.03. Wet ice multiplies
    // by 9999, which turns 2000 ft into 19998000 ft, far longer than a real runway.
    const Case cases[] = {
        {"wet at Vref", ApplyContaminantTailwindVref, kWet, 4000, 4200},
        {"wet at Vref+10", ApplyContaminantTailwindVref10, kWet, 4000, 4120},
        {"compact snow at Vref", ApplyContaminantTailwindVref, kCompactSnow, 4000, 4160},
        {"compact snow at Vref+10", ApplyContaminantTailwindVref10, kCompactSnow, 4000, 4120},
        {"wet ice at Vref", ApplyContaminantTailwindVref, kWetIce, 2000, 19998000},
        {"wet ice at Vref+10", ApplyContaminantTailwindVref10, kWetIce, 2000, 19998000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ProgramState s;
        s.performanceCase.RunwayCondition = c.condition;
        s.performanceCase.ContaminantDepth = 0.3;
        s.landingResults.LandingDistance = c.distanceFt;
        s.chartWorkspace.ChartSlots[1] = -3;
        c.step(s);
        EXPECT_NEAR(s.landingResults.LandingDistance, c.expectedFt, 1e-6);
        EXPECT_EQ(s.chartWorkspace.ChartSlots[1], -3) << "the fixed factors leave the slots alone";
    }
}

TEST(ContaminantTailwind, DepthFactorIsLeftInSlotOne) {
    ProgramState s;
    s.performanceCase.RunwayCondition = kWater;
    s.performanceCase.ContaminantDepth = 0.3;
    s.landingResults.LandingDistance = 10500;
    ApplyContaminantTailwindVref10(s);
    EXPECT_NEAR(s.chartWorkspace.ChartSlots[1], 1.07, 1e-12);
    EXPECT_NEAR(s.landingResults.LandingDistance, 11235, 1e-6);
    // Exact equality asks that the distance was multiplied by the very double left in the slot,
    // not by a separately rounded one.
    EXPECT_EQ(s.landingResults.LandingDistance, 10500 * s.chartWorkspace.ChartSlots[1]);
}

TEST(ContaminantTailwind, OtherRunwayConditionsChangeNothing) {
    for (TailwindStep step : {ApplyContaminantTailwindVref, ApplyContaminantTailwindVref10}) {
        for (int condition : {0, 7, -1}) {
            SCOPED_TRACE(condition);
            ProgramState s;
            s.performanceCase.RunwayCondition = condition;
            s.performanceCase.ContaminantDepth = 0.3;
            s.landingResults.LandingDistance = 4000;
            s.chartWorkspace.ChartSlots[1] = -3;
            step(s);
            EXPECT_EQ(s.landingResults.LandingDistance, 4000);
            EXPECT_EQ(s.chartWorkspace.ChartSlots[1], -3);
        }
    }
}

}  // namespace
}  // namespace rv5
