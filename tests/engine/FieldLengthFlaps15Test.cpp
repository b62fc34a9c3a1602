#include <gtest/gtest.h>

#include <cmath>

#include "engine/ProgramState.h"
#include "engine/TakeoffConfiguration.h"
#include "engine/WindDispatchers.h"

namespace rv5 {
namespace {

// The flaps-15, anti-ice-off, dry-data field length through the engine: the wind dispatcher
// runs the bands the headwind needs, each band's altitude interpolator reads its chart twice,
// and the chart's weight interpolation gives the value at the working weight. The expected
// values are those the charts' data write out or state (ft).
TEST(FieldLengthFlaps15, BandsThroughTheDispatcher) {
    struct Case {
        const char* what;
        double altitudeFt;
        double temperatureC;
        double weightLb;
        double headwindKt;
        int band;
        double expectedFt;
        double tolerance;
    };
    const Case cases[] = {
        {"calm, sea level, heaviest weight", 0, 15, 12375, 0, 2, 3420, 0.5},
        {"calm, halfway between 11600 and 11400 lb", 0, 15, 11500, 0, 2, 3015, 0.5},
        {"calm, 14000 ft at its hot limit: the longest calm distance", 14000, 25.3, 12375, 0, 2, 14140.7, 0.05},
        {"calm, 14000 ft, -35 C, lightest weight", 14000, -35, 8500, 0, 2, 3320, 0.5},
        {"10 kt tailwind, sea level, heaviest weight", 0, 15, 12375, -10, 1, 4380, 0.5},
        {"10 kt tailwind, halfway between 10500 and 10000 lb", 0, 15, 10250, -5, 1, 3300, 0.5},
        {"10 kt tailwind, 14000 ft, 0 C", 14000, 0, 12375, -10, 1, 16030, 0.5},
        {"10 kt headwind, written-out row 0", 0, 15, 12375, 10, 3, 0.2 * 225 + 3 * 15 + 3120, 1e-9},
        {"10 kt headwind, 14000 ft on the breakpoint -24 C", 14000, -24, 12375, 5, 3, 80 * -24.0 + 8350, 1e-9},
        {"20 kt headwind, written-out row 0", 0, 15, 12375, 20, 4, 10 * 15 + 2860, 1e-9},
        {"20 kt headwind, 14000 ft below its first breakpoint", 14000, -35, 8500, 15, 4, 2 * -35.0 + 2960, 1e-9},
        {"30 kt headwind, written-out row 0", 0, 15, 12375, 30, 5, 0.2 * 225 + 3 * 15 + 2720, 1e-9},
        {"30 kt headwind, 14000 ft: the constant below -30 C", 14000, -35, 8500, 25, 5, 2690, 1e-9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ProgramState s;
        s.performanceCase.PressureAltitude = c.altitudeFt;
        s.performanceCase.OutsideAirTemp = c.temperatureC;
        s.performanceCase.WorkingWeight = c.weightLb;
        s.performanceCase.HeadwindComponent = c.headwindKt;
        RunWindDispatcherFor(s, TakeoffQuantity::FieldLength, Configuration::Flaps15);
        EXPECT_EQ(s.performanceCase.OffChart, 0);
        EXPECT_NEAR(s.takeoffResults.FieldLengthByWind[c.band], c.expectedFt, c.tolerance);
    }
}

// Between wind bands and between altitude rows the dispatcher and the altitude interpolators
// blend linearly; the order of the bands and of the rows carries through the blend.
TEST(FieldLengthFlaps15, BlendsKeepTheOrderOfBandsAndRows) {
    struct Case {
        const char* what;
        double altitudeFt;
        double temperatureC;
        double weightLb;
    };
    const Case cases[] = {
        {"sea level, standard day, heaviest", 0, 15, 12375},
        {"between rows, warm, middle weight", 6500, 30, 11000},
        {"high and hot, light", 13500, 25, 9000},
        {"high and cold, heavy", 12250, -30, 12200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        double previousFt = INFINITY;
        for (double headwindKt : {-10.0, -5.0, 0.0, 5.0, 10.0, 15.0, 20.0, 25.0, 30.0}) {
            ProgramState s;
            s.performanceCase.PressureAltitude = c.altitudeFt;
            s.performanceCase.OutsideAirTemp = c.temperatureC;
            s.performanceCase.WorkingWeight = c.weightLb;
            s.performanceCase.HeadwindComponent = headwindKt;
            RunWindDispatcherFor(s, TakeoffQuantity::FieldLength, Configuration::Flaps15);
            ASSERT_EQ(s.performanceCase.OffChart, 0) << headwindKt << " kt";
            const double fieldFt = s.takeoffResults.FieldLength;
            EXPECT_GT(fieldFt, 1000) << headwindKt << " kt";
            EXPECT_LE(fieldFt, previousFt) << "more headwind needs no more runway, at " << headwindKt << " kt";
            previousFt = fieldFt;
        }
    }
}

}  // namespace
}  // namespace rv5
