/*
 * Checks the interpolation helpers directly, with hand-filled slot tables instead of charts. Each
 * case puts its input in the ProgramState (a weight, pressure altitude or headwind), runs one
 * helper and reads the answer from ChartResult, except that the boundary rounding rewrites the
 * slots themselves. In the looped tests one state serves every case and the slots are filled once,
 * so a helper that altered the slots would spoil the cases after it.
 */
#include <gtest/gtest.h>

#include "engine/ProgramState.h"
#include "engine/SlotTableHelpers.h"
#include "engine/WeightInterpolators.h"

namespace rv5 {
namespace {

// Fills from slot 1 upward, the numbering the helpers use; slot 0 and slots past the end of the
// list keep their values. The list must not run past the end of ChartSlots, as nothing here checks
// its length.
void SetSlots(ProgramState& s, std::initializer_list<double> values) {
    int k = 1;
    for (double v : values) s.chartWorkspace.ChartSlots[k++] = v;
}

TEST(WeightInterpolators, Twelve) {
    ProgramState s;
    // Slots 13 to 15 hold 9999 so that reading past the twelfth slot shows at once. The slots fall
    // by 1 down to slot 6 and by 2 after it, so a wrong interval also changes the answer: 11200 lb
    // lies midway between 115 and 113, giving 114.
    SetSlots(s, {120, 119, 118, 117, 116, 115, 113, 111, 109, 107, 105, 103, 9999, 9999, 9999});
    struct Case {
        const char* what;
        double weight;
        double expected;
    };
    const Case cases[] = {
        {"top slot", 12375, 120},
        {"middle of the 175-lb top interval", 12287.5, 119.5},
        {"inside the 400-lb interval", 11200, 114},
        {"on slot 6 takes the interval above with f = 1", 11400, 115},
        {"lightest slot", 8500, 103},
        {"extended below 8500", 8000, 101},
        {"extended above 12375", 12550, 121},
        {"on a slot weight", 10500, 111},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        s.performanceCase.WorkingWeight = c.weight;
        InterpWeight12(s);
        EXPECT_DOUBLE_EQ(s.chartWorkspace.ChartResult, c.expected);
    }
}

TEST(WeightInterpolators, TenAndEightUseTheirOwnSlots) {
    ProgramState s;
    // Both interpolators read the same table but spread its slots over the weights differently:
    // 8500 lb is slot 10 (100) for one and slot 8 (80) for the other.
    SetSlots(s, {10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 0, 0, 0, 0, 0});
    struct Case {
        const char* what;
        void (*interpolator)(ProgramState&);
        double weight;
        double expected;
    };
    const Case cases[] = {
        {"10 slots: 9000 is the mean of slots 9 and 10", InterpWeight10, 9000, 95},
        {"10 slots: 10000 is the mean of slots 8 and 9", InterpWeight10, 10000, 85},
        {"10 slots: 11400 gives slot 6", InterpWeight10, 11400, 60},
        {"10 slots: extended below 8500 over 1000 lb", InterpWeight10, 8000, 105},
        {"8 slots: 11800 is slot 3 and 4 with f = 0.4", InterpWeight8, 11800, 34},
        {"8 slots: 9500 is slots 6 and 7 with f = 0.5", InterpWeight8, 9500, 65},
        {"8 slots: lightest", InterpWeight8, 8500, 80},
        {"8 slots: top", InterpWeight8, 12375, 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        s.performanceCase.WorkingWeight = c.weight;
        c.interpolator(s);
        EXPECT_DOUBLE_EQ(s.chartWorkspace.ChartResult, c.expected);
    }
}

TEST(SlotTableHelpers, RoundBoundaryTableRoundsAndLowersEverySlot) {
    ProgramState s;
    SetSlots(s, {24.96, 25.04, -3.46, 200, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 7.25});
    RoundBoundaryTable(s);
    const auto& slots = s.chartWorkspace.ChartSlots;
    EXPECT_DOUBLE_EQ(slots[1], 24.9);
    EXPECT_DOUBLE_EQ(slots[2], 24.9);
    // -3.46 rounds to -3.5 and is then lowered to -3.6: the lowering goes toward minus infinity,
    // not toward zero.
    EXPECT_DOUBLE_EQ(slots[3], -3.6);
    EXPECT_DOUBLE_EQ(slots[4], 199.9);
    EXPECT_DOUBLE_EQ(slots[5], -0.1);  // unfilled slots are rewritten too
    EXPECT_DOUBLE_EQ(slots[15], 7.2);  // a half tenth rounds up before the lowering
}

TEST(SlotTableHelpers, InterpolateAltitudeRows) {
    ProgramState s;
    // Slot k stands for (k - 1) * 1000 ft, so the expected value is 100 + altitude / 100, also
    // outside the rows: -500 ft gives 95 and 14500 ft gives 245.
    for (int k = 1; k <= 15; ++k) s.chartWorkspace.ChartSlots[k] = 100 + 10 * (k - 1);
    struct Case {
        double altitude;
        double expected;
    };
    const Case cases[] = {{0, 100}, {6500, 165}, {14000, 240}, {-500, 95}, {14500, 245}, {13000, 230}, {999, 109.99}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.altitude);
        s.performanceCase.PressureAltitude = c.altitude;
        InterpolateAltitudeRows(s);
        EXPECT_NEAR(s.chartWorkspace.ChartResult, c.expected, 1e-9);
    }
}

TEST(SlotTableHelpers, InterpolateWind5) {
    ProgramState s;
    s.chartWorkspace.ChartSlots[1] = 42;
    struct Case {
        double headwind;
        double expected;
    };
    // The five values passed below belong to -10, 0, 10, 20 and 30 kt. Outside that range the end
    // segments are extended: -12 kt gives 90 - 2 * 1 = 88 and 32 kt gives 140 + 2 * 1.5 = 143.
    const Case cases[] = {{-5, 95}, {0, 100}, {15, 117.5}, {30, 140}, {-12, 88}, {32, 143}, {10, 110}, {20, 125}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.headwind);
        s.performanceCase.HeadwindComponent = c.headwind;
        InterpolateWind5(s, 90, 100, 110, 125, 140);
        EXPECT_DOUBLE_EQ(s.chartWorkspace.ChartResult, c.expected);
    }
    EXPECT_EQ(s.chartWorkspace.ChartSlots[1], 42);  // the slot table is not touched
}

}  // namespace
}  // namespace rv5
