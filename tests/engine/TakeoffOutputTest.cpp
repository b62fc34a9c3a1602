/*
 * Checks how ShowTakeoffResults turns a computed case into the verdict, its colour and the two
 * text boxes. Most tests start from ComputedCase, change the few fields they are about, call
 * ShowTakeoffResults for a panel and compare the returned result or the texts stored under that
 * panel in panelOutputs. The call also changes the state it is given: it rounds shown values in
 * place and can set OffChart, so a state is built anew for each case. The returned text A carries
 * a header that the stored copy lacks, so expectations differ depending on which one is read.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "engine/PanelColors.h"
#include "engine/TakeoffOutput.h"

namespace rv5 {
namespace {

const std::string kHeader = "N105RV   \xC2\xA9 2015 Orvane\r\n\r\n";

// A computed case as the driver leaves it: limited by nothing, on a dry runway.
ProgramState ComputedCase() {
    // Fractions are chosen so that rounding shows: 4321.4 becomes 4321, 4.84 becomes 4.8, and V2
    // of 108.5 goes up to 109. The weight and the limits all sit at 12375 lb, which gives the
    // unlimited verdict.
    ProgramState s;
    PerformanceCase& c = s.performanceCase;
    TakeoffResults& r = s.takeoffResults;
    c.OffChart = 0;
    c.WorkingWeight = 12375;
    c.PressureAltitude = 1000;
    c.HeadwindComponent = 10;
    c.ObstacleMode = 0;
    c.RunwayCondition = 0;
    // Slots 1, 2 and 4 are the field length, climb and obstacle limits, as NamesTheLimit uses
    // them. Slot 3 stays at 12375 lb throughout these tests.
    r.LimitWeights[1] = 12375;
    r.LimitWeights[2] = 12375;
    r.LimitWeights[3] = 12375;
    r.LimitWeights[4] = 12375;
    r.FieldLength = 4321.4;
    r.NetGradient = 4.84;
    r.ThrustSetting = 98.44;
    r.DryDataGoverns = 1.0;
    r.V1 = 98.2;
    r.VR = 101.3;
    r.V2 = 108.5;
    r.Venr = 150.4;
    r.DensityAltitude = 1234;
    s.landingResults.Vref = 102.6;
    s.landingResults.Vapp = 110.1;
    return s;
}

// Compares complete texts, so an extra blank line, a changed order or a lost dot fails here even
// where the searches in the other tests would still find their line.
TEST(TakeoffOutput, WritesBothTextsInFull) {
    ProgramState s = ComputedCase();
    const TakeoffPanelResult result = ShowTakeoffResults(s, 1);

    const std::string textA =
        "Max TOW Allowed ....... 12375 (lb)\r\n"
        "T.O. Field Length .....  4321 (ft)\r\n"
        "Net 2nd. Seg. Gradient .. 4.8 (%)\r\n"
        "TO/Go Around Thrust .... 98.4 (%)\r\n"
        "\r\n";
    const std::string textB =
        "Density Alt.=  1234 ft\r\n"
        "P.Alt.= 1000 ft, 10 kts HW\r\n"
        "\r\n"
        " V1 ........... 98 (Kts)\r\n"
        " VR .......... 101 (Kts)\r\n"
        " V2 .......... 109 (Kts)\r\n"
        " Venr......... 150 (Kts)\r\n"
        "\r\n"
        " Return Vref.. 103 (Kts)\r\n"
        " Return Vapp.. 110 (Kts)\r\n";
    EXPECT_EQ(result.verdict, "Weight Not Limited!");
    EXPECT_EQ(result.verdictColor, kColorGreen);
    EXPECT_EQ(result.textA, kHeader + textA);
    EXPECT_EQ(result.textAColor, kColorBlack);
    EXPECT_EQ(result.textB, textB);
    EXPECT_EQ(s.panelOutputs.TakeoffTextA[1], textA);  // without the header
    EXPECT_EQ(s.panelOutputs.TakeoffTextB[1], textB);
    // Panel 2's slot shows that the results of panel 1 are stored under its own number and do not
    // spill over.
    EXPECT_TRUE(s.panelOutputs.TakeoffTextA[2].empty());

    // The shown values stay rounded in the shared records.
    EXPECT_EQ(s.takeoffResults.FieldLength, 4321);
    // Exact equality works for a tenth if the stored value is the double nearest to 4.8, as 48 /
    // 10 is. Rounding by other arithmetic may miss it in the last bit.
    EXPECT_EQ(s.takeoffResults.NetGradient, 4.8);
    EXPECT_EQ(s.takeoffResults.V2, 109);
    EXPECT_EQ(s.landingResults.Vref, 103);
}

// The number of dots depends on the value after rounding: 9999.5 lb prints as 10000 and takes 7
// dots, while 9999.4 prints as 9999 and takes 8. For the weight this holds on panel 1; panels 2
// and 3 keep 7 dots for a four-digit weight too.
TEST(TakeoffOutput, DotsFollowTheRoundedValueAndThePanel) {
    struct Case {
        const char* what;
        int panel;
        // A plain function pointer is enough, since the lambdas in the table capture nothing.
        void (*set)(ProgramState&);
        const char* line;
    };
    // Halves go up, as floor(x + 0.5) would take them: 12.5 becomes 13, and -2.5 becomes -2,
    // written as 2 kts TW. The HW or TW suffix follows the rounded value, so -0.4 becomes 0 and
    // counts as headwind. The gradient does the same in tenths: 2.45 is 24.5 tenths, which rounds
    // to 25 and prints 2.5.
    const Case cases[] = {
        {"panel 1 weight below 10000 lb: 8 dots", 1, [](ProgramState& s) { s.performanceCase.WorkingWeight = 9000; },
         "Max TOW Allowed ........ 9000 (lb)\r\n"},
        {"panel 1 weight rounding up to 10000 lb: 7 dots", 1,
         [](ProgramState& s) { s.performanceCase.WorkingWeight = 9999.5; }, "Max TOW Allowed ....... 10000 (lb)\r\n"},
        {"panel 1 weight rounding down to 9999 lb: 8 dots", 1,
         [](ProgramState& s) { s.performanceCase.WorkingWeight = 9999.4; }, "Max TOW Allowed ........ 9999 (lb)\r\n"},
        {"panel 2 weight below 10000 lb keeps 7 dots", 2,
         [](ProgramState& s) { s.performanceCase.WorkingWeight = 9000; }, "Max TOW Allowed ....... 9000 (lb)\r\n"},
        {"panel 3 weight below 10000 lb keeps 7 dots", 3,
         [](ProgramState& s) { s.performanceCase.WorkingWeight = 9000; }, "Max TOW Allowed ....... 9000 (lb)\r\n"},
        {"field length rounding to 10000 ft: 4 dots", 2, [](ProgramState& s) { s.takeoffResults.FieldLength = 9999.6; },
         "T.O. Field Length ....  10000 (ft)\r\n"},
        {"field length rounding to 9999 ft: 5 dots", 3, [](ProgramState& s) { s.takeoffResults.FieldLength = 9999.4; },
         "T.O. Field Length .....  9999 (ft)\r\n"},
        {"thrust rounding to 100: 3 dots", 1, [](ProgramState& s) { s.takeoffResults.ThrustSetting = 99.96; },
         "TO/Go Around Thrust ... 100 (%)\r\n\r\n"},
        {"thrust rounding to 99.9: 4 dots", 1, [](ProgramState& s) { s.takeoffResults.ThrustSetting = 99.94; },
         "TO/Go Around Thrust .... 99.9 (%)\r\n\r\n"},
        {"gradient rounded half up to a tenth", 1, [](ProgramState& s) { s.takeoffResults.NetGradient = 2.45; },
         "Net 2nd. Seg. Gradient .. 2.5 (%)\r\n"},
        {"V1 rounding to 100 kt: 10 dots", 1, [](ProgramState& s) { s.takeoffResults.V1 = 99.6; },
         " V1 .......... 100 (Kts)\r\n"},
        {"VR rounding to 99 kt: 11 dots", 2, [](ProgramState& s) { s.takeoffResults.VR = 99.4; },
         " VR ........... 99 (Kts)\r\n"},
        {"V2 of exactly 100 kt: 10 dots", 3, [](ProgramState& s) { s.takeoffResults.V2 = 100; },
         " V2 .......... 100 (Kts)\r\n"},
        {"tailwind written as its size", 1, [](ProgramState& s) { s.performanceCase.HeadwindComponent = -3.6; },
         "P.Alt.= 1000 ft, 4 kts TW\r\n"},
        {"a tailwind that rounds to 0 is written as headwind", 1,
         [](ProgramState& s) { s.performanceCase.HeadwindComponent = -0.4; }, "P.Alt.= 1000 ft, 0 kts HW\r\n"},
        {"half a knot rounds up", 1, [](ProgramState& s) { s.performanceCase.HeadwindComponent = 12.5; },
         "P.Alt.= 1000 ft, 13 kts HW\r\n"},
        {"half a knot of tailwind rounds towards the headwind", 1,
         [](ProgramState& s) { s.performanceCase.HeadwindComponent = -2.5; }, "P.Alt.= 1000 ft, 2 kts TW\r\n"},
        {"density altitude below zero", 1, [](ProgramState& s) { s.takeoffResults.DensityAltitude = -3456; },
         "Density Alt.=  -3456 ft\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ProgramState s = ComputedCase();
        c.set(s);
        const TakeoffPanelResult result = ShowTakeoffResults(s, c.panel);
        // The texts are joined because a case's line may stand in either box. The line breaks in
        // the expected text, two of them after the thrust line, fix its end.
        EXPECT_NE((result.textA + result.textB).find(c.line), std::string::npos) << result.textA << result.textB;
    }
}

// A limit is named when the working weight equals it. A tie between field length and climb goes to
// climb, and one between field length and obstacle goes to the obstacle.
TEST(TakeoffOutput, NamesTheLimit) {
    struct Case {
        const char* what;
        double weightLb;
        double fieldLimitLb, climbLimitLb, obstacleLimitLb;
        const char* verdict;
        long color;
    };
    // At 12375 lb the weight equals all its limits and still counts as not limited. In the last
    // row both 11000.4 and 11000.3 would round to 11000, so comparing rounded weights would
    // wrongly name the field length.
    const Case cases[] = {
        {"maximum weight, limited by nothing", 12375, 12375, 12375, 12375, "Weight Not Limited!", kColorGreen},
        {"field length", 11000.3, 11000.3, 12375, 12375, "Field Length Limited!", kColorRed},
        {"climb", 10500, 12375, 10500, 12375, "Climb Limited!", kColorRed},
        {"obstacle or SID", 9800.7, 12375, 12375, 9800.7, "Obstacle/SID Limited!", kColorRed},
        {"field length and climb at once: climb", 10500, 10500, 10500, 12375, "Climb Limited!", kColorRed},
        {"field length and obstacle at once: obstacle", 10500, 10500, 12375, 10500, "Obstacle/SID Limited!", kColorRed},
        {"entered weight below every limit", 9000, 11000, 12000, 12375, "Weight Not Limited!", kColorGreen},
        {"unrounded weights compared: 0.1 lb apart is not equal", 11000.4, 11000.3, 12375, 12375, "Weight Not Limited!",
         kColorGreen},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ProgramState s = ComputedCase();
        s.performanceCase.WorkingWeight = c.weightLb;
        s.takeoffResults.LimitWeights[1] = c.fieldLimitLb;
        s.takeoffResults.LimitWeights[2] = c.climbLimitLb;
        s.takeoffResults.LimitWeights[4] = c.obstacleLimitLb;
        const TakeoffPanelResult result = ShowTakeoffResults(s, 1);
        EXPECT_EQ(result.verdict, c.verdict);
        EXPECT_EQ(result.verdictColor, c.color);
    }
}

TEST(TakeoffOutput, NotesBelowTheThrustLine) {
    struct Case {
        const char* what;
        int panel;
        int obstacleMode;
        int runwayCondition;
        double dryDataGoverns;
        const char* tail;  // text A after the gradient line
    };
    // Runway condition 1 is wet and brings the note on which distance data was used; 0 and 3 bring
    // none. Panels 1 and 2 put a line break before that note and panel 3 does not, with or without
    // the TCI line. Obstacle mode 2 adds the TCI line, mode 1 does not.
    const Case cases[] = {
        {"dry runway: no note", 1, 0, 0, 1.0, "TO/Go Around Thrust .... 98.4 (%)\r\n\r\n"},
        {"contaminated runway: no note", 2, 0, 3, 1.0, "TO/Go Around Thrust .... 98.4 (%)\r\n\r\n"},
        {"obstacle: altitude plus TCI", 1, 2, 0, 1.0,
         "TO/Go Around Thrust .... 98.4 (%)\r\n\r\nPressure Alt. + TCI .... 2350 (ft)\r\n"},
        {"SID: no TCI line", 1, 1, 0, 1.0, "TO/Go Around Thrust .... 98.4 (%)\r\n\r\n"},
        {"wet, dry data governs, panel 1", 1, 0, 1, 1.0,
         "TO/Go Around Thrust .... 98.4 (%)\r\n\r\n\r\n (Dry T.O.D. Data Used)"},
        {"wet, wet data governs, panel 2", 2, 0, 1, 0.0,
         "TO/Go Around Thrust .... 98.4 (%)\r\n\r\n\r\n (Wet T.O.D. Data Used)"},
        {"wet on panel 3: no extra line break", 3, 0, 1, 0.0,
         "TO/Go Around Thrust .... 98.4 (%)\r\n\r\n (Wet T.O.D. Data Used)"},
        {"wet with an obstacle, panel 1", 1, 2, 1, 1.0,
         "TO/Go Around Thrust .... 98.4 (%)\r\n\r\nPressure Alt. + TCI .... 2350 (ft)\r\n\r\n (Dry T.O.D. Data Used)"},
        {"wet with an obstacle, panel 3", 3, 2, 1, 1.0,
         "TO/Go Around Thrust .... 98.4 (%)\r\n\r\nPressure Alt. + TCI .... 2350 (ft)\r\n (Dry T.O.D. Data Used)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ProgramState s = ComputedCase();
        // The altitude is added to the TCI before rounding is seen: 2000 + 349.6 = 2349.6, which
        // prints as 2350.
        s.performanceCase.PressureAltitude = 2000;
        s.takeoffResults.Tci = 349.6;
        s.performanceCase.ObstacleMode = c.obstacleMode;
        s.performanceCase.RunwayCondition = c.runwayCondition;
        s.takeoffResults.DryDataGoverns = c.dryDataGoverns;
        ShowTakeoffResults(s, c.panel);
        // The stored text is read here and not the returned one. Both end alike, as the header
        // stands at the front.
        const std::string& textA = s.panelOutputs.TakeoffTextA[c.panel];
        const std::string tail = c.tail;
        // The sizes are unsigned, so a text shorter than the tail would make the subtraction wrap
        // and substr throw. ASSERT stops the test before that.
        ASSERT_GE(textA.size(), tail.size());
        EXPECT_EQ(textA.substr(textA.size() - tail.size()), tail);
        const std::string gradientLine = "Net 2nd. Seg. Gradient .. 4.8 (%)\r\n";  // the tail follows it at once
        // The suffix check would miss an extra line between the gradient and the thrust; this ties
        // the start of the tail to the end of the gradient line.
        EXPECT_EQ(textA.find(gradientLine) + gradientLine.size(), textA.size() - tail.size());
    }
}

TEST(TakeoffOutput, OffChartShowsNoDataAndKeepsThoseTexts) {
    ProgramState s = ComputedCase();
    // -1 is how the state marks a case as off the chart; 0 means that it was computed.
    s.performanceCase.OffChart = -1;
    // Old texts are planted in panel 2, which runs, and in panel 1, which does not, to show that
    // the first are replaced and the second is left alone.
    s.panelOutputs.TakeoffTextA[2] = "an earlier run's results";
    s.panelOutputs.TakeoffTextB[2] = "an earlier run's speeds";
    s.panelOutputs.TakeoffTextA[1] = "panel 1's results";

    const TakeoffPanelResult result = ShowTakeoffResults(s, 2);
    EXPECT_EQ(result.verdict, "Off the Takeoff Chart!");
    EXPECT_EQ(result.verdictColor, kColorRed);
    EXPECT_EQ(result.textA, "TAKEOFF - 2, For  N105RV   \r\n\xC2\xA9 2015 Orvane\r\n\r\n    No Data!");
    EXPECT_EQ(result.textAColor, kColorBlack);
    EXPECT_EQ(result.textB, "\r\n    No Data!");
    // What a report of panel 2 now shows matches its boxes, not the earlier run.
    EXPECT_EQ(s.panelOutputs.TakeoffTextA[2], "    No Data!");
    EXPECT_EQ(s.panelOutputs.TakeoffTextB[2], "\r\n    No Data!");
    EXPECT_EQ(s.panelOutputs.TakeoffTextA[1], "panel 1's results");
    // Nothing was rounded for display.
    EXPECT_EQ(s.takeoffResults.FieldLength, 4321.4);
}

TEST(TakeoffOutput, OffChartHeaderNamesThePanel) {
    for (int panel = 1; panel <= 3; ++panel) {
        ProgramState s = ComputedCase();
        s.performanceCase.OffChart = -1;
        const TakeoffPanelResult result = ShowTakeoffResults(s, panel);
        // rfind with position 0 can match at the very start alone, so this is a starts-with test
        // that does not scan the rest.
        EXPECT_EQ(result.textA.rfind("TAKEOFF - " + std::to_string(panel) + ", For  N105RV   \r\n", 0), 0u);
    }
}

// A NaN or infinity in a shown value turns the whole case into an off-chart one. OffChart starts
// at 0 in ComputedCase and must be -1 afterwards, so later readers of the state see the refusal as
// well.
TEST(TakeoffOutput, ANumberThatIsNotFiniteIsNeverShown) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* what;
        // NaN and infinity come in as arguments because a lambda that captures them could not be
        // stored in a function pointer.
        void (*set)(ProgramState&, double, double);
    };
    const Case cases[] = {
        {"gradient", [](ProgramState& s, double n, double) { s.takeoffResults.NetGradient = n; }},
        {"field length", [](ProgramState& s, double, double i) { s.takeoffResults.FieldLength = i; }},
        {"weight", [](ProgramState& s, double, double i) { s.performanceCase.WorkingWeight = -i; }},
        {"return speed", [](ProgramState& s, double n, double) { s.landingResults.Vapp = n; }},
        {"TCI of an obstacle",
         [](ProgramState& s, double n, double) {
             // The TCI is shown for an obstacle alone, so the mode has to be set too for the NaN
             // to matter.
             s.performanceCase.ObstacleMode = 2;
             s.takeoffResults.Tci = n;
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ProgramState s = ComputedCase();
        c.set(s, nan, inf);
        const TakeoffPanelResult result = ShowTakeoffResults(s, 1);
        EXPECT_EQ(result.verdict, "Off the Takeoff Chart!");
        EXPECT_EQ(result.textB, "\r\n    No Data!");
        EXPECT_EQ(s.performanceCase.OffChart, -1);
    }
}

TEST(TakeoffOutput, NightViewWritesBoxAInTheWindowBackgroundColour) {
    // Both outcomes are tried, since computed results and the no-data text must take the same
    // night colour. By day both use black.
    for (int offChart : {0, -1}) {
        SCOPED_TRACE(offChart);
        ProgramState s = ComputedCase();
        s.displayScheme.NightView = -1;
        s.performanceCase.OffChart = offChart;
        const TakeoffPanelResult result = ShowTakeoffResults(s, 3);
        EXPECT_EQ(result.textAColor, kSystemColorWindowBackground);
        EXPECT_TRUE(IsSystemColor(result.textAColor));
        // The colour is a system colour reference, not an RGB value, so its index is checked: 5 is
        // COLOR_WINDOW in the Windows API.
        EXPECT_EQ(SystemColorIndex(result.textAColor), 5);
    }
}

}  // namespace
}  // namespace rv5
