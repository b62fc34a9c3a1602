/*
 * Checks the text reports made from kept takeoff and landing runs, in the form for the editor and
 * the form for the printer. Some tests fill the kept run in the program state by hand, which pins
 * down the wording without any calculation; others let RunTakeoff or RunLanding fill it and then
 * compare the report with the result. Runs are kept by form and by panel number, and the report
 * reads them from there. The mode word chooses between the forms, and the active panel supplies
 * the number where the caller passes none.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/TakeoffRun.h"
#include "engine/landing/LandingRun.h"
#include "reports/PanelReport.h"
#include "reports/PrintedReport.h"

namespace rv5 {
namespace {

const std::string kEnd = "\r\n";

// A takeoff panel that passes every check: 6000 ft dry runway at 1000 ft, 10 kt headwind.
TakeoffPanelState GoodTakeoffPanel() {
    TakeoffPanelState panel;
    const char* rows[] = {"1000", "360", "6000", "0", "0", "0", "29.92", "15",
                          "360",  "10",  "0",    "0", "0", "0", "0",     ""};
    // Panel rows count from 1 while the array counts from 0, so rows[1] is the field elevation and
    // rows[3] the runway length.
    for (int n = 1; n <= kInputRowCount; ++n) panel.rows[n] = rows[n - 1];
    return panel;
}

// A landing panel at sea level with a 16500 ft runway; runway heading and wind direction are both
// 90, so the 5 kt wind is all headwind.
LandingPanelState GoodLandingPanel() {
    LandingPanelState p;
    const char* rows[] = {"0", "90", "16500", "0", "0", "0", "29.92", "15", "90", "5", "0", "0", "0", "0", "0", ""};
    for (int n = 1; n <= kInputRowCount; ++n) p.rows[n] = rows[n - 1];
    return p;
}

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST(PanelReport, EditorFormOfAKeptTakeoffRunLineByLine) {
    ProgramState state;
    TakeoffReportCase& run = state.panelOutputs.TakeoffReport[2];
    run.Ran = true;
    // Ten of these twelve values appear in the expected text, in this order. The last two do not,
    // because only the SID box is ticked and the obstacle lines are left out.
    run.Inputs = {5000, 90, 7000, -1.5, 29.92, 0.5, 100, 12, 250, 3000, 0, 0};
    run.SidChecked = true;
    // The choices are stored as indexes from 0: antiskid 0 prints Operative, attenuators 1 prints
    // Stowed, and runway condition 3 prints Slush Covered and brings a depth line with it.
    run.AntiskidIndex = 0;
    run.AttenuatorIndex = 1;
    run.RunwayCondition = 3;
    run.DepthText = "0.25";
    run.AccountUnusedRunway = 1;
    run.Verdict = "Climb Limited!";
    state.panelOutputs.TakeoffTextA[2] = "A1\r\nA2";
    state.panelOutputs.TakeoffTextB[2] = "B1";
    // Spacing counts here: the heading, temperature and wind lines have two spaces after the dots,
    // the other number lines one. The text blocks keep their own line breaks, and no line end
    // follows the last block.
    const std::string expected = "TAKEOFF - 2, For  N105RV   RV-5" + kEnd + "RV-5 N105RV, Version 1.0.4" + kEnd + kEnd +
                                 "Field Elevation...... 5000 ft" + kEnd + "Runway Heading.......  90 Deg" + kEnd +
                                 "Runway Length........ 7000 ft" + kEnd + "Runway Slope......... -1.5 %" + kEnd +
                                 "Altimeter Setting.... 29.92" + kEnd + "Temperature..........  0.5 \u00BA" + "C" +
                                 kEnd + "Wind Direction.......  100 Deg" + kEnd + "Wind Speed...........  12 Kts" +
                                 kEnd + "Required SID Grd..... 250 ft/Nm" + kEnd + "SID Altitude......... 3000 ft" +
                                 kEnd + "Flaps 0 Deg." + kEnd + "Anti-Ice Off" + kEnd + "Antiskid Operative" + kEnd +
                                 "Attenuators: Stowed" + kEnd + "Runway Condition: Slush Covered" + kEnd +
                                 "Contaminant Depth: 0.25 Inches" + kEnd + "Accounted For Unused Runway" + kEnd + kEnd +
                                 "--- Climb Limited! ----" + kEnd + "Output:" + kEnd + "A1\r\nA2" + kEnd + "B1";
    EXPECT_EQ(PanelReportForEditor(state, PanelKindOfReport::Takeoff, 2), expected);
}

TEST(PanelReport, PrinterFormOfALandingRunCarriesItsVerdict) {
    ProgramState state;
    LandingReportCase& run = state.panelOutputs.LandingReport[1];
    run.Ran = true;
    run.Inputs.FieldElevation = 0;
    run.AntiIceOn = true;
    run.AntiskidIndex = 1;
    run.RunwayCondition = 0;
    run.LandingConfigCode = "AM";
    run.Verdict = "Weight Not Limited!";
    state.panelOutputs.LandingTextA[1] = "A";
    state.panelOutputs.LandingTextB[1] = "B";
    // The printer form is not told a panel number, so the active panel must match the index of the
    // run filled above.
    state.appState.ActivePanel = 1;
    const std::string printed = *PrintedReportText(state, "Landing", {});
    // Unlike the editor form, the printer form has no "Output:" line before the text blocks and
    // ends with a line break. Runway condition 0 is dry and adds no depth line.
    const std::string expectedEnd = "Anti-Ice On" + kEnd + "Antiskid Inoperative" + kEnd + "Runway Condition: Dry" +
                                    kEnd + "Landing Configuration Code: AM" + kEnd + kEnd +
                                    "--- Weight Not Limited! ----" + kEnd + "A" + kEnd + "B" + kEnd;
    // Three lines of two spaces and a line break come to 12 characters, which is the top margin.
    EXPECT_EQ(printed.substr(0, 12), "  \r\n  \r\n  \r\n");
    EXPECT_TRUE(
        Contains(printed, "  \r\n  \r\n  \r\nLanding - 1, For  N105RV   \r\nRV-5 N105RV, Version 1.0.4\r\n\r\n"));
    EXPECT_EQ(printed.substr(printed.size() - expectedEnd.size()), expectedEnd);
    EXPECT_FALSE(Contains(printed, "   RV-5\r\n")) << "the printer header has no model name";
}

// One change to an otherwise plain takeoff run, with the text it must bring in or keep out of the
// report.
struct ConfigurationRow {
    const char* covers;
    std::function<void(TakeoffReportCase&)> change;
    const char* present;  // a line that must be there ("" none)
    const char* absent;   // a line that must not be there ("" none)
};

TEST(PanelReport, TakeoffConfigurationLines) {
    const ConfigurationRow rows[] = {
        {"neither box ticked: no SID or obstacle lines", [](TakeoffReportCase&) {}, "", "SID"},
        {"obstacle box ticked", [](TakeoffReportCase& r) { r.ObstacleChecked = true; },
         "Obstacle True Height. 0 ft\r\nObstacle Distance.... 0 ft\r\n", "Required SID"},
        {"flaps 15 and anti-ice on", [](TakeoffReportCase& r) { r.Flaps15 = r.AntiIceOn = true; },
         "Flaps 15 Deg.\r\nAnti-Ice On\r\n", "Flaps 0"},
        {"no antiskid or attenuator selection writes no line",
         [](TakeoffReportCase& r) { r.AntiskidIndex = r.AttenuatorIndex = -1; }, "", "Antiskid"},
        {"condition 5 writes no depth line", [](TakeoffReportCase& r) { r.RunwayCondition = 5; },
         "Runway Condition: Compact Snow\r\n", "Contaminant Depth"},
        {"empty depth box with a depth-asking condition",
         [](TakeoffReportCase& r) {
             // Condition 4 asks for a depth, so the line is written even when the box is empty;
             // the two spaces before "Inches" are the gap left by the missing number.
             r.RunwayCondition = 4;
             r.DepthText.clear();
         },
         "Contaminant Depth:  Inches\r\n", ""},
        {"a row that was not a number has no value", [](TakeoffReportCase& r) { r.Inputs.RunwayLength.reset(); },
         "Runway Length........  ft\r\n", "0 ft\r\nRunway Slope"},
        {"an empty verdict", [](TakeoffReportCase& r) { r.Verdict.clear(); }, "---  ----\r\n", ""},
        {"unused runway not accounted", [](TakeoffReportCase& r) { r.AccountUnusedRunway = 0; }, "", "Unused"},
    };
    for (const ConfigurationRow& row : rows) {
        ProgramState state;
        TakeoffReportCase& run = state.panelOutputs.TakeoffReport[1];
        run.Ran = true;
        // Explicit zeros matter: a value that is set prints as 0, while one that is unset prints
        // as nothing. The row that resets the runway length depends on that difference.
        run.Inputs = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
        run.AntiskidIndex = 0;
        run.AttenuatorIndex = 0;
        run.RunwayCondition = 0;
        row.change(run);
        const std::string text = PanelReportForEditor(state, PanelKindOfReport::Takeoff, 1);
        // An empty string means there is nothing to check. The guard is essential for the absent
        // text, because a search for an empty string always succeeds and the check would fail.
        if (*row.present) {
            EXPECT_TRUE(Contains(text, row.present)) << row.covers << "\n" << text;
        }
        if (*row.absent) {
            EXPECT_FALSE(Contains(text, row.absent)) << row.covers << "\n" << text;
        }
    }
}

struct CautionRow {
    const char* covers;
    int condition;
    // Negative is a tailwind, and no value means the wind rows could not be read.
    std::optional<double> headwindKt;
    bool caution;
};

TEST(PanelReport, LandingTailwindCaution) {
    const CautionRow rows[] = {
        {"wet ice with a tailwind", 6, -5, false},
        {"compact snow, no wind", 5, 0, false},
        {"water covered, slight tailwind", 2, -0.5, true},
        {"compact snow, tailwind", 5, -3, true},
        {"snow, wind rows not read", 4, std::nullopt, false},
    };
    for (const CautionRow& row : rows) {
        ProgramState state;
        LandingReportCase& run = state.panelOutputs.LandingReport[3];
        run.Ran = true;
        run.RunwayCondition = row.condition;
        run.HeadwindComponent = row.headwindKt;
        const std::string text = PanelReportForEditor(state, PanelKindOfReport::Landing, 3);
        // The caution needs both a known tailwind and a matching runway condition. Condition 2 at
        // -0.5 kt brings it, condition 5 at 0 kt does not, and condition 6 stays without it even
        // at -5 kt.
        EXPECT_EQ(Contains(text,
                           "\r\n\r\nLandings on precipitation covered runways with\r\n"
                           " any tailwind component are not recommended!\r\n"),
                  row.caution)
            << row.covers;
    }
}

// The report describes the run it reports, not what ran since or what the panel shows now.
TEST(PanelReport, DescribesTheRunOfItsOwnPanelAndForm) {
    ProgramState state;
    TakeoffPanelState takeoff = GoodTakeoffPanel();
    takeoff.runwayCondition = 1;
    takeoff.antiskidIndex = 0;
    takeoff.attenuatorIndex = 0;
    const TakeoffPanelResult result = RunTakeoff(state, 1, takeoff);

    // Another panel of the other form computes a snow-covered runway with other rows.
    LandingPanelState landing = GoodLandingPanel();
    landing.runwayCondition = 4;
    landing.depthText = "1";
    landing.rows[1] = "2000";
    // Panel 1 is run on the landing form too, so a report that mixed up the two forms under one
    // panel number would show snow and 2000 ft instead of wet and 1000 ft.
    RunLanding(state, 1, landing);
    RunLanding(state, 2, landing);

    const std::string text = PanelReportForEditor(state, PanelKindOfReport::Takeoff, 1);
    EXPECT_TRUE(Contains(text, "Runway Condition: Wet\r\n")) << text;
    EXPECT_FALSE(Contains(text, "Snow"));
    EXPECT_TRUE(Contains(text, "Field Elevation...... 1000 ft\r\n")) << "not the landing run's rows";
    EXPECT_TRUE(Contains(text, "--- " + result.verdict + " ----\r\n"));
    // Guards the line above, which an empty verdict could also satisfy.
    EXPECT_FALSE(result.verdict.empty());

    const std::string landingText = PanelReportForEditor(state, PanelKindOfReport::Landing, 2);
    EXPECT_TRUE(Contains(landingText, "Runway Condition: Snow\r\nContaminant Depth: 1 Inches\r\n")) << landingText;
    EXPECT_TRUE(Contains(landingText, "Field Elevation...... 2000 ft\r\n"));
}

TEST(PanelReport, RefusedAndOffChartRuns) {
    ProgramState state;
    TakeoffPanelState refused = GoodTakeoffPanel();
    // Both rows are out of order in different ways: -10 is still a number and is printed, while
    // the comma in 6,000 makes it no number and leaves the value blank.
    refused.rows[1] = "-10";
    refused.rows[3] = "6,000";
    const TakeoffPanelResult refusedResult = RunTakeoff(state, 2, refused);
    const std::string refusedText = PanelReportForEditor(state, PanelKindOfReport::Takeoff, 2);
    EXPECT_TRUE(Contains(refusedText, "Field Elevation...... -10 ft\r\n")) << refusedText;
    EXPECT_TRUE(Contains(refusedText, "Runway Length........  ft\r\n")) << "a row that is not a number is no number";
    // A refused run has no verdict, so the dashes enclose nothing, and its explanation in textA
    // takes the place of the results.
    EXPECT_TRUE(Contains(refusedText, "---  ----\r\nOutput:\r\n" + refusedResult.textA + "\r\n")) << refusedText;

    TakeoffPanelState offChart = GoodTakeoffPanel();
    offChart.flaps15 = true;
    offChart.rows[3] = "1500";  // shorter than the lightest weight needs
    const TakeoffPanelResult offResult = RunTakeoff(state, 3, offChart);
    ASSERT_EQ(offResult.verdict, "Off the Takeoff Chart!");
    const std::string offText = PanelReportForEditor(state, PanelKindOfReport::Takeoff, 3);
    EXPECT_TRUE(Contains(offText, "Flaps 15 Deg.\r\n"));
    EXPECT_TRUE(Contains(offText, "--- Off the Takeoff Chart! ----\r\nOutput:\r\n    No Data!")) << offText;
}

TEST(PanelReport, ModeWordsChooseTheReport) {
    ProgramState state;
    // No run has been made in this state, yet the header still comes out with the active panel's
    // number.
    state.appState.ActivePanel = 3;
    EXPECT_TRUE(Contains(*PrintedReportText(state, "Takeoff", {}), "TAKEOFF - 3, For  "));
    EXPECT_FALSE(Contains(*PrintedReportText(state, "Takeoff", {}), "Landing - "));
    EXPECT_TRUE(Contains(*EditorReportText(state, "Landing"), "Landing - 3, For  "));
    // A mode word the function does not handle gives no value rather than an empty report. "WB"
    // gives none here, although PrintedReportText does accept it.
    EXPECT_FALSE(PrintedReportText(state, "Other", {}).has_value());
    EXPECT_FALSE(EditorReportText(state, "WB").has_value());
}

}  // namespace
}  // namespace rv5
