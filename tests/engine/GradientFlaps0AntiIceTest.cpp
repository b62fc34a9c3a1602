// The flaps-0, anti-ice-on climb gradient as the program holds it: its charts read through the
// gradient altitude interpolators and the wind dispatcher, against the chart's sample results.

#include <gtest/gtest.h>

#include <cmath>

#include "charts/ChartRegistry.h"
#include "engine/AltitudeInterpolators.h"
#include "engine/ProgramState.h"
#include "engine/WindDispatchers.h"

namespace rv5 {
namespace {

bool Held(const char* chart) { return FindChartTable(chart) != nullptr; }

ProgramState Case(double pressureAltitudeFt, double temperatureC, double weightLb, double headwindKt) {
    ProgramState s;
    s.performanceCase.PressureAltitude = pressureAltitudeFt;
    s.performanceCase.OutsideAirTemp = temperatureC;
    s.performanceCase.WorkingWeight = weightLb;
    s.performanceCase.HeadwindComponent = headwindKt;
    return s;
}

// Calm and halfway to 10 kt of headwind: the dispatcher's rounded gradient is the chart's
// sample result (calm) or the mean of the calm and 10 kt headwind results, each printed to
// 0.01 (so within 0.01 of it).
TEST(GradientFlaps0AntiIce, DispatcherGivesTheSampleResults) {
    if (!Held("ChartGradientFlaps0AntiIceCalm") || !Held("ChartGradientFlaps0AntiIceHead10")) {
        GTEST_SKIP() << "calm and 10 kt headwind charts not built";
    }
    struct Sample {
        double row, t, weight, calm, head10;
    };
    const Sample samples[] = {
        {0, -25, 11700, 6.95, 7.35},     {0, 0, 10000, 10.05, 10.55},    {7000, 0, 11700, 3.80, 3.95},
        {7000, 8, 10000, 4.57, 4.77},    {14000, -25, 11700, 3.35, 3.50}, {14000, 8, 10000, -0.04, -0.02},
        {18000, 0, 11700, -2.15, -2.20}, {18000, 10, 12375, -3.70, -3.70}, {0, 0, 8500, 13.80, 14.50},
    };
    for (const Sample& c : samples) {
        SCOPED_TRACE(testing::Message() << c.row << " ft, " << c.t << " C, " << c.weight << " lb");
        for (const double wind : {0.0, 5.0}) {
            ProgramState s = Case(c.row, c.t, c.weight, wind);
            GradientWindFlaps0AntiIce(s);
            const double expected = wind == 0 ? c.calm : (c.calm + c.head10) / 2;
            EXPECT_NEAR(s.takeoffResults.NetGradient, expected, 0.0100001) << wind << " kt";
            EXPECT_EQ(s.performanceCase.OffChart, 0);
        }
    }
}

// The rows: 1000 ft apart up to 14000 ft (the 13000-ft row is the chart's own, which the
// anti-ice-off chart does not hold), 2000 ft apart above, and nothing above 18000 ft.
TEST(GradientFlaps0AntiIce, AltitudeRowsAndTheTopRow) {
    const ChartTable* table = FindChartTable("ChartGradientFlaps0AntiIceCalm");
    if (table == nullptr) GTEST_SKIP() << "calm chart not built";
    const AltitudeInterpolator* calm = FindAltitudeInterpolator("GradientAltFlaps0AntiIceCalm");
    ASSERT_NE(calm, nullptr);
    const double t = -5, w = 11200;
    const auto row = [&](double r) { return EvaluateChartTable(*table, r, t, w); };
    struct Step {
        const char* what;
        double pressureAltitudeFt;
        double expected;
    };
    const Step steps[] = {
        {"on the 13000-ft row", 13000, row(13000)},
        {"halfway between 12000 and 13000 ft", 12500, (row(12000) + row(13000)) / 2},
        {"15000 ft: halfway between the 14000 and 16000-ft rows", 15000, (row(14000) + row(16000)) / 2},
        {"17500 ft: three quarters of the way to 18000 ft", 17500, row(16000) + 0.75 * (row(18000) - row(16000))},
        {"on the top row", 18000, row(18000)},
        {"above the top row: no number", 18500, std::nan("")},
        {"far above: no number", 21000, std::nan("")},
    };
    for (const Step& c : steps) {
        SCOPED_TRACE(c.what);
        ProgramState s = Case(c.pressureAltitudeFt, t, w, 0);
        RunAltitudeInterpolator(s, *calm);
        const double got = s.takeoffResults.GradientByWind[2];
        if (std::isnan(c.expected)) {
            EXPECT_TRUE(std::isnan(got)) << got;
        } else {
            EXPECT_NEAR(got, c.expected, 1e-9);
        }
    }
}

}  // namespace
}  // namespace rv5
