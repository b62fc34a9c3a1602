/*
 * Checks the contaminated-runway landing charts three ways: the distances they give, the state
 * they leave behind, and the shape of the curves underneath. A case puts the entry distance D in
 * LandingDistance, and the chart replaces it there with the corrected distance. On the way each
 * curve of the surface leaves its value at D in ChartSlots, counted from 1; surfaces with several
 * depth curves interpolate between them into ChartResult, and a tailwind then multiplies the
 * distance. The last three tests bypass ProgramState and evaluate the curves directly through
 * ValueAt.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "charts/corrections/ContaminatedCharts.h"
#include "engine/corrections/ContaminatedLanding.h"

namespace rv5 {
namespace {

// These numbers serve both as RunwayCondition and as the index into a chart's surfaces in CurveOf,
// so the two numberings have to stay the same.
constexpr int kWet = 1, kWater = 2, kSlush = 3, kSnow = 4, kCompactSnow = 5, kWetIce = 6;
// Local to the tests: these pick which chart function or chart table to use. The selector test
// writes its ApproachSpeedChoice values out as plain numbers instead.
constexpr int kVref = 1, kVref10 = 2;
// Leaves room for floating-point rounding only, for expected values that are written out in full.
constexpr double kExact = 1e-6;
constexpr double kHundredth = 0.00501;

// The entry distance goes into the same field the chart writes its answer to. A state therefore
// serves for one evaluation; a second run would take the corrected distance as its D.
ProgramState LandingCase(int condition, double depthIn, double entryFt, double headwindKt = 0) {
    ProgramState s;
    s.performanceCase.RunwayCondition = condition;
    s.performanceCase.ContaminantDepth = depthIn;
    s.performanceCase.HeadwindComponent = headwindKt;
    s.landingResults.LandingDistance = entryFt;
    return s;
}

// Builds a new state on each call, so cases cannot influence one another through the slots or the
// result. Any speed other than kVref runs the Vref + 10 kt chart.
double LandingDistance(int speed, int condition, double depthIn, double entryFt, double headwindKt = 0) {
    ProgramState s = LandingCase(condition, depthIn, entryFt, headwindKt);
    speed == kVref ? ChartContaminatedLandingDistanceVref(s) : ChartContaminatedLandingDistanceVref10(s);
    return s.landingResults.LandingDistance;
}

// Covers each kind of cell (lead-in line, straight, parabola, own equation, ramp, off the chart)
// and each way of treating depth. Pairs such as 7999.9 and 8000 ft pin down which cell owns a
// boundary: the one that starts there.
TEST(ContaminatedLanding, DistancesAtTheChartsQuotedValues) {
    struct Case {
        const char* what;
        int speed, condition;
        double depthIn, entryFt, expectedFt, tolerance;
    };
    // Water and snow differ below their lowest depth curve. Water extends the line through its two
    // lowest curves: at Vref+10 and D = 3000, 6950 at 0.125 in. and 6600 at 0.2 in. give 6950 +
    // 350 * 0.125 / 0.075 = 7533.33 at depth 0. Snow, like slush, runs to D itself: 0.125 in.
    // gives 3000 + 0.125 * (7300 - 3000) = 3537.5. A tolerance of 0 demands the identical double,
    // used for chart points and the off-chart value.
    const Case cases[] = {
        {"wet, straight cell", kVref, kWet, 0, 3000, 4350, kExact},
        {"wet, first chart point", kVref, kWet, 0, 2000, 2900, 0},
        {"wet, lead-in line", kVref, kWet, 0, 1000, 1150, kExact},
        {"wet, just below its own-equation cell", kVref, kWet, 0, 7999.9, 11699.85, kHundredth},
        {"wet, own-equation cell steps up 8.3 ft", kVref, kWet, 0, 8000, 11708.3, kExact},
        {"wet, inside its own-equation cell", kVref, kWet, 0, 8500, 12433.3, kExact},
        {"wet, back on the chart points after it", kVref, kWet, 0, 9000, 13150, 0},
        {"wet, last straight cell", kVref, kWet, 0, 10500, 15400, kExact},
        {"wet, on the ramp", kVref, kWet, 0, 11500, 508074.5, kExact},
        {"wet, at the off-chart threshold", kVref, kWet, 0, 12000, OffChartDistance, 0},
        {"water on the 0.125 in. point", kVref, kWater, 0.125, 3000, 6250, kExact},
        {"water on the 0.2 in. point", kVref, kWater, 0.2, 3000, 5950, kExact},
        {"water between 0.2 and 0.3 in.", kVref, kWater, 0.25, 3000, 5725, kExact},
        {"water on the top depth point", kVref, kWater, 0.5, 3000, 4950, kExact},
        {"water 0.125 in., straight cell before the ramp", kVref, kWater, 0.125, 6900, 14850, kExact},
        {"water 0.125 in., on the ramp", kVref, kWater, 0.125, 7100, 507524.5, kExact},
        {"slush on the 0.125 in. point: the anchor has no weight", kVref, kSlush, 0.125, 3000, 7450, kExact},
        {"slush on the 0.3 in. point", kVref, kSlush, 0.3, 3000, 6450, kExact},
        {"slush between 0.4 and 0.5 in.", kVref, kSlush, 0.45, 3000, 6175, kExact},
        {"snow 0.125 in. between D at depth 0 and 1 in.", kVref, kSnow, 0.125, 3000, 3537.5, kExact},
        {"snow 0.5 in.", kVref, kSnow, 0.5, 3000, 5150, kExact},
        {"snow 1 in.", kVref, kSnow, 1.0, 3000, 7300, kExact},
        {"snow between 1 and 2 in.", kVref, kSnow, 1.5, 3000, 6900, kExact},
        {"snow 2 in.", kVref, kSnow, 2.0, 3000, 6500, kExact},
        {"snow 2 in., straight cell from 10000 ft", kVref, kSnow, 2.0, 10500, 12825, kExact},
        {"snow 2 in., cell towards its 114200-ft point", kVref, kSnow, 2.0, 11500, 63750, kExact},
        {"compact snow", kVref, kCompactSnow, 0, 3000, 4050, kExact},
        {"wet ice, first point", kVref, kWetIce, 0, 2000, 8750, 0},
        {"wet ice, parabola", kVref, kWetIce, 0, 2500, 13593.75, kExact},
        {"wet ice, on the ramp", kVref, kWetIce, 0, 2999, 995075.505, kExact},
        {"wet ice, at the threshold", kVref, kWetIce, 0, 3000, OffChartDistance, 0},
        {"Vref+10 wet, first chart point", kVref10, kWet, 0, 2000, 3350, 0},
        {"Vref+10 wet, lead-in line", kVref10, kWet, 0, 1999.9, 3349.825, kExact},
        {"Vref+10 wet, last straight cell", kVref10, kWet, 0, 9250, 15050, kExact},
        {"Vref+10 wet, at the threshold", kVref10, kWet, 0, 9600, OffChartDistance, 0},
        {"Vref+10 wet ice, straight cell", kVref10, kWetIce, 0, 2500, 14025, kExact},
        {"Vref+10 wet ice, at the threshold", kVref10, kWetIce, 0, 2800, OffChartDistance, 0},
        {"Vref+10 snow 2 in., constant cell", kVref10, kSnow, 2.0, 2600, 6550, kExact},
        {"Vref+10 water 0.125 in.", kVref10, kWater, 0.125, 3000, 6950, kExact},
        {"Vref+10 water between 0.2 and 0.3 in.", kVref10, kWater, 0.25, 3000, 6375, kExact},
        {"Vref+10 water 0.5 in.", kVref10, kWater, 0.5, 3000, 5550, kExact},
        {"Vref+10 water at depth 0 continues the lowest line", kVref10, kWater, 0, 3000, 7533.33, kHundredth},
        {"Vref+10 slush below 0.125 in. runs to D at depth 0", kVref10, kSlush, 0.1, 3000, 6760, kExact},
        {"Vref+10 slush at depth 0 is D itself", kVref10, kSlush, 0, 3000, 3000, kExact},
        {"Vref+10 snow 0.5 in.", kVref10, kSnow, 0.5, 3000, 5150, kExact},
        {"Vref+10 snow 1 in.", kVref10, kSnow, 1.0, 3000, 7300, kExact},
        {"Vref+10 snow 1.5 in.", kVref10, kSnow, 1.5, 3000, 6950, kExact},
        {"Vref+10 snow 2 in.", kVref10, kSnow, 2.0, 3000, 6600, kExact},
        {"Vref+10 water with one curve on its ramp", kVref10, kWater, 0.25, 6900, 261018.5, kExact},
        {"Vref+10 compact snow, own-equation cell steps down", kVref10, kCompactSnow, 0, 9000, 13491.7, kExact},
        {"Vref+10 compact snow, just below it", kVref10, kCompactSnow, 0, 8999.9, 13499.85, kHundredth},
        {"Vref+10 water 0.3 in.", kVref10, kWater, 0.3, 5000, 10500, kExact},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The headwind is left at its default of 0, so no tailwind factor enters these distances.
        EXPECT_NEAR(LandingDistance(c.speed, c.condition, c.depthIn, c.entryFt), c.expectedFt, c.tolerance);
    }
}

// All curves of a surface are evaluated, not just the two that bracket the depth: at 0.3 in. the
// snow case still fills the slot of the 2 in. curve, which has no part in the interpolation there.
TEST(ContaminatedLanding, EveryCurveOfTheSurfaceFillsItsSlot) {
    struct Case {
        const char* what;
        int speed, condition;
        std::vector<double> slots;  // at D = 3000 ft
    };
    const Case cases[] = {
        {"water at Vref", kVref, kWater, {6250, 5950, 5500, 5250, 4950}},
        {"water at Vref+10", kVref10, kWater, {6950, 6600, 6150, 5850, 5550}},
        {"snow at Vref", kVref, kSnow, {7300, 6500}},
        {"snow at Vref+10", kVref10, kSnow, {7300, 6600}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ProgramState s = LandingCase(c.condition, 0.3, 3000);
        // A negative marker cannot be mistaken for a distance, so a slot that still holds it was
        // not written.
        s.chartWorkspace.ChartSlots.fill(-3);
        c.speed == kVref ? ChartContaminatedLandingDistanceVref(s) : ChartContaminatedLandingDistanceVref10(s);
        const int used = static_cast<int>(c.slots.size());
        for (int k = 1; k <= used; ++k) {
            EXPECT_NEAR(s.chartWorkspace.ChartSlots[k], c.slots[k - 1], kExact) << "slot " << k;
        }
        // The slot after the last curve must keep its marker, which shows that the chart writes no
        // further than its own number of curves.
        EXPECT_EQ(s.chartWorkspace.ChartSlots[used + 1], -3);
        // Equal only because the case is calm. With a tailwind, ChartResult keeps the distance
        // before the factor and LandingDistance has it applied.
        EXPECT_EQ(s.chartWorkspace.ChartResult, s.landingResults.LandingDistance);
    }
}

// The depth interpolation in the exact form the charts define it, to the last bit: the
// divisor is the difference of the two depth points in double precision.
TEST(ContaminatedLanding, DepthInterpolationKeepsItsWrittenForm) {
    struct Case {
        const char* what;
        int condition;
        double depthIn;
        int slotLo, slotHi;  // 0 for the anchor at depth 0
        double depthLo, depthHi;
    };
    // The interval choice is part of the contract, because two neighbouring intervals agree at
    // their shared depth only up to rounding. Outside the points the end interval is extended: at
    // 0.6 in. the weight (0.5 - 0.6) / (0.5 - 0.4) is about -1, which gives hi + (hi - lo), and at
    // 0.05 in. it is (0.2 - 0.05) / 0.075 = 2, which gives hi - 2 * (hi - lo).
    const Case cases[] = {
        {"water in the top interval", kWater, 0.45, 4, 5, 0.4, 0.5},
        {"water on a depth point takes the interval below", kWater, 0.4, 3, 4, 0.3, 0.4},
        {"water above the top point", kWater, 0.6, 4, 5, 0.4, 0.5},
        {"water below the lowest point", kWater, 0.05, 1, 2, 0.125, 0.2},
        {"slush between 0.3 and 0.4 in.", kSlush, 0.33, 3, 4, 0.3, 0.4},
        {"slush between 0.125 and 0.2 in.", kSlush, 0.17, 1, 2, 0.125, 0.2},
        {"slush below 0.125 in.", kSlush, 0.11, 0, 1, 0, 0.125},
        {"snow between 1 and 2 in.", kSnow, 1.3, 1, 2, 1.0, 2.0},
        {"snow below 1 in.", kSnow, 0.7, 0, 1, 0, 1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ProgramState s = LandingCase(c.condition, c.depthIn, 4321);
        ChartContaminatedLandingDistanceVref(s);
        // Reading the curve values back after the run works because the case is calm; a tailwind
        // on water can replace slot 1 with the factor.
        const auto& slots = s.chartWorkspace.ChartSlots;
        const double hi = slots[c.slotHi];
        // The order of operations matters as much as the formula, since multiplying before
        // dividing rounds differently from the reverse. In double precision 0.5 - 0.4 is
        // 0.09999999999999998, so a divisor written as 0.1 could change the last bit. In the
        // anchor form D takes the place of the lower curve: snow at 0.7 in. comes to 0.7 * hi +
        // 0.3 * 4321.
        const double expected = c.slotLo == 0
                                    ? hi - (hi - 4321) * (c.depthHi - c.depthIn) / c.depthHi
                                    : hi - (hi - slots[c.slotLo]) * (c.depthHi - c.depthIn) / (c.depthHi - c.depthLo);
        EXPECT_EQ(s.landingResults.LandingDistance, expected);
    }
}

// With one curve there is nothing to interpolate, so the value goes straight from slot 1 to
// LandingDistance and ChartResult keeps whatever an earlier chart left there. Code that reads
// ChartResult after these surfaces would get a stale number.
TEST(ContaminatedLanding, SingleCurveSurfacesLeaveTheChartResult) {
    for (int condition : {kWet, kCompactSnow, kWetIce}) {
        SCOPED_TRACE(condition);
        ProgramState s = LandingCase(condition, 0.3, 2500);
        s.chartWorkspace.ChartResult = -7;
        ChartContaminatedLandingDistanceVref(s);
        EXPECT_EQ(s.chartWorkspace.ChartResult, -7);
        EXPECT_EQ(s.landingResults.LandingDistance, s.chartWorkspace.ChartSlots[1]);
    }
}

// The factor depends on the chart and the surface, not on the strength of the wind: Vref wet takes
// 1.05 at half a knot here and at 2 kt in the selector test. Water at Vref+10 goes from 10500 to
// 10500 * 1.07 = 11235. The off-chart value is multiplied too, 999999 * 1.03 = 1029998.97, so with
// a tailwind an off-chart result lies above OffChartDistance instead of equalling it.
TEST(ContaminatedLanding, AnyTailwindAppliesTheChartsOwnFactor) {
    struct Case {
        const char* what;
        int speed, condition;
        double depthIn, entryFt, headwindKt, expectedFt, tolerance;
    };
    const Case cases[] = {
        {"Vref+10 water, 1 kt of tailwind", kVref10, kWater, 0.3, 5000, -1, 11235, kExact},
        {"Vref+10 water, calm", kVref10, kWater, 0.3, 5000, 0, 10500, kExact},
        {"Vref+10 water, headwind", kVref10, kWater, 0.3, 5000, 5, 10500, kExact},
        {"Vref wet, half a knot of tailwind", kVref, kWet, 0, 3000, -0.5, 4350 * 1.05, kExact},
        {"Vref wet, calm", kVref, kWet, 0, 3000, 0, 4350, kExact},
        {"Vref off the chart is still multiplied", kVref, kWet, 0, 12000, -0.5, OffChartDistance * 1.05, 1e-4},
        {"Vref+10 off the chart is still multiplied", kVref10, kWet, 0, 9600, -10, 1029998.97, 1e-4},
        {"Vref compact snow", kVref, kCompactSnow, 0, 3000, -3, 4050 * 1.04, kExact},
        {"Vref+10 compact snow", kVref10, kCompactSnow, 0, 9000, -3, 13491.7 * 1.03, kExact},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_NEAR(LandingDistance(c.speed, c.condition, c.depthIn, c.entryFt, c.headwindKt), c.expectedFt,
                    c.tolerance);
    }
}

// The factor overwrites the value of the 0.125 in. curve, so after a tailwind case slot 1 no
// longer holds a distance. The final distance is the product of the two values checked here.
TEST(ContaminatedLanding, TailwindFactorOfWaterReplacesSlotOne) {
    ProgramState s = LandingCase(kWater, 0.3, 5000, -1);
    ChartContaminatedLandingDistanceVref10(s);
    EXPECT_NEAR(s.chartWorkspace.ChartSlots[1], 1.07, 1e-12);
    EXPECT_NEAR(s.chartWorkspace.ChartResult, 10500, kExact) << "the depth-interpolated value before the factor";
}

// The 5 kt tailwind is there on purpose: a factor applied without a chart would move the 3000 ft.
// The values lie on both sides of the valid range 1 to 6, including a negative one.
TEST(ContaminatedLanding, OtherRunwayConditionsChangeNothing) {
    for (int speed : {kVref, kVref10}) {
        for (int condition : {0, 7, -2}) {
            SCOPED_TRACE(testing::Message() << "speed " << speed << ", condition " << condition);
            ProgramState s = LandingCase(condition, 0.3, 3000, -5);
            s.chartWorkspace.ChartSlots.fill(-3);
            s.chartWorkspace.ChartResult = -7;
            speed == kVref ? ChartContaminatedLandingDistanceVref(s) : ChartContaminatedLandingDistanceVref10(s);
            EXPECT_EQ(s.landingResults.LandingDistance, 3000) << "no chart and no tailwind factor";
            EXPECT_EQ(s.chartWorkspace.ChartSlots[1], -3);
            EXPECT_EQ(s.chartWorkspace.ChartResult, -7);
        }
    }
}

// Only choice 1 selects Vref; any other value tried here falls to Vref + 10 kt. The tailwind makes
// the two charts differ in their factor as well as their distance, 4350 * 1.05 = 4567.5 against
// 5000 * 1.03 = 5150, so a mixture of both would show.
TEST(ContaminatedLanding, SelectorPicksTheChartOfTheApproachSpeed) {
    struct Case {
        const char* what;
        int choice;
        double expectedFt;  // wet, D = 3000 ft, tailwind
    };
    const Case cases[] = {
        {"1 is Vref", 1, 4350 * 1.05},
        {"2 is Vref + 10 kt", 2, 5000 * 1.03},
        {"0 is not 1: Vref + 10 kt", 0, 5000 * 1.03},
        {"3 is not 1: Vref + 10 kt", 3, 5000 * 1.03},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ProgramState s = LandingCase(kWet, 0, 3000, -2);
        s.performanceOptions.ApproachSpeedChoice = c.choice;
        CalcContaminatedLandingDistance(s);
        EXPECT_NEAR(s.landingResults.LandingDistance, c.expectedFt, kExact);
    }
}

// The two wet curves written cell by cell as formulas in D.
TEST(ContaminatedLanding, WetCurvesMatchTheirCellFormulas) {
    // A cell covers D from fromFt up to but not including toFt, and its value is squared * D * D +
    // linear * D + constant.
    struct Cell {
        int speed;
        double fromFt, toFt, squared, linear, constant;
    };
    // The squared term bends a cell between its ends: the Vref cell from 2000 to 2400 ft runs from
    // 2900 to 3550 and gives 3250 at 2200 ft, where a straight line would give 3225. The last cell
    // of each speed is the ramp, with its constant written so that the line passes through the
    // last chart point: 16150 at 11000 ft, then 983.849 per foot up to 999999 at 12000 ft.
    const Cell cells[] = {
        {kVref, 0, 2000, 0, 1.75, -600},
        {kVref, 2000, 2400, -0.000625, 4.375, -3350},
        {kVref, 2400, 2800, 0, 1.25, 550},
        {kVref, 2800, 3200, 0, 1.5, -150},
        {kVref, 3200, 3600, 0.000625, -2.875, 7450},
        {kVref, 3600, 4000, 0, 1.5, -200},
        {kVref, 4000, 4400, -0.000625, 6.625, -10700},
        {kVref, 4400, 6200, 0, 1.5, -250},
        {kVref, 6200, 6400, 0, 1.25, 1300},
        {kVref, 6400, 8000, 0, 1.5, -300},
        {kVref, 8000, 9000, 0, 1.45, 108.3},
        {kVref, 9000, 11000, 0, 1.5, -350},
        {kVref, 11000, 12000, 0, 983.849, 16150 - 983.849 * 11000},
        {kVref10, 0, 2000, 0, 1.75, -150},
        {kVref10, 2000, 2400, -0.00125, 7.25, -6150},
        {kVref10, 2400, 2800, -0.000625, 4.875, -4050},
        {kVref10, 2800, 3200, 0.000625, -2.125, 5750},
        {kVref10, 3200, 3600, -0.000625, 5.875, -7050},
        {kVref10, 3600, 4000, 0, 1.5, 600},
        {kVref10, 4000, 4400, -0.000625, 6.875, -10900},
        {kVref10, 4400, 4800, 0, 1.5, 650},
        {kVref10, 4800, 5200, 0, 1.75, -550},
        {kVref10, 5200, 5600, 0.000625, -5.125, 18300},
        {kVref10, 5600, 6000, 0.000625, -5.625, 21100},
        {kVref10, 6000, 6400, 0, 1.5, 850},
        {kVref10, 6400, 6800, -0.000625, 9.875, -27150},
        {kVref10, 6800, 7200, -0.000625, 10.375, -30550},
        {kVref10, 7200, 7600, -0.00125, 20, -67450},
        {kVref10, 7600, 8000, 0, 1.75, -950},
        {kVref10, 8000, 9500, 0, 1.6, 250},
        {kVref10, 9500, 9600, 0, 9845.49, 15450 - 9845.49 * 9500},
    };
    for (const Cell& cell : cells) {
        // The fraction stops short of 1 because the end of a cell belongs to the next one, which
        // may step: at Vref the curve jumps from 11700 to 11708.3 at 8000 ft.
        for (double f : {0.0, 0.25, 0.5, 0.75, 0.999}) {
            const double d = cell.fromFt + f * (cell.toFt - cell.fromFt);
            SCOPED_TRACE(testing::Message() << (cell.speed == kVref ? "Vref" : "Vref+10") << " at " << d);
            EXPECT_NEAR(LandingDistance(cell.speed, kWet, 0, d), cell.squared * d * d + cell.linear * d + cell.constant,
                        1e-3);
        }
    }
}

// Every curve of both landing charts with its off-chart threshold at Vref + 10 kt and at Vref.
struct LandingCurveRef {
    // The Vref + 10 kt threshold comes first, the reverse of the order in which the tests usually
    // name the speeds. The slot also serves as the curve's index within its surface, counted from
    // 1.
    const char* name;
    int condition, slot;
    double thresholdVref10Ft, thresholdVrefFt;
};
// The three tests below walk this table, so a curve that is not listed here is not covered by
// them.
constexpr LandingCurveRef kLandingCurves[] = {
    {"wet", kWet, 1, 9600, 12000},          {"water 0.125", kWater, 1, 6800, 7200},
    {"water 0.2", kWater, 2, 7000, 7600},   {"water 0.3", kWater, 3, 7400, 8000},
    {"water 0.4", kWater, 4, 7800, 8200},   {"water 0.5", kWater, 5, 8200, 9000},
    {"slush 0.125", kSlush, 1, 7000, 7600}, {"slush 0.2", kSlush, 2, 7400, 8000},
    {"slush 0.3", kSlush, 3, 7800, 9000},   {"slush 0.4", kSlush, 4, 8000, 9500},
    {"slush 0.5", kSlush, 5, 9000, 10000},  {"snow 1.0", kSnow, 1, 8000, 12000},
    {"snow 2.0", kSnow, 2, 9500, 13000},    {"compact snow", kCompactSnow, 1, 12000, 13000},
    {"wet ice", kWetIce, 1, 2800, 3000},
};

// Returns a reference into the chart, so the chart accessors have to hand out an object that
// outlives this call.
const ContaminatedDistanceCurve& CurveOf(int speed, const LandingCurveRef& ref) {
    const auto& chart = speed == kVref ? ContaminatedLandingChartVref() : ContaminatedLandingChartVref10();
    return chart.surfaces[ref.condition].curves[ref.slot];
}

TEST(ContaminatedLanding, RampsRunToTheOffChartValueAtEachThreshold) {
    for (const LandingCurveRef& ref : kLandingCurves) {
        for (int speed : {kVref, kVref10}) {
            SCOPED_TRACE(testing::Message() << ref.name << (speed == kVref ? " at Vref" : " at Vref+10"));
            const auto& curve = CurveOf(speed, ref);
            const double thresholdFt = speed == kVref ? ref.thresholdVrefFt : ref.thresholdVref10Ft;
            EXPECT_EQ(curve.offChartThresholdFt, thresholdFt);
            EXPECT_EQ(curve.ValueAt(thresholdFt), OffChartDistance);
            EXPECT_EQ(curve.ValueAt(thresholdFt + 1e6), OffChartDistance);
            // Together with the next check this pins the ramp from both sides. Even the steepest
            // ramp, 9845.49 per foot, is only about 98 below the off-chart value at 0.01 ft before
            // the threshold. A curve that stayed at chart distances and then jumped would fail
            // here; one that arrived early would fail the next line.
            EXPECT_GT(curve.ValueAt(thresholdFt - 0.01), 990000);
            EXPECT_LT(curve.ValueAt(thresholdFt - 0.01), OffChartDistance);
            // Ramps run over 200, 500 or 1000 ft; only the wet curve at Vref + 10 kt over 100 ft.
            const double rampFt = thresholdFt - curve.points[curve.pointCount - 1].entryFt;
            if (speed == kVref10 && ref.condition == kWet) {
                EXPECT_EQ(rampFt, 100);
            } else {
                EXPECT_TRUE(rampFt == 200 || rampFt == 500 || rampFt == 1000) << rampFt;
            }
        }
    }
}

// The whole-fifties rule applies to the stored points, not to what ValueAt returns: a cell with
// its own equation can start elsewhere, as the Vref wet curve does with 11708.3 at 8000 ft.
TEST(ContaminatedLanding, ChartValuesAreWholeFiftiesAndVrefCellsNeverFallBelowTheirStart) {
    for (const LandingCurveRef& ref : kLandingCurves) {
        for (int speed : {kVref, kVref10}) {
            SCOPED_TRACE(testing::Message() << ref.name << (speed == kVref ? " at Vref" : " at Vref+10"));
            const auto& curve = CurveOf(speed, ref);
            EXPECT_EQ(curve.points[0].entryFt, 2000);
            for (int i = 0; i < curve.pointCount; ++i) {
                const ChartPoint& p = curve.points[i];
                EXPECT_EQ(std::fmod(p.valueFt, 50), 0) << "at " << p.entryFt;
                EXPECT_EQ(std::fmod(p.middleFt, 50), 0) << "at " << p.entryFt;
                // The last point has no successor, so its cell is the ramp and ends at the
                // threshold.
                const double endFt = i + 1 < curve.pointCount ? curve.points[i + 1].entryFt : curve.offChartThresholdFt;
                // The speed test in the loop condition skips this scan for Vref + 10 kt. Values
                // are compared with the start of their own cell, so a step down between two cells
                // is not detected here.
                for (double d = p.entryFt; speed == kVref && d < endFt; d += 5) {
                    EXPECT_GE(curve.ValueAt(d), curve.ValueAt(p.entryFt)) << "at " << d;
                }
            }
        }
    }
}

// From 2000 ft on, the Vref + 10 kt chart gives the longer distance at the same D, except on
// slush 0.5 in. from about 2460 to 3400 ft (by up to 200 ft: 5850 against 6050 ft at 2800 ft)
// and snow 1.0 in. from about 3000 to 3490 ft (by up to about 69 ft).
TEST(ContaminatedLanding, Vref10IsLongerThanVrefAlmostEverywhere) {
    for (const LandingCurveRef& ref : kLandingCurves) {
        SCOPED_TRACE(ref.name);
        const auto& vref = CurveOf(kVref, ref);
        const auto& vref10 = CurveOf(kVref10, ref);
        // Each Vref threshold is higher than its Vref + 10 kt one, so the scan runs through the
        // stretch where only the faster approach is off the chart and ends where both give the
        // same off-chart value.
        for (double d = 2000; d <= ref.thresholdVrefFt + 100; d += 5) {
            double allowedShortfallFt = 0;
            // The windows are slightly wider than the ranges given above because D moves in steps
            // of 5 ft. Snow starts after 3000 ft, where both speeds give 7300 and no allowance is
            // needed.
            if (ref.condition == kSlush && ref.slot == 5 && d >= 2450 && d < 3400) {
                allowedShortfallFt = 200;
            } else if (ref.condition == kSnow && ref.slot == 1 && d > 3000 && d < 3500) {
                allowedShortfallFt = 70;
            }
            // A positive difference means that Vref is the longer of the two. Equal distances pass
            // with an allowance of 0.
            EXPECT_LE(vref.ValueAt(d) - vref10.ValueAt(d), allowedShortfallFt) << "at " << d;
        }
    }
}

}  // namespace
}  // namespace rv5
