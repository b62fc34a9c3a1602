/*
 * Tests how the landing WAT limit is put together: charts at the altitude rows around the case,
 * blended for runway slope, chosen by configuration code and lowered by the anti-ice limit. Most
 * tests pass fake.Caller() in place of the registered slope charts, so each expected value follows
 * from a few round numbers. The anti-ice charts are the real ones, called directly or by
 * CalcLandingWat. The last test reads the registered AM high-altitude charts and skips until they
 * are there.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "FakeLandingCharts.h"
#include "charts/ChartRegistry.h"
#include "engine/WeightInterpolators.h"
#include "engine/landing/LandingWat.h"
#include "engine/landing/LandingWatAntiIce.h"

namespace rv5 {
namespace {

using testing::FakeCharts;

// GoogleTest builds a new fixture for each TEST_F, so tests share nothing. The cases looped over
// inside one test do share s and fake, and a field that a case doesn't set keeps the value of the
// case before.
class LandingWat : public ::testing::Test {
  protected:
    FakeCharts fake;
    ProgramState s;
};

// Calls the two anti-ice charts directly, without slope charts. They interpolate in altitude
// themselves: AL at +5 deg gives 11000 at 8000 ft and 10565 at 8500 ft, which puts the 9000-ft
// value at 10130. At a breakpoint the warmer piece applies, as the AM cases at -20 and +7 deg
// show.
TEST_F(LandingWat, AntiIceChartsAsPrinted) {
    struct Case {
        const char* what;
        void (*chart)(ProgramState&);
        double altitudeFt;
        double temperatureC;
        double expectedLb;
    };
    const Case cases[] = {
        {"AL, rows 0 to 5000 are flat", ChartLandingWatAntiIceAL, 3000, -40, 11500},
        {"AM at 5000 ft uses the 5000-6000 segment with 6000 weighted 0", ChartLandingWatAntiIceAM, 5000, 10, 11500},
        {"AL, 6000 ft, 0 deg: the one quadratic, above 11500", ChartLandingWatAntiIceAL, 6000, 0, 12307.2},
        {"AL, 9000 ft, -20 deg: the -15 deg value held colder", ChartLandingWatAntiIceAL, 9000, -20, 11160},
        {"AL, 8000 ft, +5 deg", ChartLandingWatAntiIceAL, 8000, 5, 11000},
        {"AL, 8500 ft, +5 deg: halfway between 8000 and 9000 ft", ChartLandingWatAntiIceAL, 8500, 5, 10565},
        {"AM, 14000 ft, -20.5 deg", ChartLandingWatAntiIceAM, 14000, -20.5, 11450},
        {"AM, 14000 ft, -20 deg: the next piece from its start", ChartLandingWatAntiIceAM, 14000, -20, 11400},
        {"AM, 14000 ft, -25 deg: the cold constant", ChartLandingWatAntiIceAM, 14000, -25, 11500},
        {"AM, 6000 ft, just below +7 deg", ChartLandingWatAntiIceAM, 6000, 6.999, 11500},
        {"AM, 6000 ft, +7 deg", ChartLandingWatAntiIceAM, 6000, 7, 11500.03},
        {"AM, 6000 ft, +10 deg", ChartLandingWatAntiIceAM, 6000, 10, 11090.03},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        s.performanceCase.PressureAltitude = c.altitudeFt;
        s.performanceCase.OutsideAirTemp = c.temperatureC;
        c.chart(s);
        EXPECT_NEAR(s.landingResults.AntiIceWatLimitWeight, c.expectedLb, 0.005);
        // Compared exactly, since the limit has to be left in both places as the same number.
        EXPECT_EQ(s.landingResults.AntiIceWatLimitWeight, s.chartWorkspace.ChartResult);
    }
}

TEST_F(LandingWat, AntiIceRowsMeetAtTheirBreakpoints) {
    // Neighbouring pieces of a row meet to within 0.04 lb; a slip in a typed coefficient
    // would show as a step. The steepest piece falls 720 lb per degree.
    constexpr double stepC = 0.0005;
    // Only whole rows are scanned, so a step can come only from a row's own pieces and not from
    // the altitude interpolation.
    for (auto chart : {ChartLandingWatAntiIceAL, ChartLandingWatAntiIceAM}) {
        for (double altitude = 0; altitude <= 14000; altitude += 1000) {
            s.performanceCase.PressureAltitude = altitude;
            s.performanceCase.OutsideAirTemp = -60;
            chart(s);
            double previous = s.landingResults.AntiIceWatLimitWeight;
            // 160000 steps of 0.0005 deg cover 80 deg, from -60 to +20.
            for (int i = 1; i <= 160000; ++i) {
                // Computed from i and not added up step by step, so that rounding errors don't
                // accumulate over the scan.
                s.performanceCase.OutsideAirTemp = -60 + i * stepC;
                chart(s);
                const double value = s.landingResults.AntiIceWatLimitWeight;
                // The allowance is 720 * 0.0005 = 0.36 lb for the steepest slope plus 0.05 lb for
                // the joints, 0.41 lb in all. ASSERT ends the test at the first step that is too
                // large instead of reporting thousands.
                ASSERT_LE(std::abs(value - previous), 720 * stepC + 0.05)
                    << "row " << altitude << " at " << s.performanceCase.OutsideAirTemp << " deg C";
                previous = value;
            }
        }
    }
}

// Four slope charts with one value each, the same at every row.
void FlatSlopeCharts(FakeCharts& fake, const std::string& prefix, double down2, double level, double up1, double up2) {
    // The suffixes complete the chart names the engine asks for, so the prefix has to end in
    // "Slope".
    fake.Constant(prefix + "Down2", down2);
    fake.Constant(prefix + "0", level);
    fake.Constant(prefix + "Up1", up1);
    fake.Constant(prefix + "Up2", up2);
}

// With flat charts the altitude has no effect and only the slope blend is left. The downhill pair
// lies 2 % apart and the uphill pairs 1 %, so -0.5 moves a quarter of the way, 11000 - 0.25 * 500
// = 10875, while +0.5 moves half, 11000 - 0.5 * 200 = 10900.
TEST_F(LandingWat, SlopeBlend) {
    FlatSlopeCharts(fake, "ChartLandingWatSlope", 10500, 11000, 10800, 10600);
    struct Case {
        const char* what;
        double slopePct;
        double expectedLb;
    };
    const Case cases[] = {
        {"level: the 0 % chart", 0, 11000},
        {"+0.25: three quarters of the way back to 0 %", 0.25, 10950},
        {"-0.5: a quarter of the way to -2 %", -0.5, 10875},
        {"-1: halfway between -2 % and 0 %", -1, 10750},
        {"-2: the -2 % chart", -2, 10500},
        {"+0.5: halfway between 0 % and +1 %", 0.5, 10900},
        {"+1: the +1 % chart (factor 1 of the upper pair)", 1, 10800},
        {"+1.5: halfway between +1 % and +2 %", 1.5, 10700},
        {"+2: the +2 % chart", 2, 10600},
    };
    s.performanceCase.PressureAltitude = 5000;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        s.performanceCase.RunwaySlope = c.slopePct;
        LandingWatSlope(s, fake.Caller());
        EXPECT_DOUBLE_EQ(s.landingResults.WatLimitWeight, c.expectedLb);
        EXPECT_EQ(s.chartWorkspace.ChartResult, s.landingResults.WatLimitWeight);
    }
}

TEST_F(LandingWat, LevelRunwayReadsOnlyTheLevelChartAndLeavesSlotsSixAndSeven) {
    FlatSlopeCharts(fake, "ChartLandingWatSlope", 10500, 11000, 10800, 10600);
    // Marker values that none of these charts returns, so a write to either slot would show.
    s.chartWorkspace.ChartSlots[6] = -1;
    s.chartWorkspace.ChartSlots[7] = -2;
    s.performanceCase.PressureAltitude = 7300;
    s.performanceCase.RunwaySlope = 0;
    LandingWatSlope(s, fake.Caller());
    // The comparison covers order and number of calls: the lower row first, then the upper, and no
    // call to another slope's chart.
    const std::vector<std::pair<std::string, double>> expected{{"ChartLandingWatSlope0", 7000},
                                                               {"ChartLandingWatSlope0", 8000}};
    EXPECT_EQ(fake.calls, expected);
    EXPECT_EQ(s.chartWorkspace.ChartSlots[6], -1);
    EXPECT_EQ(s.chartWorkspace.ChartSlots[7], -2);

    // A downhill slope keeps the -2 % value in slot 6 and the level value in slot 7.
    s.performanceCase.RunwaySlope = -1;
    LandingWatSlope(s, fake.Caller());
    EXPECT_EQ(s.chartWorkspace.ChartSlots[6], 10500);
    EXPECT_EQ(s.chartWorkspace.ChartSlots[7], 11000);
}

// The fake chart starts at 11500 lb and loses 100 lb per 1000 ft. At 5500 ft the rows give 11000
// and 10900, hence 10950; at 14000 ft the row itself gives 11500 - 1400 = 10100.
TEST_F(LandingWat, AltitudeRows) {
    fake.Sloped("ChartLandingWatSlope0", 11500, -100);
    s.performanceCase.RunwaySlope = 0;
    struct Case {
        const char* what;
        double altitudeFt;
        double expectedLb;
    };
    const Case cases[] = {
        {"on a row", 5000, 11000},
        {"halfway between two rows", 5500, 10950},
        {"14000 ft: the 15000-ft row is not held but weighs 0", 14000, 10100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        s.performanceCase.PressureAltitude = c.altitudeFt;
        LandingWatSlope(s, fake.Caller());
        EXPECT_DOUBLE_EQ(s.landingResults.WatLimitWeight, c.expectedLb);
    }
}

TEST_F(LandingWat, ConfigurationCodeChoosesTheCharts) {
    // The two sets differ at 0 % (11000 against 10000), so the result tells which one was read.
    // The zeros for the other slopes would pull the limit down if they entered a level case.
    FlatSlopeCharts(fake, "ChartLandingWatSlope", 0, 11000, 0, 0);
    FlatSlopeCharts(fake, "ChartLandingWatAMHighSlope", 0, 10000, 0, 0);
    s.performanceCase.RunwaySlope = 0;
    struct Case {
        const char* what;
        const char* code;
        double altitudeFt;
        double expectedLb;
        // The row of the first chart call. It shows that the change at 11000 ft goes by the
        // altitude itself: 10999 ft still reads its 11000-ft row from the slope charts.
        double firstRowFt;
    };
    const Case cases[] = {
        {"AM below 11000 ft: the slope charts, rows 10000 and 11000", "AM", 10999, 11000, 10000},
        {"AM from 11000 ft: the AM charts", "AM", 11000, 10000, 11000},
        {"AL at 13500 ft: the slope charts", "AL", 13500, 11000, 13000},
        {"lower-case al counts as AM", "al", 12000, 10000, 12000},
        {"an empty code counts as AM", "", 12000, 10000, 12000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this, front() would stay the first call of the first case.
        fake.calls.clear();
        s.performanceOptions.LandingConfigCode = c.code;
        s.performanceCase.PressureAltitude = c.altitudeFt;
        CalcLandingWat(s, fake.Caller());
        EXPECT_DOUBLE_EQ(s.landingResults.WatLimitWeight, c.expectedLb);
        ASSERT_FALSE(fake.calls.empty());
        EXPECT_EQ(fake.calls.front().second, c.firstRowFt);
    }
}

TEST_F(LandingWat, AntiIceKeepsTheLowerLimit) {
    // 9000 ft at -20 deg C: the AL anti-ice chart gives 11160 lb, the AM chart 11500 lb.
    s.performanceCase.PressureAltitude = 9000;
    s.performanceCase.OutsideAirTemp = -20;
    s.performanceCase.RunwaySlope = 0;
    struct Case {
        const char* what;
        int antiIceOn;
        const char* code;
        double slopeChartLb;
        double expectedLb;
    };
    const Case cases[] = {
        {"anti-ice limit lower: it becomes the limit", 1, "AL", 11300, 11160},
        {"anti-ice limit higher: the WAT limit stays", 1, "AL", 10900, 10900},
        {"equal limits: unchanged", 1, "AL", 11160, 11160},
        {"AM uses its own anti-ice chart", 1, "AM", 11300, 11300},
        {"anti-ice off: no anti-ice limit", 0, "AL", 11300, 11300},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Registering the same name again replaces the value of the case before.
        fake.Constant("ChartLandingWatSlope0", c.slopeChartLb);
        s.performanceCase.AntiIceOn = c.antiIceOn;
        s.performanceOptions.LandingConfigCode = c.code;
        // A marker with two uses: with anti-ice off it has to survive, and with anti-ice on it
        // would win as the lower limit if the comparison came before the anti-ice chart had run.
        s.landingResults.AntiIceWatLimitWeight = -7;
        CalcLandingWat(s, fake.Caller());
        EXPECT_NEAR(s.landingResults.WatLimitWeight, c.expectedLb, 1e-9);
        if (c.antiIceOn == 0) {
            EXPECT_EQ(s.landingResults.AntiIceWatLimitWeight, -7);
        }
    }
}

TEST_F(LandingWat, SlopeChartsFillFiveWindSlots) {
    // A chart in the form of the WAT charts: five wind slots, then the wind interpolation.
    fake.charts["ChartLandingWatSlope0"] = [](ProgramState& st, double row) -> std::optional<double> {
        // Only the 14000-ft row exists here. The row above it has no value, and since its weight
        // is 0 the limit must come out unaffected.
        if (row != 14000) return std::nullopt;
        const double values[] = {9798.96, 10474.32, 10633.92, 10798.08, 10825.44};
        // The wind slots count from 1, the array from 0.
        for (int k = 1; k <= 5; ++k) st.chartWorkspace.ChartSlots[k] = values[k - 1];
        InterpLandingWind5(st);
        return st.chartWorkspace.ChartResult;
    };
    s.performanceCase.PressureAltitude = 14000;
    s.performanceCase.RunwaySlope = 0;
    s.performanceCase.HeadwindComponent = 15;
    LandingWatSlope(s, fake.Caller());
    // 15 kt is halfway between the third and fourth wind values: (10633.92 + 10798.08) / 2 =
    // 10716.
    EXPECT_NEAR(s.landingResults.WatLimitWeight, 10716, 1e-9);
}

// The whole-routine values of the AM high-altitude limit, once its charts are in the program.
TEST_F(LandingWat, AMHighAltitudeValues) {
    // The level chart stands for the whole set, so the four are to be registered together: the
    // cases below also use slopes on both sides of 0.
    if (FindChartTable("ChartLandingWatAMHighSlope0") == nullptr) {
        GTEST_SKIP() << "the AM high-altitude WAT charts are not in the program yet";
    }
    struct Case {
        double altitudeFt, temperatureC, headwindKt, slopePct, expectedLb;
    };
    // Most cases mix several interpolations: 12500 ft at -1 % lies halfway between two rows and
    // halfway between two slope charts. The last one, 11740, shows that this limit is not capped
    // at 11500 either.
    const Case cases[] = {
        {11000, 20, 0, 0, 10930.00},   {11800, -10, -5, 0, 11046.00},  {12500, 0, 5, -1, 11210.00},
        {12500, 10, 0, 0.5, 11056.25}, {13000, 15, 15, 1.5, 10500.00}, {13500, 5, 25, -0.5, 11009.26},
        {14000, 0, 20, 0, 11150.00},   {14000, 25, -10, 2, 9170.00},   {13000, -45, 0, -2, 11740.00},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.altitudeFt);
        s.performanceCase.PressureAltitude = c.altitudeFt;
        s.performanceCase.OutsideAirTemp = c.temperatureC;
        s.performanceCase.HeadwindComponent = c.headwindKt;
        s.performanceCase.RunwaySlope = c.slopePct;
        // Called directly, which bypasses the choice by configuration code and the anti-ice
        // comparison in CalcLandingWat.
        LandingWatSlopeAMHigh(s);
        EXPECT_NEAR(s.landingResults.WatLimitWeight, c.expectedLb, 0.005);
    }
}

}  // namespace
}  // namespace rv5
