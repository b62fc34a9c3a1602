/*
 * Checks that a takeoff case is matched to the right calculation routines and charts, by comparing
 * the names of what the selectors return with tables of expected names. Flaps, anti-ice and runway
 * condition drive the routine choice, while the boundary temperature chart depends on DryDataInUse
 * instead of the runway. That flag links the two halves: the field length calculations write it
 * into the shared ProgramState, and the chart selector reads it from the case.
 */
#include <gtest/gtest.h>

#include "engine/BoundaryTemp.h"
#include "engine/ProgramState.h"
#include "engine/Selectors.h"

namespace rv5 {
namespace {

// flaps15 is a flag, not an angle: 1 means flaps 15 and 0 means flaps 0. DryDataInUse is not set
// here, so a test that depends on it must assign it afterwards.
PerformanceCase Case(int flaps15, int antiIce, int runwayCondition) {
    PerformanceCase pc;
    pc.FlapsSetting = flaps15;
    pc.AntiIceOn = antiIce;
    pc.RunwayCondition = runwayCondition;
    return pc;
}

TEST(Selectors, ChooseTheRoutinesOfTheCasesConfiguration) {
    struct Row {
        const char* what;
        PerformanceCase pc;
        const char* dryFieldLength;
        const char* wetFieldLength;
        const char* v1;
        const char* vr;
        const char* v2;
        const char* gradient;
        const char* tci;
    };
    // Both field length columns are filled in every row because those selectors pick their family
    // whatever the runway is. For V1 and VR only condition 1 expects a Wet name; conditions 3 and
    // 6 expect the plain ones.
    const Row rows[] = {
        {"flaps 0, anti-ice off, dry", Case(0, 0, 0), "FieldLengthWindFlaps0", "FieldLengthWindFlaps0Wet",
         "V1WindFlaps0", "VrAltFlaps0", "V2AltFlaps0", "GradientWindFlaps0", "CalcTciFlaps0"},
        {"flaps 15, anti-ice on, wet: wet V1 and VR, V2 without wet data", Case(1, 1, 1),
         "FieldLengthWindFlaps15AntiIce", "FieldLengthWindFlaps15WetAntiIce", "V1WindFlaps15WetAntiIce",
         "VrAltFlaps15WetAntiIce", "V2AltFlaps15AntiIce", "GradientWindFlaps15AntiIce", "CalcTciFlaps15AntiIce"},
        {"flaps 0, anti-ice on, wet", Case(0, 1, 1), "FieldLengthWindFlaps0AntiIce", "FieldLengthWindFlaps0WetAntiIce",
         "V1WindFlaps0WetAntiIce", "VrAltFlaps0WetAntiIce", "V2AltFlaps0AntiIce", "GradientWindFlaps0AntiIce",
         "CalcTciFlaps0AntiIce"},
        {"flaps 15, anti-ice off, slush: contaminated uses the not-wet speeds", Case(1, 0, 3), "FieldLengthWindFlaps15",
         "FieldLengthWindFlaps15Wet", "V1WindFlaps15", "VrAltFlaps15", "V2AltFlaps15", "GradientWindFlaps15",
         "CalcTciFlaps15"},
        {"any anti-ice value but 0 is on", Case(0, -1, 6), "FieldLengthWindFlaps0AntiIce",
         "FieldLengthWindFlaps0WetAntiIce", "V1WindFlaps0AntiIce", "VrAltFlaps0AntiIce", "V2AltFlaps0AntiIce",
         "GradientWindFlaps0AntiIce", "CalcTciFlaps0AntiIce"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        EXPECT_EQ(SelectDryFieldLengthDispatcher(r.pc)->name, r.dryFieldLength);
        EXPECT_EQ(SelectWetFieldLengthDispatcher(r.pc)->name, r.wetFieldLength);
        EXPECT_EQ(SelectV1Dispatcher(r.pc)->name, r.v1);
        EXPECT_EQ(SelectVrInterpolator(r.pc)->name, r.vr);
        EXPECT_EQ(SelectV2Interpolator(r.pc)->name, r.v2);
        EXPECT_EQ(SelectGradientDispatcher(r.pc)->name, r.gradient);
        EXPECT_EQ(SelectTciRoutine(r.pc).name, r.tci);
    }
}

TEST(Selectors, FieldLengthSelectorsSetTheDataFamily) {
    ProgramState s;
    // Starts at the opposite of what the wet calculation must write, so the 0 checked below can
    // only come from that call. The dry call then has to turn it back to 1.
    s.performanceCase.DryDataInUse = 1;
    CalcWetFieldLength(s);
    EXPECT_EQ(s.performanceCase.DryDataInUse, 0);
    // FieldLength holds the result of whichever family ran last, so the order of the two calls
    // matters.
    EXPECT_EQ(s.takeoffResults.FieldLength, s.takeoffResults.WetFieldLength);
    CalcDryFieldLength(s);
    EXPECT_EQ(s.performanceCase.DryDataInUse, 1);
    EXPECT_EQ(s.takeoffResults.FieldLength, s.takeoffResults.DryFieldLength);
}

TEST(BoundaryTemp, ChartFollowsTheDataFamilyNotTheRunway) {
    struct Row {
        int flaps15, antiIce, dryDataInUse, runwayCondition;
        const char* chart;
    };
    // The rows {1, 1, 0, 1} and {1, 1, 1, 1} differ only in dryDataInUse, yet expect the wet and
    // the dry chart, which shows that the runway condition does not decide.
    const Row rows[] = {
        {0, 0, 1, 0, "ChartBoundaryTempFlaps0"},
        {0, 0, 0, 1, "ChartBoundaryTempFlaps0Wet"},
        {0, 1, 1, 0, "ChartBoundaryTempFlaps0AntiIce"},
        {0, 1, 0, 1, "ChartBoundaryTempFlaps0WetAntiIce"},
        {1, 0, 1, 0, "ChartBoundaryTempFlaps15"},
        {1, 0, 0, 1, "ChartBoundaryTempFlaps15Wet"},
        {1, 1, 0, 1, "ChartBoundaryTempFlaps15WetAntiIce"},
        {1, 1, 1, 1, "ChartBoundaryTempFlaps15AntiIce"},  // dry-data field length of a wet runway
        {0, 0, 1, 4, "ChartBoundaryTempFlaps0"},          // contaminated: dry-runway data
        {0, 0, 7, 0, "ChartBoundaryTempFlaps0"},          // any value but 0 is dry data
    };
    for (const Row& r : rows) {
        PerformanceCase pc = Case(r.flaps15, r.antiIce, r.runwayCondition);
        // Set by hand because no field length calculation runs here to set it.
        pc.DryDataInUse = r.dryDataInUse;
        EXPECT_EQ(SelectBoundaryTempChart(pc).name, r.chart);
    }
}

}  // namespace
}  // namespace rv5
