/*
 * Checks how runway slope changes the takeoff field length in eight configurations of flaps,
 * anti-ice and dry or wet data. A correction reads the level length, evaluates six lines for
 * slopes of +2, +1.5, +1, +0.5, -1 and -2 % into ChartSlots 1 to 6, and interpolates between the
 * values around the actual slope, with the level length itself standing at 0 %. There are two sets
 * of lines, chosen by whether the outside air temperature is below BoundaryTemp. Pointers to
 * members tell the shared tests which length a configuration reads and which it writes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "charts/corrections/slope/SlopeTables.h"
#include "engine/ProgramState.h"
#include "engine/corrections/SlopeCorrections.h"

namespace rv5 {
namespace {

using SlopeFn = void (*)(ProgramState&);

// Where each configuration reads its level length and leaves the corrected one.
struct Member {
    const char* name;
    SlopeFn apply;
    // Pointers to data members, applied as state.takeoffResults.*m.reads. Where both name the same
    // field, the correction overwrites its own input, so the level length must be set again before
    // another call.
    double TakeoffResults::*reads;
    double TakeoffResults::*writes;
};

const Member kFlaps0{"F0", ApplyFieldLengthSlopeFlaps0, &TakeoffResults::DryFieldLength,
                     &TakeoffResults::DryFieldLength};
const Member kFlaps0AntiIce{"F0AI", ApplyFieldLengthSlopeFlaps0AntiIce, &TakeoffResults::DryFieldLength,
                            &TakeoffResults::DryFieldLength};
const Member kFlaps0Wet{"F0W", ApplyFieldLengthSlopeFlaps0Wet, &TakeoffResults::WetFieldLength,
                        &TakeoffResults::WetFieldLength};
const Member kFlaps0WetAntiIce{"F0WAI", ApplyFieldLengthSlopeFlaps0WetAntiIce, &TakeoffResults::WetFieldLength,
                               &TakeoffResults::WetFieldLength};
const Member kFlaps15{"F15", ApplyFieldLengthSlopeFlaps15, &TakeoffResults::DryFieldLength,
                      &TakeoffResults::FieldLength};
// This one also writes FieldLength, which the two pointers cannot express;
// EachConfigurationWritesItsOwnLength treats it as a special case.
const Member kFlaps15AntiIce{"F15AI", ApplyFieldLengthSlopeFlaps15AntiIce, &TakeoffResults::DryFieldLength,
                             &TakeoffResults::DryFieldLength};
const Member kFlaps15Wet{"F15W", ApplyFieldLengthSlopeFlaps15Wet, &TakeoffResults::WetFieldLength,
                         &TakeoffResults::WetFieldLength};
const Member kFlaps15WetAntiIce{"F15WAI", ApplyFieldLengthSlopeFlaps15WetAntiIce, &TakeoffResults::WetFieldLength,
                                &TakeoffResults::WetFieldLength};

// Pointers rather than copies, so that a test can recognise a configuration by comparing its
// address with the constants above.
const Member* const kMembers[] = {&kFlaps0,  &kFlaps0AntiIce,  &kFlaps0Wet,  &kFlaps0WetAntiIce,
                                  &kFlaps15, &kFlaps15AntiIce, &kFlaps15Wet, &kFlaps15WetAntiIce};

enum Side { Below, AtOrAbove };

// Runs a correction with the outside air temperature below the boundary (boundary 200)
// or exactly on it (boundary 0, OAT 0), which takes the at-or-above set.
double Correct(const Member& m, double levelFt, double slope, Side side) {
    ProgramState state;
    state.performanceCase.OutsideAirTemp = 0;
    state.takeoffResults.BoundaryTemp = side == Below ? 200 : 0;
    state.performanceCase.RunwaySlope = slope;
    state.takeoffResults.*m.reads = levelFt;
    m.apply(state);
    // ChartResult must repeat the corrected length; checking it here covers every case that goes
    // through Correct.
    EXPECT_EQ(state.chartWorkspace.ChartResult, state.takeoffResults.*m.writes);
    return state.takeoffResults.*m.writes;
}

struct SlopeCase {
    // Being a reference, it must name an object that outlives the table, as the namespace-scope
    // constants above do.
    const Member& member;
    double levelFt;
    double slope;
    Side side;
    double expected;
    double tolerance;  // the precision the value is known to; pieces with the chart's own
                       // coefficients meet the listed values within 0.001 ft
};

TEST(FieldLengthSlope, KnownValues) {
    const double e = 1e-9;
    // Downhill the two sets can even disagree in direction: flaps 0 wet data at 5000 ft and -2 %
    // gives 5500 below the boundary but 4900 at or above it. Uphill they can agree, as at 5000 ft
    // and +1 % with anti-ice, but need not: flaps 0 at 6100 ft and +1.2 % gives 7001.25 and 7000.
    // Pairs such as 8799.9 and 8800 ft lie on either side of a breakpoint where the line drops,
    // here from 13099.85 to 13088.95 at +2 %.
    const SlopeCase cases[] = {
        // flaps 0, anti-ice off, dry-runway data
        {kFlaps0, 3000, 0.25, Below, 3100, e},
        {kFlaps0, 3000, -0.5, Below, 3075, e},
        {kFlaps0, 3000, 2, Below, 3350, e},
        {kFlaps0, 3000, -2, Below, 3150, e},
        {kFlaps0, 3000, 0.75, Below, 3250, e},
        {kFlaps0, 3000, 1.75, Below, 3325, e},
        {kFlaps0, 3000, -2, AtOrAbove, 3000, e},
        {kFlaps0, 3000, 3, AtOrAbove, 3450, e},
        {kFlaps0, 3000, -1, AtOrAbove, 3000, e},
        {kFlaps0, 7000, -1, Below, 6950, e},
        {kFlaps0, 7000, -1, AtOrAbove, 6850, e},
        {kFlaps0, 6100, 1.2, Below, 7001.25, 1e-6},
        {kFlaps0, 6100, 1.2, AtOrAbove, 7000, 1e-6},
        {kFlaps0, 8799.9, 2, Below, 13099.85, 0.005},
        {kFlaps0, 8800, 2, Below, 13088.95, 0.005},
        {kFlaps0, 9000, 1.5, Below, 11734.77, 0.005},
        {kFlaps0, 1500, 1, Below, 1575, e},
        {kFlaps0, 12000, -2, Below, 10600, 1e-6},
        // flaps 0, anti-ice on
        {kFlaps0AntiIce, 5000, 1, Below, 5400, e},
        {kFlaps0AntiIce, 5000, 1, AtOrAbove, 5400, e},
        {kFlaps0AntiIce, 5000, 2, AtOrAbove, 6050, e},
        {kFlaps0AntiIce, 5000, 0.25, Below, 5125, e},
        {kFlaps0AntiIce, 5000, -2, Below, 5150, e},
        {kFlaps0AntiIce, 5000, -2, AtOrAbove, 4750, e},
        {kFlaps0AntiIce, 5000, -0.5, Below, 5075, e},
        {kFlaps0AntiIce, 5000, -0.5, AtOrAbove, 4950, e},
        {kFlaps0AntiIce, 5000, 1.5, Below, 5700, e},
        {kFlaps0AntiIce, 8800, 1.5, Below, 12366.756, 0.0005},
        {kFlaps0AntiIce, 8799.9, 1.5, Below, 12399.825, 0.0005},
        {kFlaps0AntiIce, 1500, -2, Below, 1650, e},
        {kFlaps0AntiIce, 1500, -2, AtOrAbove, 1500, e},
        {kFlaps0AntiIce, 12000, 2, Below, 21100, 1e-6},
        {kFlaps0AntiIce, 12000, -2, Below, 10050, 1e-6},
        {kFlaps0AntiIce, 12000, -2, AtOrAbove, 10350, 1e-6},
        {kFlaps0AntiIce, 5000, 2.5, Below, 6400, e},
        {kFlaps0AntiIce, 1500, 2, Below, 1625, e},
        // flaps 0, wet-runway data
        {kFlaps0Wet, 3000, 1.2, Below, 3290, e},
        {kFlaps0Wet, 3000, -1.5, Below, 3300, e},
        {kFlaps0Wet, 3000, 0.25, Below, 3100, e},
        {kFlaps0Wet, 3000, -1.5, AtOrAbove, 3000, e},
        {kFlaps0Wet, 5000, -2, Below, 5500, 1e-6},
        {kFlaps0Wet, 5000, -2, AtOrAbove, 4900, e},
        {kFlaps0Wet, 5000, -0.5, AtOrAbove, 5000, e},
        {kFlaps0Wet, 4000, -1, AtOrAbove, 4000, e},
        {kFlaps0Wet, 4000, -1, Below, 4300, e},
        {kFlaps0Wet, 7000, 2, Below, 8750, 1e-6},
        {kFlaps0Wet, 9000, 2, AtOrAbove, 13200, 1e-6},
        {kFlaps0Wet, 2600, 2, Below, 3050, e},
        {kFlaps0Wet, 6400, 2, Below, 7800, e},
        {kFlaps0Wet, 6399.9, 2, Below, 7799.8, 1e-6},
        {kFlaps0Wet, 1500, 1.5, Below, 1800, e},
        {kFlaps0Wet, 1500, 2, Below, 1675, e},
        {kFlaps0Wet, 5000, 1, Below, 5400, e},
        {kFlaps0Wet, 5000, 1.5, Below, 5650, e},
        {kFlaps0Wet, 5000, 2.5, Below, 6150, e},
        {kFlaps0Wet, 5000, -2.5, AtOrAbove, 4850, e},
        // flaps 0, wet-runway data, anti-ice on
        {kFlaps0WetAntiIce, 3000, 0.75, Below, 3225, e},
        {kFlaps0WetAntiIce, 3000, 0.75, AtOrAbove, 3225, e},
        {kFlaps0WetAntiIce, 3000, -1.5, Below, 3300, 1e-6},
        {kFlaps0WetAntiIce, 3000, -1.5, AtOrAbove, 2975, e},
        {kFlaps0WetAntiIce, 5200, 2, Below, 6150, 1e-6},
        {kFlaps0WetAntiIce, 2800, 2, Below, 3300, 1e-6},
        {kFlaps0WetAntiIce, 12000, -2, Below, 12150, 1e-6},
        {kFlaps0WetAntiIce, 12000, -2, AtOrAbove, 10600, 1e-6},
        {kFlaps0WetAntiIce, 2000, 0.75, Below, 2100, e},
        {kFlaps0WetAntiIce, 3000, 2.5, Below, 3650, e},
        {kFlaps0WetAntiIce, 3000, -2.5, Below, 3400, 1e-6},
        {kFlaps0WetAntiIce, 3000, -2.5, AtOrAbove, 2925, e},
        {kFlaps0WetAntiIce, 3000, 1, Below, 3250, e},
        {kFlaps0WetAntiIce, 3000, -1, Below, 3250, e},
        // flaps 15, anti-ice off, dry-runway data
        {kFlaps15, 3000, 0.7, Below, 3260, 1e-6},
        {kFlaps15, 3000, -0.5, Below, 3075, e},
        {kFlaps15, 3000, -1.5, Below, 3175, 1e-6},
        {kFlaps15, 3000, -1, AtOrAbove, 3000, e},
        {kFlaps15, 3000, -1.5, AtOrAbove, 2975, e},
        {kFlaps15, 3000, -2, AtOrAbove, 2950, e},
        {kFlaps15, 5000, -2, Below, 5150, e},
        {kFlaps15, 3000, 1.5, Below, 3500, e},
        {kFlaps15, 3000, 3, Below, 4250, e},
        {kFlaps15, 3000, -3, Below, 3250, 1e-6},
        {kFlaps15, 8799.9, 1.5, Below, 11949.84, 0.005},
        {kFlaps15, 8800, 1.5, Below, 11946.75, 0.005},
        {kFlaps15, 9000, 1.5, Below, 12204.44, 0.005},
        {kFlaps15, 12000, -2, Below, 9000, 1e-6},
        {kFlaps15, 6000, -1, Below, 6100, e},
        {kFlaps15, 6000, -1, AtOrAbove, 5900, e},
        {kFlaps15, 1500, 2, Below, 1600, e},
        // flaps 15, anti-ice on
        {kFlaps15AntiIce, 4000, 1.2, Below, 4710, 1e-6},
        {kFlaps15AntiIce, 4000, -0.5, Below, 4075, e},
        {kFlaps15AntiIce, 4000, -1.5, Below, 4150, e},
        {kFlaps15AntiIce, 4000, -2, Below, 4150, e},
        {kFlaps15AntiIce, 4000, -0.5, AtOrAbove, 4000, e},
        {kFlaps15AntiIce, 4000, -1, AtOrAbove, 4000, e},
        {kFlaps15AntiIce, 4000, -1.5, AtOrAbove, 3925, 1e-6},
        {kFlaps15AntiIce, 4000, -2, AtOrAbove, 3850, 1e-6},
        {kFlaps15AntiIce, 4000, 2, Below, 5650, 1e-6},
        {kFlaps15AntiIce, 4000, 2.5, AtOrAbove, 6200, 1e-6},
        {kFlaps15AntiIce, 3000, 2, Below, 3800, 0.0001},
        {kFlaps15AntiIce, 1000, 2, Below, 700, e},
        {kFlaps15AntiIce, 5799, 2, Below, 8797.5, 1e-6},
        {kFlaps15AntiIce, 5800, 2, Below, 8800, 1e-6},
        // flaps 15, wet-runway data
        {kFlaps15Wet, 5000, 1.25, Below, 5700, 1e-6},
        {kFlaps15Wet, 5000, -0.5, Below, 5175, e},
        {kFlaps15Wet, 5000, -1.5, Below, 5425, 1e-6},
        {kFlaps15Wet, 5000, -0.5, AtOrAbove, 4975, e},
        {kFlaps15Wet, 5000, -1.5, AtOrAbove, 4925, e},
        {kFlaps15Wet, 5000, 1.25, AtOrAbove, 5700, 1e-6},
        {kFlaps15Wet, 3000, 2, Below, 3650, 1e-6},
        {kFlaps15Wet, 3000, -2, Below, 3350, 1e-6},
        {kFlaps15Wet, 3000, -2, AtOrAbove, 2900, e},
        {kFlaps15Wet, 4000, -1, AtOrAbove, 4000, e},
        {kFlaps15Wet, 4000, -1, Below, 4300, 1e-6},
        {kFlaps15Wet, 6300, 1, Below, 6950, 1e-6},
        {kFlaps15Wet, 6300, -2, AtOrAbove, 6075, 1e-6},
        {kFlaps15Wet, 9500, 2, Below, 12200, 0.001},
        {kFlaps15Wet, 10000, 1.75, Below, 12350, 0.001},
        {kFlaps15Wet, 12000, 2, Below, 15850, 1e-6},
        {kFlaps15Wet, 12000, -2, AtOrAbove, 10450, 1e-6},
        {kFlaps15Wet, 1500, 2, Below, 1775, e},
        {kFlaps15Wet, 1500, 1.5, Below, 1675, e},
        {kFlaps15Wet, 1500, -2, AtOrAbove, 1400, e},
        {kFlaps15Wet, 2600, 2, Below, 3150, e},
        {kFlaps15Wet, 2599.9, 2, Below, 3149.875, 1e-6},
        {kFlaps15Wet, 5000, 2.5, Below, 6450, 0.001},
        {kFlaps15Wet, 5000, -2.5, AtOrAbove, 4875, e},
        // flaps 15, wet-runway data, anti-ice on
        {kFlaps15WetAntiIce, 5000, 2, Below, 6050, 1e-6},
        {kFlaps15WetAntiIce, 5000, 1.75, AtOrAbove, 5875, 1e-6},
        {kFlaps15WetAntiIce, 5000, 0.25, Below, 5150, 1e-6},
        {kFlaps15WetAntiIce, 5000, -0.5, Below, 5175, 1e-6},
        {kFlaps15WetAntiIce, 5000, -1, Below, 5350, 1e-6},
        {kFlaps15WetAntiIce, 5000, -2, Below, 5500, 1e-6},
        {kFlaps15WetAntiIce, 5000, -0.5, AtOrAbove, 4975, e},
        {kFlaps15WetAntiIce, 5000, -1, AtOrAbove, 4950, 1e-6},
        {kFlaps15WetAntiIce, 5000, -2, AtOrAbove, 4900, e},
        {kFlaps15WetAntiIce, 5000, 2.5, Below, 6400, 1e-6},
        {kFlaps15WetAntiIce, 5000, -2.5, Below, 5575, 1e-6},
        {kFlaps15WetAntiIce, 3000, -0.5, Below, 3125, 1e-6},
        {kFlaps15WetAntiIce, 3000, -0.5, AtOrAbove, 3000, e},
        {kFlaps15WetAntiIce, 10500, 1.75, Below, 13200, 0.001},
        {kFlaps15WetAntiIce, 2000, 2, Below, 2150, e},
    };
    for (const auto& c : cases) {
        // The rows carry no description, so the message is built from the inputs to tell which one
        // failed.
        SCOPED_TRACE(std::string(c.member.name) + " x=" + std::to_string(c.levelFt) + " s=" + std::to_string(c.slope) +
                     (c.side == Below ? " below" : " at or above"));
        EXPECT_NEAR(Correct(c.member, c.levelFt, c.slope, c.side), c.expected, c.tolerance);
    }
}

// A level runway leaves the length exactly as it was, in every configuration and set.
TEST(FieldLengthSlope, LevelRunwayLeavesEveryLengthUnchanged) {
    for (const Member* m : kMembers) {
        for (Side side : {Below, AtOrAbove}) {
            // Includes lengths outside the 1000 to 13000 ft scanned further down, and breakpoints
            // such as 2000, 2460 and 8800 ft.
            for (double x : {0.0, 1234.5, 2000.0, 2460.0, 5800.0, 8800.0, 9250.25, 11000.0, 15000.0}) {
                SCOPED_TRACE(std::string(m->name) + " x=" + std::to_string(x));
                // Equality without tolerance means the result must be the input double itself, not
                // a value rebuilt from the lines, which could pick up rounding.
                EXPECT_EQ(Correct(*m, x, 0, side), x);
            }
        }
    }
}

// An outside air temperature equal to the boundary takes the at-or-above set; a hair
// below it, the below set.
TEST(FieldLengthSlope, BoundaryTemperatureTie) {
    // The test uses -1 % because the two sets differ there: 3000 ft stays 3000 on the boundary and
    // becomes 3150 just below it, and 4000 ft on wet data becomes 4300.
    const struct {
        const Member& member;
        double levelFt;
        double onBoundary;
        double justBelow;
    } cases[] = {
        {kFlaps0, 3000, 3000, 3150},
        {kFlaps0Wet, 4000, 4000, 4300},
        {kFlaps15, 3000, 3000, 3150},
        {kFlaps15Wet, 4000, 4000, 4300},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.member.name);
        // Neither number has an exact binary form, but both fields receive the same double, so the
        // comparison still sees a tie. The negative one shows that the rule does not depend on the
        // sign.
        for (double boundary : {24.9, -0.1}) {
            ProgramState state;
            state.takeoffResults.BoundaryTemp = boundary;
            state.performanceCase.RunwaySlope = -1;
            state.performanceCase.OutsideAirTemp = boundary;
            state.takeoffResults.*c.member.reads = c.levelFt;
            c.member.apply(state);
            EXPECT_DOUBLE_EQ(state.takeoffResults.*c.member.writes, c.onBoundary);

            state.performanceCase.OutsideAirTemp = boundary - 0.001;
            // The in-place configurations have overwritten this field, so the level length is set
            // again instead of feeding the first result into the second call.
            state.takeoffResults.*c.member.reads = c.levelFt;
            c.member.apply(state);
            EXPECT_DOUBLE_EQ(state.takeoffResults.*c.member.writes, c.justBelow);
        }
    }
}

// Each configuration reads and writes only its own length: the wet-data members leave
// the dry-data and takeoff lengths alone, flaps 15 with anti-ice off leaves its level
// length in place and puts the corrected one in the takeoff field length, and flaps 15
// with anti-ice on corrects in place and hands the result to the takeoff field length.
TEST(FieldLengthSlope, EachConfigurationWritesItsOwnLength) {
    for (const Member* m : kMembers) {
        SCOPED_TRACE(m->name);
        ProgramState state;
        state.takeoffResults.BoundaryTemp = 200;
        state.performanceCase.RunwaySlope = 2;
        // Three different markers make a write to the wrong field visible. They must be set before
        // the assignment through reads, which replaces one of them with the real level length.
        state.takeoffResults.DryFieldLength = 1;
        state.takeoffResults.WetFieldLength = 2;
        state.takeoffResults.FieldLength = 3;
        state.takeoffResults.*m->reads = 5000;
        // Slots from 7 up are marked to show that a correction uses no more than the six line
        // slots.
        for (int k = 7; k <= kSlotCount; ++k) state.chartWorkspace.ChartSlots[k] = -7;
        m->apply(state);

        const double corrected = state.takeoffResults.*m->writes;
        // At 5000 ft a +2 % slope lengthens the takeoff in all eight configurations, so a level
        // length merely copied across fails here.
        EXPECT_GT(corrected, 5000);
        EXPECT_EQ(state.chartWorkspace.ChartSlots[1], corrected);  // +2 % line at s = +2
        if (m->reads != m->writes) {
            EXPECT_EQ(state.takeoffResults.*m->reads, 5000);  // the level length stays
        }
        // The order must match the before array, because the loop below uses one index for both.
        const double TakeoffResults::*all[] = {&TakeoffResults::DryFieldLength, &TakeoffResults::WetFieldLength,
                                               &TakeoffResults::FieldLength};
        const double before[] = {1, 2, 3};
        for (int i = 0; i < 3; ++i) {
            // Without this exception the check below would expect FieldLength to still be 3, since
            // this configuration names it neither as read nor as written.
            if (m == &kFlaps15AntiIce && all[i] == &TakeoffResults::FieldLength) {
                // Corrected in place and handed to the takeoff field length as well.
                EXPECT_EQ(state.takeoffResults.FieldLength, corrected);
                continue;
            }
            if (all[i] != m->reads && all[i] != m->writes) {
                EXPECT_EQ(state.takeoffResults.*all[i], before[i]);
            }
        }
        for (int k = 7; k <= kSlotCount; ++k) EXPECT_EQ(state.chartWorkspace.ChartSlots[k], -7);
    }
}

// A slope on a tabulated value takes that line's value exactly (the band below it).
TEST(FieldLengthSlope, SlopeOnATabulatedValueGivesThatLine) {
    for (const Member* m : kMembers) {
        ProgramState state;
        state.takeoffResults.BoundaryTemp = 200;
        state.takeoffResults.*m->reads = 4321;
        state.performanceCase.RunwaySlope = 0.1;  // fills the six slots
        m->apply(state);
        // One run supplies all six line values; a later run at a tabulated slope must return the
        // matching one as the same double.
        const OneBased<double, kSlotCount> lines = state.chartWorkspace.ChartSlots;
        // Listed in slot order, from +2 % in slot 1 to -2 % in slot 6. Zero has no slot, because
        // the level length itself stands there.
        const double slopes[] = {2, 1.5, 1, 0.5, -1, -2};
        for (int k = 1; k <= 6; ++k) {
            SCOPED_TRACE(std::string(m->name) + " line " + std::to_string(k));
            EXPECT_EQ(Correct(*m, 4321, slopes[k - 1], Below), lines[k]);
        }
    }
}

// Scans every line of every configuration for steps: the lines are continuous except
// where the chart's own rounded coefficients make them step, at known lengths and by no
// more than the chart's own pieces do.
TEST(FieldLengthSlope, LinesStepOnlyWhereTheChartsDo) {
    // A listed length permits a step on any of the six lines and in both temperature sets, but
    // does not demand one. An empty list means that no line may jump by more than the 0.1 ft
    // threshold below. As an example, flaps 0 with anti-ice at +1.5 % drops at 8800 ft from about
    // 12400 to 12366.756, roughly 33 ft and inside the 39 allowed.
    const struct {
        const Member& member;
        std::vector<double> stepsAtFt;
        double largestStepFt;
    } cases[] = {
        {kFlaps0, {8800, 9500}, 39},
        {kFlaps0AntiIce, {2000, 2460, 2800, 8800, 9500}, 39},
        {kFlaps0Wet, {}, 0},
        {kFlaps0WetAntiIce, {}, 0},
        {kFlaps15, {8800, 9500}, 3.26},
        {kFlaps15AntiIce, {}, 0},
        {kFlaps15Wet, {}, 0},
        {kFlaps15WetAntiIce, {}, 0},
    };
    // Runs a whole correction to get the line values for one length. The slope only has to make
    // the run fill the slots; its own result is ignored. The slots are returned by value, so they
    // outlive the local state.
    const auto lineValues = [](const Member& m, Side side, double x) {
        ProgramState state;
        state.takeoffResults.BoundaryTemp = side == Below ? 200 : 0;
        state.performanceCase.RunwaySlope = 0.25;
        state.takeoffResults.*m.reads = x;
        m.apply(state);
        return state.chartWorkspace.ChartSlots;
    };
    for (const auto& c : cases) {
        for (Side side : {Below, AtOrAbove}) {
            SCOPED_TRACE(std::string(c.member.name) + (side == Below ? " below" : " at or above"));
            // Whole feet are exact doubles, so std::find can compare x with the listed lengths
            // directly. Only the last 0.001 ft before a whole foot is examined, so a breakpoint
            // has to be a whole number of feet to be noticed.
            for (double x = 1000; x <= 13000; x += 1) {
                // Over 0.001 ft a line rising 2 ft per foot moves by just 0.002 ft, so the
                // ordinary slope of a line stays far below the 0.1 ft threshold.
                const auto before = lineValues(c.member, side, x - 0.001);
                const auto at = lineValues(c.member, side, x);
                for (int k = 1; k <= 6; ++k) {
                    const double step = std::abs(at[k] - before[k]);
                    if (step <= 0.1) continue;  // within the chart's own rounding
                    const bool known = std::find(c.stepsAtFt.begin(), c.stepsAtFt.end(), x) != c.stepsAtFt.end();
                    EXPECT_TRUE(known) << "line " << k << " steps by " << step << " ft at " << x;
                    // The size is checked at known lengths too, so a listed breakpoint cannot hide
                    // a larger jump.
                    EXPECT_LE(step, c.largestStepFt) << "line " << k << " at " << x;
                }
            }
        }
    }
}

// The shared line evaluator: ascending strict tests, so a length on a breakpoint takes
// the piece that starts there even where the pieces do not meet.
TEST(FieldLengthSlope, LinePieceSelection) {
    using namespace slope;
    // The pieces are x + 100, x + 200 and 0. They do not meet, so the value tells which piece was
    // used: at 2000 ft the first would give 2100 and the second gives 2200. kFromBelow leaves the
    // first piece open downwards, which is why -500 still evaluates, to -400.
    const SlopeLine line{{kFromBelow, Power({1, 100})}, {2000, Power({1, 200})}, {3000, Constant(0)}};
    const struct {
        const char* what;
        double levelFt;
        double expected;
    } cases[] = {
        {"below the first breakpoint, without limit", -500, -400},    {"just below a breakpoint", 1999.5, 2099.5},
        {"on a breakpoint: the piece that starts there", 2000, 2200}, {"on the last breakpoint", 3000, 0},
        {"above the last breakpoint, without limit", 50000, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_DOUBLE_EQ(EvaluateLine(line, c.levelFt), c.expected);
    }
}

}  // namespace
}  // namespace rv5
