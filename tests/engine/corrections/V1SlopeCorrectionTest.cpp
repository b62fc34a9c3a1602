/*
 * Checks ApplyV1SlopeCorrection, which adds a slope-dependent increment to the V1 held in a
 * ProgramState, in place. Tables of expected increments cover flaps, anti-ice and a dry or wet
 * runway on both sides of the boundary temperature, through a helper that builds a fresh state for
 * each call. The temperature tie and the dry-data flag are tested on states set up by hand, where
 * V1 must be set before each call.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/ProgramState.h"
#include "engine/corrections/SlopeCorrections.h"

namespace rv5 {
namespace {

// The three numbers go unchanged into the performance case, in the order flaps, anti-ice, runway
// condition; swapping two of them would quietly test another configuration.
struct Config {
    const char* name;
    int flaps;  // 0 or 1 (flaps 15)
    int antiIce;
    int runwayCondition;
};

constexpr Config kF0Dry{"flaps 0, dry", 0, 0, 0};
constexpr Config kF0AntiIceDry{"flaps 0, anti-ice, dry", 0, 1, 0};
constexpr Config kF0Wet{"flaps 0, wet", 0, 0, 1};
constexpr Config kF0AntiIceWet{"flaps 0, anti-ice, wet", 0, 1, 1};
constexpr Config kF15Dry{"flaps 15, dry", 1, 0, 0};
constexpr Config kF15AntiIceDry{"flaps 15, anti-ice, dry", 1, 1, 0};
constexpr Config kF15Wet{"flaps 15, wet", 1, 0, 1};
constexpr Config kF15AntiIceWet{"flaps 15, anti-ice, wet", 1, 1, 1};

// Only the level-runway test walks this list, so a configuration added above is covered there once
// it is listed here too.
constexpr Config kAll[] = {kF0Dry,  kF0AntiIceDry,  kF0Wet,  kF0AntiIceWet,
                           kF15Dry, kF15AntiIceDry, kF15Wet, kF15AntiIceWet};

// V1 after the correction of a level-runway V1 of 110 kt. Below the boundary: boundary
// 200 and OAT 0; at or above it: OAT equal to the boundary.
double CorrectedV1(const Config& c, double slope, bool belowBoundary, ProgramState* out = nullptr) {
    ProgramState state;
    state.performanceCase.FlapsSetting = c.flaps;
    state.performanceCase.AntiIceOn = c.antiIce;
    state.performanceCase.RunwayCondition = c.runwayCondition;
    state.performanceCase.RunwaySlope = slope;
    // The air temperature is 15 in both modes and only the boundary moves: 15 against 200 is
    // below, 15 against 15 is the tie that counts as at or above.
    state.performanceCase.OutsideAirTemp = 15;
    state.takeoffResults.BoundaryTemp = belowBoundary ? 200 : 15;
    state.takeoffResults.V1 = 110;
    ApplyV1SlopeCorrection(state);
    if (out) *out = state;
    return state.takeoffResults.V1;
}

// Increments by slope band at -2, -1, -0.5, +0.5, +1, +1.5 and +2 %: below the boundary
// and at or above it (the same uphill).
TEST(V1SlopeCorrection, IncrementsBySlopeBand) {
    const double slopes[] = {-2, -1, -0.5, 0.5, 1, 1.5, 2};
    const struct {
        const Config& config;
        double below[7];
        double atOrAbove[7];
    } rows[] = {
        {kF0Dry, {1, 1, 0.5, 4, 3, 3, 4}, {-5, -3, -1.5, 4, 3, 3, 4}},
        {kF0AntiIceDry, {1, 1, 0.5, 2, 2, 3, 4}, {-5, -3, -1.5, 2, 2, 3, 4}},
        {kF0Wet, {1, 1, 0.5, 2, 3, 5, 7}, {-8, -4, -2, 2, 3, 5, 7}},
        {kF0AntiIceWet, {1, 1, 0.5, 2, 3, 5, 7}, {-8, -4, -2, 2, 3, 5, 7}},
        {kF15Dry, {1, 1, 0.5, 0, 0, 1, 1}, {-5, -3, -1.5, 0, 0, 1, 1}},
        {kF15AntiIceDry, {1, 1, 0.5, 0, 0, 0, 0}, {-5, -3, -1.5, 0, 0, 0, 0}},
        {kF15Wet, {1, 1, 0.5, 2, 4, 6, 8}, {-7, -4, -2, 2, 4, 6, 8}},
        {kF15AntiIceWet, {1, 1, 0.5, 2, 3, 5, 7}, {-7, -4, -2, 2, 3, 5, 7}},
    };
    for (const auto& r : rows) {
        for (int i = 0; i < 7; ++i) {
            SCOPED_TRACE(std::string(r.config.name) + " s=" + std::to_string(slopes[i]));
            ProgramState state;
            EXPECT_DOUBLE_EQ(CorrectedV1(r.config, slopes[i], true, &state), 110 + r.below[i]);
            // One call fills both slots whichever side applies: slot 1 the below increment, slot 2
            // the at-or-above one. For flaps 0 dry at -2 % they are 1 and -5, so V1 is 111 below
            // and 105 at or above.
            EXPECT_DOUBLE_EQ(state.chartWorkspace.ChartSlots[1], r.below[i]);
            EXPECT_DOUBLE_EQ(state.chartWorkspace.ChartSlots[2], r.atOrAbove[i]);
            EXPECT_DOUBLE_EQ(CorrectedV1(r.config, slopes[i], false), 110 + r.atOrAbove[i]);
        }
    }
}

// Points between and past the band edges pin the formula of a band, not just its ends. Flaps 0 dry
// at 0.75 % gives 5 - 1.5 = 3.5, so 113.5; flaps 0 wet at -3 % carries on at 4 kt per percent, so
// -12 and 98.
TEST(V1SlopeCorrection, InsideTheBands) {
    const struct {
        const char* what;
        const Config& config;
        double slope;
        bool below;
        double expected;
    } cases[] = {
        {"flaps 0 dry, first uphill band 8 s", kF0Dry, 0.25, true, 112},
        {"flaps 0 dry, second band 5 - 2 s", kF0Dry, 0.75, false, 113.5},
        {"flaps 0 dry, steepest band 2 s", kF0Dry, 2, false, 114},
        {"flaps 15 anti-ice wet, downhill below the boundary", kF15AntiIceWet, -1.5, true, 111},
        {"flaps 15 anti-ice wet, downhill at or above 3 s - 1", kF15AntiIceWet, -1.5, false, 104.5},
        {"flaps 15 dry, 2 s - 2", kF15Dry, 1.25, true, 110.5},
        {"flaps 0 dry, beyond +2 the top band extends", kF0Dry, 3, true, 116},
        {"flaps 0 wet, beyond -2 the bottom band extends", kF0Wet, -3, false, 98},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_DOUBLE_EQ(CorrectedV1(c.config, c.slope, c.below), c.expected);
    }
}

TEST(V1SlopeCorrection, LevelRunwayLeavesV1Unchanged) {
    for (const Config& c : kAll) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CorrectedV1(c, 0, true), 110);
        EXPECT_EQ(CorrectedV1(c, 0, false), 110);
    }
}

// The comparison is strict: an outside air temperature equal to the boundary takes the
// at-or-above increment, one just below it the below increment.
TEST(V1SlopeCorrection, BoundaryTemperatureTie) {
    ProgramState state;
    // The slope must be downhill: uphill both sides give the same increment, and a wrong choice
    // would not show.
    state.performanceCase.RunwaySlope = -2;
    state.takeoffResults.BoundaryTemp = 4.9;
    state.performanceCase.OutsideAirTemp = 4.9;
    state.takeoffResults.V1 = 110;
    ApplyV1SlopeCorrection(state);
    EXPECT_DOUBLE_EQ(state.takeoffResults.V1, 105);

    state.performanceCase.OutsideAirTemp = 4.899;
    // V1 is put back because the correction works in place; from 105 it would end at 106, not 111.
    state.takeoffResults.V1 = 110;
    ApplyV1SlopeCorrection(state);
    EXPECT_DOUBLE_EQ(state.takeoffResults.V1, 111);
}

// Only a wet runway uses the wet rows and clears the dry-data flag; a dry or contaminated
// runway sets it.
TEST(V1SlopeCorrection, RunwayConditionSetsTheDryDataFlag) {
    for (int condition = 0; condition <= 6; ++condition) {
        SCOPED_TRACE(condition);
        ProgramState state;
        state.performanceCase.RunwayCondition = condition;
        state.performanceCase.DryDataInUse = condition == 1 ? 1 : 0;  // the opposite of what it should leave
        // At this slope the flaps 0 increments differ, -8 wet and -5 dry, so a V1 of 102 or 105
        // shows which row was read.
        state.performanceCase.RunwaySlope = -2;
        state.takeoffResults.BoundaryTemp = -50;  // at or above
        state.takeoffResults.V1 = 110;
        ApplyV1SlopeCorrection(state);
        EXPECT_EQ(state.performanceCase.DryDataInUse, condition == 1 ? 0 : 1);
        EXPECT_DOUBLE_EQ(state.takeoffResults.V1, condition == 1 ? 102 : 105);
    }
}

}  // namespace
}  // namespace rv5
