/*
 * Checks the step that turns a computed landing case into the panel's two text blocks, its verdict
 * line and the copies kept for the report. A test builds a ProgramState from a few figures, calls
 * ShowLandingOutput with a panel number and the current bold setting, then compares the returned
 * LandingPanelResult and the state. The step writes rounded figures back into the state, so the
 * tests build a new state for each call. Dot leaders, spaces and line breaks all count, as whole
 * texts are compared.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/PanelColors.h"
#include "engine/landing/LandingOutput.h"

namespace rv5 {
namespace {

// A computed case as CalcLanding leaves it, before the output step rounds it.
struct Computed {
    // The defaults raise no verdict: 11500 lb is just within the weight limit, and a distance of
    // 2640 ft needs a field of 4400 ft where 6000 ft is available. A test can thus change one
    // figure and know what caused the difference. Designated initializers must name the fields in
    // the order declared here.
    double landingLb = 11500;
    double watLb = 11500;
    double runwayLimitLb = 12375;
    double distanceFt = 2640.4;
    double gradientPct = 6.46;
    double pressureAltitudeFt = 3000;
    double headwindKt = 5.4;
    double vref = 110.6;
    double vapp = 116.2;
    double runwayFt = 6000;
};

// Spreads the figures over the two places the output step reads: the case in performanceCase and
// the computed values in landingResults. OffChart keeps its default, so the off-chart test sets it
// after this call.
ProgramState StateFor(const Computed& c, int fontScheme = 0) {
    ProgramState s;
    s.performanceCase.WorkingWeight = c.landingLb;
    s.landingResults.WatLimitWeight = c.watLb;
    s.landingResults.RunwayLimitWeight = c.runwayLimitLb;
    s.landingResults.LandingDistance = c.distanceFt;
    s.landingResults.ApproachGradient = c.gradientPct;
    s.performanceCase.PressureAltitude = c.pressureAltitudeFt;
    s.performanceCase.HeadwindComponent = c.headwindKt;
    s.landingResults.Vref = c.vref;
    s.landingResults.Vapp = c.vapp;
    s.performanceCase.RunwayLength = c.runwayFt;
    s.displayScheme.FontScheme = fontScheme;
    return s;
}

const std::string kHeader = "N105RV   \xC2\xA9 2015 Orvane\r\n";

// The field length fits distance / 0.6, taken from the distance already rounded: 2640 gives 4400,
// while 2640.4 would give 4401.
TEST(LandingOutput, TextsOfAComputedRun) {
    ProgramState s = StateFor({});
    LandingPanelResult result;
    ShowLandingOutput(s, 1, false, result);
    const std::string textA =
        "Landing Weight ........ 11500 (lb)\r\n"
        "Landing WAT Limit ....  11500 (lb)\r\n"
        "Wgt. Lim. by Runway.... 12375 (lb)\r\n"
        "\r\n"
        "Landing Distance ......  2640 (ft)\r\n"
        "Land. Field Length ....  4400 (ft)\r\n"
        "\r\n"
        "Appr. Climb Gradient ... 6.5 (%)\r\n"
        "\r\n";
    const std::string textB =
        " (Pr. Alt.=  3000 ft)\r\n"
        " (5 kts, Headwind)\r\n"
        "\r\n"
        " Vref...... 111 (Kts)\r\n"
        " Vapp...... 116 (Kts)\r\n";
    // The panel text carries the header and a blank line; the report copy, indexed by panel
    // number, does not.
    EXPECT_EQ(result.textA, kHeader + "\r\n" + textA);
    EXPECT_EQ(result.textB, textB);
    EXPECT_EQ(s.panelOutputs.LandingTextA[1], textA);
    EXPECT_EQ(s.panelOutputs.LandingTextB[1], textB);
    EXPECT_EQ(result.verdict, "");
    EXPECT_EQ(result.verdictColor, kColorGreen);
    EXPECT_EQ(result.verdictFontSize, 12);
    // The rounded values are kept for the report.
    EXPECT_EQ(s.landingResults.LandingDistance, 2640);
    EXPECT_EQ(s.landingResults.LandingFieldLength, 4400);
    EXPECT_EQ(s.landingResults.ApproachGradient, 6.5);
    EXPECT_EQ(s.landingResults.Vref, 111);
    EXPECT_EQ(s.performanceCase.HeadwindComponent, 5);
}

// The number of dots depends on the digits left after rounding: 9999.4 prints as 9999 with the
// longer leader, while 9999.6 becomes 10000 and loses a dot. Halves go upward, so -3.5 kt shows as
// 3 kt of tailwind and 99.5 as 100.
TEST(LandingOutput, LabelsFollowTheRoundedValues) {
    Computed c;
    c.landingLb = 9000;
    c.watLb = 9999.4;
    c.runwayLimitLb = 9500;
    c.distanceFt = 9999.6;
    c.runwayFt = 16500;
    c.gradientPct = 3.0;
    c.headwindKt = -3.5;
    c.vref = 99.5;
    c.vapp = 99.4;
    ProgramState s = StateFor(c);
    LandingPanelResult result;
    ShowLandingOutput(s, 2, false, result);
    const std::string textA =
        "Landing Weight ........ 9000 (lb)\r\n"
        "Landing WAT Limit .....  9999 (lb)\r\n"
        "Wgt. Lim. by Runway....  9500 (lb)\r\n"
        "\r\n"
        "Landing Distance .....  10000 (ft)\r\n"
        "Land. Field Length ...  16667 (ft)\r\n"
        "\r\n"
        "Appr. Climb Gradient ... 3 (%)\r\n";  // panels 2 and 3 end with line 6
    const std::string textB =
        " (Pr. Alt.=  3000 ft)\r\n"
        " (3 kts, Tailwind)\r\n"
        "\r\n"
        " Vref...... 100 (Kts)\r\n"
        " Vapp....... 99 (Kts)\r\n";
    EXPECT_EQ(s.panelOutputs.LandingTextA[2], textA);
    EXPECT_EQ(s.panelOutputs.LandingTextB[2], textB);

    // A small tailwind that rounds to 0 is written as a headwind of 0.
    s = StateFor(Computed{.headwindKt = -0.4});
    ShowLandingOutput(s, 3, false, result);
    EXPECT_NE(result.textB.find(" (0 kts, Headwind)\r\n"), std::string::npos);
}

TEST(LandingOutput, Verdicts) {
    struct Case {
        const char* what;
        Computed computed;
        int fontScheme;
        // Bold is handed in and comes back in the result because a font scheme can change it:
        // scheme 12 turns true into false and scheme 10 turns false into true, while scheme 0
        // leaves false as it was.
        bool boldBefore;
        const char* verdict;
        long colour;
        double fontSize;
        bool boldAfter;
    };
    // A limit must be exceeded to raise a warning: 3000 / 0.6 = 5000 ft fails on 4999 ft of runway
    // but not on 5000 ft. One verdict is shown at a time. At 5001 ft on 5000 ft the field length
    // of 8335 ft is too long as well, yet the distance text is the one that appears.
    const Case cases[] = {
        {"11500 lb: no weight warning", Computed{.landingLb = 11500}, 0, false, "", kColorGreen, 12, false},
        {"11501 lb: weight warning", Computed{.landingLb = 11501}, 0, false, "Weight > 11500 lb!", kColorRed, 12,
         false},
        {"3000 ft on 4999 ft: field length 5000", Computed{.distanceFt = 3000, .runwayFt = 4999}, 2, false,
         "Lnd. Field Length > Runway!", kColorRed, 14, false},
        {"3000 ft on 5000 ft: no warning", Computed{.distanceFt = 3000, .runwayFt = 5000}, 13, true, "", kColorGreen,
         18, true},
        {"a runway warning replaces the weight warning",
         Computed{.landingLb = 12000, .distanceFt = 3000, .runwayFt = 4999}, 0, false, "Lnd. Field Length > Runway!",
         kColorRed, 12, false},
        {"5001 ft on 5000 ft, scheme 12: bold off", Computed{.distanceFt = 5001, .runwayFt = 5000}, 12, true,
         "Land. Distance > Rwy. Length!", kColorRed, 14, false},
        {"5001 ft on 5000 ft, scheme 3: 16 points", Computed{.distanceFt = 5001, .runwayFt = 5000}, 3, false,
         "Land. Distance > Rwy. Length!", kColorRed, 16, false},
        {"5001 ft on 5000 ft, scheme 10: bold on", Computed{.distanceFt = 5001, .runwayFt = 5000}, 10, false,
         "Land. Distance > Rwy. Length!", kColorRed, 12, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ProgramState s = StateFor(c.computed, c.fontScheme);
        LandingPanelResult result;
        // Old text goes in first, so the cases without a warning prove that the verdict is cleared
        // and not just left unset.
        result.verdict = "left from before";
        ShowLandingOutput(s, 1, c.boldBefore, result);
        EXPECT_EQ(result.verdict, c.verdict);
        EXPECT_EQ(result.verdictColor, c.colour);
        EXPECT_EQ(result.verdictFontSize, c.fontSize);
        EXPECT_EQ(result.verdictBold, c.boldAfter);
    }
}

TEST(LandingOutput, OffChartKeepsWhatItShows) {
    ProgramState s = StateFor({});
    // -1 is the true value of this flag. The other figures are those of a good case, so the flag
    // alone brings up the no-data texts.
    s.performanceCase.OffChart = -1;
    s.panelOutputs.LandingTextA[2] = "an earlier run's results";
    LandingPanelResult result;
    ShowLandingOutput(s, 2, false, result);
    EXPECT_EQ(result.verdict, "Off the Landing Chart!");
    EXPECT_EQ(result.verdictColor, kColorRed);
    EXPECT_EQ(result.textA, kHeader + "\r\n    No Data!");
    EXPECT_EQ(result.textB, "\r\n    No Data!");
    // The report must not print an earlier run's results under this verdict.
    EXPECT_EQ(s.panelOutputs.LandingTextA[2], "    No Data!");
    // Text B keeps its leading line break in the report copy; for text A that break belongs to the
    // header and is left out.
    EXPECT_EQ(s.panelOutputs.LandingTextB[2], "\r\n    No Data!");
}

}  // namespace
}  // namespace rv5
