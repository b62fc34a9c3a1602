/*
 * Checks what the takeoff and landing runs do with the texts typed into a panel before they
 * compute anything. Most cases start from one set of good rows, change a few, and send the result
 * through both runs, which must accept or refuse it alike. A state that already holds results from
 * earlier runs makes stray writes by a refused panel visible. The helpers that the entry checks
 * rest on, for reading a row, collecting messages, limiting the temperature and restoring a
 * missing altimeter point, are then tested on their own.
 */
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <tuple>

#include "engine/PanelColors.h"
#include "engine/PanelEntry.h"
#include "engine/TakeoffRun.h"
#include "engine/landing/LandingRun.h"

namespace rv5 {
namespace {

// Rows that both runs accept: a 6000 ft runway at 1000 ft on a standard day, 10 kt of
// headwind, no obstacle, the landing at its maximum landing weight.
PanelRows GoodRows() {
    // Rows count from 1 while the texts count from 0, so the runway length "6000" at index 2
    // becomes row 3. The list needs at least kInputRowCount entries, or the loop reads past its
    // end.
    PanelRows rows;
    const char* texts[] = {"1000", "360", "6000", "0", "0", "0", "29.92", "15",
                           "360",  "10",  "0",    "0", "0", "0", "0",     ""};
    for (int n = 1; n <= kInputRowCount; ++n) rows[n] = texts[n - 1];
    return rows;
}

// Builds the exact text of a check list: the heading, then each line closed by a carriage return
// and line feed. Tests compare it whole, so order, spacing and line ends all count.
std::string CheckList(std::initializer_list<const char*> lines) {
    std::string text = "Please check the following:\r\n";
    for (const char* line : lines) text += std::string(line) + "\r\n";
    return text;
}

// Everything a run writes before it computes, to see that a refused panel writes nothing.
auto RecordsOf(const ProgramState& s) {
    const PanelInputs& in = s.panelInputs;
    const PanelOptions& o = s.panelOptions;
    const PanelOutputs& out = s.panelOutputs;
    const PerformanceCase& c = s.performanceCase;
    // The tuples hold copies, not references. A snapshot taken before a run thus keeps the old
    // values, and comparing it with a later one shows a write. A field added to what a run writes
    // up front has to be added here as well, or a stray write to it goes unseen.
    return std::tuple(
        std::tuple(in.FieldElevation, in.RunwayHeading, in.RunwayLength, in.RunwaySlope, in.AltimeterSetting,
                   in.OutsideAirTemp, in.WindDirection, in.WindSpeed, in.SidGradient, in.SidAltitude, in.ObstacleHeight,
                   in.ObstacleDistance),
        std::tuple(o.TakeoffFlaps, o.TakeoffAntiIce, o.LandingAntiIce, o.UseEnteredWeight, o.RunwayCondition,
                   o.TakeoffAntiskidIndex, o.LandingAntiskidIndex, o.AttenuatorsIndex, o.TakeoffDepth, o.LandingDepth),
        std::tuple(out.TakeoffTextA, out.TakeoffTextB, out.LandingTextA, out.LandingTextB),
        std::tuple(c.PressureAltitude, c.OutsideAirTemp, c.WorkingWeight, c.HeadwindComponent, c.RunwayLength,
                   c.RunwaySlope, c.FieldElevation, c.AltimeterSetting, c.IsaTemp, c.ObstacleMode, c.ObstacleHeight,
                   c.ObstacleDistance, c.EnteredWeight, c.ContaminatedMaxWeight, c.FlapsSetting, c.AntiIceOn,
                   c.AntiskidOperative, c.AttenuatorsAuto, c.RunwayCondition, c.ContaminantDepth, c.DryDataInUse,
                   c.ObstacleSearchDryData, c.OffChart));
}

enum class Outcome {
    Computes,      // the run computes; altitudeShown, when set, is the pressure altitude it shows
    Refuses,       // the run shows the check list
    RefusesPanel,  // the run writes nothing and shows nothing
};

struct Slip {
    const char* what;
    int panel;
    // Applied to a fresh set of good rows for each run, so a slip names just the rows it changes
    // and edits do not add up.
    std::function<void(PanelRows&)> edit;
    Outcome outcome;
    std::string checkList;           // when refused
    const char* altitudeShown = "";  // when computed
};

// Both runs have written into every panel's records before the slip is tried, so that
// a write into any of them shows.
ProgramState StateAfterEarlierRuns() {
    // Each panel gets its own figures: panel 2 has a takeoff elevation of 200 ft and a landing
    // temperature of 2 deg C. Neither matches GoodRows, which the tested run starts from.
    ProgramState state;
    for (int panel = 1; panel <= kPanelCount; ++panel) {
        TakeoffPanelState takeoff;
        takeoff.rows = GoodRows();
        takeoff.rows[1] = std::to_string(100 * panel);
        RunTakeoff(state, panel, takeoff);
        LandingPanelState landing;
        landing.rows = GoodRows();
        landing.rows[8] = std::to_string(panel);
        RunLanding(state, panel, landing);
    }
    return state;
}

// Runs one slip through either run and checks the outcome. Both types are deduced from the
// function passed in, so one set of expectations serves takeoff and landing; the altitude label is
// a parameter because the two runs word and space it differently.
template <class PanelState, class Result>
void ExpectOutcome(const Slip& slip, Result (*run)(ProgramState&, int, PanelState&), const char* altitudeLabel) {
    ProgramState state = StateAfterEarlierRuns();
    const auto recordsBefore = RecordsOf(state);
    PanelState input;
    input.rows = GoodRows();
    slip.edit(input.rows);
    // Taken after the edit and before the run, which receives the rows by reference and could
    // rewrite them.
    const PanelRows rowsTyped = input.rows;

    const Result result = run(state, slip.panel, input);
    switch (slip.outcome) {
        case Outcome::Computes:
            EXPECT_NE(result.textAColor, kColorRed) << result.textA;
            // With the label in front and the unit behind, the number must match in full: "1000
            // ft" does not pass for an expected "0".
            EXPECT_NE(result.textB.find(std::string(altitudeLabel) + slip.altitudeShown + " ft"), std::string::npos)
                << result.textB;
            break;
        case Outcome::Refuses:
            // The whole text is compared, so a second message beside the expected one fails the
            // case too.
            EXPECT_EQ(result.textA, slip.checkList);
            EXPECT_EQ(result.textAColor, kColorRed);
            EXPECT_EQ(result.textB, "");
            break;
        case Outcome::RefusesPanel:
            EXPECT_EQ(result.verdict, "");
            EXPECT_EQ(result.textA, "");
            EXPECT_EQ(result.textB, "");
            EXPECT_TRUE(RecordsOf(state) == recordsBefore) << "a refused panel wrote into the records";
            EXPECT_TRUE(input.rows == rowsTyped) << "a refused panel changed the rows";
            break;
    }
}

// Slips of the keys that each run once took for a real case.
TEST(PanelEntry, BothRunsRefuseTheSameSlips) {
    const Slip slips[] = {
        {"the 8000 ft field with 39.92 typed for 29.92 (exactly -2000 ft)", 1,
         [](PanelRows& r) {
             // One inch of mercury counts as 1000 ft here: 8000 + (29.92 - 39.92) * 1000 = -2000
             // ft. That value is already refused, while -1999 ft in the next case is still
             // computed.
             r[1] = "8000";
             r[7] = "39.92";
         },
         Outcome::Refuses, CheckList({"Pressure Altitude", "Less than 0 ft!"})},
        {"-1999 ft, a low field on a high-pressure day, is computed at 0 ft", 2,
         [](PanelRows& r) {
             r[1] = "0";
             r[7] = "31.919";
         },
         Outcome::Computes, "", "0"},
        {"-2001 ft", 3,
         [](PanelRows& r) {
             r[1] = "0";
             r[7] = "31.921";
         },
         Outcome::Refuses, CheckList({"Pressure Altitude", "Less than 0 ft!"})},
        {"13999 ft with 99 inHg at 54 deg C", 1,
         [](PanelRows& r) {
             // The pressure altitude is 13999 + (29.92 - 99) * 1000 = -55081 ft. The 54 deg C
             // stays under the 55 deg C limit that applies just below 0 ft, so the altitude is the
             // one thing the list names.
             r[1] = "13999";
             r[7] = "99";
             r[8] = "54";
         },
         Outcome::Refuses, CheckList({"Pressure Altitude", "Less than 0 ft!"})},
        {"100 kt straight across the runway is still a wind", 1,
         [](PanelRows& r) {
             // Wind from 90 on runway 360 has no headwind component, so this pair of cases shows
             // that the 100 kt limit applies to the typed speed itself.
             r[9] = "90";
             r[10] = "100";
         },
         Outcome::Computes, "", "1000"},
        {"101 kt straight across the runway", 1,
         [](PanelRows& r) {
             r[9] = "90";
             r[10] = "101";
         },
         Outcome::Refuses, CheckList({"Wind Speed"})},
        {"1000 kt from 89.5 deg would pass as a 9 kt headwind", 1,
         [](PanelRows& r) {
             // The component is 1000 * cos(89.5 deg), about 8.7 kt, which would look harmless if
             // the component alone were checked.
             r[9] = "89.5";
             r[10] = "1000";
         },
         Outcome::Refuses, CheckList({"Wind Speed"})},
        {"panel 0", 0, [](PanelRows& r) { r[4] = ""; }, Outcome::RefusesPanel, ""},
        {"panel 4, one past the last", 4, [](PanelRows& r) { r[4] = ""; }, Outcome::RefusesPanel, ""},
    };
    for (const Slip& slip : slips) {
        SCOPED_TRACE(slip.what);
        {
            // The trace lasts until the end of its block, so a failure in the landing run is not
            // also labelled takeoff.
            SCOPED_TRACE("takeoff");
            ExpectOutcome(slip, &RunTakeoff, "P.Alt.= ");
        }
        {
            SCOPED_TRACE("landing");
            ExpectOutcome(slip, &RunLanding, "(Pr. Alt.=  ");
        }
    }
}

// The limits the two runs share, on both sides of each bound.
TEST(PanelEntry, HotLimit) {
    const struct {
        double pressureAltitudeFt;
        double limitC;
        const char* covers;
    } cases[] = {
        {0, 55.3, "0 ft"},
        {14000, 25.3, "14000 ft"},
        {-1, 55, "just below 0 ft the limit is 55 deg C, not that of 0 ft"},
        {-1999, 55, "the lowest field computed"},
    };
    // The limit steps from 55.3 at 0 ft down to 55 just below it, so a field at -1 ft must not be
    // given the value for 0 ft.
    for (const auto& c : cases) EXPECT_NEAR(HotLimitC(c.pressureAltitudeFt), c.limitC, 1e-9) << c.covers;
}

TEST(PanelEntry, ReadRow) {
    const struct {
        const char* text;
        // Stays 0 when the text is not a number, unlike ReadLeadingNumber, which gives 29 for
        // "29,92". Since a row of blanks also gives 0, isNumber is what tells the two apart.
        double value;
        bool isNumber;
        const char* covers;
    } cases[] = {
        {"29.92", 29.92, true, "a number"},
        {" 6 000 ", 6000, true, "blanks inside and around are ignored"},
        {"   ", 0, true, "a row of blanks reads as 0"},
        {"29,92", 0, false, "a decimal comma is not read as 29"},
        {"1O", 0, false, "a letter O is not read as 1"},
        {"1E400", 0, false, "too large for a number"},
    };
    for (const auto& c : cases) {
        const RowValue row = ReadRow(c.text);
        EXPECT_EQ(row.value, c.value) << c.covers;
        EXPECT_EQ(row.isNumber, c.isNumber) << c.covers;
    }
}

TEST(PanelEntry, MessageListWritesItsHeadingOnce) {
    // Add writes the heading when it meets an empty list. Here AppendWhole has already put a line
    // in, so Add brings its own line alone; in the second list Add comes first and the heading
    // appears once. AppendWhole takes a text that carries its own line end, while Add supplies
    // one.
    MessageList messages;
    messages.AppendWhole("Contaminant Depth Too High\r\n");
    messages.Add("Weight");
    EXPECT_EQ(messages.text(), "Contaminant Depth Too High\r\nWeight\r\n") << "a second list brings no heading";

    MessageList checks;
    checks.Add("Runway Length");
    checks.Add("Temperature");
    checks.AppendWhole("Contaminant Depth Too Low\r\n");
    EXPECT_EQ(checks.text(), CheckList({"Runway Length", "Temperature", "Contaminant Depth Too Low"}));
}

TEST(PanelEntry, AltimeterTypedWithoutItsPoint) {
    // The point goes in after the second digit and two decimals are kept, so "30125" becomes 30.12
    // rather than 301.25. "1013" stays as it is because it is a plausible setting in hectopascals.
    const struct {
        const char* typed;
        const char* shown;
        const char* covers;
    } cases[] = {
        {"2992", "29.92", "inches without the point"},
        {"30125", "30.12", "a fifth digit is dropped"},
        {"1013", "1013", "hectopascals"},
        {"1701", "17.01", "just above the highest setting"},
        {"2992.0", "2992.0", "a text with a point is left as typed"},
        {"2992a", "2992a", "not a number: left for its own check"},
    };
    for (const auto& c : cases) {
        // The function rewrites its argument in place, so it works on a copy of the typed text.
        std::string text = c.typed;
        RewriteAltimeterTypedWithoutPoint(text);
        EXPECT_EQ(text, c.shown) << c.covers;
    }
}

}  // namespace
}  // namespace rv5
