/*
 * Runs the landing calculation from typed panel text to results and checks what it refuses, stores
 * and shows. A test starts from a panel that passes, edits a few rows and calls RunLanding, which
 * returns either a red list of failed checks or the texts of a computed case. RunLanding also
 * changes the panel it is given and fills the shared ProgramState by panel number, so both are
 * inspected afterwards. Cases that need real pressure altitudes or wind components use a fixture
 * that skips them when those routines do not deliver.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/Atmosphere.h"
#include "engine/PanelColors.h"
#include "engine/landing/LandingOutput.h"
#include "engine/landing/LandingDriver.h"
#include "engine/landing/LandingRun.h"

namespace rv5 {
namespace {

// A panel that passes every check whether or not the atmosphere routines are in: sea level
// at standard pressure and no wind.
LandingPanelState GoodPanel() {
    // Rows hold text as typed. The weight of 0 asks for the maximum landing weight, and 16500 ft
    // is the longest runway accepted, so neither adds a line to the list.
    LandingPanelState p;
    p.rows[1] = "0";      // field elevation
    p.rows[2] = "90";     // runway heading
    p.rows[3] = "16500";  // runway length
    p.rows[6] = "0";      // slope
    p.rows[7] = "29.92";  // altimeter
    p.rows[8] = "15";     // temperature
    p.rows[9] = "0";      // wind direction
    p.rows[10] = "0";     // wind speed
    p.rows[15] = "0";     // weight
    return p;
}

// Builds an expected list, each line with its own line break. The heading is optional because a
// surface check adds its line without one. A weight failure that follows such a line has no
// heading either, though a weight failure on its own does.
std::string List(std::initializer_list<const char*> lines, bool heading = true) {
    std::string text = heading ? "Please check the following:\r\n" : "";
    for (const char* line : lines) text += std::string(line) + "\r\n";
    return text;
}

// The tests that need real pressure altitudes and wind components.
bool AtmosphereIsIn() { return CalcPressureAltitude(1000, 29.92) == 1000 && CalcHeadwindComponent(0, 10, 0) > 9.99; }

struct MessageCase {
    const char* what;
    // Gets a passing panel and changes only what the case is about. A plain function pointer is
    // enough because the lambdas capture nothing.
    void (*edit)(LandingPanelState&);
    std::string expected;  // empty: the run computes
};

// Each case gets a fresh state and panel, so nothing carries over from the one before. A refused
// run must return exactly the expected list in red and an empty second text; a computed run is
// checked only for its header and for not being red.
void ExpectMessages(const std::vector<MessageCase>& cases) {
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ProgramState s;
        LandingPanelState panel = GoodPanel();
        c.edit(panel);
        const LandingPanelResult result = RunLanding(s, 1, panel);
        if (c.expected.empty()) {
            EXPECT_NE(result.textAColor, kColorRed) << result.textA;
            // Searching backward from position 0 can match only at the start, so this is a prefix
            // test.
            EXPECT_EQ(result.textA.rfind("N105RV", 0), 0u) << result.textA;
        } else {
            EXPECT_EQ(result.textA, c.expected);
            EXPECT_EQ(result.textAColor, kColorRed);
            EXPECT_EQ(result.textB, "");
        }
    }
}

TEST(LandingRun, MessageLists) {
    ExpectMessages({
        {"every check passes", [](LandingPanelState&) {}, ""},
        {"1013 is taken as hectopascals", [](LandingPanelState& p) { p.rows[7] = "1013"; }, ""},
        {"3012.5 holds a point and is not rewritten", [](LandingPanelState& p) { p.rows[7] = "3012.5"; },
         List({"Barometric Pressure"})},
        {"17.5 inHg", [](LandingPanelState& p) { p.rows[7] = "17.5"; }, List({"Barometric Pressure"})},
        {"a comma is not a decimal point", [](LandingPanelState& p) { p.rows[7] = "29,92"; },
         List({"Barometric Pressure"})},
        {"negative field elevation", [](LandingPanelState& p) { p.rows[1] = "-10"; }, List({"Field Elevation"})},
        {"runway heading 361", [](LandingPanelState& p) { p.rows[2] = "361"; }, List({"Runway Heading"})},
        {"wind direction -1", [](LandingPanelState& p) { p.rows[9] = "-1"; }, List({"Wind Direction"})},
        {"a negative wind speed", [](LandingPanelState& p) { p.rows[10] = "-5"; }, List({"Wind Speed"})},
        {"a wind speed with a letter O", [](LandingPanelState& p) { p.rows[10] = "1O"; }, List({"Wind Speed"})},
        {"runway length 1200 and slope -2 pass",
         [](LandingPanelState& p) {
             p.rows[3] = "1200";
             p.rows[6] = "-2";
         },
         ""},
        {"runway length 1199", [](LandingPanelState& p) { p.rows[3] = "1199"; }, List({"Runway Length"})},
        {"runway length 16501 and slope 2.1",
         [](LandingPanelState& p) {
             p.rows[3] = "16501";
             p.rows[6] = "2.1";
         },
         List({"Runway Length", "Runway Slope"})},
        {"55 deg at 0 ft passes", [](LandingPanelState& p) { p.rows[8] = "55"; }, ""},
        {"56 deg: out of range and too hot", [](LandingPanelState& p) { p.rows[8] = "56"; },
         List({"Temperature", "Temperature Too High"})},
        {"-46 deg", [](LandingPanelState& p) { p.rows[8] = "-46"; }, List({"Temperature"})},
        {"anti-ice on at 10 deg passes",
         [](LandingPanelState& p) {
             // With anti-ice on, 10 deg itself is still accepted; the next case goes half a degree
             // over.
             p.antiIceOn = true;
             p.rows[8] = "10";
         },
         ""},
        {"anti-ice on at 10.5 deg",
         [](LandingPanelState& p) {
             p.antiIceOn = true;
             p.rows[8] = "10.5";
         },
         List({"Temp > 10 Deg. With Anti-Ice On!"})},
        {"slush 0.5 in passes",
         [](LandingPanelState& p) {
             // The depth limit depends on the runway condition: slush (3) passes at 0.5 in, snow
             // (4) at 2 in, and compact snow (5) even at 9 in.
             p.runwayCondition = 3;
             p.depthText = "0.5";
         },
         ""},
        {"slush 0.51 in: the surface line alone has no heading",
         [](LandingPanelState& p) {
             p.runwayCondition = 3;
             p.depthText = "0.51";
         },
         List({"Contaminant Depth Too High"}, false)},
        {"snow 2 in passes",
         [](LandingPanelState& p) {
             p.runwayCondition = 4;
             p.depthText = "2";
         },
         ""},
        {"water 0.1 in after a failed row check",
         [](LandingPanelState& p) {
             // The runway length fails first and brings the heading, so the depth line joins a
             // list that already has one.
             p.rows[3] = "1199";
             p.runwayCondition = 2;
             p.depthText = "0.1";
         },
         List({"Runway Length", "Contaminant Depth Too Low"})},
        {"water with no depth", [](LandingPanelState& p) { p.runwayCondition = 2; },
         List({"Contaminant Depth Too Low"}, false)},
        {"a snow depth with a comma is refused, not read as 1 in",
         [](LandingPanelState& p) {
             // A reader that stopped at the comma would find 1 in, which passes for snow. The text
             // as a whole must be a number, and a refused depth is reported as too low.
             p.runwayCondition = 4;
             p.depthText = "1,5";
         },
         List({"Contaminant Depth Too Low"}, false)},
        {"compact snow at any depth",
         [](LandingPanelState& p) {
             p.runwayCondition = 5;
             p.depthText = "9";
         },
         ""},
        {"weight 8000 passes", [](LandingPanelState& p) { p.rows[15] = "8000"; }, ""},
        {"weight 12375 passes", [](LandingPanelState& p) { p.rows[15] = "12375"; }, ""},
        {"weight 7999", [](LandingPanelState& p) { p.rows[15] = "7999"; }, List({"Weight"})},
        {"weight 12376", [](LandingPanelState& p) { p.rows[15] = "12376"; }, List({"Weight"})},
        {"a negative weight asks for the limit weight", [](LandingPanelState& p) { p.rows[15] = "-1"; }, ""},
        {"a weight that is not a number", [](LandingPanelState& p) { p.rows[15] = "11,000"; }, List({"Weight"})},
        {"a weight line after a surface line has no heading either",
         [](LandingPanelState& p) {
             // Two failures together fix the order, surface line before weight line.
             p.runwayCondition = 3;
             p.depthText = "0.51";
             p.rows[15] = "7999";
         },
         List({"Contaminant Depth Too High", "Weight"}, false)},
    });
}

// 2992 gets its point after two digits, and 30125 is kept to two decimals as 30.12. The corrected
// text is written back to the panel row, so the test reads the row after the run. 1013 counts as
// hectopascals: it stays as typed and is stored without conversion to inHg.
TEST(LandingRun, AltimeterWithoutItsPoint) {
    struct Case {
        const char* typed;
        const char* shown;
    };
    for (const Case& c :
         {Case{"2992", "29.92"}, Case{"30125", "30.12"}, Case{"29.92", "29.92"}, Case{"1013", "1013"}}) {
        ProgramState s;
        LandingPanelState panel = GoodPanel();
        panel.rows[7] = c.typed;
        RunLanding(s, 2, panel);
        EXPECT_EQ(panel.rows[7], c.shown) << c.typed;
        EXPECT_EQ(s.panelInputs.AltimeterSetting[2], std::stod(c.shown)) << c.typed;
    }
}

TEST(LandingRun, FailedRunShowsTheListAndClearsTheVerdict) {
    ProgramState s;
    LandingPanelState panel = GoodPanel();
    panel.rows[15] = "12000";  // above the maximum landing weight: a red verdict
    LandingPanelResult result = RunLanding(s, 3, panel);
    // This is an ASSERT because the check that the verdict disappears means nothing unless there
    // was one. 12000 lb is within the 8000 to 12375 lb entry range, so the run computes and only
    // warns.
    ASSERT_EQ(result.verdict, "Weight > 11500 lb!");

    panel.rows[3] = "1199";
    // The second run uses the same state and panel number, so its list must replace the first
    // run's results in the report copies too.
    result = RunLanding(s, 3, panel);
    EXPECT_EQ(result.verdict, "");
    EXPECT_EQ(result.textA, List({"Runway Length"}));
    EXPECT_EQ(s.panelOutputs.LandingTextA[3], List({"Runway Length"}));
    EXPECT_EQ(s.panelOutputs.LandingTextB[3], "");
    EXPECT_EQ(s.panelInputs.RunwayLength[3], 1199);  // stored even though it failed
}

TEST(LandingRun, ComputedRunStoresTheCase) {
    ProgramState s;
    // With the night view set (-1 is true), the computed text is expected in the window background
    // colour.
    s.displayScheme.NightView = -1;
    LandingPanelState panel = GoodPanel();
    panel.rows[4] = "";
    panel.rows[16] = "";
    panel.rows[6] = "-1.5";
    panel.antiskidIndex = 1;
    panel.runwayCondition = 1;
    const LandingPanelResult result = RunLanding(s, 2, panel);
    EXPECT_EQ(result.textAColor, kSystemColorWindowBackground);
    EXPECT_EQ(panel.rows[4], "0");  // empty rows up to 15 become "0"
    EXPECT_EQ(panel.rows[16], "");  // row 16 is not a landing row
    const PerformanceCase& c = s.performanceCase;
    EXPECT_EQ(c.RunwayLength, 16500);
    EXPECT_EQ(c.RunwaySlope, -1.5);
    // The panel index and the stored flag run opposite ways: index 1 is stored as 0, antiskid not
    // operative.
    EXPECT_EQ(c.AntiskidOperative, 0);
    EXPECT_EQ(c.RunwayCondition, 1);
    EXPECT_EQ(c.DryDataInUse, 0);
    // The maximum landing weight takes the place of the 0 before the weight is stored, so
    // EnteredWeight does not show what was typed.
    EXPECT_EQ(c.EnteredWeight, 11500);  // an entry of 0
    EXPECT_EQ(c.WorkingWeight, 11500);
    EXPECT_EQ(s.panelOptions.RunwayCondition[2][2], 1);
    EXPECT_FALSE(result.textB.empty());
    EXPECT_EQ(s.panelOutputs.LandingTextB[2], result.textB);
}

TEST(LandingRun, NoInputLeavesANonFiniteNumber) {
    // The texts cover overflow while reading (1e999), finite numbers that can overflow in later
    // arithmetic (1.7e308), words that C number parsing accepts (nan, inf), blanks and broken
    // syntax.
    const char* wild[] = {"1e999", "-1e999", "1e308", "-1e308", "1.7e308", "nan", "inf", "", " ", "\t", "--5", "1e", ".", "+"};
    for (const char* text : wild) {
        for (int row : {1, 2, 3, 6, 7, 8, 9, 10, 15}) {
            ProgramState s;
            LandingPanelState panel = GoodPanel();
            panel.rows[row] = text;
            panel.depthText = text;
            // Snow is selected because its depth is checked, so every run also sends the text
            // through the reading of the depth.
            panel.runwayCondition = 4;
            const LandingPanelResult result = RunLanding(s, 1, panel);
            SCOPED_TRACE(std::string("row ") + std::to_string(row) + " = \"" + text + "\"");
            // From here on text means a result and no longer the input tried, which the trace
            // above has already recorded.
            for (const std::string& text : {result.textA, result.textB}) {
                EXPECT_EQ(text.find("NaN"), std::string::npos);
                EXPECT_EQ(text.find("Infinity"), std::string::npos);
            }
            // The stored numbers are checked for refused runs as well, because a row can be stored
            // even though it failed its check.
            for (double v : {s.panelInputs.FieldElevation[1], s.panelInputs.AltimeterSetting[1],
                             s.panelInputs.RunwayLength[1], s.panelInputs.OutsideAirTemp[1],
                             s.performanceCase.PressureAltitude, s.performanceCase.HeadwindComponent,
                             s.performanceCase.EnteredWeight, s.performanceCase.ContaminantDepth}) {
                EXPECT_TRUE(std::isfinite(v));
            }
        }
    }
}

class LandingRunWithAtmosphere : public ::testing::Test {
  protected:
    // Skipping in SetUp keeps the test body from running and reports it as skipped. Otherwise
    // these cases would fail for a reason that has nothing to do with RunLanding.
    void SetUp() override {
        if (!AtmosphereIsIn()) GTEST_SKIP() << "needs the pressure altitude and wind component routines";
    }
};

TEST_F(LandingRunWithAtmosphere, MessageLists) {
    ExpectMessages({
        {"every row empty",
         [](LandingPanelState& p) {
             // Empty rows are read as 0. An altimeter of 0 fails its own check and also puts the
             // pressure altitude above 14,000 ft, where even 0 deg is too hot. Elevation, heading,
             // slope, wind and weight all accept 0.
             for (auto& row : p.rows) row.clear();
         },
         List({"Barometric Pressure", "Pressure Altitude", "Above 14,000 ft!", "Runway Length",
               "Temperature Too High"})},
        {"pressure altitude 14001 ft", [](LandingPanelState& p) { p.rows[1] = "14001"; },
         List({"Pressure Altitude", "Above 14,000 ft!"})},
        {"54 deg at 1000 ft is too hot",
         [](LandingPanelState& p) {
             // 54 deg is within the 55 deg entry range, so only the limit that varies with
             // altitude fails. It is 55.3 deg at 0 ft and already below 54 deg at 1000 ft.
             p.rows[1] = "1000";
             p.rows[8] = "54";
         },
         List({"Temperature Too High"})},
        {"exactly 30 kt of headwind passes",
         [](LandingPanelState& p) {
             // Wind from 90 on a runway heading of 90 is all headwind, and wind from 270 is all
             // tailwind, so the typed speed is itself the component being tested.
             p.rows[9] = "90";
             p.rows[10] = "30";
         },
         ""},
        {"30.5 kt of headwind",
         [](LandingPanelState& p) {
             p.rows[9] = "90";
             p.rows[10] = "30.5";
         },
         List({"30 Kts of Headwind Exceeded!"})},
        {"exactly 10 kt of tailwind passes",
         [](LandingPanelState& p) {
             p.rows[9] = "270";
             p.rows[10] = "10";
         },
         ""},
        {"11 kt of tailwind",
         [](LandingPanelState& p) {
             p.rows[9] = "270";
             p.rows[10] = "11";
         },
         List({"10 Kts of Tailwind Exceeded!"})},
        {"wet ice with a tailwind",
         [](LandingPanelState& p) {
             // 5 kt is within the general 10 kt tailwind limit, so the wet ice is what refuses
             // this run.
             p.runwayCondition = 6;
             p.rows[9] = "270";
             p.rows[10] = "5";
         },
         List({"Landings with any tailwind should not be attempted on wet ice!"}, false)},
        {"wet ice in calm wind", [](LandingPanelState& p) { p.runwayCondition = 6; }, ""},
        {"wet ice in a pure crosswind is not a tailwind",
         [](LandingPanelState& p) {
             // At right angles to the runway, floating-point trigonometry can leave a tiny
             // component below zero, which must not count as a tailwind.
             p.runwayCondition = 6;
             p.rows[9] = "0";
             p.rows[10] = "20";
         },
         ""},
        {"a sea-level field at 1013.25 hPa is computed at 0 ft", [](LandingPanelState& p) { p.rows[7] = "1013.25"; },
         ""},
        {"a field elevation with a unit is not read as 15000 ft: no altitude lines follow",
         [](LandingPanelState& p) { p.rows[1] = "15000ft"; }, List({"Field Elevation"})},
        {"a wind speed with a unit is not read as 40 kt: no headwind line follows",
         [](LandingPanelState& p) {
             // Taking 40 from the front of the text would exceed the 30 kt limit and add a second
             // line.
             p.rows[9] = "90";
             p.rows[10] = "40kt";
         },
         List({"Wind Speed"})},
        {"a weight row of blanks reads as 0: the maximum landing weight",
         [](LandingPanelState& p) { p.rows[15] = "  "; }, ""},
        {"55.2 deg below 0 ft: the limit there is 55 deg, not the 55.3 of 0 ft",
         [](LandingPanelState& p) {
             // 30.00 inHg is above standard pressure, which puts the pressure altitude of this
             // sea-level field below 0 ft.
             p.rows[7] = "30.00";
             p.rows[8] = "55.2";
         },
         List({"Temperature", "Temperature Too High"})},
    });
}

// On snow a tailwind within the limit brings a message box and the run still computes, whereas on
// wet ice the same 5 kt refuses it.
TEST_F(LandingRunWithAtmosphere, CautionForATailwindOnSnow) {
    ProgramState s;
    LandingPanelState panel = GoodPanel();
    panel.runwayCondition = 4;
    panel.depthText = "1";
    panel.rows[9] = "270";
    panel.rows[10] = "5";
    const LandingPanelResult result = RunLanding(s, 1, panel);
    // The size is asserted first because the next check reads element 0.
    ASSERT_EQ(result.messageBoxes.size(), 1u);
    EXPECT_EQ(result.messageBoxes[0],
              "Landings on precipitation covered runways with any tailwind component are not recommended!");
    EXPECT_NE(result.textAColor, kColorRed);  // computed all the same

    // A pure crosswind raises no caution and counts as calm.
    panel.rows[9] = "0";
    // The state and panel are used again, so this also shows that the earlier caution does not
    // carry over.
    panel.rows[10] = "20";
    const LandingPanelResult crosswind = RunLanding(s, 1, panel);
    EXPECT_TRUE(crosswind.messageBoxes.empty());
    EXPECT_NE(crosswind.textB.find(" (0 kts, Headwind)"), std::string::npos);
}

TEST_F(LandingRunWithAtmosphere, BelowSeaLevelPressureAltitudeIsComputedAtZero) {
    ProgramState s;
    LandingPanelState panel = GoodPanel();
    // 1013.25 hPa is about 29.921 inHg, a little above 29.92, so the pressure altitude comes out
    // just under 0 ft; the text must still show 0.
    panel.rows[7] = "1013.25";
    const LandingPanelResult result = RunLanding(s, 1, panel);
    EXPECT_EQ(result.textB.rfind(" (Pr. Alt.=  0 ft)\r\n", 0), 0u);
}

}  // namespace
}  // namespace rv5
