/*
 * Checks that panel contents survive the trip between records, a live panel, saved settings and
 * run options. The record tests read a fresh panel's own state, change one field, show it and read
 * it back; the settings test applies settings to two panels and extracts them again. Both compare
 * text rather than structs, so a mismatch prints the lines that differ. The options test needs no
 * panel: it stores hand-filled records into one PanelOptions and checks the entries written.
 * Panels are built inside the test bodies, after the fixture has set up the application.
 */
#include <gtest/gtest.h>

#include <functional>
#include <sstream>

#include "files/SettingsFile.h"
#include "forms/PanelMapping.h"
#include "forms/PerformancePanel.h"
#include "tests/app/WindowTestSupport.h"

namespace rv5 {
namespace {

// Every field of a record on one line each, so that a field lost on the way shows by name.
std::string Describe(const TakeoffPanelState& s) {
    // Only fields written here are compared, so a field added to the record needs its own line or
    // its loss goes unnoticed. Rows count from 1; slot 0 is not compared.
    std::ostringstream out;
    for (int row = 1; row <= kInputRowCount; ++row) out << "row " << row << ": " << s.rows[row] << '\n';
    out << "flaps15 " << s.flaps15 << "\nantiIceOn " << s.antiIceOn << "\nsidChecked " << s.sidChecked
        << "\nobstacleChecked " << s.obstacleChecked << "\nuseWeight " << s.useWeight << "\nrunwayCondition "
        << s.runwayCondition << "\nantiskidIndex " << s.antiskidIndex << "\nattenuatorIndex " << s.attenuatorIndex
        << "\ndepthText " << s.depthText << "\nverdictColor " << s.verdictColor << '\n';
    return out.str();
}

// Same scheme for the landing record. warningLabelBold is included although no landing case
// changes it, so a side effect of showing the record on that flag would still fail the comparison.
std::string Describe(const LandingPanelState& s) {
    std::ostringstream out;
    for (int row = 1; row <= kInputRowCount; ++row) out << "row " << row << ": " << s.rows[row] << '\n';
    out << "antiIceOn " << s.antiIceOn << "\nrunwayCondition " << s.runwayCondition << "\nantiskidIndex "
        << s.antiskidIndex << "\ndepthText " << s.depthText << "\nwarningLabelBold " << s.warningLabelBold << '\n';
    return out.str();
}

class PanelMappingTest : public ::testing::Test {
  protected:
    // Runs before each test body, hence ahead of the first PerformancePanel a test constructs.
    void SetUp() override { testing::EnsureApplication(); }
};

// A record shown on a panel reads back the same, whatever field it changes.
TEST_F(PanelMappingTest, TakeoffRecordsGoThroughThePanelWhole) {
    const struct {
        std::function<void(TakeoffPanelState&)> change;
        // Streamed into the failure message, since the loop would otherwise not tell which case
        // broke.
        const char* covers;
    } cases[] = {
        {[](TakeoffPanelState& s) { s.rows[1] = "1200"; }, "first row"},
        {[](TakeoffPanelState& s) { s.rows[12] = "5000"; }, "a hidden SID row keeps its text"},
        {[](TakeoffPanelState& s) { s.rows[16] = "x"; }, "row 16, never shown"},
        {[](TakeoffPanelState& s) { s.flaps15 = true; }, "flaps 15"},
        {[](TakeoffPanelState& s) { s.antiIceOn = true; }, "anti-ice on"},
        {[](TakeoffPanelState& s) { s.sidChecked = true; }, "SID box"},
        {[](TakeoffPanelState& s) { s.obstacleChecked = true; }, "obstacle box"},
        {[](TakeoffPanelState& s) { s.useWeight = false; }, "\"Use\" box clear"},
        {[](TakeoffPanelState& s) { s.runwayCondition = 6; }, "last runway condition"},
        {[](TakeoffPanelState& s) { s.antiskidIndex = 1; }, "antiskid inoperative"},
        {[](TakeoffPanelState& s) { s.attenuatorIndex = 1; }, "attenuators stowed"},
        {[](TakeoffPanelState& s) { s.depthText = "0.4 in"; }, "depth text as typed"},
    };
    for (const auto& c : cases) {
        // A new panel for each case keeps one case's change from leaking into the next.
        PerformancePanel panel(PanelKind::Takeoff, 2, nullptr);
        // Starting from the panel's own state, not a default-constructed record, means the changed
        // field is the only difference the panel has to take in.
        TakeoffPanelState expected = ReadTakeoffPanel(panel);
        c.change(expected);
        ShowTakeoffPanel(panel, expected);
        // EXPECT rather than ASSERT lets the remaining cases run after a failure.
        EXPECT_EQ(Describe(ReadTakeoffPanel(panel)), Describe(expected)) << c.covers;
    }
}

TEST_F(PanelMappingTest, LandingRecordsGoThroughThePanelWhole) {
    const struct {
        std::function<void(LandingPanelState&)> change;
        const char* covers;
    } cases[] = {
        {[](LandingPanelState& s) { s.rows[15] = "10500"; }, "weight row"},
        {[](LandingPanelState& s) { s.rows[7] = "29.92"; }, "altimeter row"},
        {[](LandingPanelState& s) { s.antiIceOn = true; }, "anti-ice on"},
        {[](LandingPanelState& s) { s.runwayCondition = 3; }, "slush"},
        {[](LandingPanelState& s) { s.antiskidIndex = 1; }, "antiskid inoperative"},
        {[](LandingPanelState& s) { s.depthText = "1.5"; }, "depth"},
    };
    for (const auto& c : cases) {
        PerformancePanel panel(PanelKind::Landing, 3, nullptr);
        LandingPanelState expected = ReadLandingPanel(panel);
        c.change(expected);
        ShowLandingPanel(panel, expected);
        EXPECT_EQ(Describe(ReadLandingPanel(panel)), Describe(expected)) << c.covers;
    }
}

TEST_F(PanelMappingTest, AListIndexBeyondItsListLeavesTheList) {
    PerformancePanel panel(PanelKind::Takeoff, 1, nullptr);
    TakeoffPanelState input = ReadTakeoffPanel(panel);
    // A valid, non-zero choice goes in first, so that keeping the selection (2) can be told apart
    // from resetting it to 0.
    input.runwayCondition = 2;
    ShowTakeoffPanel(panel, input);
    // One past 6, the last runway condition; the -1 below covers the other end. Both go in through
    // a single call, and each list must keep its earlier choice.
    input.runwayCondition = 7;
    input.attenuatorIndex = -1;
    ShowTakeoffPanel(panel, input);
    EXPECT_EQ(ReadTakeoffPanel(panel).runwayCondition, 2);
    EXPECT_EQ(ReadTakeoffPanel(panel).attenuatorIndex, 0);
}

// What the settings file keeps of a panel comes back from the panel as it went in; compared
// as the file's text, so every line counts.
TEST_F(PanelMappingTest, SettingsGoThroughThePanelWhole) {
    const struct {
        // Each case changes a takeoff and a landing record together; an empty lambda leaves that
        // side at its defaults.
        std::function<void(TakeoffPanelSettings&)> changeTakeoff;
        std::function<void(LandingPanelSettings&)> changeLanding;
        const char* covers;
    } cases[] = {
        {[](TakeoffPanelSettings&) {}, [](LandingPanelSettings&) {}, "the defaults"},
        {[](TakeoffPanelSettings& t) { t.rows[15] = "11000"; }, [](LandingPanelSettings& l) { l.rows[15] = "9000"; },
         "the weight rows"},
        {[](TakeoffPanelSettings& t) {
             t.flaps15 = true;
             t.antiIceOn = true;
             t.sidChecked = true;
             t.obstacleChecked = true;
             t.useWeight = false;
         },
         [](LandingPanelSettings& l) { l.antiIceOn = true; }, "every box and option"},
        {[](TakeoffPanelSettings& t) {
             // The takeoff values 4 and "0.2" differ from the landing values 5 and "0.3", so
             // mixing up the two kinds of panel would show in the text.
             t.runwayCondition = 4;
             t.antiskidIndex = 1;
             t.attenuatorIndex = 1;
             t.depthText = "0.2";
         },
         [](LandingPanelSettings& l) {
             l.runwayCondition = 5;
             l.antiskidIndex = 1;
             l.depthText = "0.3";
         },
         "lists and depth"},
        {[](TakeoffPanelSettings& t) { t.contaminationOptions[2] = true; }, [](LandingPanelSettings&) {},
         "second contamination option"},
        {[](TakeoffPanelSettings& t) { t.airportText = "LDZA Zagreb"; },
         [](LandingPanelSettings& l) { l.airportText = "LDSP Split"; }, "airport boxes"},
    };
    for (const auto& c : cases) {
        SettingsRecord expected;
        // Entry 2 matches the panel number given below. The other entries stay at their defaults
        // in both records, so any difference in the text comes from this panel.
        c.changeTakeoff(expected.takeoff[2]);
        c.changeLanding(expected.landing[2]);
        PerformancePanel takeoff(PanelKind::Takeoff, 2, nullptr);
        PerformancePanel landing(PanelKind::Landing, 2, nullptr);
        ApplyTakeoffSettings(takeoff, expected.takeoff[2]);
        ApplyLandingSettings(landing, expected.landing[2]);
        SettingsRecord actual;
        actual.takeoff[2] = TakeoffSettingsOf(takeoff);
        actual.landing[2] = LandingSettingsOf(landing);
        // The check reaches only as far as WriteSettingsText: a setting it doesn't write would not
        // be compared.
        EXPECT_EQ(WriteSettingsText(actual), WriteSettingsText(expected)) << c.covers;
    }
}

// What the run's options read is what the record holds.
TEST_F(PanelMappingTest, OptionsFollowTheRecord) {
    PanelOptions options;
    TakeoffPanelState takeoff;
    takeoff.flaps15 = true;
    takeoff.antiIceOn = true;
    takeoff.useWeight = true;
    takeoff.runwayCondition = 3;
    takeoff.antiskidIndex = 1;
    takeoff.attenuatorIndex = 1;
    takeoff.depthText = "0.5 in";
    // Both stores go into the same options object before any check, so a landing store that
    // overwrote a takeoff entry would be caught.
    StoreTakeoffOptions(options, 3, takeoff);
    LandingPanelState landing;
    landing.antiIceOn = true;
    landing.runwayCondition = 2;
    landing.antiskidIndex = 1;
    landing.depthText = "Depth";
    StoreLandingOptions(options, 3, landing);
    EXPECT_EQ(options.TakeoffFlaps[3], 1);
    EXPECT_EQ(options.TakeoffAntiIce[3], 1);
    EXPECT_EQ(options.UseEnteredWeight[3], 1);
    // The first index is the panel, the second the kind: 1 for takeoff, 2 for landing. The stored
    // conditions, 3 and 2, differ so that swapped slots fail.
    EXPECT_EQ(options.RunwayCondition[3][1], 3);
    EXPECT_EQ(options.TakeoffAntiskidIndex[3], 1);
    EXPECT_EQ(options.AttenuatorsIndex[3], 1);
    // The unit after the number is ignored: "0.5 in" gives 0.5, a value binary floating point
    // holds exactly, so plain equality works.
    EXPECT_EQ(options.TakeoffDepth[3], 0.5);
    EXPECT_EQ(options.LandingAntiIce[3], 1);
    EXPECT_EQ(options.RunwayCondition[3][2], 2);
    EXPECT_EQ(options.LandingAntiskidIndex[3], 1);
    EXPECT_EQ(options.LandingDepth[3], 0);  // "Depth" reads as 0
    // Relies on a new PanelOptions starting with 0 here; panel 1 stands in for the panels not
    // stored to.
    EXPECT_EQ(options.TakeoffFlaps[1], 0);  // other panels untouched
}

}  // namespace
}  // namespace rv5
