/*
 * Checks the approach and reference speeds computed from the working weight by straight-line
 * pieces, at the breaks, between them and beyond both ends. The results are expected in the
 * landing results and, identically, in the first two chart slots.
 */
#include <gtest/gtest.h>

#include "engine/ProgramState.h"
#include "engine/landing/ApproachSpeeds.h"

namespace rv5 {
namespace {

TEST(ApproachSpeeds, ChartValuesAndBreaks) {
    struct Case {
        const char* what;
        double weightLb;
        double vapp;
        double vref;
        double tolerance;
    };
    // A weight exactly on a break belongs to the piece below it. At 11500 lb this shows: the lower
    // piece gives Vapp 118.0004, while the heaviest gives 0.0045714 * 11500 + 65.4 = 117.9711. The
    // 0.0005 tolerance on those two rows is tight enough to tell them apart; 0.05 would accept
    // either piece.
    const Case cases[] = {
        {"below the chart: lightest pieces extended", 8000, 98.0, 93.0, 0.005},
        {"on the 8500 break: the piece below it", 8500, 102.0, 96.0, 0.005},
        {"on the 9000 break", 9000, 105.0, 99.0, 0.005},
        {"on the 10000 break", 10000, 110.0, 104.0, 0.005},
        {"on the 10800 break", 10800, 114.0, 108.0, 0.005},
        {"on the 11200 break", 11200, 117.0, 110.0, 0.005},
        {"on the 11500 break takes the 11200-11500 piece", 11500, 118.0004, 111.0, 0.0005},
        {"just above 11500: the heaviest piece", 11500.0001, 117.971, 110.971, 0.0005},
        {"maximum takeoff weight", 12375, 121.97, 114.97, 0.005},
        {"above the chart: heaviest piece extended", 13000, 0.0045714 * 13000 + 65.4, 0.0045714 * 13000 + 58.4, 1e-12},
        {"between 8500 and 9000: Vapp and Vref have their own lines", 8700, 103.2, 97.2, 1e-12},
        {"below 8500 Vref keeps 0.006 W + 45", 7000, 90.0, 87.0, 1e-12},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ProgramState s;
        s.performanceCase.WorkingWeight = c.weightLb;
        CalcApproachSpeeds(s);
        EXPECT_NEAR(s.landingResults.Vapp, c.vapp, c.tolerance);
        EXPECT_NEAR(s.landingResults.Vref, c.vref, c.tolerance);
        // The slots hold the same values, overwriting what a chart left there.
        EXPECT_EQ(s.chartWorkspace.ChartSlots[1], s.landingResults.Vapp);
        EXPECT_EQ(s.chartWorkspace.ChartSlots[2], s.landingResults.Vref);
    }
}

TEST(ApproachSpeeds, OverwritesSlotsAndNothingElse) {
    ProgramState s;
    // No speed comes out as -1, so slots 1 and 2 must change, while slot 3 must keep it.
    s.chartWorkspace.ChartSlots.fill(-1);
    s.chartWorkspace.ChartResult = 42;
    s.performanceCase.WorkingWeight = 10000;
    CalcApproachSpeeds(s);
    EXPECT_NE(s.chartWorkspace.ChartSlots[1], -1);
    EXPECT_NE(s.chartWorkspace.ChartSlots[2], -1);
    EXPECT_EQ(s.chartWorkspace.ChartSlots[3], -1);
    // The speeds are not a chart result, so a value left by an earlier chart call has to survive.
    EXPECT_EQ(s.chartWorkspace.ChartResult, 42);
}

}  // namespace
}  // namespace rv5
