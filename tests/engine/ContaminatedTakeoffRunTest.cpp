#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/Numbers.h"
#include "engine/Selectors.h"
#include "engine/TakeoffRun.h"
#include "engine/WeightLimitSearches.h"
#include "engine/corrections/ContaminatedRunway.h"
#include "tests/engine/TakeoffChartsHeld.h"

namespace rv5 {
namespace {

// Flaps 0 takeoffs on water, slush, snow, compact snow and wet ice, from the panel's rows to
// what it shows. Sea level, 10 deg C (below ISA, as water, slush and snow require), calm,
// level runway, anti-ice off, antiskid operative.

TakeoffPanelState Panel(const char* elevationFt, const char* temperatureC, const char* runwayLengthFt,
                        const char* weightLb, int runwayCondition, const char* depthIn) {
    TakeoffPanelState panel;
    for (int n = 1; n <= 15; ++n) panel.rows[n] = "0";  // calm, level, no obstacle
    panel.rows[1] = elevationFt;
    panel.rows[2] = "360";  // runway heading
    panel.rows[3] = runwayLengthFt;
    panel.rows[7] = "29.92";
    panel.rows[8] = temperatureC;
    panel.rows[15] = weightLb;
    panel.useWeight = weightLb[0] != '0';
    panel.runwayCondition = runwayCondition;
    panel.depthText = depthIn;
    return panel;
}

// The case as the run fills it, at a working weight.
ProgramState CaseState(double elevationFt, double temperatureC, int runwayCondition, double depthIn, double weightLb) {
    ProgramState state;
    PerformanceCase& pc = state.performanceCase;
    pc.PressureAltitude = elevationFt;
    pc.OutsideAirTemp = temperatureC;
    pc.RunwayCondition = runwayCondition;
    pc.ContaminantDepth = depthIn;
    pc.WorkingWeight = weightLb;
    pc.AntiskidOperative = 1;
    pc.AttenuatorsAuto = 1;
    return state;
}

bool FlapsZeroChartsHeld(double elevationFt, double temperatureC) {
    return testing_charts::TakeoffChartsHeld(CaseState(elevationFt, temperatureC, 0, 0, 12375).performanceCase);
}

// The value a labelled line shows: the last word before its unit.
std::string Shown(const std::string& text, const std::string& label) {
    const auto at = text.find(label);
    if (at == std::string::npos) return "(no line " + label + ")";
    const std::string line = text.substr(at, text.find("\r\n", at) - at);
    const std::string value = line.substr(0, line.rfind(" ("));
    return value.substr(value.rfind(' ') + 1);
}

std::string Without(const std::string& text, const std::string& label) {
    std::string kept;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find("\r\n", start);
        end = end == std::string::npos ? text.size() : end + 2;
        const std::string line = text.substr(start, end - start);
        if (line.find(label) == std::string::npos) kept += line;
        start = end;
    }
    return kept;
}

// At an entered weight below every limit the contaminated runway shows the field length its
// chart makes of the dry runway's (the one the same panel shows on a dry runway), rounded to
// a foot; everything else the pilot reads, V-speeds included, is the dry runway's.
TEST(ContaminatedTakeoffRun, ShowsTheChartOfTheSurfaceOnTheDryFieldLength) {
    if (!FlapsZeroChartsHeld(0, 10)) GTEST_SKIP() << "not every chart of the flaps-0 takeoff is held yet";
    struct Case {
        const char* what;
        const char* runwayLengthFt;
        int runwayCondition;
        const char* depthIn;
    };
    const Case cases[] = {
        {"water 0.15 in: between the 0.125 and 0.2 in curves", "12000", 2, "0.15"},
        {"water 0.25 in: the deepest water curve", "12000", 2, "0.25"},
        {"slush 0.3 in: the deepest slush curve", "12000", 3, "0.3"},
        {"snow 0.5 in: halfway from the dry length to the 1 in curve", "12000", 4, "0.5"},
        {"compact snow: one curve, the depth box not read", "12000", 5, "2"},
        {"wet ice: one curve, nearly five times the dry length", "16000", 6, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ProgramState dryState;
        TakeoffPanelState dryPanel = Panel("0", "10", c.runwayLengthFt, "9000", 0, "");
        const TakeoffPanelResult dry = RunTakeoff(dryState, 1, dryPanel);
        ASSERT_EQ(dry.verdict, "Weight Not Limited!") << dry.textA;

        ProgramState chart = CaseState(0, 10, c.runwayCondition, ReadLeadingNumber(c.depthIn), 9000);
        chart.takeoffResults.DryFieldLength = ReadLeadingNumber(Shown(dry.textA, "T.O. Field Length"));
        chart.takeoffResults.FieldLength = chart.takeoffResults.DryFieldLength;
        ChartContaminatedFieldLengthFlaps0(chart);
        const std::string expectedFieldLength = FormatGeneral(std::floor(chart.takeoffResults.FieldLength + 0.5));

        ProgramState state;
        TakeoffPanelState panel = Panel("0", "10", c.runwayLengthFt, "9000", c.runwayCondition, c.depthIn);
        const TakeoffPanelResult result = RunTakeoff(state, 1, panel);
        EXPECT_EQ(result.verdict, "Weight Not Limited!");
        EXPECT_EQ(Shown(result.textA, "T.O. Field Length"), expectedFieldLength) << result.textA;
        EXPECT_EQ(Without(result.textA, "T.O. Field Length"), Without(dry.textA, "T.O. Field Length"));
        EXPECT_EQ(result.textB, dry.textB);
    }
}

// With no weight entered the runway's contaminated maximum caps the takeoff weight, which the
// panel then calls field length limited, showing the runway length as the field length; a
// depth with no maximum of its own leaves the aircraft's. On a runway too short for the
// contaminated maximum the weight is the heaviest whose field length fits.
TEST(ContaminatedTakeoffRun, ShowsTheHeaviestWeightTheSurfaceAllows) {
    if (!FlapsZeroChartsHeld(0, 10)) GTEST_SKIP() << "not every chart of the flaps-0 takeoff is held yet";
    struct Case {
        const char* what;
        const char* runwayLengthFt;
        int runwayCondition;
        const char* depthIn;
        const char* weightLb;  // empty: the heaviest that fits, checked on the chart
        const char* verdict;
        const char* fieldLengthFt;  // empty: not checked
    };
    const Case cases[] = {
        {"water 0.25 in: at most 10000 lb", "12000", 2, "0.25", "10000", "Field Length Limited!", "12000"},
        {"slush 0.3 in: at most 10500 lb", "12000", 3, "0.3", "10500", "Field Length Limited!", "12000"},
        {"snow 1 in: at most 10000 lb", "12000", 4, "1", "10000", "Field Length Limited!", "12000"},
        {"water 0.2 in has no maximum of its own", "12000", 2, "0.2", "12375", "Weight Not Limited!", ""},
        {"wet ice: no maximum, but the field length fits only below it", "16000", 6, "", "", "Field Length Limited!",
         "16000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ProgramState state;
        TakeoffPanelState panel = Panel("0", "10", c.runwayLengthFt, "0", c.runwayCondition, c.depthIn);
        const TakeoffPanelResult result = RunTakeoff(state, 1, panel);
        EXPECT_EQ(result.verdict, c.verdict) << result.textA;
        const std::string weight = Shown(result.textA, "Max TOW Allowed");
        if (*c.weightLb) {
            EXPECT_EQ(weight, c.weightLb);
        } else {
            // The search ends within a pound of the heaviest weight whose field length fits.
            const double runwayLengthFt = ReadLeadingNumber(c.runwayLengthFt);
            const auto fieldLengthAt = [&](double weightLb) {
                ProgramState trial = CaseState(0, 10, c.runwayCondition, ReadLeadingNumber(c.depthIn), weightLb);
                CalcContaminatedFieldLength(trial);
                return trial.takeoffResults.FieldLength;
            };
            EXPECT_LE(fieldLengthAt(ReadLeadingNumber(weight) - 1), runwayLengthFt) << weight;
            EXPECT_GT(fieldLengthAt(ReadLeadingNumber(weight) + 1), runwayLengthFt) << weight;
        }
        if (*c.fieldLengthFt) {
            EXPECT_EQ(Shown(result.textA, "T.O. Field Length"), c.fieldLengthFt);
        }
    }
}

// Wet ice at 8000 ft on a warm day: even at the lightest weight of the charts the dry field
// length lies past the end of the flaps-0 wet-ice curve (3200 ft), where the chart answers
// 999999 ft, longer than any runway. The panel answers off the chart instead of a result.
TEST(ContaminatedTakeoffRun, WetIcePastTheEndOfItsCurveIsOffTheChart) {
    if (!FlapsZeroChartsHeld(8000, 25)) GTEST_SKIP() << "not every chart of the flaps-0 takeoff is held yet";
    ProgramState lightest = CaseState(8000, 25, 6, 0, 8500);
    CalcDryFieldLength(lightest);
    ASSERT_GE(lightest.takeoffResults.DryFieldLength, 3200);

    ProgramState state;
    TakeoffPanelState panel = Panel("8000", "25", "18000", "0", 6, "");
    const TakeoffPanelResult result = RunTakeoff(state, 1, panel);
    EXPECT_EQ(result.verdict, "Off the Takeoff Chart!");
    EXPECT_EQ(result.textA, "TAKEOFF - 1, For  N105RV   \r\n\xC2\xA9 2015 Orvane\r\n\r\n    No Data!");
    EXPECT_EQ(result.textB, "\r\n    No Data!");
}

}  // namespace
}  // namespace rv5
