// Whole "Go" runs of a panel, from its rows to the texts it shows, through the registered
// charts: the work a pilot waits for. Each case is checked once for its verdict before it is
// timed, so that a case that has stopped reaching its answer cannot pass for a fast one.

#include <benchmark/benchmark.h>

#include <string>

#include "engine/TakeoffRun.h"
#include "engine/landing/LandingRun.h"

namespace rv5 {
namespace {

struct TakeoffEntries {
    const char* elevationFt = "0";
    const char* runwayLengthFt = "4000";
    const char* temperatureC = "15";
    const char* obstacleHeightFt = "0";
    const char* obstacleDistanceFt = "0";
    bool obstacle = false;
    int runwayCondition = 0;
    const char* depthIn = "Depth";
};

// Heading 360, level, altimeter 29.92, calm, flaps 0, anti-ice off, weight not used.
TakeoffPanelState TakeoffPanel(const TakeoffEntries& e) {
    TakeoffPanelState panel;
    const char* rows[] = {e.elevationFt,
                          "360",
                          e.runwayLengthFt,
                          "0",
                          "0",
                          "0",
                          "29.92",
                          e.temperatureC,
                          "360",
                          "0",
                          "0",
                          "0",
                          e.obstacleHeightFt,
                          e.obstacleDistanceFt,
                          "0",
                          ""};
    for (int n = 1; n <= kInputRowCount; ++n) panel.rows[n] = rows[n - 1];
    panel.obstacleChecked = e.obstacle;
    panel.runwayCondition = e.runwayCondition;
    panel.depthText = e.depthIn;
    return panel;
}

// A run from a fresh program state each time, as the first "Go" after the program starts.
TakeoffPanelResult Takeoff(const TakeoffEntries& e) {
    ProgramState program;
    TakeoffPanelState panel = TakeoffPanel(e);
    return RunTakeoff(program, 1, panel);
}

void TimeTakeoff(benchmark::State& state, const TakeoffEntries& e, const std::string& verdict,
                 const std::string& shownInA) {
    const TakeoffPanelResult first = Takeoff(e);
    if (first.verdict != verdict || first.textA.find(shownInA) == std::string::npos) {
        state.SkipWithError(
            ("expected \"" + verdict + "\" showing \"" + shownInA + "\", got \"" + first.verdict + "\"\n" + first.textA)
                .c_str());
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(Takeoff(e));
    }
}

// Sea level, 15 C, a 3500 ft runway: the weight search ends at 11486 lb.
void TakeoffFieldLengthLimited(benchmark::State& state) {
    TakeoffEntries e;
    e.runwayLengthFt = "3500";
    TimeTakeoff(state, e, "Field Length Limited!", "Max TOW Allowed ....... 11486 (lb)");
}
BENCHMARK(TakeoffFieldLengthLimited);

// A 1000 ft obstacle 12000 ft ahead of a 6000 ft runway: about 8.3 % needed.
void TakeoffObstacleLimited(benchmark::State& state) {
    TakeoffEntries e;
    e.runwayLengthFt = "6000";
    e.obstacle = true;
    e.obstacleHeightFt = "1000";
    e.obstacleDistanceFt = "12000";
    TimeTakeoff(state, e, "Obstacle/SID Limited!", "Pressure Alt. + TCI .... ");
}
BENCHMARK(TakeoffObstacleLimited);

// 0.25 in of water at 10 C on a 12000 ft runway: the surface's own maximum, 10000 lb.
void TakeoffOnWater(benchmark::State& state) {
    TakeoffEntries e;
    e.runwayLengthFt = "12000";
    e.temperatureC = "10";
    e.runwayCondition = 2;
    e.depthIn = "0.25";
    TimeTakeoff(state, e, "Field Length Limited!", "Max TOW Allowed ....... 10000 (lb)");
}
BENCHMARK(TakeoffOnWater);

// 8000 lb at sea level, 15 C, a 10 kt tailwind on a 6000 ft runway: 2850 ft to land.
LandingPanelResult Landing() {
    ProgramState program;
    program.performanceOptions.LandingConfigCode = "AL";
    LandingPanelState panel;
    panel.rows[1] = "0";
    panel.rows[2] = "360";
    panel.rows[3] = "6000";
    panel.rows[6] = "0";
    panel.rows[7] = "29.92";
    panel.rows[8] = "15";
    panel.rows[9] = "180";
    panel.rows[10] = "10";
    panel.rows[15] = "8000";
    return RunLanding(program, 1, panel);
}

void LandingWithTailwind(benchmark::State& state) {
    const LandingPanelResult first = Landing();
    const std::string both = first.textA + first.textB;
    const auto distance = both.find("Landing Distance");
    if (!first.verdict.empty() || distance == std::string::npos ||
        both.substr(distance, both.find("\r\n", distance) - distance).find("2850") == std::string::npos) {
        state.SkipWithError(
            ("expected no caution and a landing distance of 2850 ft, got \"" + first.verdict + "\"\n" + both).c_str());
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(Landing());
    }
}
BENCHMARK(LandingWithTailwind);

}  // namespace
}  // namespace rv5
