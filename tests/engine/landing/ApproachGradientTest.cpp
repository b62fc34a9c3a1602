/*
 * Checks how CalcApproachGradient picks wind columns and blends them, using fake charts that log
 * each call. The fixture registers one constant chart per wind column, with and without anti-ice;
 * a test sets wind, anti-ice or altitude in the shared state, runs the calculation and compares
 * the gradient, the charts read or the stored columns.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "FakeLandingCharts.h"
#include "engine/landing/ApproachGradient.h"

namespace rv5 {
namespace {

using testing::FakeCharts;

class ApproachGradient : public ::testing::Test {
  protected:
    void SetUp() override {
        // Constant charts answer the same at each altitude row they hold, so wind and anti-ice
        // alone decide the result until a test replaces one.
        fake.Constant("ChartApproachGradientCalm", 2.5);
        fake.Constant("ChartApproachGradientTail10", 2.0);
        fake.Constant("ChartApproachGradientHead30", 3.4);
        fake.Constant("ChartApproachGradientAntiIceCalm", 1.5);
        fake.Constant("ChartApproachGradientAntiIceTail10", 1.0);
        fake.Constant("ChartApproachGradientAntiIceHead30", 2.4);
        s.performanceCase.PressureAltitude = 2000;
    }
    FakeCharts fake;
    ProgramState s;
};

// Between columns the gradient is linear in the wind: a 4 kt tailwind gives 2.5 + 0.4 x (2.0 -
// 2.5) = 2.3, and 10 kt of headwind gives 2.5 + (3.4 - 2.5) / 3 = 2.8. Past 30 kt there is no
// extrapolation; the result drops back to calm.
TEST_F(ApproachGradient, WindColumns) {
    struct Case {
        const char* what;
        int antiIceOn;
        double headwindKt;
        double expectedPct;
        std::set<std::string> charts;
    };
    const Case cases[] = {
        {"calm: the calm chart alone", 0, 0, 2.5, {"ChartApproachGradientCalm"}},
        {"4 kt tailwind", 0, -4, 2.3, {"ChartApproachGradientCalm", "ChartApproachGradientTail10"}},
        {"10 kt tailwind: the tailwind column",
         0,
         -10,
         2.0,
         {"ChartApproachGradientCalm", "ChartApproachGradientTail10"}},
        {"10 kt headwind: a third of the way to 30 kt",
         0,
         10,
         2.8,
         {"ChartApproachGradientCalm", "ChartApproachGradientHead30"}},
        {"15 kt headwind: mean of calm and 30 kt",
         0,
         15,
         2.95,
         {"ChartApproachGradientCalm", "ChartApproachGradientHead30"}},
        {"30 kt headwind: the 30 kt column", 0, 30, 3.4, {"ChartApproachGradientCalm", "ChartApproachGradientHead30"}},
        {"above 30 kt: the calm value", 0, 31, 2.5, {"ChartApproachGradientCalm"}},
        {"anti-ice on: the anti-ice charts",
         1,
         -5,
         1.25,
         {"ChartApproachGradientAntiIceCalm", "ChartApproachGradientAntiIceTail10"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The log grows across calls, so without this the charts of earlier cases would count for
        // this one.
        fake.calls.clear();
        s.performanceCase.AntiIceOn = c.antiIceOn;
        s.performanceCase.HeadwindComponent = c.headwindKt;
        CalcApproachGradient(s, fake.Caller());
        EXPECT_NEAR(s.landingResults.ApproachGradient, c.expectedPct, 1e-12);
        // A set drops repeats and order: only which charts were read matters here, not how many
        // altitude rows of each.
        std::set<std::string> called;
        for (const auto& call : fake.calls) called.insert(call.first);
        EXPECT_EQ(called, c.charts);
    }
}

// Both calls share one state, so element 2 must survive the headwind call, which does not read the
// tailwind chart.
TEST_F(ApproachGradient, ColumnsKeepTheirOwnElements) {
    s.performanceCase.HeadwindComponent = -5;
    CalcApproachGradient(s, fake.Caller());
    s.performanceCase.HeadwindComponent = 20;
    CalcApproachGradient(s, fake.Caller());
    // Calm first, then the tailwind column of the earlier case, then the headwind column.
    EXPECT_EQ(s.landingResults.ApproachGradientByWind[1], 2.5);
    EXPECT_EQ(s.landingResults.ApproachGradientByWind[2], 2.0);
    EXPECT_EQ(s.landingResults.ApproachGradientByWind[3], 3.4);
}

TEST_F(ApproachGradient, AltitudeRows) {
    // The value falls 0.5 per 1000 ft, so 2500 ft gives 8 - 1.25 = 6.75. 14000 ft is the last row
    // held, and a row above it would answer 0, which must not pull the result below 8 - 7 = 1.
    fake.Sloped("ChartApproachGradientCalm", 8, -0.5);
    s.performanceCase.HeadwindComponent = 0;
    for (const auto& [altitude, expected] : {std::pair{2500.0, 6.75}, {14000.0, 1.0}}) {
        s.performanceCase.PressureAltitude = altitude;
        CalcApproachGradient(s, fake.Caller());
        EXPECT_DOUBLE_EQ(s.landingResults.ApproachGradient, expected) << altitude;
    }
}

}  // namespace
}  // namespace rv5
