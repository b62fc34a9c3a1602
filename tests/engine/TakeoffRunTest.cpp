/*
 * Checks what RunTakeoff does with a panel's typed rows: which inputs it refuses, in what order
 * and wording, and what it writes to the state when it accepts them. The table tests pass
 * CheckCase entries to RunCases, which starts from ValidPanel, applies the case's change, runs it
 * on a new state and compares the complete message list. MessagesOf tells a refused run from a
 * computed one by the colour of text A. The later tests look at the rewritten rows, the filled
 * PerformanceCase and what a refused run leaves behind. The last one sweeps extreme numbers
 * through the rows.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <initializer_list>
#include <string>

#include "engine/PanelColors.h"
#include "engine/TakeoffRun.h"

namespace rv5 {
namespace {

// A panel that passes every check: a 6000 ft dry runway at 1000 ft, standard day, 10 kt
// headwind, no obstacle, weight not used.
TakeoffPanelState ValidPanel() {
    TakeoffPanelState panel;
    // Rows as the checks use them: 1 field elevation, 2 runway heading, 3 runway length, 6 slope,
    // 7 altimeter setting, 8 temperature, 9 and 10 wind direction and speed, 11 and 12 SID
    // gradient and altitude, 13 and 14 obstacle height and distance, 15 weight. Tests below
    // address rows by these numbers.
    const char* rows[] = {"1000", "360", "6000", "0", "0", "0", "29.92", "15",
                          "360",  "10",  "0",    "0", "0", "0", "0",     ""};
    // The array counts from 0 and the panel's rows from 1. With 16 entries here, kInputRowCount
    // may not be larger than 16.
    for (int n = 1; n <= kInputRowCount; ++n) panel.rows[n] = rows[n - 1];
    // This is not a number, and a dry runway accepts it because no depth is asked for there.
    panel.depthText = "Depth";
    return panel;
}

// The last line gets its line break as well, as in the run's own list, so whole texts can be
// compared with ==.
std::string Lines(std::initializer_list<const char*> lines) {
    std::string text;
    for (const char* line : lines) text += std::string(line) + "\r\n";
    return text;
}

const char* const kHeading = "Please check the following:";

// The message list a run shows, or "" when it computed.
std::string MessagesOf(const TakeoffPanelResult& result) {
    // Red marks a message list. A case that runs off the charts is shown in black, so it counts as
    // computed here: these tests are about the checks, not about the charts.
    return result.textAColor == kColorRed ? result.textA : std::string();
}

struct CheckCase {
    const char* what;
    int panel;
    // std::function is needed because some cases use lambdas made by helpers, which capture their
    // texts; a function pointer could not hold those.
    std::function<void(TakeoffPanelState&)> set;
    std::string expected;  // the message list; empty when the run computes
};

void RunCases(std::initializer_list<CheckCase> cases) {
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ProgramState state;
        TakeoffPanelState panel = ValidPanel();
        c.set(panel);
        const TakeoffPanelResult result = RunTakeoff(state, c.panel, panel);
        // The whole list is compared, so a missing line, an additional line and a changed order
        // all fail.
        EXPECT_EQ(MessagesOf(result), c.expected);
    }
}

TEST(TakeoffRun, ChecksEachRowInOrder) {
    RunCases({
        {"a valid panel computes", 1, [](TakeoffPanelState&) {}, ""},
        {"every row empty", 1,
         [](TakeoffPanelState& p) {
             // Empty rows read as 0. An altimeter setting of 0 is refused itself and also pushes
             // the pressure altitude far above 14,000 ft, where 0 deg C is already too hot, so one
             // bad row brings several lines. Heading, wind and slope accept 0 and stay silent.
             for (auto& row : p.rows) row.clear();
         },
         Lines({kHeading, "Barometric Pressure", "Pressure Altitude", "Above 14,000 ft!", "Runway Length",
                "Temperature Too High"})},
        {"negative field elevation refuses the field, not the pressure altitude", 1,
         [](TakeoffPanelState& p) { p.rows[1] = "-10"; }, Lines({kHeading, "Field Elevation"})},
        {"setting with a point above 1700 is not rewritten", 1, [](TakeoffPanelState& p) { p.rows[7] = "2992.0"; },
         Lines({kHeading, "Barometric Pressure"})},
        {"setting below 18", 1, [](TakeoffPanelState& p) { p.rows[7] = "10"; },
         Lines({kHeading, "Barometric Pressure", "Pressure Altitude", "Above 14,000 ft!", "Temperature Too High"})},
        {"heading and wind direction above 360", 1,
         [](TakeoffPanelState& p) {
             // 361 lies just above the range and -1 just below it. The refused direction brings no
             // headwind or tailwind line with it.
             p.rows[2] = "361";
             p.rows[9] = "-1";
         },
         Lines({kHeading, "Runway Heading", "Wind Direction"})},
        {"headwind of exactly 30 kt", 1, [](TakeoffPanelState& p) { p.rows[10] = "30"; }, ""},
        {"headwind above 30 kt", 1, [](TakeoffPanelState& p) { p.rows[10] = "30.01"; },
         Lines({kHeading, "30 Kts of Headwind Exceeded!"})},
        {"tailwind of exactly 10 kt", 1, [](TakeoffPanelState& p) { p.rows[9] = "180"; }, ""},
        {"tailwind above 10 kt", 1,
         [](TakeoffPanelState& p) {
             // Wind from 180 on heading 360 is straight from behind, so 10.01 kt of wind is 10.01
             // kt of tailwind, just over the limit that the case before it meets exactly.
             p.rows[9] = "180";
             p.rows[10] = "10.01";
         },
         Lines({kHeading, "10 Kts of Tailwind Exceeded!"})},
        {"runway length and slope out of range", 1,
         [](TakeoffPanelState& p) {
             p.rows[3] = "18001";
             p.rows[6] = "-2.1";
         },
         Lines({kHeading, "Runway Length", "Runway Slope"})},
        {"runway length and slope on their bounds", 1,
         [](TakeoffPanelState& p) {
             // Values on a bound are accepted, so these comparisons must stay inclusive.
             p.rows[3] = "1200";
             p.rows[6] = "2";
         },
         ""},
        {"above the hot limit at 14000 ft", 1,
         [](TakeoffPanelState& p) {
             // 14000 ft itself passes the altitude check. 26 deg C passes the plain temperature
             // range too, and fails just the limit that falls with altitude, hence the one line.
             p.rows[1] = "14000";
             p.rows[8] = "26";
         },
         Lines({kHeading, "Temperature Too High"})},
        {"55 deg C at sea level passes both temperature checks", 1,
         [](TakeoffPanelState& p) {
             // 55 deg C is the top of the fixed range and also the hot limit at 0 ft; both accept
             // the bound itself.
             p.rows[1] = "0";
             p.rows[8] = "55";
         },
         ""},
        {"below 0 ft the hot limit is 55 deg C, though the case is computed at 0 ft", 1,
         [](TakeoffPanelState& p) {
             // A setting 0.08 in above 29.92 takes the pressure altitude below the field. 55.2 deg
             // C then fails the fixed range and the hot limit, which are reported as two lines in
             // this order.
             p.rows[1] = "0";
             p.rows[7] = "30.00";  // -80 ft
             p.rows[8] = "55.2";
         },
         Lines({kHeading, "Temperature", "Temperature Too High"})},
        {"temperature below -45", 1, [](TakeoffPanelState& p) { p.rows[8] = "-46"; }, Lines({kHeading, "Temperature"})},
        {"a negative wind speed would turn a tailwind into a headwind", 1,
         [](TakeoffPanelState& p) {
             // -20 kt times the cosine of 180 degrees, -1, gives +20 kt, which would pass as a
             // headwind within the 30 kt limit. The sign therefore has to be refused on the speed
             // itself.
             p.rows[9] = "180";
             p.rows[10] = "-20";
         },
         Lines({kHeading, "Wind Speed"})},
        {"anti-ice on at 10 deg C", 1,
         [](TakeoffPanelState& p) {
             // With anti-ice on, exactly 10 deg C is accepted; the next case goes half a degree
             // over.
             p.antiIceOn = true;
             p.rows[8] = "10";
         },
         ""},
        {"anti-ice on at 10.5 deg C", 1,
         [](TakeoffPanelState& p) {
             p.antiIceOn = true;
             p.rows[8] = "10.5";
         },
         Lines({kHeading, "Temp > 10 Deg. With Anti-Ice On!"})},
    });
}

// The panels differ here. Panel 1 takes a gradient of 1050 ft/NM and refuses 1100, while panels 2
// and 3 refuse 1050. Panel 1 compares the SID altitude as typed; panels 2 and 3 compare its height
// above the 1000 ft field, so 9000 ft on panel 3 counts as 8000.
TEST(TakeoffRun, ChecksTheSidAndTheObstacle) {
    auto sid = [](const char* gradient, const char* altitude) {
        // Captured by value, since the returned lambda runs after this helper and its parameters
        // are gone. The pointers stay good because they point at string literals.
        return [=](TakeoffPanelState& p) {
            p.sidChecked = true;
            p.rows[11] = gradient;
            p.rows[12] = altitude;
        };
    };
    auto obstacle = [](const char* height, const char* distance) {
        return [=](TakeoffPanelState& p) {
            p.obstacleChecked = true;
            p.rows[13] = height;
            p.rows[14] = distance;
        };
    };
    RunCases({
        {"SID of 1050 ft/NM on panel 1", 1, sid("1050", "5000"), ""},
        {"SID of 1050 ft/NM on panel 2", 2, sid("1050", "5000"), Lines({kHeading, "SID Gradient"})},
        {"SID of 1050 ft/NM on panel 3", 3, sid("1050", "5000"), Lines({kHeading, "SID Gradient"})},
        {"SID gradient is checked with the SID box clear", 1, [](TakeoffPanelState& p) { p.rows[11] = "1100"; },
         Lines({kHeading, "SID Gradient"})},
        {"SID altitude below the field", 1, sid("500", "900"), Lines({kHeading, "SID Altitude"})},
        {"SID 19000 ft on panel 1: above 18000 ft", 1, sid("500", "19000"), Lines({kHeading, "SID Altitude"})},
        {"SID 19000 ft on panel 2: 18000 ft above the field", 2, sid("500", "19000"),
         Lines({kHeading, "SID Altitude"})},
        {"SID 9000 ft on panel 3 is 8000 ft above the field", 3, sid("500", "9000"), ""},
        {"obstacle box ticked with no height: no obstacle", 1, obstacle("0", "5000"), ""},
        {"obstacle of 1600 ft", 1, obstacle("1600", "5000"), Lines({kHeading, "Obstacle Height"})},
        {"obstacle of 1500 ft", 1, obstacle("1500", "75990"), ""},
        {"obstacle beyond 75990 ft", 1, obstacle("200", "75991"), Lines({kHeading, "Obstacle Distance"})},
        {"SID and obstacle both set stop the checks", 1,
         [](TakeoffPanelState& p) {
             // The conflict needs both a SID gradient and an obstacle height, not just both boxes.
             // It ends the checks at once: the antiskid and the 20000 lb weight would each add a
             // line if the run went on.
             p.sidChecked = p.obstacleChecked = true;
             p.rows[11] = "500";
             p.rows[13] = "200";
             p.rows[3] = "100";    // checked before: reported
             p.antiskidIndex = 1;  // checked after: not reported
             p.useWeight = true;
             p.rows[15] = "20000";
         },
         Lines({kHeading, "Runway Length", "SID/Obstacle"})},
        {"panel 1 checks the SID altitude before the obstacle distance", 1,
         [](TakeoffPanelState& p) {
             // The same two faults as in the panel 2 case below, with the lines in the other
             // order. A shared check order would break one of the two.
             p.sidChecked = true;
             p.rows[11] = "500";
             p.rows[12] = "19000";
             p.rows[13] = "200";  // the hidden obstacle's distance is checked in every mode
             p.rows[14] = "80000";
         },
         Lines({kHeading, "SID Altitude", "Obstacle Distance"})},
        {"panel 2 checks the SID height after the obstacle", 2,
         [](TakeoffPanelState& p) {
             p.sidChecked = true;
             p.rows[11] = "500";
             // On panel 2 this is 19000 - 1000 = 18000 ft above the field, which is already
             // refused.
             p.rows[12] = "19000";
             p.rows[13] = "200";
             p.rows[14] = "80000";
         },
         Lines({kHeading, "Obstacle Distance", "SID Altitude"})},
        {"both boxes ticked, only the SID set", 1,
         [](TakeoffPanelState& p) {
             // The obstacle height is still 0 from ValidPanel, so there is no obstacle and no
             // conflict despite the two ticks.
             p.sidChecked = p.obstacleChecked = true;
             p.rows[11] = "500";
             p.rows[12] = "3000";
         },
         ""},
    });
}

// Runway conditions are 2 water, 3 slush, 4 snow, 5 compact snow and 6 wet ice. Contamination and
// antiskid lines do not bring the heading; it appears when a field line came first, or when a
// weight line finds the list still empty.
TEST(TakeoffRun, AppendsTheContaminationAndAntiskidLinesWithoutAHeading) {
    auto runway = [](int condition, const char* depth) {
        return [=](TakeoffPanelState& p) {
            p.runwayCondition = condition;
            p.depthText = depth;
            // Keeps the ISA limit quiet, so cases built with this helper test the depth alone.
            p.rows[8] = "0";  // below ISA (13.02 deg C at 1000 ft)
        };
    };
    RunCases({
        {"compact snow asks no depth", 1, runway(5, "Depth"), ""},
        {"wet ice asks no depth", 1, runway(6, "Depth"), ""},
        {"water 0.1 in is the only line", 1, runway(2, "0.1"), Lines({"Contaminant Depth Too Low"})},
        {"water 0.26 in", 1, runway(2, "0.26"), Lines({"Contaminant Depth Too High"})},
        {"snow 1 in", 1, runway(4, "1"), ""},
        {"slush above ISA", 1,
         [](TakeoffPanelState& p) {
             p.runwayCondition = 3;
             p.depthText = "0.2";
             // 14 deg C is about one degree over and brings the ISA line; flaps are up here, so no
             // ISA+15 line follows.
             p.rows[8] = "14";  // ISA at 1000 ft is 13.02
         },
         Lines({"Temp. must not be greater than ISA!"})},
        {"flaps 15, slush 0.2 in, ISA + 20", 1,
         [](TakeoffPanelState& p) {
             p.flaps15 = true;
             p.runwayCondition = 3;
             p.depthText = "0.2";
             // ISA + 15 is 28.02 deg C at 1000 ft, so 33.1 exceeds both temperature limits and
             // both lines appear.
             p.rows[8] = "33.1";
         },
         Lines({"Temp. must not be greater than ISA!", "Temp. must not be greater than ISA+15 Deg. C!"})},
        {"flaps 0, snow above 5000 ft", 1,
         [](TakeoffPanelState& p) {
             p.runwayCondition = 4;
             p.depthText = "0.5";
             p.rows[1] = "5100";
             // ISA at 5100 ft is 15 - 5.1 x 1.98 = 4.9 deg C, so -10 leaves the altitude as the
             // one fault. The altitude cases below use low temperatures for the same reason.
             p.rows[8] = "-10";
         },
         Lines({"Altitude must not be greater than 5000 ft!"})},
        {"flaps 15, slush 0.3 in above 4000 ft", 1,
         [](TakeoffPanelState& p) {
             p.flaps15 = true;
             p.runwayCondition = 3;
             // The altitude limit depends on the depth as well: flaps 15 in slush is held to 4000
             // ft at 0.3 in, but to 10000 ft at 0.2 in further down.
             p.depthText = "0.3";
             p.rows[1] = "4100";
             p.rows[8] = "-10";
         },
         Lines({"Altitude must not be greater than 4000 ft!"})},
        {"flaps 0, slush at 6000 ft", 1,
         [](TakeoffPanelState& p) {
             p.runwayCondition = 3;
             p.depthText = "0.3";
             // Exactly 6000 ft is accepted and 6001 ft in the next case is not, so the limit is
             // inclusive.
             p.rows[1] = "6000";
             p.rows[8] = "-20";
         },
         ""},
        {"flaps 0, slush above 6000 ft", 1,
         [](TakeoffPanelState& p) {
             p.runwayCondition = 3;
             p.depthText = "0.3";
             p.rows[1] = "6001";
             p.rows[8] = "-20";
         },
         Lines({"Altitude must not be greater than 6000 ft!"})},
        {"flaps 15, water above 12000 ft", 1,
         [](TakeoffPanelState& p) {
             p.flaps15 = true;
             p.runwayCondition = 2;
             p.depthText = "0.25";
             p.rows[1] = "12001";
             p.rows[8] = "-20";
         },
         Lines({"Altitude must not be greater than 12000 ft!"})},
        {"flaps 15, slush 0.2 in above 10000 ft and ISA + 15: temperatures first", 1,
         [](TakeoffPanelState& p) {
             p.flaps15 = true;
             p.runwayCondition = 3;
             p.depthText = "0.2";
             p.rows[1] = "10001";
             // ISA + 15 is about 10.2 deg C here, so 15 breaks both temperature limits, and the
             // altitude is 1 ft over. All three lines are expected, not just the first.
             p.rows[8] = "15";  // ISA at 10001 ft is -4.8 deg C
         },
         Lines({"Temp. must not be greater than ISA!", "Temp. must not be greater than ISA+15 Deg. C!",
                "Altitude must not be greater than 10000 ft!"})},
        {"field lines first, then contamination, with one heading", 1,
         [](TakeoffPanelState& p) {
             // The slope fault opens the list with the heading, and the contamination line then
             // joins it without a second one.
             p.rows[6] = "3";
             p.runwayCondition = 2;
             p.depthText = "0.5";
             p.rows[8] = "0";
         },
         Lines({kHeading, "Runway Slope", "Contaminant Depth Too High"})},
        {"flaps up with antiskid inoperative", 1, [](TakeoffPanelState& p) { p.antiskidIndex = 1; },
         Lines({"Takeoff with Flaps UP and Inoperative Antiskid is Prohibited!"})},
        {"flaps 15 with antiskid inoperative", 1,
         [](TakeoffPanelState& p) {
             // The same inoperative antiskid is prohibited with flaps up in the case before; flaps
             // 15 lifts that.
             p.flaps15 = true;
             p.antiskidIndex = 1;
         },
         ""},
        {"antiskid line, then a weight line without heading", 1,
         [](TakeoffPanelState& p) {
             // The weight line adds a heading only to an empty list. The antiskid line is already
             // there, so none is written, unlike in the next case.
             p.antiskidIndex = 1;
             p.useWeight = true;
             p.rows[15] = "13000";
         },
         Lines({"Takeoff with Flaps UP and Inoperative Antiskid is Prohibited!", "Weight"})},
        {"a weight line alone gets the heading", 1,
         [](TakeoffPanelState& p) {
             p.useWeight = true;
             p.rows[15] = "8499";
         },
         Lines({kHeading, "Weight"})},
        {"weight on its bounds", 1,
         [](TakeoffPanelState& p) {
             p.useWeight = true;
             // 12375 lb is also the weight used as the unlimited maximum elsewhere, so refusing
             // the bound would rule out a full-weight entry.
             p.rows[15] = "12375";
         },
         ""},
        {"weight not used is not checked", 1, [](TakeoffPanelState& p) { p.rows[15] = "20000"; }, ""},
    });
}

// A row is either wholly a number or refused: never read as its leading part.
TEST(TakeoffRun, RefusesRowsThatAreNotNumbers) {
    // Many entries start with a number that would be valid by itself, such as 6000 in 6000ft, so a
    // parser that stops at the first odd character would let them through unnoticed. Blanks are
    // the exception: they are dropped, so 6 000 reads as 6000 and a blank row as 0.
    RunCases({
        {"altimeter with a decimal comma", 1, [](TakeoffPanelState& p) { p.rows[7] = "29,92"; },
         Lines({kHeading, "Barometric Pressure"})},
        {"hectopascals with a decimal comma", 1, [](TakeoffPanelState& p) { p.rows[7] = "1013,25"; },
         Lines({kHeading, "Barometric Pressure"})},
        {"altimeter with trailing letters is not rewritten", 1, [](TakeoffPanelState& p) { p.rows[7] = "2992a"; },
         Lines({kHeading, "Barometric Pressure"})},
        {"field elevation with a unit", 1, [](TakeoffPanelState& p) { p.rows[1] = "1000ft"; },
         Lines({kHeading, "Field Elevation"})},
        {"wind speed with a unit", 1, [](TakeoffPanelState& p) { p.rows[10] = "10kt"; },
         Lines({kHeading, "Wind Speed"})},
        {"wind direction with a comma, no wind line follows", 1, [](TakeoffPanelState& p) { p.rows[9] = "3,60"; },
         Lines({kHeading, "Wind Direction"})},
        {"runway length with a unit", 1, [](TakeoffPanelState& p) { p.rows[3] = "6000ft"; },
         Lines({kHeading, "Runway Length"})},
        {"runway length too large for a number", 1, [](TakeoffPanelState& p) { p.rows[3] = "1E400"; },
         Lines({kHeading, "Runway Length"})},
        {"slope as a word", 1, [](TakeoffPanelState& p) { p.rows[6] = "level"; }, Lines({kHeading, "Runway Slope"})},
        {"temperature with a unit", 1, [](TakeoffPanelState& p) { p.rows[8] = "15C"; },
         Lines({kHeading, "Temperature"})},
        {"weight with a unit", 1,
         [](TakeoffPanelState& p) {
             // 10500 lies within the weight bounds, so reading just the digits would compute the
             // case and the test would fail.
             p.useWeight = true;
             p.rows[15] = "10500lb";
         },
         Lines({kHeading, "Weight"})},
        {"SID rows", 2,
         [](TakeoffPanelState& p) {
             p.sidChecked = true;
             p.rows[11] = "500/NM";
             p.rows[12] = "5,000";
         },
         Lines({kHeading, "SID Gradient", "SID Altitude"})},
        {"obstacle rows", 1,
         [](TakeoffPanelState& p) {
             // The lines come in the order of the checks, distance before height, not in the order
             // of the rows.
             p.obstacleChecked = true;
             p.rows[13] = "200'";
             p.rows[14] = "5000'";
         },
         Lines({kHeading, "Obstacle Distance", "Obstacle Height"})},
        {"snow depth with a decimal comma", 1,
         [](TakeoffPanelState& p) {
             // A snow depth of 1 in is accepted elsewhere, so stopping at the comma would pass as
             // valid. Like the other contamination lines, this one has no heading.
             p.runwayCondition = 4;
             p.depthText = "1,5";
             p.rows[8] = "-10";
         },
         Lines({"Contaminant Depth"})},
        {"a row of blanks reads as 0", 1, [](TakeoffPanelState& p) { p.rows[10] = "   "; }, ""},
        {"blanks inside a number are ignored", 1, [](TakeoffPanelState& p) { p.rows[3] = "6 000"; }, ""},
        {"a hidden SID row is not used", 1, [](TakeoffPanelState& p) { p.rows[12] = "n/a"; }, ""},
        {"an unused weight row is not used", 1, [](TakeoffPanelState& p) { p.rows[15] = "heavy"; }, ""},
    });
}

// Inputs whose arithmetic would leave the range of numbers, or reach where the obstacle
// gradient rows cross, end in a check line.
TEST(TakeoffRun, RefusesWhatCannotBeComputed) {
    RunCases({
        {"obstacle lower than the gradient rows reach", 1,
         [](TakeoffPanelState& p) {
             // 38 ft is refused and 39 ft in the next case accepted. The sweep at the end of these
             // tests relies on the same lower limit.
             p.obstacleChecked = true;
             p.rows[13] = "38";
             p.rows[14] = "3000";
         },
         Lines({kHeading, "Obstacle Height"})},
        {"obstacle of 39 ft", 1,
         [](TakeoffPanelState& p) {
             p.obstacleChecked = true;
             p.rows[13] = "39";
             p.rows[14] = "3000";
         },
         ""},
        {"obstacle below the field", 1,
         [](TakeoffPanelState& p) {
             p.obstacleChecked = true;
             p.rows[13] = "-50";
             p.rows[14] = "3000";
         },
         Lines({kHeading, "Obstacle Height"})},
        {"obstacle behind the runway", 1,
         [](TakeoffPanelState& p) {
             // The distance is finite but negative, and large enough to overflow in later
             // arithmetic; the sign alone is reason to refuse it.
             p.obstacleChecked = true;
             p.rows[13] = "200";
             p.rows[14] = "-1E308";
         },
         Lines({kHeading, "Obstacle Distance"})},
        {"hidden obstacle rows behind the runway are not the case's obstacle", 1,
         [](TakeoffPanelState& p) {
             // With the box clear a negative distance passes, although too large a distance is
             // refused even for a hidden obstacle.
             p.rows[13] = "200";
             p.rows[14] = "-100";
         },
         ""},
        {"huge obstacle with both boxes ticked and no SID gradient", 1,
         [](TakeoffPanelState& p) {
             // With no SID gradient the two ticks are no conflict, so the obstacle's own height
             // check has to catch the value.
             p.sidChecked = p.obstacleChecked = true;
             p.rows[13] = "1E308";
             p.rows[14] = "3000";
         },
         Lines({kHeading, "Obstacle Height"})},
        {"SID altitude barely above the field", 1,
         [](TakeoffPanelState& p) {
             // 1020 ft is above the field, but by 20 ft. The SID is computed as an obstacle of
             // that height, below the 39 ft the gradient rows need.
             p.sidChecked = true;
             p.rows[11] = "500";
             p.rows[12] = "1020";
         },
         Lines({kHeading, "SID Altitude"})},
        {"SID gradient so small its distance overflows", 1,
         [](TakeoffPanelState& p) {
             // The climb of 4000 ft divided by 1E-320 is about 4E323, beyond the largest double of
             // about 1.8E308, so the distance to the SID altitude would become infinite. The entry
             // itself is a nonzero number, so testing for 0 would not catch it.
             p.sidChecked = true;
             p.rows[11] = "1E-320";
             p.rows[12] = "5000";
         },
         Lines({kHeading, "SID Gradient"})},
        {"negative SID gradient", 1,
         [](TakeoffPanelState& p) {
             // A negative gradient would put the SID altitude behind the runway, at a negative
             // distance.
             p.sidChecked = true;
             p.rows[11] = "-500";
             p.rows[12] = "5000";
         },
         Lines({kHeading, "SID Gradient"})},
        {"huge SID altitude on panel 2", 2,
         [](TakeoffPanelState& p) {
             p.sidChecked = true;
             p.rows[11] = "500";
             p.rows[12] = "1E308";
         },
         Lines({kHeading, "SID Altitude"})},
        {"huge elevation", 1, [](TakeoffPanelState& p) { p.rows[1] = "1E308"; },
         Lines({kHeading, "Pressure Altitude", "Above 14,000 ft!", "Temperature Too High"})},
        {"huge altimeter setting", 1, [](TakeoffPanelState& p) { p.rows[7] = "1E308"; },
         Lines({kHeading, "Barometric Pressure"})},
        {"huge crosswind", 1,
         [](TakeoffPanelState& p) {
             // A wind at right angles to the runway has in theory no headwind part, so the 30 kt
             // and 10 kt limits cannot be counted on to stop it. The speed needs a bound of its
             // own.
             p.rows[9] = "90";
             p.rows[10] = "1E308";
         },
         Lines({kHeading, "Wind Speed"})},
    });
}

TEST(TakeoffRun, ShowsWhatItChangedInTheRows) {
    struct Case {
        const char* what;
        const char* typed;
        const char* shown;
        bool computes;
    };
    // Digits above 1700 without a point are taken as inches and cut to two decimals, so 2992 and
    // 29921 both become 29.92. 1013 is below that and stays as hectopascals. 2992.0 has its point,
    // is not rewritten, and fails as a setting.
    const Case cases[] = {
        {"setting typed without its point", "2992", "29.92", true},
        {"a fifth digit is dropped", "29921", "29.92", true},
        {"hectopascals are left alone", "1013", "1013", true},
        {"a point keeps the text as typed", "2992.0", "2992.0", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ProgramState state;
        TakeoffPanelState panel = ValidPanel();
        panel.rows[7] = c.typed;
        const TakeoffPanelResult result = RunTakeoff(state, 1, panel);
        // RunTakeoff changes the panel it is passed, so the corrected text is read back from the
        // same object.
        EXPECT_EQ(panel.rows[7], c.shown);
        EXPECT_EQ(MessagesOf(result).empty(), c.computes);
    }

    ProgramState state;
    TakeoffPanelState panel = ValidPanel();
    // Empty rows 4 and 11 come back as a visible 0, which shows the user the value the run worked
    // with.
    panel.rows[4] = "";
    panel.rows[11] = "";
    panel.rows[16] = "";
    RunTakeoff(state, 1, panel);
    EXPECT_EQ(panel.rows[4], "0");
    EXPECT_EQ(panel.rows[11], "0");
    EXPECT_EQ(panel.rows[16], "");  // row 16 is not the run's
    EXPECT_EQ(state.panelInputs.AltimeterSetting[1], 29.92);
}

TEST(TakeoffRun, FillsTheCase) {
    ProgramState state;
    TakeoffPanelState panel = ValidPanel();
    panel.sidChecked = true;
    panel.rows[11] = "500";
    panel.rows[12] = "5000";
    // Flaps 15 permits the inoperative antiskid set below, and 5 deg C is under the 10 deg C limit
    // for anti-ice. Changing one of these alone can turn the case into a refused one.
    panel.flaps15 = true;
    panel.antiIceOn = true;
    panel.rows[8] = "5";
    panel.antiskidIndex = 1;
    panel.attenuatorIndex = 1;
    panel.runwayCondition = 1;
    panel.depthText = "0.3";
    const TakeoffPanelResult result = RunTakeoff(state, 2, panel);
    EXPECT_EQ(MessagesOf(result), "");
    const PerformanceCase& c = state.performanceCase;
    EXPECT_EQ(c.FlapsSetting, 1);
    EXPECT_EQ(c.AntiIceOn, 1);
    // The panel's index and the case's flag run opposite ways: antiskid index 1 gives operative 0,
    // and attenuator index 1 gives auto 0. The panel option further down keeps the index as it was
    // set.
    EXPECT_EQ(c.AntiskidOperative, 0);
    EXPECT_EQ(c.AttenuatorsAuto, 0);
    EXPECT_EQ(c.RunwayCondition, 1);
    EXPECT_EQ(c.ContaminantDepth, 0.3);
    EXPECT_EQ(state.panelOptions.TakeoffDepth[2], 0.3);
    EXPECT_EQ(state.panelOptions.AttenuatorsIndex[2], 1);
    EXPECT_EQ(c.ObstacleMode, 1);
    // A SID becomes an obstacle at the height it climbs: 5000 ft less the 1000 ft field elevation
    // is 4000 ft.
    EXPECT_EQ(c.ObstacleHeight, 4000);
    // 4000 ft at 500 ft per NM takes 8 NM, and 8 x 6076.115 ft is 48608.92 ft. The tolerance
    // allows for rounding in the division.
    EXPECT_NEAR(c.ObstacleDistance, 48608.92, 1e-9);
    EXPECT_EQ(c.RunwayLength, 6000);
    EXPECT_EQ(c.FieldElevation, 1000);
    EXPECT_EQ(c.AltimeterSetting, 29.92);
    // A wet runway brings no reduced maximum, even with a depth of 0.3 in entered.
    EXPECT_EQ(c.ContaminatedMaxWeight, 12375);
    EXPECT_EQ(state.panelInputs.SidAltitude[2], 5000);
    EXPECT_EQ(state.panelInputs.WindSpeed[2], 10);
    EXPECT_EQ(state.panelInputs.RunwayLength[1], 0);  // other panels untouched
}

TEST(TakeoffRun, SeaLevelAtStandardHectopascalsIsComputedAtZeroFeet) {
    ProgramState state;
    TakeoffPanelState panel = ValidPanel();
    panel.rows[1] = "0";
    panel.rows[7] = "1013.25";  // -8 ft
    const TakeoffPanelResult result = RunTakeoff(state, 1, panel);
    EXPECT_EQ(MessagesOf(result), "");
    // The altitude is raised to 0 before ISA is worked out. At -8 ft ISA would be slightly above
    // 15, and the exact comparison below would fail.
    EXPECT_EQ(state.performanceCase.PressureAltitude, 0);
    EXPECT_EQ(state.performanceCase.IsaTemp, 15);  // ISA at 0 ft, where the charts are read
}

TEST(TakeoffRun, KeepsTheContaminatedMaximumAndTheWeight) {
    struct Case {
        const char* what;
        bool flaps15;
        int condition;
        const char* depth;
        double expectedLb;
    };
    // The limit is a step, not a slope. With flaps 15 in slush, 0.2 in gives 11000 lb and 0.3 in
    // gives 10500; 0.25 in keeps 11000 and is not averaged to 10750. Below the shallowest listed
    // depth the full 12375 lb applies.
    const Case cases[] = {
        {"flaps 0, water 0.25 in", false, 2, "0.25", 10000}, {"flaps 0, water 0.2 in", false, 2, "0.2", 12375},
        {"flaps 0, slush 0.3 in", false, 3, "0.3", 10500},   {"flaps 15, slush 0.2 in", true, 3, "0.2", 11000},
        {"flaps 15, snow 1 in", true, 4, "1", 10500},        {"dry runway", false, 0, "0.25", 12375},
        {"flaps 15, slush 0.3 in", true, 3, "0.3", 10500},
        {"flaps 15, slush between the listed depths keeps the shallower limit", true, 3, "0.25", 11000},
        {"flaps 15, slush below the shallowest listed depth", true, 3, "0.15", 12375},
        {"flaps 0, snow 0.5 in", false, 4, "0.5", 12375},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ProgramState state;
        TakeoffPanelState panel = ValidPanel();
        panel.flaps15 = c.flaps15;
        panel.runwayCondition = c.condition;
        panel.depthText = c.depth;
        // 0 deg C is below ISA at 1000 ft, so the slush and snow cases are not refused for
        // temperature and the case is filled.
        panel.rows[8] = "0";
        RunTakeoff(state, 3, panel);
        EXPECT_EQ(state.performanceCase.ContaminatedMaxWeight, c.expectedLb);
        EXPECT_EQ(state.panelOptions.RunwayCondition[3][1], c.condition);
    }

    // A weight typed while its box is clear is neither checked nor passed on: the case gets 0, not
    // 20000.
    ProgramState state;
    TakeoffPanelState panel = ValidPanel();
    panel.rows[15] = "20000";
    RunTakeoff(state, 1, panel);
    EXPECT_EQ(state.performanceCase.EnteredWeight, 0);
    EXPECT_EQ(state.panelOptions.UseEnteredWeight[1], 0);
}

TEST(TakeoffRun, ARefusedRunShowsItsListAndKeepsIt) {
    ProgramState state;
    // Three leftovers are planted, a case value, an earlier text and a weight option, to tell what
    // a refused run replaces from what it leaves.
    state.performanceCase.RunwayLength = 1234;
    state.panelOutputs.TakeoffTextB[2] = "an earlier run's speeds";
    state.panelOptions.UseEnteredWeight[2] = 1;
    TakeoffPanelState panel = ValidPanel();
    panel.verdictColor = kColorGreen;
    panel.sidChecked = panel.obstacleChecked = true;
    panel.rows[11] = "500";
    panel.rows[13] = "200";
    panel.useWeight = false;
    const TakeoffPanelResult result = RunTakeoff(state, 2, panel);

    const std::string expected = Lines({kHeading, "SID/Obstacle"});
    EXPECT_EQ(result.textA, expected);
    EXPECT_EQ(result.textAColor, kColorRed);
    EXPECT_EQ(result.textB, "");
    EXPECT_EQ(result.verdict, "");
    // The panel's own colour comes back unchanged with an empty verdict, so a refused run does not
    // recolour the verdict box.
    EXPECT_EQ(result.verdictColor, kColorGreen);
    EXPECT_EQ(state.panelOutputs.TakeoffTextA[2], expected);
    EXPECT_EQ(state.panelOutputs.TakeoffTextB[2], "");
    EXPECT_EQ(state.panelOptions.UseEnteredWeight[2], 1);  // the SID/obstacle stop comes first
    EXPECT_EQ(state.panelInputs.SidGradient[2], 500);      // written while the checks ran
    EXPECT_EQ(state.performanceCase.RunwayLength, 1234);   // written only for a computed run
}

// Whatever number is typed into whichever row, a run either refuses it or hands the driver
// a case it can compute: finite values, and an obstacle the gradient rows can be read at.
TEST(TakeoffRun, HandsTheDriverOnlyComputableCases) {
    // 1E308 is finite but overflows when multiplied by 2 or more, 1E-320 is nonzero yet overflows
    // when divided by, and 38.9 lies just under the 39 ft obstacle minimum. Each is tried with
    // both signs.
    const char* extremes[] = {"1E308", "-1E308", "1E-320", "-1E-320", "38.9", "-38.9"};
    for (int row = 1; row <= 15; ++row) {
        for (const char* text : extremes) {
            // The two bits of this counter give the four combinations of the SID and obstacle
            // boxes.
            for (int boxes = 0; boxes < 4; ++boxes) {
                SCOPED_TRACE(std::string("row ") + std::to_string(row) + " = " + text + ", boxes " +
                             std::to_string(boxes));
                ProgramState state;
                TakeoffPanelState panel = ValidPanel();
                panel.sidChecked = (boxes & 1) != 0;
                panel.obstacleChecked = (boxes & 2) != 0;
                panel.useWeight = true;
                panel.rows[11] = "500";
                panel.rows[12] = "5000";
                // A height of 0 while the SID is ticked avoids the SID/Obstacle conflict, which
                // would refuse nearly all runs with both boxes ticked and leave little to test.
                panel.rows[13] = panel.sidChecked ? "0" : "200";
                panel.rows[14] = "3000";
                panel.rows[15] = "10000";
                // This has to come after the defaults above, or rows 11 to 15 would lose their
                // extreme value.
                panel.rows[row] = text;
                // The panel number changes with the row: row 1 runs on panel 2, row 2 on panel 3
                // and row 3 on panel 1. So the panels' differing SID checks are reached without
                // another loop.
                const TakeoffPanelResult result = RunTakeoff(state, 1 + row % 3, panel);
                // A refusal is a correct outcome, so what follows applies to accepted cases alone.
                if (!MessagesOf(result).empty()) continue;

                const PerformanceCase& c = state.performanceCase;
                for (double value : {c.PressureAltitude, c.OutsideAirTemp, c.WorkingWeight, c.HeadwindComponent,
                                     c.RunwayLength, c.RunwaySlope, c.FieldElevation, c.AltimeterSetting,
                                     c.ObstacleHeight, c.ObstacleDistance, c.EnteredWeight}) {
                    EXPECT_TRUE(std::isfinite(value));
                }
                // Mode 0 means that the case has no obstacle, so its height and distance need no
                // lower limit there. For a SID the height is the climb above the field, and the
                // same 39 ft applies.
                if (c.ObstacleMode != 0) {
                    EXPECT_GE(c.ObstacleHeight, 39);
                    EXPECT_GE(c.ObstacleDistance, 0);
                }
            }
        }
    }
}

}  // namespace
}  // namespace rv5
