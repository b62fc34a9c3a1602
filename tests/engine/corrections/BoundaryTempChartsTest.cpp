/*
 * Checks the charts that give BoundaryTemp from weight, pressure altitude and headwind. Each chart
 * picks a piece of a cell by weight, rounds the cell, interpolates between altitude rows and then
 * between wind columns. The tests run this chain through RunChart on a fresh ProgramState, then
 * check the columns without a chart, the row values left in ChartSlots and, without rounding or
 * interpolation, the choice of the piece. Expected values include the rounding, so 199.9 comes
 * from a charted cell of 200, while an exact 200 comes from a column that has no chart.
 */
#include <gtest/gtest.h>

#include "charts/corrections/slope/SlopeTables.h"
#include "engine/ProgramState.h"
#include "engine/corrections/SlopeCorrections.h"

namespace rv5 {
namespace {

using ChartFn = void (*)(ProgramState&);

// One point on one chart. The same weight, altitude and wind can give different values on the
// eight charts, so the chart function is part of the case.
struct BoundaryCase {
    const char* what;
    ChartFn chart;
    double weightLb;
    double altitudeFt;
    double headwindKt;
    double expected;
};

// Builds a new state for each call, so no slot or result of an earlier chart can reach the next
// case. Inputs go in through performanceCase, and the result is read from takeoffResults.
double RunChart(ChartFn chart, double weightLb, double altitudeFt, double headwindKt) {
    ProgramState state;
    state.performanceCase.WorkingWeight = weightLb;
    state.performanceCase.PressureAltitude = altitudeFt;
    state.performanceCase.HeadwindComponent = headwindKt;
    state.takeoffResults.BoundaryTemp = -999;  // every path must overwrite it
    chart(state);
    // The chart must leave its result in both places. An EXPECT is used because the ASSERT macros
    // return without a value and so do not compile in a function that returns a double.
    EXPECT_EQ(state.chartWorkspace.ChartResult, state.takeoffResults.BoundaryTemp);
    return state.takeoffResults.BoundaryTemp;
}

// Whole chain: cell pieces, the boundary rounding, altitude and wind interpolation.
TEST(BoundaryTempCharts, ValuesThroughTheWholeChain) {
    // A charted cell is rounded to one decimal and then lowered by 0.1: 50 gives 49.9, 24.9999
    // gives 24.9, -5.0004 gives -5.1 and 0.0286 gives -0.1. Interpolation works on these rounded
    // cells. For flaps 15 at 12000 ft, the 10 kt column holds -11.1 and the 20 kt column an exact
    // 200, so 15 kt gives (-11.1 + 200) / 2 = 94.45. Outside 0 to 14000 ft and -10 to 30 kt the
    // outermost pair is extended in a straight line, without a limit.
    const BoundaryCase cases[] = {
        // flaps 0, anti-ice off, dry-runway data
        {"F0: calm sea-level cell 50 rounds to 49.9", ChartBoundaryTempFlaps0, 12375, 0, 0, 49.9},
        {"F0: altitude and wind halfway", ChartBoundaryTempFlaps0, 12375, 500, 5, 86.15},
        {"F0: highest piece 5.0001 rounds to 5.0", ChartBoundaryTempFlaps0, 12375, 0, -10, 4.9},
        {"F0: halfway between a boundary and no boundary", ChartBoundaryTempFlaps0, 11600, 3000, -5, 107.4},
        {"F0: 30 kt headwind at 14000 ft", ChartBoundaryTempFlaps0, 12000, 14000, 30, -25.1},
        {"F0: light weight, no boundary", ChartBoundaryTempFlaps0, 9000, 14000, 0, 199.9},
        {"F0: between rows and bands, no boundary", ChartBoundaryTempFlaps0, 10000, 7500, 15, 199.9},
        {"F0: lowest piece is a line reaching 200 at 8500", ChartBoundaryTempFlaps0, 8500, 14000, -10, 199.9},
        {"F0: lowest line continues above 200", ChartBoundaryTempFlaps0, 8000, 14000, -10, 374.9},
        {"F0: extrapolated above 14000 ft and 30 kt", ChartBoundaryTempFlaps0, 12375, 16000, 40, -75.1},
        {"F0: extrapolated below 0 ft and -10 kt", ChartBoundaryTempFlaps0, 12375, -1000, -20, -25.1},
        // flaps 0, anti-ice on
        {"F0AI: intercept rounded to one decimal", ChartBoundaryTempFlaps0AntiIce, 12375, 5000, 0, 4.9},
        {"F0AI: halfway between rows", ChartBoundaryTempFlaps0AntiIce, 12375, 5500, 0, 2.4},
        {"F0AI: halfway between 20 and 30 kt", ChartBoundaryTempFlaps0AntiIce, 12375, 9000, 25, -3.6},
        {"F0AI: weight on a breakpoint takes the lighter piece", ChartBoundaryTempFlaps0AntiIce, 12000, 0, -10, 9.9},
        {"F0AI: halfway to the calm no-boundary", ChartBoundaryTempFlaps0AntiIce, 12375, 0, -5, 99.9},
        {"F0AI: the rounded quadratic", ChartBoundaryTempFlaps0AntiIce, 12200, 14000, -10, -40.1},
        {"F0AI: no boundary", ChartBoundaryTempFlaps0AntiIce, 11000, 2000, 0, 199.9},
        {"F0AI: coldest constant", ChartBoundaryTempFlaps0AntiIce, 12375, 12000, 0, -30.1},
        // flaps 0, wet-runway data
        {"F0W: the cubic", ChartBoundaryTempFlaps0Wet, 12000, 0, -10, 44.9},
        {"F0W: piece above 12200", ChartBoundaryTempFlaps0Wet, 12300, 0, -10, 42.1},
        {"F0W: at 12375", ChartBoundaryTempFlaps0Wet, 12375, 0, -10, 39.9},
        {"F0W: the ramp from 200", ChartBoundaryTempFlaps0Wet, 11500, 0, -10, 127.4},
        {"F0W: calm at 0 ft", ChartBoundaryTempFlaps0Wet, 12375, 0, 0, 199.9},
        {"F0W: calm at 2000 ft", ChartBoundaryTempFlaps0Wet, 12375, 2000, 0, 45.9},
        {"F0W: calm at 2500 ft", ChartBoundaryTempFlaps0Wet, 12375, 2500, 0, 44.4},
        {"F0W: constant 0 above 12200", ChartBoundaryTempFlaps0Wet, 12375, 12000, 30, -0.1},
        {"F0W: constant -50", ChartBoundaryTempFlaps0Wet, 12375, 14000, -10, -50.1},
        {"F0W: at 9000 lb every cell is 200", ChartBoundaryTempFlaps0Wet, 9000, 7000, -10, 199.9},
        // flaps 0, wet-runway data, anti-ice on
        {"F0WAI: at 9000 lb every cell is 200", ChartBoundaryTempFlaps0WetAntiIce, 9000, 7000, 5, 199.9},
        {"F0WAI: 0.0286 rounds to -0.1", ChartBoundaryTempFlaps0WetAntiIce, 12375, 8000, 0, -0.1},
        {"F0WAI: weight on a breakpoint takes the lighter piece", ChartBoundaryTempFlaps0WetAntiIce, 12200, 3000, -10,
         9.9},
        {"F0WAI: the quadratic", ChartBoundaryTempFlaps0WetAntiIce, 11000, 12000, -10, -15.1},
        {"F0WAI: constant -20", ChartBoundaryTempFlaps0WetAntiIce, 12375, 14000, 30, -20.1},
        {"F0WAI: halfway between tailwind and calm", ChartBoundaryTempFlaps0WetAntiIce, 12375, 3500, -5, 102.4},
        // flaps 15, anti-ice off, dry-runway data
        {"F15: highest piece 44.0004", ChartBoundaryTempFlaps15, 12375, 0, -10, 43.9},
        {"F15: calm, no boundary", ChartBoundaryTempFlaps15, 12375, 0, 0, 199.9},
        {"F15: 10 kt headwind", ChartBoundaryTempFlaps15, 12375, 12000, 10, -11.1},
        {"F15: halfway to the uncharted 200", ChartBoundaryTempFlaps15, 12375, 12000, 15, 94.45},
        {"F15: calm at 9000 ft", ChartBoundaryTempFlaps15, 12375, 9000, 0, 4.9},
        {"F15: calm at 14000 ft", ChartBoundaryTempFlaps15, 12375, 14000, 0, -50.1},
        {"F15: steep piece 12200 - W", ChartBoundaryTempFlaps15, 12100, 10000, 0, 99.9},
        {"F15: rounding a negative half", ChartBoundaryTempFlaps15, 12100, 10000, -5, 28.65},
        {"F15: telling straight piece", ChartBoundaryTempFlaps15, 11500, 4000, -10, 118.4},
        {"F15: halfway between rows", ChartBoundaryTempFlaps15, 11500, 4500, -10, 116.65},
        {"F15: light weight, 10 kt headwind", ChartBoundaryTempFlaps15, 10000, 5000, 10, 199.9},
        {"F15: light weight, 15 kt headwind", ChartBoundaryTempFlaps15, 10000, 5000, 15, 199.95},
        {"F15: extrapolated above 14000 ft", ChartBoundaryTempFlaps15, 12375, 16000, 0, -90.1},
        // flaps 15, anti-ice on
        {"F15AI: light weight", ChartBoundaryTempFlaps15AntiIce, 10000, 7000, 5, 199.9},
        {"F15AI: weight on a breakpoint takes the lighter piece", ChartBoundaryTempFlaps15AntiIce, 12200, 3000, -10,
         199.9},
        {"F15AI: steep piece", ChartBoundaryTempFlaps15AntiIce, 12300, 3000, -10, 91.3},
        {"F15AI: -5.0004 rounds to -5.1", ChartBoundaryTempFlaps15AntiIce, 12375, 5000, -10, -5.1},
        {"F15AI: between rows", ChartBoundaryTempFlaps15AntiIce, 12375, 3500, -10, 7.4},
        {"F15AI: between rows and bands", ChartBoundaryTempFlaps15AntiIce, 12375, 3500, -5, 103.65},
        {"F15AI: calm and 10 kt headwind", ChartBoundaryTempFlaps15AntiIce, 12375, 12000, 5, 87.4},
        {"F15AI: halfway to the uncharted 200", ChartBoundaryTempFlaps15AntiIce, 12375, 14000, 15, 84.95},
        {"F15AI: constant -30", ChartBoundaryTempFlaps15AntiIce, 12000, 14000, 0, -30.1},
        // flaps 15, wet-runway data
        {"F15W: 24.9999 rounds to 24.9", ChartBoundaryTempFlaps15Wet, 12375, 5000, -10, 24.9},
        {"F15W: halfway to the uncharted calm", ChartBoundaryTempFlaps15Wet, 12375, 5000, -5, 112.45},
        {"F15W: between rows", ChartBoundaryTempFlaps15Wet, 12375, 2500, -10, 117.4},
        {"F15W: ramp", ChartBoundaryTempFlaps15Wet, 12300, 3000, -10, 105.6},
        {"F15W: the cubic", ChartBoundaryTempFlaps15Wet, 12000, 13000, -10, -25.1},
        {"F15W: constant -50", ChartBoundaryTempFlaps15Wet, 12375, 14000, -10, -50.1},
        {"F15W: 9000 ft", ChartBoundaryTempFlaps15Wet, 11500, 9000, -10, 16.9},
        {"F15W: 2 kt tailwind", ChartBoundaryTempFlaps15Wet, 11500, 9000, -2, 163.38},
        {"F15W: light weight", ChartBoundaryTempFlaps15Wet, 10500, 9000, -10, 199.9},
        {"F15W: light weight, 5 kt tailwind", ChartBoundaryTempFlaps15Wet, 10500, 9000, -5, 199.95},
        // flaps 15, wet-runway data, anti-ice on
        {"F15WAI: 2.0004 rounds to 1.9", ChartBoundaryTempFlaps15WetAntiIce, 12375, 6000, -10, 1.9},
        {"F15WAI: between rows", ChartBoundaryTempFlaps15WetAntiIce, 12375, 6500, -10, 0.9},
        {"F15WAI: halfway to the uncharted calm", ChartBoundaryTempFlaps15WetAntiIce, 12375, 6000, -5, 100.95},
        {"F15WAI: 10000 ft", ChartBoundaryTempFlaps15WetAntiIce, 12000, 10000, -10, -12.1},
        {"F15WAI: constant -40", ChartBoundaryTempFlaps15WetAntiIce, 12375, 14000, -10, -40.1},
        {"F15WAI: ramp", ChartBoundaryTempFlaps15WetAntiIce, 11250, 14000, -10, 87.4},
        {"F15WAI: weight on a breakpoint takes the constant 200", ChartBoundaryTempFlaps15WetAntiIce, 11000, 14000, -10,
         199.9},
        {"F15WAI: low rows have no boundary", ChartBoundaryTempFlaps15WetAntiIce, 12375, 3000, -10, 199.9},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Needs a tolerance because tenths such as 49.9 have no exact binary form and pass through
        // further arithmetic.
        EXPECT_NEAR(RunChart(c.chart, c.weightLb, c.altitudeFt, c.headwindKt), c.expected, 1e-9);
    }
}

// Uncharted columns enter the wind interpolation as 200 itself, not the rounded 199.9.
TEST(BoundaryTempCharts, UnchartedColumnsAreExactly200) {
    // Each wind lies on an uncharted column or between two of them, so no charted cell mixes in.
    // With flaps 15 on dry data these are the 20 and 30 kt columns. With flaps 15 on wet data only
    // the tailwind column is charted, so calm belongs here too. The case at 2 kt tailwind in the
    // table above shows why the exact value matters: 200 - 0.2 * (200 - 16.9) = 163.38, where a
    // rounded 199.9 would give 163.3.
    const struct {
        const char* what;
        ChartFn chart;
        double weightLb;
        double altitudeFt;
        double headwindKt;
    } cases[] = {
        {"F15 at 20 kt headwind", ChartBoundaryTempFlaps15, 12375, 0, 20},
        {"F15 at 25 kt headwind", ChartBoundaryTempFlaps15, 12375, 12000, 25},
        {"F15 light weight at 20 kt", ChartBoundaryTempFlaps15, 10000, 5000, 20},
        {"F15AI at 20 kt headwind", ChartBoundaryTempFlaps15AntiIce, 10000, 7000, 20},
        {"F15AI at 25 kt headwind", ChartBoundaryTempFlaps15AntiIce, 12375, 14000, 25},
        {"F15W calm", ChartBoundaryTempFlaps15Wet, 12375, 5000, 0},
        {"F15W 20 kt headwind", ChartBoundaryTempFlaps15Wet, 12375, 5000, 20},
        {"F15W light weight calm", ChartBoundaryTempFlaps15Wet, 10500, 9000, 0},
        {"F15WAI calm", ChartBoundaryTempFlaps15WetAntiIce, 12375, 9000, 0},
        {"F15WAI 25 kt headwind", ChartBoundaryTempFlaps15WetAntiIce, 12375, 9000, 25},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Compared without a tolerance: 200 is exact in binary, and interpolating between two
        // equal values must not disturb it.
        EXPECT_EQ(RunChart(c.chart, c.weightLb, c.altitudeFt, c.headwindKt), 200.0);
    }
}

TEST(BoundaryTempCharts, SlotsHoldTheRoundedRowsOfTheLastChartedColumn) {
    // One state serves both charts, so the second part also shows that a later chart overwrites
    // the slots of an earlier one.
    ProgramState state;
    state.performanceCase.WorkingWeight = 12375;
    ChartBoundaryTempFlaps15Wet(state);  // tailwind column only
    // Slots count from 1, one per 1000 ft: slot 1 is the 0 ft row and slot 15 the 14000 ft row.
    EXPECT_NEAR(state.chartWorkspace.ChartSlots[1], 199.9, 1e-9);
    // The 3000 ft row. Together with 199.9 in the 2000 ft row it gives the 117.4 expected at 2500
    // ft in the table above.
    EXPECT_NEAR(state.chartWorkspace.ChartSlots[4], 34.9, 1e-9);
    // Still the tailwind value: the uncharted columns must not write their 200 into the slots.
    EXPECT_NEAR(state.chartWorkspace.ChartSlots[15], -50.1, 1e-9);

    ChartBoundaryTempFlaps0(state);  // 30 kt headwind column last
    EXPECT_NEAR(state.chartWorkspace.ChartSlots[1], 199.9, 1e-9);
    // The 14000 ft row at 30 kt headwind; the -50.1 left here by the previous chart is gone.
    EXPECT_NEAR(state.chartWorkspace.ChartSlots[15], -35.1, 1e-9);
}

// The shared cell evaluator: heaviest breakpoint first, strict, so a weight on a
// breakpoint takes the lighter piece even where the two pieces differ.
TEST(BoundaryTempCharts, CellPieceSelection) {
    using namespace slope;
    // Three pieces that disagree at their breakpoints, so that a wrong choice shows. Power takes
    // the highest power first, so the lowest piece is 10000 - W. The constant 50 applies above
    // 9000 lb. Above 11000 lb the line through the two points falls by 10 per 1000 lb.
    const BoundaryCell cell =
        Cell(Power({-1, 10000}), {{9000, Constant(50)}, {11000, Through({{11000, 20}, {12000, 10}})}});
    // At 9000 lb the lowest piece gives 1000, where the next one would give 50. At 11000 lb the
    // constant gives 50, where the line would give 20. The line runs on past its second point and
    // reaches 0 at 13000 lb.
    const struct {
        const char* what;
        double weightLb;
        double expected;
    } cases[] = {
        {"below every breakpoint: the lowest piece", 8000, 2000},
        {"on the lowest breakpoint: still the lowest piece", 9000, 1000},
        {"just above it", 9000.5, 50},
        {"on the next breakpoint: the lighter piece", 11000, 50},
        {"above the heaviest breakpoint, without limit", 13000, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // EvaluateCell returns the raw value: 1000 stays 1000 and does not become 999.9, so the
        // rounding belongs to a later step of the chart.
        EXPECT_DOUBLE_EQ(EvaluateCell(cell, c.weightLb), c.expected);
    }
}

}  // namespace
}  // namespace rv5
