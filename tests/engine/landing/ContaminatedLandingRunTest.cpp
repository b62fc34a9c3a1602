#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "engine/landing/LandingDriver.h"
#include "engine/landing/LandingRun.h"

namespace rv5 {
namespace {

// Landings on wet and contaminated runways, from the panel's rows to what it shows. The cases
// sit where the dry landing distance is one the distance charts give to the foot: sea level,
// standard day, level runway, 12375 lb in calm wind (3140 ft) and 8000 lb with a 10 kt tailwind
// (2850 ft). So every expected distance below is worked out by hand from the published curve
// points of the wet and contaminated charts, with no call into the program.

constexpr const char* kTailwindCaution =
    "Landings on precipitation covered runways with any tailwind component are not recommended!";

enum Wind { kCalm, kTailwind10 };

LandingPanelState Panel(const char* runwayLengthFt, Wind wind, int runwayCondition, const char* depthIn) {
    LandingPanelState p;
    p.rows[1] = "0";  // field elevation
    p.rows[2] = "360";
    p.rows[3] = runwayLengthFt;
    p.rows[6] = "0";  // slope
    p.rows[7] = "29.92";
    p.rows[8] = "15";
    p.rows[9] = wind == kCalm ? "0" : "180";
    p.rows[10] = wind == kCalm ? "0" : "10";
    p.rows[15] = wind == kCalm ? "12375" : "8000";
    p.runwayCondition = runwayCondition;
    p.depthText = depthIn;
    return p;
}

// The value a labelled line shows: the last word before its unit.
std::string Shown(const std::string& text, const std::string& label) {
    const auto at = text.find(label);
    if (at == std::string::npos) return "(no line " + label + ")";
    const std::string line = text.substr(at, text.find("\r\n", at) - at);
    const std::string value = line.substr(0, line.rfind(" ("));
    return value.substr(value.rfind(' ') + 1);
}

// The text without the lines holding any of the labels.
std::string Without(const std::string& text, std::initializer_list<const char*> labels) {
    std::string kept;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find("\r\n", start);
        end = end == std::string::npos ? text.size() : end + 2;
        const std::string line = text.substr(start, end - start);
        bool drop = false;
        for (const char* label : labels) drop = drop || line.find(label) != std::string::npos;
        if (!drop) kept += line;
        start = end;
    }
    return kept;
}

TEST(ContaminatedLandingRun, ShowsTheDistanceOfTheSurface) {
    struct Case {
        const char* what;
        int approachSpeedChoice;  // 1 Vref, 2 Vref + 10 kt
        LandingPanelState panel;
        const char* verdict;
        const char* distanceFt;
        const char* fieldLengthFt;
        const char* runwayLimitLb;  // empty: not worked out by hand
        bool caution;
    };
    const Case cases[] = {
        {"wet, calm: 1.5 D - 150 on the 2800 to 3200 ft cell", 1, Panel("16500", kCalm, 1, ""), "Weight > 11500 lb!",
         "4560", "7600", "12375", false},
        {"water 0.25 in: halfway between the 0.2 in (6200.25) and 0.3 in (5769.5) curves", 1,
         Panel("9000", kCalm, 2, "0.25"), "Lnd. Field Length > Runway!", "5985", "9975", "", false},
        {"slush 0.15 in: a third of the way from the 0.2 in (6970) to the 0.125 in (7495.5) curve", 1,
         Panel("7000", kCalm, 3, "0.15"), "Land. Distance > Rwy. Length!", "7320", "12200", "", false},
        {"snow 0.5 in: halfway from the dry 3140 ft to the 1 in curve (7364.75)", 1, Panel("16500", kCalm, 4, "0.5"),
         "Weight > 11500 lb!", "5252", "8753", "12375", false},
        {"compact snow, calm: the straight cell from 2800 ft to 4300 ft", 1, Panel("16500", kCalm, 5, "0"),
         "Weight > 11500 lb!", "4225", "7042", "12375", false},
        {"wet at Vref + 10 kt: its own curve, 0.000625 D^2 - 2.125 D + 5750", 2, Panel("16500", kCalm, 1, ""),
         "Weight > 11500 lb!", "5240", "8733", "12375", false},
        {"wet, 10 kt tailwind: 4125 ft times 1.05, and no caution", 1, Panel("16500", kTailwind10, 1, ""), "", "4331",
         "7218", "12375", false},
        {"water 0.3 in, 10 kt tailwind: 5265.625 ft times 1.08, with the caution", 1,
         Panel("16500", kTailwind10, 2, "0.3"), "", "5687", "9478", "12375", true},
        {"compact snow, 10 kt tailwind: 3862.5 ft times 1.04, with the caution", 1, Panel("16500", kTailwind10, 5, "0"),
         "", "4017", "6695", "12375", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ProgramState state;
        state.performanceOptions.ApproachSpeedChoice = c.approachSpeedChoice;
        LandingPanelState panel = c.panel;
        const LandingPanelResult result = RunLanding(state, 1, panel);

        EXPECT_EQ(result.verdict, c.verdict);
        EXPECT_EQ(Shown(result.textA, "Landing Distance"), c.distanceFt) << result.textA;
        EXPECT_EQ(Shown(result.textA, "Land. Field Length"), c.fieldLengthFt) << result.textA;
        if (*c.runwayLimitLb) {
            EXPECT_EQ(Shown(result.textA, "Wgt. Lim. by Runway"), c.runwayLimitLb);
        }
        EXPECT_EQ(result.messageBoxes,
                  c.caution ? std::vector<std::string>{kTailwindCaution} : std::vector<std::string>{});

        // The surface changes the distances and the weight the runway allows, nothing else the
        // pilot reads: weights, gradient, altitude, wind and speeds are those of the dry runway.
        ProgramState dryState;
        dryState.performanceOptions.ApproachSpeedChoice = c.approachSpeedChoice;
        LandingPanelState dryPanel = c.panel;
        dryPanel.runwayCondition = 0;
        const LandingPanelResult dry = RunLanding(dryState, 1, dryPanel);
        EXPECT_EQ(Without(result.textA, {"Landing Distance", "Land. Field Length", "Wgt. Lim. by Runway"}),
                  Without(dry.textA, {"Landing Distance", "Land. Field Length", "Wgt. Lim. by Runway"}));
        EXPECT_EQ(result.textB, dry.textB);
    }
}

// Wet ice at 10000 ft on a warm day: even at the lowest landing weight the dry distance (about
// 3075 ft) lies past the end of the wet-ice curve (3000 ft), where the chart answers 999999 ft,
// longer than any runway. The panel answers off the chart instead of a distance.
TEST(ContaminatedLandingRun, WetIcePastTheEndOfItsCurveIsOffTheChart) {
    ProgramState state;
    LandingPanelState panel = Panel("16500", kCalm, 6, "");
    panel.rows[1] = "10000";
    panel.rows[8] = "20";
    panel.rows[15] = "0";
    const LandingPanelResult result = RunLanding(state, 1, panel);
    EXPECT_EQ(result.verdict, "Off the Landing Chart!");
    EXPECT_EQ(result.textA, "N105RV   \xC2\xA9 2015 Orvane\r\n\r\n    No Data!");
    EXPECT_EQ(result.textB, "\r\n    No Data!");
    EXPECT_TRUE(result.messageBoxes.empty());
}

}  // namespace
}  // namespace rv5
