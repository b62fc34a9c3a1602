#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "charts/ChartRegistry.h"
#include "engine/PanelEntry.h"
#include "engine/ProgramState.h"
#include "engine/Selectors.h"
#include "engine/TakeoffDriver.h"
#include "tests/engine/TakeoffChartsHeld.h"

namespace rv5 {
namespace {

TEST(TakeoffWeight, LowestLimitCappedAndTheEnteredWeightWhenLower) {
    struct Case {
        const char* what;
        OneBased<double, 4> limits;
        double enteredLb;
        double expected;
    };
    const Case cases[] = {
        {"field length limits", {{10000, 12000, 12375, 12375}}, 0, 10000},
        {"climb limits", {{12375, 11000, 12375, 12375}}, 0, 11000},
        {"obstacle limits", {{12375, 12375, 12375, 9000.5}}, 0, 9000.5},
        {"a limit off the chart is 0 and wins", {{0, 12000, 12375, 12375}}, 0, 0},
        {"entered weight 0 means none", {{12375, 12375, 12375, 12375}}, 0, 12375},
        {"an entered weight above the lowest limit is ignored", {{11000, 12375, 12375, 12375}}, 11500, 11000},
        {"an entered weight below it becomes the takeoff weight", {{11000, 12375, 12375, 12375}}, 9500, 9500},
        {"never above the maximum", {{13000, 13000, 13000, 13000}}, 0, 12375},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ChooseTakeoffWeight(c.limits, 12375, c.enteredLb), c.expected) << c.what;
    }
}

// A level, long, dry runway in standard conditions: whatever the charts hold, the case is
// on them. The climb-limit table, when it is not built yet, leaves the preset limit.
ProgramState BenignCase() {
    ProgramState s;
    PerformanceCase& pc = s.performanceCase;
    pc.PressureAltitude = 1000;
    pc.FieldElevation = 1000;
    pc.AltimeterSetting = 29.92;
    pc.OutsideAirTemp = 15;
    pc.RunwayLength = 12000;
    pc.AntiskidOperative = 1;
    pc.AttenuatorsAuto = 1;
    pc.ContaminatedMaxWeight = 12375;
    s.takeoffResults.LimitWeights[2] = 20000;
    return s;
}

bool ShownValuesAreNumbers(const ProgramState& s) {
    const TakeoffResults& r = s.takeoffResults;
    for (double v : {s.performanceCase.WorkingWeight, r.FieldLength, r.NetGradient, r.V1, r.VR, r.V2, r.Venr,
                     r.DensityAltitude, r.ThrustSetting, r.Tci}) {
        if (!std::isfinite(v)) return false;
    }
    return true;
}

TEST(TakeoffDriver, WithoutObstacleTheObstacleLimitIsTheMaximum) {
    ProgramState s = BenignCase();
    if (!testing_charts::TakeoffChartsHeld(s.performanceCase)) GTEST_SKIP() << "the flaps 0 charts are not built yet";
    s.takeoffResults.SearchGradient = 5;
    CalcTakeoff(s);
    ASSERT_EQ(s.performanceCase.OffChart, 0);
    EXPECT_EQ(s.takeoffResults.SearchGradient, -10);
    EXPECT_EQ(s.takeoffResults.LimitWeights[3], 12375);
    EXPECT_EQ(s.takeoffResults.LimitWeights[4], 12375);
    EXPECT_EQ(s.takeoffResults.DryDataGoverns, 1.0);
    EXPECT_LE(s.takeoffResults.V1, s.takeoffResults.VR);
}

TEST(TakeoffDriver, AnEnteredWeightBelowTheLimitsIsUsed) {
    ProgramState s = BenignCase();
    if (!testing_charts::TakeoffChartsHeld(s.performanceCase)) GTEST_SKIP() << "the flaps 0 charts are not built yet";
    s.performanceCase.EnteredWeight = 10000;
    CalcTakeoff(s);
    ASSERT_EQ(s.performanceCase.OffChart, 0);
    EXPECT_EQ(s.performanceCase.WorkingWeight, 10000);
}

TEST(TakeoffDriver, ClampsTemperatureAndAltitudeAndKeepsThem) {
    ProgramState s = BenignCase();
    s.performanceCase.OutsideAirTemp = -40;
    s.performanceCase.PressureAltitude = -500;
    CalcTakeoff(s);
    EXPECT_EQ(s.performanceCase.OutsideAirTemp, -35);
    EXPECT_EQ(s.performanceCase.PressureAltitude, 0);
}

TEST(TakeoffDriver, AnObstacleLeavesThePressureAltitudeAsItWas) {
    for (int mode : {1, 2}) {
        ProgramState s = BenignCase();
        s.performanceCase.PressureAltitude = 4321;
        s.performanceCase.ObstacleMode = mode;
        s.performanceCase.ObstacleHeight = 500;
        s.performanceCase.ObstacleDistance = 20000;
        CalcTakeoff(s);
        EXPECT_EQ(s.performanceCase.PressureAltitude, 4321) << mode;
    }
}

TEST(TakeoffDriver, InputsOffEveryChartEndOffTheChartNeverInNumbersThatAreNot) {
    struct Case {
        const char* what;
        void (*apply)(PerformanceCase&);
        bool mustBeOffChart;
    };
    const Case cases[] = {
        {"headwind above 30 kt", [](PerformanceCase& pc) { pc.HeadwindComponent = 31; }, true},
        {"headwind that is no number", [](PerformanceCase& pc) { pc.HeadwindComponent = std::nan(""); }, true},
        {"infinite pressure altitude", [](PerformanceCase& pc) { pc.PressureAltitude = HUGE_VAL; }, false},
        {"temperature that is no number", [](PerformanceCase& pc) { pc.OutsideAirTemp = std::nan(""); }, false},
        {"huge temperature", [](PerformanceCase& pc) { pc.OutsideAirTemp = 1e100; }, false},
        {"infinite runway", [](PerformanceCase& pc) { pc.RunwayLength = HUGE_VAL; }, false},
        {"infinite obstacle distance",
         [](PerformanceCase& pc) {
             pc.ObstacleMode = 2;
             pc.ObstacleHeight = 500;
             pc.ObstacleDistance = HUGE_VAL;
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ProgramState s = BenignCase();
        c.apply(s.performanceCase);
        CalcTakeoff(s);  // returns: no search runs without end
        if (c.mustBeOffChart) {
            EXPECT_EQ(s.performanceCase.OffChart, -1);
        }
        if (s.performanceCase.OffChart == 0) {
            EXPECT_TRUE(ShownValuesAreNumbers(s));
        }
    }
}

// With the flaps 0 calm field length charts in the registry: a runway exactly as long as the
// field length at 11000 lb makes the case field-length limited at about that weight, and the
// field length shown is the runway length.
TEST(TakeoffDriver, FieldLengthLimitedByTheRegisteredCharts) {
    if (!testing_charts::TakeoffChartsHeld(BenignCase().performanceCase)) {
        GTEST_SKIP() << "the flaps 0 charts are not built yet";
    }
    for (double pressureAltitudeFt : {2000.0, 6500.0, 9000.0}) {
        SCOPED_TRACE(pressureAltitudeFt);
        ProgramState s = BenignCase();
        s.performanceCase.PressureAltitude = pressureAltitudeFt;
        s.performanceCase.WorkingWeight = 11000;
        // The run ends off the chart while any chart of the configuration is missing.
        if (!testing_charts::TakeoffChartsHeld(s.performanceCase)) {
            GTEST_SKIP() << "the other flaps 0 charts are not built yet";
        }
        CalcDryFieldLength(s);
        s.performanceCase.RunwayLength = s.takeoffResults.DryFieldLength;
        ASSERT_GT(s.performanceCase.RunwayLength, 0);

        CalcTakeoff(s);
        ASSERT_EQ(s.performanceCase.OffChart, 0);
        const TakeoffResults& r = s.takeoffResults;
        if (r.LimitWeights[2] < 11010) GTEST_SKIP() << "climb limited here";
        EXPECT_NEAR(r.LimitWeights[1], 11000, 3);  // whole feet make the crossing a few pounds wide
        EXPECT_EQ(r.DryLimitWeight, r.LimitWeights[1]);
        EXPECT_EQ(s.performanceCase.WorkingWeight, r.LimitWeights[1]);
        EXPECT_EQ(r.FieldLength, s.performanceCase.RunwayLength);
    }
}

// Where the field length falls with weight (the flaps 0 10 kt tailwind chart at 10000 ft,
// -10 C: 11600 lb needs less than 11400 lb), the search can settle above a lighter weight that
// does not fit. A runway exactly as long as the field length at 11406.25 lb, the search's
// third trial, ends the search there; 11400 lb then needs a few feet more than the runway.
// The run must not show such a weight as fitting ("Weight Not Limited!", the field length cut
// to the runway length): the case is off the chart.
TEST(TakeoffDriver, AWeightThatDoesNotFitTheRunwayIsNeverTheAnswer) {
    const auto tailwindCase = [] {
        ProgramState s = BenignCase();
        s.performanceCase.PressureAltitude = 10000;
        s.performanceCase.OutsideAirTemp = -10;
        s.performanceCase.HeadwindComponent = -10;
        return s;
    };
    ProgramState probe = tailwindCase();
    if (!testing_charts::TakeoffChartsHeld(probe.performanceCase)) GTEST_SKIP() << "the flaps 0 charts are not built";
    const auto fieldLengthAt = [&](double weightLb) {
        probe.performanceCase.WorkingWeight = weightLb;
        CalcDryFieldLength(probe);
        return probe.takeoffResults.DryFieldLength;
    };
    const double runwayFt = fieldLengthAt(11406.25);
    ASSERT_GT(fieldLengthAt(11400), runwayFt) << "the data no longer fall with weight here";
    ASSERT_LT(fieldLengthAt(10437.5), runwayFt);
    struct Case {
        const char* what;
        double enteredLb;
        int offChart;
        double weightLb;  // the takeoff weight shown
    };
    const Case cases[] = {
        {"11400 lb entered: needs more than the runway", 11400, -1, 0},
        {"11405 lb entered: still more than the runway", 11405, -1, 0},
        {"11000 lb entered: fits", 11000, 0, 11000},
        {"none entered: the weight the search ended on, which fits exactly", 0, 0, 11406.25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ProgramState s = tailwindCase();
        s.performanceCase.EnteredWeight = c.enteredLb;
        s.performanceCase.RunwayLength = runwayFt;
        CalcTakeoff(s);
        if (s.takeoffResults.LimitWeights[2] < 11406.25) GTEST_SKIP() << "climb limited here";
        EXPECT_EQ(s.performanceCase.OffChart, c.offChart);
        if (c.offChart == 0) {
            EXPECT_EQ(s.performanceCase.WorkingWeight, c.weightLb);
            EXPECT_LE(s.takeoffResults.FieldLength, runwayFt);
        }
    }
}

// The flaps-15 anti-ice-on wet 10 kt tailwind chart at sea level and -35 C needs its least
// distance at an intermediate weight: 12375 lb 4120 ft, 11500 lb 4000 ft, 8500 lb 4150 ft. A
// lighter weight is then not always a shorter run. On 4130 ft the full weight fits, and so does
// an entered 9000 lb, but an entered 8500 lb does not. On 4050 ft the search for the weight that
// needs the whole runway has no fitting weight at either end of its span: no weight it settles
// on may be shown as fitting, and the case ends off the chart.
TEST(TakeoffDriver, WetAntiIceWeightsThatDoNotFitWhereTheShortestRunLiesBetweenWeights) {
    const auto wetTailwindCase = [] {
        ProgramState s = BenignCase();
        PerformanceCase& pc = s.performanceCase;
        pc.PressureAltitude = 0;
        pc.FieldElevation = 0;
        pc.OutsideAirTemp = -35;
        pc.FlapsSetting = 1;
        pc.AntiIceOn = 1;
        pc.RunwayCondition = kWetRunway;
        pc.HeadwindComponent = -10;
        return s;
    };
    ProgramState probe = wetTailwindCase();
    if (!testing_charts::TakeoffChartsHeld(probe.performanceCase)) GTEST_SKIP() << "the flaps 15 charts are not built";
    struct Case {
        const char* what;
        double runwayFt;
        double enteredLb;
        int offChart;
        double weightLb;  // the takeoff weight shown
        double fieldLengthFt;
    };
    const Case cases[] = {
        {"4130 ft, none entered: the full weight needs 4120 ft", 4130, 0, 0, 12375, 4120},
        {"4130 ft, 9000 lb entered: needs 4110 ft", 4130, 9000, 0, 9000, 4110},
        {"4130 ft, 11500 lb entered: the shortest run, 4000 ft", 4130, 11500, 0, 11500, 4000},
        {"4130 ft, 8500 lb entered: lighter, yet needs 4150 ft", 4130, 8500, -1, 0, 0},
        {"4050 ft, none entered: neither end of the search fits", 4050, 0, -1, 0, 0},
        {"4050 ft, 8500 lb entered", 4050, 8500, -1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ProgramState s = wetTailwindCase();
        s.performanceCase.RunwayLength = c.runwayFt;
        s.performanceCase.EnteredWeight = c.enteredLb;
        CalcTakeoff(s);
        EXPECT_EQ(s.performanceCase.OffChart, c.offChart);
        if (c.offChart == 0) {
            EXPECT_EQ(s.takeoffResults.DryDataGoverns, 0.0);
            EXPECT_EQ(s.performanceCase.WorkingWeight, c.weightLb);
            EXPECT_NEAR(s.takeoffResults.FieldLength, c.fieldLengthFt, 0.5);
            EXPECT_LE(s.takeoffResults.FieldLength, c.runwayFt);
        }
    }
}

TEST(TakeoffDriver, ACaseWhoseChartsAreNotHeldEndsOffTheChart) {
    // Every configuration and runway state whose charts are not all held: where a chart the
    // case reads is missing, the run must not show the zeros it would read as a result; a case
    // that reads only charts that are held (a wind band whose neighbours are still missing)
    // answers from them.
    for (int flaps : {0, 1}) {
        for (int antiIce : {0, 1}) {
            for (int condition : {0, 1, 3}) {
                for (int obstacleMode : {0, 2}) {
                    ProgramState s = BenignCase();
                    s.performanceCase.FlapsSetting = flaps;
                    s.performanceCase.AntiIceOn = antiIce;
                    s.performanceCase.RunwayCondition = condition;
                    s.performanceCase.ContaminantDepth = 0.25;
                    s.performanceCase.ObstacleMode = obstacleMode;
                    s.performanceCase.ObstacleHeight = 500;
                    s.performanceCase.ObstacleDistance = 20000;
                    if (testing_charts::TakeoffChartsHeld(s.performanceCase)) continue;
                    SCOPED_TRACE(testing::Message() << "flaps " << flaps << ", anti-ice " << antiIce << ", condition "
                                                    << condition << ", obstacle mode " << obstacleMode);
                    CalcTakeoff(s);
                    if (s.performanceCase.OffChart == -1) continue;
                    EXPECT_EQ(s.performanceCase.OffChart, 0);
                    EXPECT_GT(s.takeoffResults.FieldLength, 0);
                    EXPECT_GT(s.takeoffResults.V1, 0);
                    EXPECT_GT(s.takeoffResults.VR, 0);
                }
            }
        }
    }
}

}  // namespace
}  // namespace rv5
