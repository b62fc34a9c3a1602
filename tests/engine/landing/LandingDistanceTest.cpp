/*
 * Checks LandingDistanceWind against fake charts with known distances. The calculation reads the
 * charts of the wind bands around the headwind, stores them by band, interpolates, then multiplies
 * by the downhill and antiskid factors. The tests share one fixture whose state carries over from
 * case to case, so each loop sets again the inputs it varies and any output it checks for being
 * left alone.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "FakeLandingCharts.h"
#include "engine/landing/LandingDistance.h"

namespace rv5 {
namespace {

using testing::FakeCharts;

class LandingDistance : public ::testing::Test {
  protected:
    void SetUp() override {
        fake.Constant("ChartLandingDistanceTail10", 3400);
        fake.Constant("ChartLandingDistanceCalm", 3000);
        fake.Constant("ChartLandingDistanceHead10", 2800);
        fake.Constant("ChartLandingDistanceHead20", 2700);
        fake.Constant("ChartLandingDistanceHead30", 2600);
        s.performanceCase.PressureAltitude = 3000;
        s.performanceCase.AntiskidOperative = 1;
        // No chart here answers -1, so a band still holding it was not written.
        s.landingResults.DistanceByWind.fill(-1);  // marks the bands a call leaves alone
    }

    // Names only, without altitude rows or repeats, so a band that reads two rows counts once.
    std::set<std::string> ChartsCalled() const {
        std::set<std::string> names;
        for (const auto& call : fake.calls) names.insert(call.first);
        return names;
    }

    FakeCharts fake;
    ProgramState s;
};

// The bands run from the 10 kt tailwind through calm to the 30 kt headwind. A wind on a band edge
// is reached from the calmer side: 10 kt reads calm and 10 kt, not 20 kt. Inside a band the result
// is linear, so 15 kt gives the mean of 2800 and 2700, 2750.
TEST_F(LandingDistance, WindBands) {
    struct Case {
        const char* what;
        double headwindKt;
        double expectedFt;
        std::set<std::string> charts;
        PerWindBand<double> bands;  // -1: not refreshed
    };
    const Case cases[] = {
        {"calm: the calm band alone", 0, 3000, {"ChartLandingDistanceCalm"}, {{-1, 3000, -1, -1, -1}}},
        {"5 kt tailwind: halfway to the tailwind band",
         -5,
         3200,
         {"ChartLandingDistanceCalm", "ChartLandingDistanceTail10"},
         {{3400, 3000, -1, -1, -1}}},
        {"10 kt tailwind: the tailwind band",
         -10,
         3400,
         {"ChartLandingDistanceCalm", "ChartLandingDistanceTail10"},
         {{3400, 3000, -1, -1, -1}}},
        {"10 kt headwind: the 10 kt band",
         10,
         2800,
         {"ChartLandingDistanceCalm", "ChartLandingDistanceHead10"},
         {{-1, 3000, 2800, -1, -1}}},
        {"15 kt headwind: between 10 and 20 kt, calm left alone",
         15,
         2750,
         {"ChartLandingDistanceHead10", "ChartLandingDistanceHead20"},
         {{-1, -1, 2800, 2700, -1}}},
        {"30 kt headwind: the 30 kt band",
         30,
         2600,
         {"ChartLandingDistanceHead20", "ChartLandingDistanceHead30"},
         {{-1, -1, -1, 2700, 2600}}},
        {"above 30 kt: nothing computed, the distance kept", 31, 1234, {}, {{-1, -1, -1, -1, -1}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fake.calls.clear();
        s.landingResults.DistanceByWind.fill(-1);
        // A value no chart yields, so the case above 30 kt can show that the earlier distance is
        // kept and not cleared.
        s.landingResults.LandingDistance = 1234;
        s.performanceCase.HeadwindComponent = c.headwindKt;
        LandingDistanceWind(s, fake.Caller());
        EXPECT_DOUBLE_EQ(s.landingResults.LandingDistance, c.expectedFt);
        EXPECT_EQ(ChartsCalled(), c.charts);
        EXPECT_EQ(s.landingResults.DistanceByWind, c.bands);
    }
}

TEST_F(LandingDistance, AltitudeRows) {
    // A straight line makes the expected values easy to work out: 5500 ft gives 2500 + 100 x 5.5 =
    // 3050. The last altitude sits on the top row held, where a row above would answer 0.
    fake.Sloped("ChartLandingDistanceCalm", 2500, 100);
    s.performanceCase.HeadwindComponent = 0;
    for (const auto& [altitude, expected] : {std::pair{5000.0, 3000.0}, {5500.0, 3050.0}, {14000.0, 3900.0}}) {
        s.performanceCase.PressureAltitude = altitude;
        LandingDistanceWind(s, fake.Caller());
        EXPECT_DOUBLE_EQ(s.landingResults.LandingDistance, expected) << altitude;
    }
}

// The slope factor grows by 0.1 per half percent down to -1 %, then by 0.3, so -1.5 % gives 1.2 +
// 0.3 = 1.5. Applied twice, the -1 % case would give 3000 x 1.44 = 4320 instead of 3600.
TEST_F(LandingDistance, CorrectionsApplyOnceAfterTheWind) {
    struct Case {
        const char* what;
        double headwindKt;
        double slopePct;
        int antiskidOperative;
        double expectedFt;
    };
    const Case cases[] = {
        {"5 kt headwind, -1 %, antiskid off: 2900 x 1.2 x 1.4", 5, -1, 0, 4872},
        {"-0.5 %: x 1.1", 0, -0.5, 1, 3300},
        {"-1 %: x 1.2", 0, -1, 1, 3600},
        {"-1.5 %: x 1.5", 0, -1.5, 1, 4500},
        {"-2 %: x 1.8", 0, -2, 1, 5400},
        {"uphill +1.5 %, antiskid on: no factor", 0, 1.5, 1, 3000},
        {"antiskid off alone: x 1.4", -10, 0, 0, 4760},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        s.performanceCase.HeadwindComponent = c.headwindKt;
        s.performanceCase.RunwaySlope = c.slopePct;
        s.performanceCase.AntiskidOperative = c.antiskidOperative;
        LandingDistanceWind(s, fake.Caller());
        EXPECT_NEAR(s.landingResults.LandingDistance, c.expectedFt, 1e-9);
    }
    // The downhill factor stays in slot 1.
    s.performanceCase.RunwaySlope = -1.5;
    // The wind and the inoperative antiskid of the last case still hold, yet the slot must read
    // 1.5 and not 1.5 x 1.4 = 2.1: it keeps the slope factor alone.
    LandingDistanceWind(s, fake.Caller());
    EXPECT_NEAR(s.chartWorkspace.ChartSlots[1], 1.5, 1e-12);
}

}  // namespace
}  // namespace rv5
