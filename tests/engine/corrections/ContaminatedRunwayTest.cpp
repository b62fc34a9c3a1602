/*
 * Tests the contaminated-runway takeoff charts for flaps 0 and flaps 15, first through the chart
 * steps and then directly on the curve data. A run puts runway condition, contaminant depth and
 * dry field length into a fresh ProgramState, calls one chart step, and reads the corrected length
 * from FieldLength and the single curve values from ChartSlots. Expected lengths fall into three
 * regions: the chart cells, a steep ramp after the last chart point, and OffChartDistance from the
 * threshold on. The last tests call ValueAt on the curves, so they do not depend on the depth
 * interpolation.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "charts/corrections/ContaminatedCharts.h"
#include "engine/corrections/ContaminatedRunway.h"

namespace rv5 {
namespace {

// These numbers go into RunwayCondition and also index the surfaces array in CurveOf, so they must
// match the engine's own numbering.
constexpr int kWater = 2, kSlush = 3, kSnow = 4, kCompactSnow = 5, kWetIce = 6;
constexpr double kExact = 1e-6;         // ft: values the charts give exactly
constexpr double kHundredth = 0.00501;  // ft: values quoted to the hundredth (some end in an exact 5)

// The chart runs in the constructor, so the object holds its result from the start. The state
// stays accessible because the slot test also reads ChartSlots.
struct TakeoffRun {
    ProgramState state;
    explicit TakeoffRun(int flaps, int condition, double depthIn, double dryFieldLengthFt) {
        state.performanceCase.FlapsSetting = flaps;
        state.performanceCase.RunwayCondition = condition;
        state.performanceCase.ContaminantDepth = depthIn;
        state.takeoffResults.DryFieldLength = dryFieldLengthFt;
        state.takeoffResults.FieldLength = dryFieldLengthFt;  // as the caller leaves it
        // Zero selects the flaps 0 chart and any other setting the flaps 15 chart. The tests pass
        // 1 for flaps 15; the first table writes 15 and converts it when the case runs.
        if (flaps == 0) {
            ChartContaminatedFieldLengthFlaps0(state);
        } else {
            ChartContaminatedFieldLengthFlaps15(state);
        }
    }
    double fieldLength() const { return state.takeoffResults.FieldLength; }
};

// Depth is interpolated linearly between curve values at the same dry length. For water at 4000 ft
// and flaps 15 these are 9850, 8650 and 8250 ft at 0.125, 0.2 and 0.25 in. A depth of 0.15 gives
// 9850 - 16000 × 0.025 = 9450, and 0.1 extends that line to 10250. Slush below 0.125 in. runs to
// the dry length instead: 4000 + 5250 × 0.8 = 8200 at 0.1 in. Snow has one curve, for 1 in., and
// scales its increase with depth: 4000 + 3400 × 0.5 = 5700.
TEST(ContaminatedTakeoff, FieldLengthsAtTheChartsQuotedValues) {
    struct Case {
        const char* what;
        int flaps, condition;
        // A tolerance of 0 demands the exact double, for results that must come out with no
        // rounding at all.
        double depthIn, dryFt, expectedFt, tolerance;
    };
    // For water at 0.2 in. the ramp starts at 7000 ft from 15225.65, so 7100 ft, halfway to the
    // threshold, gives (15225.65 + 999999) / 2 = 507612.325. Off-chart values are blended like
    // ordinary ones: at 7300 ft the 0.2 in. curve is at 999999 and the 0.25 in. ramp at 507424.5,
    // and a depth of 0.22 goes 0.4 of the way between them, to 802969.2. Lengths such as
    // 12999.9999 approach a cell's end from below, because the end itself belongs to the next
    // cell.
    const Case cases[] = {
        {"water on the top depth point, flaps 15", 15, kWater, 0.25, 4000, 8250, kExact},
        {"water on the top depth point, flaps 0", 0, kWater, 0.25, 4000, 8900, kExact},
        {"water between the two lower depth points, flaps 15", 15, kWater, 0.15, 4000, 9450, kExact},
        {"water between the two lower depth points, flaps 0", 0, kWater, 0.15, 4000, 10100, kExact},
        {"water on the middle depth point takes the lower formula", 15, kWater, 0.2, 4000, 8650, 0},
        {"water below 0.125 in. continues the lower line", 15, kWater, 0.1, 4000, 10250, kExact},
        {"water above 0.25 in. continues the upper line", 15, kWater, 0.3, 4000, 7850, kExact},
        {"slush at 0.125 in.", 15, kSlush, 0.125, 4000, 9250, 0},
        {"slush at 0.2 in.", 15, kSlush, 0.2, 4000, 8450, 0},
        {"slush between 0.2 and 0.3 in.", 15, kSlush, 0.25, 4000, 8075, kExact},
        {"slush at 0.3 in.", 15, kSlush, 0.3, 4000, 7700, 0},
        {"slush below 0.125 in. runs to the dry length at depth 0", 15, kSlush, 0.1, 4000, 8200, kExact},
        {"slush at depth 0 is the dry length", 15, kSlush, 0, 4000, 4000, 0},
        {"slush between 0.2 and 0.3 in., flaps 0", 0, kSlush, 0.25, 4000, 8375, kExact},
        {"snow 0.125 in., flaps 15", 15, kSnow, 0.125, 4000, 4425, kExact},
        {"snow 0.125 in., flaps 0", 0, kSnow, 0.125, 4000, 4425, kExact},
        {"snow 0.5 in.", 15, kSnow, 0.5, 4000, 5700, kExact},
        {"snow 1 in., flaps 0", 0, kSnow, 1.0, 4000, 7400, 0},
        {"snow above 1 in. continues the line", 15, kSnow, 1.5, 4000, 9100, kExact},
        {"compact snow, flaps 15, depth not read", 15, kCompactSnow, 0.7, 4000, 6400, 0},
        {"compact snow, flaps 0, depth not read", 0, kCompactSnow, 0, 4000, 6550, 0},
        {"wet ice, flaps 15", 15, kWetIce, 0, 2400, 11200, 0},
        {"wet ice, flaps 0", 0, kWetIce, 0.3, 2400, 12000, 0},
        {"wet ice off the chart, flaps 15", 15, kWetIce, 0, 4000, OffChartDistance, 0},
        {"wet ice off the chart, flaps 0", 0, kWetIce, 0, 4000, OffChartDistance, 0},
        {"lead-in line meets the first cell at 2000 ft", 15, kWater, 0.25, 2000, 3700, 0},
        {"lead-in line just below 2000 ft", 15, kWater, 0.25, 1999, 3698, kExact},
        {"lead-in line further down", 15, kWater, 0.25, 1800, 3300, kExact},
        {"straight cell before the ramp", 15, kWater, 0.2, 6900, 14987.825, kExact},
        {"on the ramp", 15, kWater, 0.2, 7100, 507612.325, kExact},
        {"at the off-chart threshold", 15, kWater, 0.2, 7200, OffChartDistance, 0},
        {"wet ice on its ramp", 15, kWetIce, 0, 3300, 507624.5, kExact},
        {"wet ice at its threshold", 15, kWetIce, 0, 3400, OffChartDistance, 0},
        {"slush 0.3 in. on its ramp, flaps 0", 0, kSlush, 0.3, 7500, 507599.5, kExact},
        {"slush 0.3 in. at its threshold, flaps 0", 0, kSlush, 0.3, 7600, OffChartDistance, 0},
        {"slush 0.3 in. beyond its threshold, flaps 0", 0, kSlush, 0.3, 9000, OffChartDistance, 0},
        {"snow beyond the chart mixes 999999 with the dry length", 15, kSnow, 0.5, 10000, 504999.5, kExact},
        {"water with two slots off the chart and one on its ramp", 15, kWater, 0.22, 7300, 802969.2, 1e-4},
        {"compact snow just below its own-equation cell", 15, kCompactSnow, 0, 11499, 12348.55, kHundredth},
        {"compact snow where its own-equation cell starts", 15, kCompactSnow, 0, 11500, 12394.05, kHundredth},
        {"compact snow at the end of its own-equation cell", 15, kCompactSnow, 0, 12999, 15054.11, kHundredth},
        {"compact snow on its last chart point", 15, kCompactSnow, 0, 13000, 15000, 0},
        {"flaps 0 compact snow, first own-equation cell starts", 0, kCompactSnow, 0, 8800, 12038.95, kHundredth},
        {"flaps 0 compact snow, first own-equation cell ends", 0, kCompactSnow, 0, 9499.9999, 12687.12, kHundredth},
        {"flaps 0 compact snow, cell after the first own equation", 0, kCompactSnow, 0, 9500, 12700, 0},
        {"flaps 0 compact snow, second own-equation cell starts", 0, kCompactSnow, 0, 11500, 14194.05, kHundredth},
        {"flaps 0 compact snow, second own-equation cell ends", 0, kCompactSnow, 0, 12999.9999, 15056.29, kHundredth},
        {"flaps 15 compact snow, own-equation cell ends", 15, kCompactSnow, 0, 12999.9999, 15056.29, kHundredth},
        {"flaps 0 slush 0.125 in. dips in its parabola", 0, kSlush, 0.125, 5600 + 400.0 / 12, 13493.75, kExact},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TakeoffRun run(c.flaps == 15 ? 1 : 0, c.condition, c.depthIn, c.dryFt);
        EXPECT_NEAR(run.fieldLength(), c.expectedFt, c.tolerance);
    }
}

// A run evaluates all depth curves of its surface, whatever the depth, and leaves them in
// ChartSlots from index 1. This checks the curves before they are mixed into FieldLength.
TEST(ContaminatedTakeoff, EveryCurveOfTheSurfaceFillsItsSlot) {
    struct Case {
        const char* what;
        int flaps, condition;
        std::vector<double> slots;  // at D = 4000 ft
    };
    // Snow lists one slot because its only curve is for 1 in. Wet ice at 4000 ft is past its 3200
    // ft threshold, so the slot holds the off-chart value itself.
    const Case cases[] = {
        {"water, flaps 15", 1, kWater, {9850, 8650, 8250}},
        {"water, flaps 0", 0, kWater, {10450, 9400, 8900}},
        {"slush, flaps 15", 1, kSlush, {9250, 8450, 7700}},
        {"slush, flaps 0", 0, kSlush, {9800, 8800, 7950}},
        {"snow, flaps 15", 1, kSnow, {7400}},
        {"snow, flaps 0", 0, kSnow, {7400}},
        {"compact snow, flaps 15", 1, kCompactSnow, {6400}},
        {"wet ice, flaps 0", 0, kWetIce, {OffChartDistance}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // 0.15 in. is not a charted depth, so for water, slush and snow an interpolated length
        // left in a slot would differ from the listed curve value.
        TakeoffRun run(c.flaps, c.condition, 0.15, 4000);
        for (int k = 1; k <= static_cast<int>(c.slots.size()); ++k) {
            EXPECT_NEAR(run.state.chartWorkspace.ChartSlots[k], c.slots[k - 1], kExact) << "slot " << k;
        }
    }
}

TEST(ContaminatedTakeoff, ChartResultOnlyWhereTheDepthIsInterpolated) {
    struct Case {
        const char* what;
        int condition;
        bool writesChartResult;
    };
    const Case cases[] = {
        {"water", kWater, true},     {"slush", kSlush, true},
        {"snow", kSnow, true},       {"compact snow", kCompactSnow, false},
        {"wet ice", kWetIce, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ProgramState s;
        s.performanceCase.RunwayCondition = c.condition;
        s.performanceCase.ContaminantDepth = 0.2;
        // 2400 ft keeps even wet ice on its chart, whose flaps 15 ramp starts at 3200 ft.
        s.takeoffResults.DryFieldLength = 2400;
        s.chartWorkspace.ChartResult = -7;
        ChartContaminatedFieldLengthFlaps15(s);
        if (c.writesChartResult) {
            EXPECT_EQ(s.chartWorkspace.ChartResult, s.takeoffResults.FieldLength);
        } else {
            EXPECT_EQ(s.chartWorkspace.ChartResult, -7);
        }
    }
}

TEST(ContaminatedTakeoff, OtherRunwayConditionsWriteNothing) {
    for (int condition : {0, 1, 7, -1}) {
        for (int flaps : {0, 1}) {
            SCOPED_TRACE(testing::Message() << "condition " << condition << ", flaps " << flaps);
            ProgramState s;
            s.performanceCase.RunwayCondition = condition;
            s.performanceCase.ContaminantDepth = 0.2;
            s.takeoffResults.DryFieldLength = 4000;
            s.takeoffResults.FieldLength = 4000;
            s.chartWorkspace.ChartResult = -7;
            // The slots are marked as well, because a run could evaluate curves and still leave
            // FieldLength alone.
            s.chartWorkspace.ChartSlots.fill(-3);
            flaps == 0 ? ChartContaminatedFieldLengthFlaps0(s) : ChartContaminatedFieldLengthFlaps15(s);
            EXPECT_EQ(s.takeoffResults.FieldLength, 4000);
            EXPECT_EQ(s.chartWorkspace.ChartResult, -7);
            EXPECT_EQ(s.chartWorkspace.ChartSlots[1], -3);
            EXPECT_EQ(s.performanceCase.OffChart, 0);
        }
    }
}

// TakeoffRun sets both lengths alike and cannot show which one is read. Here they differ, and 6550
// is the compact-snow value for 4000 ft. The depth stays unset because compact snow does not read
// it.
TEST(ContaminatedTakeoff, ReadsTheDryFieldLengthNotTheCallersCopy) {
    ProgramState s;
    s.performanceCase.RunwayCondition = kCompactSnow;
    s.takeoffResults.DryFieldLength = 4000;
    s.takeoffResults.FieldLength = 123;
    ChartContaminatedFieldLengthFlaps0(s);
    EXPECT_EQ(s.takeoffResults.FieldLength, 6550);
}

// The flaps 15 water 0.25 in. curve written cell by cell as formulas in D.
TEST(ContaminatedTakeoff, Flaps15Water025MatchesItsCellFormulas) {
    struct Cell {
        // A row means squared × D² + linear × D + constant, from fromFt up to but not including
        // toFt. At 2000 ft the second row gives 2500 - 1750 + 2950 = 3700, the same as 2 × 2000 -
        // 300 from the first.
        double fromFt, toFt, squared, linear, constant;
    };
    // The last row is the ramp: it climbs from 14850 at 7200 ft to 999999 at 7400 ft, which is
    // 985149 / 200 = 4925.745 per foot.
    const Cell cells[] = {
        {1000, 2000, 0, 2, -300},
        {2000, 2400, 0.000625, -0.875, 2950},
        {2400, 2800, 0, 2.25, -950},
        {2800, 3200, 0, 2.5, -1650},
        {3200, 3600, 0.000625, -1.875, 5950},
        {3600, 4000, -0.000625, 7.125, -10250},
        {4000, 4400, -0.000625, 7.375, -11250},
        {4400, 4800, 0, 2.25, -800},
        {4800, 5200, 0.000625, -4.125, 15400},
        {5200, 5600, 0, 1.75, 1750},
        {5600, 6000, -0.000625, 9.375, -21350},
        {6000, 6400, 0.000625, -5.625, 23650},
        {6400, 6800, 0.00125, -14.5, 54850},
        {6800, 7200, 0, 2, 450},
        {7200, 7400, 0, 4925.745, -35450514},
    };
    for (const Cell& cell : cells) {
        // 0.999 stays just inside the cell, because its end belongs to the next row.
        for (double f : {0.0, 0.25, 0.5, 0.75, 0.999}) {
            const double d = cell.fromFt + f * (cell.toFt - cell.fromFt);
            SCOPED_TRACE(d);
            TakeoffRun run(1, kWater, 0.25, d);
            EXPECT_NEAR(run.fieldLength(), cell.squared * d * d + cell.linear * d + cell.constant, 1e-3);
        }
    }
    for (double d : {7400.0, 7401.0, 20000.0}) {
        EXPECT_EQ(TakeoffRun(1, kWater, 0.25, d).fieldLength(), OffChartDistance);
    }
}

// Every curve of both takeoff charts, with its surface, depth slot and off-chart threshold.
struct TakeoffCurveRef {
    const char* name;
    int flaps, condition, slot;
    double thresholdFt;
};
constexpr TakeoffCurveRef kTakeoffCurves[] = {
    {"flaps 15 water 0.125", 1, kWater, 1, 7000},
    {"flaps 15 water 0.2", 1, kWater, 2, 7200},
    {"flaps 15 water 0.25", 1, kWater, 3, 7400},
    {"flaps 15 slush 0.125", 1, kSlush, 1, 8000},
    {"flaps 15 slush 0.2", 1, kSlush, 2, 10000},
    {"flaps 15 slush 0.3", 1, kSlush, 3, 8200},
    {"flaps 15 snow 1.0", 1, kSnow, 1, 9200},
    {"flaps 15 compact snow", 1, kCompactSnow, 1, 13200},
    {"flaps 15 wet ice", 1, kWetIce, 1, 3400},
    {"flaps 0 water 0.125", 0, kWater, 1, 6200},
    {"flaps 0 water 0.2", 0, kWater, 2, 6800},
    {"flaps 0 water 0.25", 0, kWater, 3, 7200},
    {"flaps 0 slush 0.125", 0, kSlush, 1, 6600},
    {"flaps 0 slush 0.2", 0, kSlush, 2, 7200},
    {"flaps 0 slush 0.3", 0, kSlush, 3, 7600},
    {"flaps 0 snow 1.0", 0, kSnow, 1, 9000},
    {"flaps 0 compact snow", 0, kCompactSnow, 1, 13200},
    {"flaps 0 wet ice", 0, kWetIce, 1, 3200},
};

// Fetches a curve without going through ProgramState or the depth. Only flaps == 1 picks the flaps
// 15 chart, so a table row written with 15 would read the flaps 0 one.
const ContaminatedDistanceCurve& CurveOf(const TakeoffCurveRef& ref) {
    const auto& chart = ref.flaps == 1 ? ContaminatedTakeoffChartFlaps15() : ContaminatedTakeoffChartFlaps0();
    return chart.surfaces[ref.condition].curves[ref.slot];
}

TEST(ContaminatedTakeoff, RampsRunToTheOffChartValueAtEachThreshold) {
    for (const TakeoffCurveRef& ref : kTakeoffCurves) {
        SCOPED_TRACE(ref.name);
        const auto& curve = CurveOf(ref);
        EXPECT_EQ(curve.offChartThresholdFt, ref.thresholdFt);
        EXPECT_EQ(curve.ValueAt(ref.thresholdFt), OffChartDistance);
        EXPECT_EQ(curve.ValueAt(ref.thresholdFt + 5000), OffChartDistance);
        EXPECT_LT(curve.ValueAt(ref.thresholdFt - 0.01), OffChartDistance);
        // A 200 ft ramp rises by close to 5000 ft per foot, so 0.01 ft before the threshold it is
        // only about 50 ft short of 999999. Together with the check above, this pins the ramp's
        // end to the threshold.
        EXPECT_GT(curve.ValueAt(ref.thresholdFt - 0.01), 999000);
        // Every ramp runs over the last 200 ft, except flaps 15 slush 0.2 in. (9500 to 10000 ft).
        const double rampFt = ref.flaps == 1 && ref.condition == kSlush && ref.slot == 2 ? 500 : 200;
        // The last stored point is where the ramp starts; the threshold is kept apart from the
        // points.
        EXPECT_EQ(curve.points[curve.pointCount - 1].entryFt, ref.thresholdFt - rampFt);
    }
}

TEST(ContaminatedTakeoff, CurvesAreContinuousExceptWhereOwnEquationsStep) {
    for (const TakeoffCurveRef& ref : kTakeoffCurves) {
        SCOPED_TRACE(ref.name);
        const auto& curve = CurveOf(ref);
        for (int i = 0; i < curve.pointCount; ++i) {
            const double d = curve.points[i].entryFt;
            // Across 1e-7 ft a curve rising 2 ft per foot moves by only 2e-7 ft, so anything above
            // 1e-3 is a real step.
            const double step = curve.ValueAt(d) - curve.ValueAt(d - 1e-7);
            // Both edges of an own-equation cell count: the point where it starts and the one
            // where the next cell takes over. The i > 0 test keeps the lookup inside the array.
            const bool ownEquationEdge = curve.points[i].shape == CellShape::OwnEquation ||
                                         (i > 0 && curve.points[i - 1].shape == CellShape::OwnEquation);
            if (ownEquationEdge) {
                // Compact snow falls from 15056.29 to 15000 at 13000 ft, a step of 56.29. The
                // lower bound fails the test if such a cell is ever smoothed to meet its
                // neighbours.
                EXPECT_LE(std::abs(step), 56.5) << "at " << d;
                EXPECT_GT(std::abs(step), 10) << "at " << d;
            } else {
                EXPECT_NEAR(step, 0, 1e-3) << "at " << d;
            }
        }
    }
}

}  // namespace
}  // namespace rv5
