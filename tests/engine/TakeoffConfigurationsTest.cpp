// Every takeoff configuration (flaps 0 or 15, anti-ice off or on, dry or wet runway) through
// the panel's Go, at sea level, at a high field, with an obstacle and with a SID: each gives
// a verdict with both boxes filled from its own charts, and the configurations keep the order
// physics gives them. A configuration whose charts are not all held yet is skipped.

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <optional>
#include <regex>
#include <string>

#include "engine/TakeoffRun.h"
#include "tests/engine/TakeoffChartsHeld.h"

namespace rv5 {
namespace {

struct TakeoffSetup {
    const char* name;
    bool flaps15, antiIce, wet;
};

constexpr TakeoffSetup kSetups[] = {
    {"flaps 0", false, false, false},         {"flaps 0, anti-ice", false, true, false},
    {"flaps 0, wet", false, false, true},     {"flaps 0, anti-ice, wet", false, true, true},
    {"flaps 15", true, false, false},         {"flaps 15, anti-ice", true, true, false},
    {"flaps 15, wet", true, false, true},     {"flaps 15, anti-ice, wet", true, true, true},
};

struct Scenario {
    const char* name;
    const char* elevation;
    const char* runway;
    const char* temperature;      // anti-ice off
    const char* coldTemperature;  // anti-ice on (the form refuses above +10 C)
    int obstacleMode;             // 0 none, 1 SID, 2 obstacle
    const char* windSpeed;        // kt, straight down the runway heading of 360
};

constexpr Scenario kScenarios[] = {
    {"sea level", "0", "6000", "15", "5", 0, "0"},
    {"a high field", "8000", "12000", "30", "5", 0, "0"},
    {"an obstacle", "0", "6000", "15", "5", 2, "0"},
    {"a SID", "0", "6000", "15", "5", 1, "0"},
    {"a 30 kt headwind", "0", "6000", "15", "5", 0, "30"},
};

TakeoffPanelState Panel(const TakeoffSetup& setup, const Scenario& scenario) {
    TakeoffPanelState panel;
    const char* temperature = setup.antiIce ? scenario.coldTemperature : scenario.temperature;
    const bool sid = scenario.obstacleMode == 1, obstacle = scenario.obstacleMode == 2;
    // Elevation, heading, length, slope, ..., altimeter, OAT, wind, SID gradient and altitude,
    // obstacle height and distance, weight.
    const char* rows[] = {scenario.elevation, "360", scenario.runway, "0", "0", "0", "29.92", temperature, "360",
                          scenario.windSpeed, sid ? "400" : "0", sid ? "3000" : "0", obstacle ? "600" : "0",
                          obstacle ? "12000" : "0", "0", ""};
    for (int n = 1; n <= kInputRowCount; ++n) panel.rows[n] = rows[n - 1];
    panel.flaps15 = setup.flaps15;
    panel.antiIceOn = setup.antiIce;
    panel.runwayCondition = setup.wet ? 1 : 0;
    panel.sidChecked = sid;
    panel.obstacleChecked = obstacle;
    panel.depthText = "Depth";
    return panel;
}

bool Held(const TakeoffSetup& setup, int obstacleMode) {
    PerformanceCase pc;
    pc.FlapsSetting = setup.flaps15 ? 1 : 0;
    pc.AntiIceOn = setup.antiIce ? 1 : 0;
    pc.RunwayCondition = setup.wet ? 1 : 0;
    pc.ObstacleMode = obstacleMode;
    return testing_charts::TakeoffChartsHeld(pc);
}

// The number a box line shows ("Max TOW Allowed ....... 12375 (lb)" gives 12375).
std::optional<double> Number(const std::string& text, const std::string& label) {
    const std::size_t at = text.find(label);
    if (at == std::string::npos) return std::nullopt;
    const std::string line = text.substr(at, text.find('\r', at) - at);
    std::smatch m;
    if (!std::regex_search(line, m, std::regex(R"((-?[0-9]+(\.[0-9]+)?) \()"))) return std::nullopt;
    return std::stod(m[1]);
}

TakeoffPanelResult RunCase(const TakeoffSetup& setup, const Scenario& scenario, bool tailwind = false) {
    ProgramState state;
    TakeoffPanelState panel = Panel(setup, scenario);
    if (tailwind) {  // 10 kt straight from behind the runway heading of 360
        panel.rows[9] = "180";
        panel.rows[10] = "10";
    }
    return RunTakeoff(state, 1, panel);
}

TEST(TakeoffConfigurations, EveryHeldConfigurationAnswersWithFullBoxes) {
    for (const TakeoffSetup& setup : kSetups) {
        for (const Scenario& scenario : kScenarios) {
            SCOPED_TRACE(std::string(setup.name) + " at " + scenario.name);
            if (!Held(setup, scenario.obstacleMode)) {
                std::cout << "skipped: " << setup.name << " at " << scenario.name << " (charts not all held)\n";
                continue;
            }
            const TakeoffPanelResult r = RunCase(setup, scenario);
            const std::string verdicts[] = {"Weight Not Limited!", "Field Length Limited!", "Climb Limited!",
                                            "Obstacle/SID Limited!"};
            EXPECT_NE(std::find(std::begin(verdicts), std::end(verdicts), r.verdict), std::end(verdicts))
                << r.verdict << "\n" << r.textA << r.textB;
            const auto weight = Number(r.textA, "Max TOW Allowed");
            ASSERT_TRUE(weight.has_value()) << r.textA;
            EXPECT_GT(*weight, 5000) << r.textA;
            EXPECT_LE(*weight, 12375) << r.textA;
            const auto field = Number(r.textA, "T.O. Field Length");
            ASSERT_TRUE(field.has_value()) << r.textA;
            EXPECT_GT(*field, 1000) << r.textA;
            EXPECT_LE(*field, std::stod(scenario.runway)) << r.textA;
            ASSERT_TRUE(Number(r.textA, "Net 2nd. Seg. Gradient").has_value()) << r.textA;
            for (const char* speed : {" V1 ", " VR ", " V2 "}) {
                const auto kt = Number(r.textB, speed);
                ASSERT_TRUE(kt.has_value()) << speed << "\n" << r.textB;
                EXPECT_GT(*kt, 80) << speed << "\n" << r.textB;
                EXPECT_LT(*kt, 140) << speed << "\n" << r.textB;
            }
            const double v1 = *Number(r.textB, " V1 "), vr = *Number(r.textB, " VR "), v2 = *Number(r.textB, " V2 ");
            EXPECT_LE(v1, vr) << r.textB;
            EXPECT_LE(vr, v2 + 7) << r.textB;  // VR may pass V2 only where a chart says so
        }
    }
}

// Engine anti-ice on never allows more weight than off, and a wet runway never more than a
// dry one, in the same case (the wet and anti-ice data cost runway and climb).
TEST(TakeoffConfigurations, AntiIceAndWetNeverAllowMoreWeight) {
    for (const Scenario& scenario : kScenarios) {
        for (const TakeoffSetup& setup : kSetups) {
            struct Pair {
                TakeoffSetup better;
                const char* what;
            };
            std::optional<Pair> pair;
            if (setup.antiIce) pair = Pair{{setup.name, setup.flaps15, false, setup.wet}, "anti-ice off"};
            if (!pair && setup.wet) pair = Pair{{setup.name, setup.flaps15, setup.antiIce, false}, "a dry runway"};
            if (!pair) continue;
            SCOPED_TRACE(std::string(setup.name) + " against " + pair->what + " at " + scenario.name);
            if (!Held(setup, scenario.obstacleMode) || !Held(pair->better, scenario.obstacleMode)) continue;
            // The anti-ice case is flown cold; compare it with the same cold day anti-ice off.
            Scenario day = scenario;
            if (setup.antiIce) day.temperature = day.coldTemperature;
            const auto worse = Number(RunCase(setup, day).textA, "Max TOW Allowed");
            const auto better = Number(RunCase(pair->better, day).textA, "Max TOW Allowed");
            ASSERT_TRUE(worse && better);
            EXPECT_LE(*worse, *better);
        }
    }
}

// A 10 kt tailwind reads the tailwind band of every family the case uses (on a wet runway the
// wet-runway one too, of which the longer counts): it never allows more weight than calm, nor a
// wet runway more than a dry one, and at the same weight it never needs less runway.
TEST(TakeoffConfigurations, TailwindNeverBeatsCalm) {
    for (const Scenario& scenario : kScenarios) {
        if (scenario.obstacleMode != 0) continue;
        for (const TakeoffSetup& setup : kSetups) {
            SCOPED_TRACE(std::string(setup.name) + " at " + scenario.name);
            if (!Held(setup, scenario.obstacleMode)) continue;
            Scenario day = scenario;
            if (setup.antiIce) day.temperature = day.coldTemperature;
            const TakeoffPanelResult calm = RunCase(setup, day);
            const TakeoffPanelResult tail = RunCase(setup, day, true);
            const auto calmWeight = Number(calm.textA, "Max TOW Allowed");
            const auto tailWeight = Number(tail.textA, "Max TOW Allowed");
            ASSERT_TRUE(calmWeight && tailWeight) << calm.textA << tail.textA;
            EXPECT_LE(*tailWeight, *calmWeight) << tail.textA;
            const auto calmField = Number(calm.textA, "T.O. Field Length");
            const auto tailField = Number(tail.textA, "T.O. Field Length");
            ASSERT_TRUE(calmField && tailField) << calm.textA << tail.textA;
            if (*tailWeight == *calmWeight) {
                EXPECT_GE(*tailField, *calmField) << calm.textA << tail.textA;
            }
            // On a wet runway the tailwind case needs no less than the same case on a dry one.
            const TakeoffSetup drySetup{setup.name, setup.flaps15, setup.antiIce, false};
            if (!setup.wet || !Held(drySetup, scenario.obstacleMode)) continue;
            const TakeoffPanelResult dry = RunCase(drySetup, day, true);
            const auto dryWeight = Number(dry.textA, "Max TOW Allowed");
            const auto dryField = Number(dry.textA, "T.O. Field Length");
            ASSERT_TRUE(dryWeight && dryField) << dry.textA;
            EXPECT_LE(*tailWeight, *dryWeight) << dry.textA << tail.textA;
            if (*tailWeight == *dryWeight) {
                EXPECT_GE(*tailField, *dryField) << dry.textA << tail.textA;
            }
        }
    }
}

}  // namespace
}  // namespace rv5
