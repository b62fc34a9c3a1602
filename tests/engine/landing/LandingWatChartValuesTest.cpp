/*
 * Checks CalcLandingWat against the WAT limits printed for the four slope charts, read through the
 * registry and not a fake. The helper WatLimit puts one set of conditions into a fresh
 * ProgramState and returns the resulting limit, so the two tests differ only in what they feed it.
 * One walks the tables row by row and slope by slope; the other takes single conditions, several
 * of them between or above the tabulated values. Both skip until all four charts are registered.
 */
#include <gtest/gtest.h>

#include "charts/ChartRegistry.h"
#include "engine/ProgramState.h"
#include "engine/landing/LandingWat.h"

// The WAT limit values printed for the slope charts, taken through the framework: at a
// pressure altitude on a row the altitude interpolation gives that row's value, and a slope
// of -2, 0, +1 or +2 % gives that chart's value. These run once the charts are in the program.

namespace rv5 {
namespace {

// Calm (headwind 0): per row, for the slopes -2, 0, +1, +2 %, the values at ISA, 0 and 30 deg C.
constexpr double kCalmTable[15][12] = {
    {11500, 11500, 11500, 11500, 11500, 11500, 11500, 11500, 11500, 11500, 11500, 11500},      // 0
    {11500, 11500, 11500, 11500, 11500, 11500, 11500, 11500, 11500, 11500, 11500, 11500},      // 1000
    {11500, 11500, 11500, 11500, 11500, 11500, 11500, 11500, 11500, 11500, 11500, 11500},      // 2000
    {11500, 11500, 11500, 11500, 11500, 11500, 11500, 11500, 11500, 11500, 11500, 11500},      // 3000
    {11500, 11500, 11500, 11500, 11500, 11500, 11500, 11500, 11500, 11500, 11500, 11500},      // 4000
    {11500, 11500, 11500, 11500, 11500, 11500, 11500, 11500, 11500, 11500, 11500, 11500},      // 5000
    {11500, 11500, 11500, 11500, 11500, 11500, 11500, 11500, 11500, 11500, 11500, 11500},      // 6000
    {11500, 11500, 11470, 11500, 11500, 11500, 11500, 11500, 11500, 11500, 11500, 11500},      // 7000
    {11500, 11500, 11220, 11500, 11500, 11220, 11500, 11500, 11220, 11500, 11500, 11220},      // 8000
    {11500, 11500, 10790, 11500, 11500, 10790, 11500, 11500, 10790, 11500, 11500, 10790},      // 9000
    {11496, 11400, 10360, 11500, 11500, 10360, 11500, 11500, 10360, 11500, 11500, 10360},      // 10000
    {11318, 11180, 9900, 11500, 11500, 9900, 11500, 11500, 9900, 11500, 11500, 9900},          // 11000
    {11142.7, 10960, 9390, 11500, 11400, 9390, 11500, 11500, 9390, 11500, 11500, 9390},        // 12000
    {10910, 10740, 8930, 11284.9, 11170, 8930, 11429.3, 11380, 8930, 11378.6, 11500, 8930},    // 13000
    {10474.3, 10530, 8560, 10670.4, 10950, 8560, 10766.2, 11150, 8560, 10825.4, 11150, 8560},  // 14000
};
// 10 kt tailwind: per row, for the slopes -2, 0, +1, +2 %, the values at ISA and 0 deg C.
constexpr double kTailwindTable[15][8] = {
    {11500, 11500, 11500, 11500, 11500, 11500, 11500, 11500},          // 0
    {11500, 11500, 11500, 11500, 11500, 11500, 11500, 11500},          // 1000
    {11500, 11500, 11500, 11500, 11500, 11500, 11500, 11500},          // 2000
    {11500, 11500, 11500, 11500, 11500, 11500, 11500, 11500},          // 3000
    {11383.8, 11500, 11500, 11500, 11500, 11500, 11500, 11500},        // 4000
    {11218.2, 11320, 11500, 11500, 11500, 11500, 11500, 11500},        // 5000
    {11058.8, 11120, 11493.8, 11500, 11500, 11500, 11500, 11500},      // 6000
    {10898.1, 10920, 11357.2, 11380, 11500, 11500, 11500, 11500},      // 7000
    {10734.4, 10720, 11186.1, 11170, 11416.8, 11400, 11500, 11500},    // 8000
    {10577.6, 10520, 11026.4, 10970, 11246.4, 11190, 11460.8, 11410},  // 9000
    {10416.4, 10330, 10856, 10760, 11076, 10980, 11295.4, 11190},      // 10000
    {10262, 10140, 10695.6, 10560, 10905.6, 10770, 11120.3, 10980},    // 11000
    {10107.7, 9950, 10528.6, 10360, 10738.6, 10570, 10953.7, 10780},   // 12000
    {9953.3, 9760, 10364.8, 10170, 10574.8, 10370, 10756.7, 10570},    // 13000
    {9799, 9580, 10210.2, 9970, 10305.6, 10170, 10396.8, 10370},       // 14000
};

// The order here is the column order of both tables: slope k owns columns 3k to 3k+2 of kCalmTable
// and 2k and 2k+1 of kTailwindTable, so the three have to change together.
constexpr double kSlopes[4] = {-2, 0, 1, 2};

// One unregistered chart is enough for false, because PrintedTables reads all four slopes.
bool SlopeChartsAreIn() {
    for (const char* name :
         {"ChartLandingWatSlopeDown2", "ChartLandingWatSlope0", "ChartLandingWatSlopeUp1", "ChartLandingWatSlopeUp2"}) {
        if (FindChartTable(name) == nullptr) return false;
    }
    return true;
}

double WatLimit(double altitudeFt, double slopePct, double temperatureC, double headwindKt) {
    // A new state for each query keeps the chart slots and results of one query out of the next.
    ProgramState s;
    // AL keeps the slope charts at every altitude used here. Under AM the high-altitude charts
    // would take over from 11000 ft, and the table rows from there up would no longer apply.
    s.performanceOptions.LandingConfigCode = "AL";
    s.performanceCase.PressureAltitude = altitudeFt;
    s.performanceCase.RunwaySlope = slopePct;
    s.performanceCase.OutsideAirTemp = temperatureC;
    s.performanceCase.HeadwindComponent = headwindKt;
    CalcLandingWat(s);
    return s.landingResults.WatLimitWeight;
}

TEST(LandingWatChartValues, PrintedTables) {
    if (!SlopeChartsAreIn()) GTEST_SKIP() << "the WAT slope charts are not in the program yet";
    for (int i = 0; i < 15; ++i) {
        const double row = 1000.0 * i;
        // Standard temperature falls 1.98 deg C per 1000 ft from 15: at 14000 ft it is 15 - 27.72
        // = -12.72, which one of the edge cases also uses.
        const double isa = 15 - 0.00198 * row;
        for (int k = 0; k < 4; ++k) {
            SCOPED_TRACE(::testing::Message() << "row " << row << ", slope " << kSlopes[k]);
            // The table values carry at most one decimal, so the tolerance is half a unit of it.
            // For slope +1 (k = 2) the calm values are in columns 6, 7 and 8.
            EXPECT_NEAR(WatLimit(row, kSlopes[k], isa, 0), kCalmTable[i][3 * k], 0.05) << "calm at ISA";
            EXPECT_NEAR(WatLimit(row, kSlopes[k], 0, 0), kCalmTable[i][3 * k + 1], 0.05) << "calm at 0";
            EXPECT_NEAR(WatLimit(row, kSlopes[k], 30, 0), kCalmTable[i][3 * k + 2], 0.05) << "calm at 30";
            // A tailwind is a negative headwind. This table has two temperatures per slope, hence
            // the stride of 2: slope +1 reads columns 4 and 5.
            EXPECT_NEAR(WatLimit(row, kSlopes[k], isa, -10), kTailwindTable[i][2 * k], 0.05) << "tailwind at ISA";
            EXPECT_NEAR(WatLimit(row, kSlopes[k], 0, -10), kTailwindTable[i][2 * k + 1], 0.05) << "tailwind at 0";
        }
    }
}

TEST(LandingWatChartValues, EdgeCases) {
    if (!SlopeChartsAreIn()) GTEST_SKIP() << "the WAT slope charts are not in the program yet";
    struct Case {
        const char* what;
        double altitudeFt, slopePct, temperatureC, headwindKt, expectedLb;
    };
    // Winds between the charted ones are interpolated: at 0 ft, -2 % and 50 deg a 10 kt tailwind
    // gives 11420 and calm air 11500, so 5 kt gives 11460, halfway.
    const Case cases[] = {
        {"0 ft, 0 %, 55 deg", 0, 0, 55, 0, 11380},
        {"0 ft, -2 %, 50 deg, 10 kt tailwind", 0, -2, 50, -10, 11420},
        {"0 ft, -2 %, 50 deg, 5 kt tailwind", 0, -2, 50, -5, 11460},
        {"0 ft, -2 %, 50 deg, headwind", 0, -2, 50, 20, 11500},
        {"14000 ft, -2 %, ISA, 15 kt headwind", 14000, -2, -12.72, 15, 10716},
        {"13000 ft, +1 %, -7.5 deg: above 11500 and not capped", 13000, 1, -7.5, 0, 11601.25},
        {"13000 ft, +1 %, -7.5 deg, 5 kt tailwind", 13000, 1, -7.5, -5, 11055.625},
        {"8000 ft, -2 %, -45 deg, 10 kt tailwind", 8000, -2, -45, -10, 11669.99985},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_NEAR(WatLimit(c.altitudeFt, c.slopePct, c.temperatureC, c.headwindKt), c.expectedLb, 0.005);
    }
}

}  // namespace
}  // namespace rv5
