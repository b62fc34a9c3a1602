/*
 * Checks how a chart table picks a curve piece by temperature, finds a row by altitude and
 * interpolates between weight slots. One hand-made table serves all the tests: a row points to its
 * first curve, a curve to a run of pieces, and a piece holds polynomial coefficients from the
 * constant term upwards. Simple curves let the expected results be worked out by hand.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "charts/ChartRegistry.h"

namespace rv5::charts {
namespace {

// A small 8-slot table of two rows: slot 1 of row 0 has three pieces, the others are
// constants, so the evaluation rule can be read off the results.
constexpr CurvePiece kPieces[] = {
    {kFirstPieceStart, {3770, 12, 0, 0, 0}},   // below -20 ... and from -20 (same line)
    {-10, {3760, 13, 0.2, 0, 0}},              // from -10
    {50, {-276.7, 133.33333, 0, 0, 0}},        // from 50
    {kFirstPieceStart, {100, 0, 0, 0, 0}},
    {kFirstPieceStart, {0, 0, 0, 1, 0}},       // T^3
};
// Each pair is first piece and piece count: {0, 3} covers pieces 0 to 2. The order must match
// kPieces.
constexpr SlotCurve kCurves[] = {
    {0, 3}, {3, 1}, {3, 1}, {3, 1}, {3, 1}, {3, 1}, {3, 1}, {3, 1},  // row 0
    {4, 1}, {4, 1}, {4, 1}, {4, 1}, {4, 1}, {4, 1}, {4, 1}, {4, 1},  // row 7000
};
// The second number is the row's first index in kCurves; with eight slots to a row, row 7000
// starts at 8.
constexpr ChartRow kRows[] = {{0, 0}, {7000, 8}};
const ChartTable kFixture{"Fixture", "test, ft", WeightSlotSet::Takeoff8, kRows, kCurves, kPieces};

TEST(ChartTable, PieceSelectionFollowsTheBreakpoints) {
    struct Case {
        const char* what;
        double t;
        double slot1;
    };
    // At 50 the middle piece would give 4910 and the last gives 6389.97, so that case shows which
    // piece owns its start.
    const Case cases[] = {
        {"far below the first start takes the first piece", -60, 12 * -60 + 3770.0},
        {"just below a breakpoint", -10.000001, 12 * -10.000001 + 3770},
        {"on a breakpoint takes the piece that begins there", -10, 0.2 * 100 + 13 * -10 + 3760},
        {"the last piece from its start", 50, 133.33333 * 50 - 276.7},
        {"the last piece continues without limit", 90, 133.33333 * 90 - 276.7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::array<double, 8> slots{};
        ASSERT_TRUE(FillChartSlots(kFixture, 0, c.t, slots));
        EXPECT_DOUBLE_EQ(slots[0], c.slot1);
        EXPECT_EQ(slots[7], 100);
    }
}

TEST(ChartTable, OddPowersOfANegativeTemperatureAreNegative) {
    std::array<double, 8> slots{};
    ASSERT_TRUE(FillChartSlots(kFixture, 7000.0, -2, slots));
    EXPECT_EQ(slots[0], -8);
}

TEST(ChartTable, ARowNotHeldWritesNothing) {
    for (double row : {500.0, 6500.0, 8000.0, -1000.0, 7000.5}) {
        SCOPED_TRACE(row);
        std::array<double, 8> slots;
        // The -1 marks untouched slots, so a written zero would be noticed.
        slots.fill(-1);
        EXPECT_FALSE(FillChartSlots(kFixture, row, 15, slots));
        EXPECT_EQ(slots[0], -1);
        EXPECT_EQ(EvaluateChartTable(kFixture, row, 15, 10000), 0);
    }
}

TEST(ChartTable, EvaluationInterpolatesAtTheWorkingWeight) {
    // At 15 deg C slot 1 (12375 lb) gives 0.2*225 + 13*15 + 3760 = 4000 and slot 2 gives 100.
    EXPECT_DOUBLE_EQ(EvaluateChartTable(kFixture, 0, 15, 12375), 4000);
    EXPECT_DOUBLE_EQ(EvaluateChartTable(kFixture, 0, 15, 12200), 100);
    // Halfway between 12200 and 12375 lb, hence (100 + 4000) / 2 = 2050.
    EXPECT_DOUBLE_EQ(EvaluateChartTable(kFixture, 0, 15, 12287.5), 2050);
}

}  // namespace
}  // namespace rv5::charts
