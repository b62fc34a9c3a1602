// Takeoff cases from the panel's entries to the texts it shows, through the registered charts.
// Each case skips while a chart it reads is not built yet.

#include <gtest/gtest.h>

#include <iostream>
#include <string>
#include <vector>

#include "charts/ChartRegistry.h"
#include "engine/PanelColors.h"
#include "engine/TakeoffRun.h"
#include "tests/engine/TakeoffChartsHeld.h"

namespace rv5 {
namespace {

// Runs whole takeoff cases through RunTakeoff and compares the verdict, its colour and lines of
// both result texts with expected ones. Entries holds the rows and boxes a case varies, as typed
// text; Panel puts them in row order and RunPanel runs them on panel 1 with a new ProgramState, so
// results do not carry over between cases. Held has to be asked first, with the headwind and
// obstacle mode the entries will resolve to, since its answer decides between running and
// skipping. Expected lines built with Line include the line break, which pins where the number and
// unit end.
struct Entries {
    const char* elevation = "0";
    const char* runwayLength = "4000";
    const char* temperature = "15";
    const char* windDirection = "360";
    const char* windSpeed = "0";
    const char* sidGradient = "0";
    const char* sidAltitude = "0";
    const char* obstacleHeight = "0";
    const char* obstacleDistance = "0";
    bool sid = false;
    bool obstacle = false;
};

// A level dry runway on heading 360, altimeter 29.92, flaps 0, anti-ice off, weight not used.
TakeoffPanelState Panel(const Entries& e) {
    TakeoffPanelState panel;
    // The order here is the panel's row order: row 1 is the elevation, row 3 the runway length,
    // row 7 the altimeter setting, row 8 the temperature and row 15 the weight. Moving an entry
    // silently feeds its value to another check.
    const char* rows[] = {e.elevation, "360", e.runwayLength, "0", "0", "0", "29.92", e.temperature,
                          e.windDirection, e.windSpeed, e.sidGradient, e.sidAltitude, e.obstacleHeight,
                          e.obstacleDistance, "0", ""};
    // Panel rows count from 1 and the array from 0, hence n - 1. The array has 16 entries, so
    // kInputRowCount must not grow past 16 without a new entry here.
    for (int n = 1; n <= kInputRowCount; ++n) panel.rows[n] = rows[n - 1];
    panel.sidChecked = e.sid;
    panel.obstacleChecked = e.obstacle;
    panel.depthText = "Depth";
    return panel;
}

// Whether the charts the case reads are held (the wind as the run resolves it: heading 360).
bool Held(double headwindKt, int obstacleMode) {
    // Fields not set here keep their defaults, which have to describe the same flaps, runway and
    // anti-ice as Panel does. If they differ, the question is asked about other charts than the
    // run will read.
    PerformanceCase pc;
    pc.HeadwindComponent = headwindKt;
    pc.ObstacleMode = obstacleMode;
    return testing_charts::TakeoffChartsHeld(pc);
}

TakeoffPanelResult RunPanel(const Entries& e, bool accountUnusedRunway = false) {
    ProgramState state;
    state.performanceOptions.AccountUnusedRunway = accountUnusedRunway ? 1 : 0;
    TakeoffPanelState panel = Panel(e);
    return RunTakeoff(state, 1, panel);
}

std::string Line(const std::string& text) { return text + "\r\n"; }

TEST(TakeoffEndToEnd, SeaLevelStandardDayByRunwayLength) {
    // One question covers all four runs below, because they differ in runway length alone and stay
    // calm and free of obstacles.
    if (!Held(0, 0)) GTEST_SKIP() << "a flaps 0 calm-wind chart is not built yet";
    struct Case {
        const char* what;
        const char* runway;
        const char* verdict;
        std::string weightLine, fieldLine;
    };
    // The full 12375 lb needs 3930 ft, so 4000 ft leaves 70 ft to spare. At 3500 and 3000 ft the
    // weight drops until the field length equals the runway, which is why the second line then
    // repeats the runway entry.
    const Case cases[] = {
        {"the full weight needs 3930 ft", "4000", "Weight Not Limited!", Line("Max TOW Allowed ....... 12375 (lb)"),
         Line("T.O. Field Length .....  3930 (ft)")},
        {"a runway of 3500 ft limits the weight", "3500", "Field Length Limited!",
         Line("Max TOW Allowed ....... 11486 (lb)"), Line("T.O. Field Length .....  3500 (ft)")},
        {"a runway of 3000 ft limits it further", "3000", "Field Length Limited!",
         Line("Max TOW Allowed ....... 10089 (lb)"), Line("T.O. Field Length .....  3000 (ft)")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Entries e;
        e.runwayLength = c.runway;
        const TakeoffPanelResult r = RunPanel(e);
        EXPECT_EQ(r.verdict, c.verdict);
        EXPECT_NE(r.textA.find(c.weightLine), std::string::npos) << r.textA;
        EXPECT_NE(r.textA.find(c.fieldLine), std::string::npos) << r.textA;
    }

    // 2600 ft is too short for any weight the chart covers, so the run must end in the off-chart
    // verdict and not show an extrapolated weight.
    Entries shortRunway;
    shortRunway.runwayLength = "2600";
    const TakeoffPanelResult off = RunPanel(shortRunway);
    EXPECT_EQ(off.verdict, "Off the Takeoff Chart!");
    EXPECT_EQ(off.verdictColor, kColorRed);
    EXPECT_NE(off.textA.find("    No Data!"), std::string::npos) << off.textA;
}

TEST(TakeoffEndToEnd, SeaLevelStandardDaySpeedsAndGradient) {
    if (!Held(0, 0)) GTEST_SKIP() << "a flaps 0 calm-wind chart is not built yet";
    const TakeoffPanelResult r = RunPanel(Entries{});
    EXPECT_EQ(r.verdict, "Weight Not Limited!");
    EXPECT_EQ(r.verdictColor, kColorGreen);
    // The default 4000 ft runway does not limit the weight, so the gradient and the speeds below
    // belong to 12375 lb.
    EXPECT_NE(r.textA.find(Line("Net 2nd. Seg. Gradient .. 6.8 (%)")), std::string::npos) << r.textA;
    EXPECT_NE(r.textB.find(Line("P.Alt.= 0 ft, 0 kts HW")), std::string::npos) << r.textB;
    // V1, VR and V2 as their charts write them out at 12375 lb and 15 C; Venr as computed.
    for (const char* line : {" V1 .......... 112 (Kts)", " VR .......... 118 (Kts)", " V2 .......... 125 (Kts)",
                             " Venr......... 138 (Kts)"}) {
        EXPECT_NE(r.textB.find(Line(line)), std::string::npos) << line << "\n" << r.textB;
    }
}

TEST(TakeoffEndToEnd, OtherVerdicts) {
    struct Case {
        const char* what;
        Entries entries;
        double headwind;
        int obstacleMode;
        const char* verdict;
        std::vector<std::string> inA, inB, notInA;
    };
    // The wind blows from 360, the runway heading, so the whole speed counts as headwind: 20 kt
    // typed is the 20 passed to Held in the table.
    Entries headwind;
    headwind.windSpeed = "20";
    Entries headwind25;
    headwind25.windSpeed = "25";
    Entries obstacle;  // 1000 ft high, 12000 ft ahead: about 8.3 %
    obstacle.runwayLength = "6000";
    obstacle.obstacle = true;
    obstacle.obstacleHeight = "1000";
    obstacle.obstacleDistance = "12000";
    Entries sid;  // 600 ft per NM is 9.87 %
    // 6000 ft is well above the 3930 ft the full weight needs, so the field length cannot be what
    // limits this case. The obstacle case uses the same length for the same reason.
    sid.runwayLength = "6000";
    sid.sid = true;
    sid.sidGradient = "600";
    sid.sidAltitude = "3000";
    // ISA at 8000 ft is 15 - 8 x 1.98 = -0.84 deg C, so 35 deg C is almost 36 degrees hotter. The
    // 12000 ft runway keeps the field length out of the way and leaves climb as the limit.
    Entries hot;
    hot.elevation = "8000";
    hot.runwayLength = "12000";
    hot.temperature = "35";
    // A label without a value: the obstacle case needs the line present with whatever height it
    // shows, and the SID case needs it absent.
    const std::string tciLine = "Pressure Alt. + TCI .... ";
    const Case cases[] = {
        {"a 20 kt headwind: the 20 kt charts' values at 12375 lb and 15 C", headwind, 20, 0, "Weight Not Limited!",
         {Line("Max TOW Allowed ....... 12375 (lb)"), Line("T.O. Field Length .....  3490 (ft)"),
          Line("Net 2nd. Seg. Gradient .. 7.4 (%)")},
         {Line("P.Alt.= 0 ft, 20 kts HW")}, {}},
        {"a 25 kt headwind: halfway between the 20 and 30 kt gradients (7.4 and 7.8 % at 12375 lb and 15 C)",
         headwind25, 25, 0, "Weight Not Limited!",
         {Line("Max TOW Allowed ....... 12375 (lb)"), Line("Net 2nd. Seg. Gradient .. 7.6 (%)")},
         {Line("P.Alt.= 0 ft, 25 kts HW")}, {}},
        {"an obstacle close ahead", obstacle, 0, 2, "Obstacle/SID Limited!", {tciLine}, {}, {}},
        {"a steep SID: the weight that just makes the gradient", sid, 0, 1, "Obstacle/SID Limited!",
         {Line("Net 2nd. Seg. Gradient .. 9.9 (%)")}, {}, {tciLine}},
        {"8000 ft at 35 C", hot, 0, 0, "Climb Limited!", {"Max TOW Allowed"},
         {Line("Density Alt.=  11936 ft"), Line("P.Alt.= 8000 ft, 0 kts HW")}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // GTEST_SKIP would return from the whole test and drop the remaining cases, so a case
        // without its charts is reported and passed over by itself.
        if (!Held(c.headwind, c.obstacleMode)) {
            std::cout << "skipped: " << c.what << " (a chart it reads is not built yet)\n";
            continue;
        }
        const TakeoffPanelResult r = RunPanel(c.entries);
        EXPECT_EQ(r.verdict, c.verdict) << r.textA << r.textB;
        // The verdict is a const char*, so it is wrapped in a string to compare the characters and
        // not the addresses.
        EXPECT_EQ(r.verdictColor, std::string(c.verdict) == "Weight Not Limited!" ? kColorGreen : kColorRed);
        for (const std::string& text : c.inA) EXPECT_NE(r.textA.find(text), std::string::npos) << r.textA;
        for (const std::string& text : c.inB) EXPECT_NE(r.textB.find(text), std::string::npos) << r.textB;
        for (const std::string& text : c.notInA) EXPECT_EQ(r.textA.find(text), std::string::npos) << r.textA;
    }
}

// Counting the unused runway makes the obstacle search read the wet-runway field length: the
// runway that length leaves unused lengthens the climb to the obstacle, so the option allows
// more weight. The case is calm, so the search reads the wet calm chart alone; while it is not
// built the case has no answer and must say so, not count the whole runway as unused (which
// showed 12129 lb).
TEST(TakeoffEndToEnd, UnusedRunwayReadsTheWetFieldLength) {
    // 500 ft at 5000 ft is a climb of about 10 %, steep enough to limit the weight with or without
    // the option.
    Entries obstacle;
    obstacle.temperature = "30";
    obstacle.runwayLength = "5000";
    obstacle.obstacle = true;
    obstacle.obstacleHeight = "500";
    obstacle.obstacleDistance = "5000";
    // The headwind stays at its default, and mode 2 stands for an obstacle. The wet chart is asked
    // for separately below, because its absence changes the expected result and does not skip the
    // test.
    PerformanceCase dryCase;
    dryCase.ObstacleMode = 2;
    if (!testing_charts::TakeoffChartsHeld(dryCase)) GTEST_SKIP() << "a flaps 0 chart is not built yet";
    const bool wetHeld = FindChartTable("ChartFieldLengthFlaps0WetCalm") != nullptr;
    struct Case {
        const char* what;
        bool accountUnusedRunway;
        const char* verdict;
        std::string weightLine;  // empty: the case shows no weight
    };
    // With the chart the option raises the weight from 9370 to 10320 lb, a gain of 950 lb. The
    // second row is picked at run time, so both states of the registry have an expectation.
    const Case cases[] = {
        {"option off: the obstacle limits the weight", false, "Obstacle/SID Limited!",
         Line("Max TOW Allowed ........ 9370 (lb)")},
        wetHeld ? Case{"option on: the unused runway lets the weight rise, still short of counting the whole "
                       "runway as unused",
                       true, "Obstacle/SID Limited!", Line("Max TOW Allowed ....... 10320 (lb)")}
                : Case{"option on: the wet field length is not held", true, "Off the Takeoff Chart!", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const TakeoffPanelResult r = RunPanel(obstacle, c.accountUnusedRunway);
        EXPECT_EQ(r.verdict, c.verdict) << r.textA << r.textB;
        if (!c.weightLine.empty()) {
            EXPECT_NE(r.textA.find(c.weightLine), std::string::npos) << r.textA;
        } else {
            // Looking for the label alone proves that no weight of any size was written.
            EXPECT_EQ(r.textA.find("Max TOW Allowed"), std::string::npos) << r.textA;
        }
    }
}

}  // namespace
}  // namespace rv5
