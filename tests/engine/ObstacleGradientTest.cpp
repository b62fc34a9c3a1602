/*
 * Holds the obstacle gradient calculation to its chart, first row by row and then as a whole. For
 * an obstacle height the calculation fills thirteen chart slots with the distance at which each
 * gradient row is reached, then reads the required gradient between the two rows around the given
 * distance. The tests therefore look at both the slots and the result, which the shared helper
 * leaves in the caller's ProgramState. Further tests cover what the interpolation depends on, that
 * the distances rise from slot to slot, and the limits applied to low, huge and NaN input.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>

#include "engine/ObstacleGradient.h"
#include "engine/ProgramState.h"

namespace rv5 {
namespace {

// Gradient of each row in percent, steepest first. The chart slots count from 1, so kGradients[k -
// 1] belongs to ChartSlots[k]: slot 5 is the 10 % row.
constexpr std::array<double, 13> kGradients{16, 14, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2};

// Sets the three inputs, runs the calculation and returns its result. The flaps argument is an
// index, 0 for flaps 0 and 1 for flaps 15, not degrees. The state comes from the caller so that
// the row distances can be read from it afterwards.
double RequiredGradient(int flaps, double heightFt, double distanceFt, ProgramState& s) {
    s.performanceCase.FlapsSetting = flaps;
    s.performanceCase.ObstacleHeight = heightFt;
    s.takeoffResults.GradientDistance = distanceFt;
    CalcObstacleGradient(s);
    return s.takeoffResults.RequiredGradient;
}

// The distances the chart prints for every row at the band edges, each the value of the
// piece that starts at that height.
TEST(ObstacleGradient, RowsMeetThePrintedEdgeValues) {
    constexpr std::array<double, 6> heights{100, 200, 300, 500, 1000, 1450};
    // Row by row, 16 % to 2 %: flaps 0 at the six heights, then flaps 15.
    constexpr double printed[13][12] = {
        {481.7, 1211.7, 1940, 3190, 6311.7, 9130, 470, 1190, 1878.3, 3128.3, 6260, 9070},
        {558.3, 1410, 2200, 3630, 7200, 10420, 540, 1380, 2140, 3570, 7140, 10360},
        {670, 1695, 2561.7, 4228.3, 8390, 12140, 651.7, 1641.7, 2491.7, 4158.3, 8320, 12070},
        {741.7, 1870, 2790, 4601.7, 9148.3, 13240, 723.3, 1801.7, 2711.7, 4531.7, 9078.3, 13170},
        {830, 2060, 3060, 5060, 10060, 14560, 800, 1980, 2980, 4980, 9980, 14480},
        {940, 2278.3, 3388.3, 5611.7, 11168.3, 16170, 910, 2191.7, 3301.7, 5528.3, 11081.7, 16080},
        {1100, 2551.7, 3801.7, 6301.7, 12551.7, 18180, 1050, 2458.3, 3708.3, 6208.3, 12458.3, 18080},
        {1310, 2910, 4331.7, 7191.7, 14331.7, 20760, 1250, 2801.7, 4231.7, 7088.3, 14231.7, 20660},
        {1620, 3380, 5041.7, 8380, 16708.3, 24210, 1550, 3258.3, 4930, 8258.3, 16591.7, 24090},
        {2040, 4040, 6040, 10040, 20040, 29040, 1900, 3900, 5900, 9900, 19900, 28900},
        {2530, 5030, 7530, 12530, 25030, 36280, 2360, 4860, 7360, 12360, 24860, 36110},
        {3340, 6678.3, 10011.7, 16678.3, 33340, 48340, 3131.7, 6460, 9798.3, 16460, 33131.7, 48130},
        {4980, 9980, 14980, 24980, 49980, 72480, 4670, 9670, 14670, 24670, 49670, 72170},
    };
    for (int flaps = 0; flaps <= 1; ++flaps) {
        for (int h = 0; h < 6; ++h) {
            ProgramState s;
            // The distance of 5000 ft plays no part in this check: the row distances depend on
            // flaps and height, and the returned gradient is dropped.
            RequiredGradient(flaps, heights[h], 5000, s);
            for (int row = 0; row < 13; ++row) {
                SCOPED_TRACE(testing::Message() << "flaps " << (flaps ? 15 : 0) << ", " << kGradients[row] << " %, "
                                                << heights[h] << " ft");
                // Flaps 15 starts at column 6, so flaps 15 at 300 ft is column 6 + 2 = 8, which is
                // 1878.3 ft in the 16 % row. The table has one decimal, hence the tolerance of
                // half a tenth.
                EXPECT_NEAR(s.chartWorkspace.ChartSlots[row + 1], printed[row][flaps * 6 + h], 0.05);
            }
        }
    }
}

TEST(ObstacleGradient, RowsGivenInFull) {
    struct Case {
        const char* what;
        int flaps;
        int slot;
        double heightFt;
        double expectedFt;
    };
    // Each expected distance is the formula of one piece, written out so that a wrong coefficient
    // shows inside the piece and not just at its edges. The 10 % row at 4000 ft gives 10 * 4000 +
    // 60 = 40060 ft.
    const Case cases[] = {
        {"flaps 0, 10 %, first piece", 0, 5, 50, 12.8 * 50 - 450},
        {"flaps 0, 10 %, quadratic piece", 0, 5, 150, -0.00999999999999886 * 150 * 150 + 15.2999999999997 * 150 - 600},
        {"flaps 0, 10 %, from 200 ft", 0, 5, 4000, 10 * 4000.0 + 60},
        {"flaps 15, 10 %, quadratic piece", 1, 5, 150, -0.0120000000000015 * 150 * 150 + 15.4000000000005 * 150 - 620},
        {"flaps 0, 5 %, first piece", 0, 10, 50, 31 * 50.0 - 1060},
        {"flaps 15, 4 %, from 100 ft", 1, 11, 700, 25 * 700.0 - 140},
        {"flaps 0, 2 %, one line", 0, 13, 2500, 50 * 2500.0 - 20},
        {"flaps 15, 2 %, one line", 1, 13, 60, 50 * 60.0 - 330},
        {"flaps 0, 16 %, 600 to 700 ft", 0, 1, 650, 6.30000000000019 * 650 + 31.7},
        {"flaps 0, 16 %, 1400 to 1450 ft", 0, 1, 1425, 6.4 * 1425 - 150},
        {"flaps 0, 16 %, from 1450 ft", 0, 1, 3000, 6.2 * 3000 + 140},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ProgramState s;
        RequiredGradient(c.flaps, c.heightFt, 5000, s);
        EXPECT_NEAR(s.chartWorkspace.ChartSlots[c.slot], c.expectedFt, 1e-9);
    }
}

TEST(ObstacleGradient, GradientAtTheDistance) {
    struct Case {
        const char* what;
        int flaps;
        double heightFt;
        double distanceFt;
        double expectedPercent;
        // A tolerance of 0 asks for the exact gradient, which holds where the distance falls on
        // the row that its segment is measured from.
        double tolerance;
    };
    // At 500 ft with flaps 0 the 11 % row lies at 4601.7 ft and the 10 % row at 5060 ft. A
    // distance of 5000 ft is 60 ft short of the latter in a segment of 458.3 ft, giving 10 + 60 /
    // 458.3, about 10.13 %. Outside the rows the end segment is extended: 3000 ft is 190 ft short
    // of the 16 % row, and 190 / 440 * 2 adds about 0.86.
    const Case cases[] = {
        {"between the 11 and 10 % rows", 0, 500, 5000, 10 + 60 / 458.3, 1e-9},
        {"shorter than the 16 % row extrapolates above 16 %", 0, 500, 3000, 16.86, 0.005},
        {"exactly the 2 % distance", 1, 1000, 49670, 2, 0},
        {"exactly the 10 % distance takes the 10-to-9 % segment", 0, 500, 5060, 10, 0},
        {"exactly the 16 % distance", 0, 300, 1940, 16, 1e-12},
        {"beyond the 2 % row extrapolates below 2 %", 0, 500, 29980, 2 - 5000 / 8301.7, 1e-9},
        {"far beyond: below 0", 0, 500, 80000, 2 - 55020 / 8301.7, 1e-9},
        {"a SID height far above 1450 ft uses the extended rows", 0, 4000, 40060, 10, 1e-9},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ProgramState s;
        EXPECT_NEAR(RequiredGradient(c.flaps, c.heightFt, c.distanceFt, s), c.expectedPercent, c.tolerance);
    }
}

// From 39 ft up the thirteen distances rise strictly from the steepest row to the
// shallowest, so every segment the gradient is read from has a length; from 300 ft up each
// row rises at close to 100 ft per ft / gradient.
TEST(ObstacleGradient, RowsStayInOrderFrom39Feet) {
    for (int flaps = 0; flaps <= 1; ++flaps) {
        for (double h = 39; h <= 3000; h += 0.5) {
            ProgramState s;
            RequiredGradient(flaps, h, 5000, s);
            // This has to be a copy, because the second calculation below overwrites the slots in
            // the same state.
            const auto slots = s.chartWorkspace.ChartSlots;
            for (int k = 1; k < 13; ++k) {
                ASSERT_LT(slots[k], slots[k + 1]) << "flaps " << flaps << ", H " << h << ", slot " << k;
            }
            // Lower down the pieces are steeper or curved. The 10 % row at 150 ft rises by about
            // 12.3 ft per ft instead of 10, so the slope check would fail there.
            if (h < 300) continue;
            // A quarter foot up stays inside the piece: pieces start on multiples of 50 ft.
            RequiredGradient(flaps, h + 0.25, 5000, s);
            for (int k = 1; k <= 13; ++k) {
                const double slope = (s.chartWorkspace.ChartSlots[k] - slots[k]) / 0.25;
                // The 4 % margin leaves room for the pieces as charted: the 16 % row rises by 6.4
                // between 1400 and 1450 ft, against 100 / 16 = 6.25.
                ASSERT_NEAR(slope, 100 / kGradients[k - 1], 0.04 * 100 / kGradients[k - 1])
                    << "flaps " << flaps << ", H " << h << ", slot " << k;
            }
        }
    }
}

// Below 39 ft the rows cross: flaps 0, 16 % and 14 % meet near 35 ft, where the first
// segment would have no length. Such an obstacle is taken as 39 ft high, which never asks
// for less gradient than the obstacle itself would.
TEST(ObstacleGradient, LowObstaclesAreTakenAs39Feet) {
    for (int flaps = 0; flaps <= 1; ++flaps) {
        for (double distanceFt : {-500.0, 0.0, 20.0, 40.0, 300.0, 3000.0}) {
            ProgramState at39;
            const double expected = RequiredGradient(flaps, 39, distanceFt, at39);
            for (double heightFt : {38.999, 35.1, 34.0, 33.0, 0.0, -400.0, std::numeric_limits<double>::quiet_NaN()}) {
                SCOPED_TRACE(testing::Message() << "flaps " << flaps << ", H " << heightFt << ", D " << distanceFt);
                ProgramState s;
                const double gradient = RequiredGradient(flaps, heightFt, distanceFt, s);
                // Checked apart from the equality below, which two equal infinities would also
                // meet.
                EXPECT_TRUE(std::isfinite(gradient));
                // Exact equality is right here, since a height raised to 39 ft goes through the
                // same arithmetic as 39 ft itself.
                EXPECT_EQ(gradient, expected);
                EXPECT_EQ(s.chartWorkspace.ChartSlots, at39.chartWorkspace.ChartSlots);
            }
        }
    }
}

TEST(ObstacleGradient, ExtremeInputsGiveABoundedNumber) {
    struct Case {
        const char* what;
        double heightFt;
        double distanceFt;
        double expectedPercent;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // The result is held within 1e6 % either way, and the sign tells the direction: positive when
    // the distance is too short or the obstacle too high, negative when there is distance to
    // spare. A NaN distance counts as the most demanding case, whereas a NaN height is taken as 39
    // ft.
    const Case cases[] = {
        {"distance hugely negative: the most demanding", 500, -1e308, 1e6},
        {"distance infinitely short", 500, -inf, 1e6},
        {"distance hugely long: nothing needed", 500, 1e308, -1e6},
        {"distance infinitely long", 500, inf, -1e6},
        {"no distance at all", 500, nan, 1e6},
        {"height beyond the range of the rows", 1e308, 5000, 1e6},
        {"infinite height", inf, 5000, 1e6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ProgramState s;
        // NaN compares unequal to everything, so this also fails if a NaN gets through.
        EXPECT_EQ(RequiredGradient(0, c.heightFt, c.distanceFt, s), c.expectedPercent);
    }
}

}  // namespace
}  // namespace rv5
