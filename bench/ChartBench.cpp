// One chart evaluation and one lookup by name, the two calls every interpolator makes
// per slot row. Each checks its answer once so that it times a real evaluation.

#include <benchmark/benchmark.h>

#include <cmath>
#include <string_view>

#include "charts/ChartRegistry.h"

namespace rv5 {
namespace {

// The sea-level row of the flaps 0 calm-wind field length chart at 15 C and 12375 lb: the
// field length the sea-level standard-day takeoff shows.
constexpr const char* kFieldLengthChart = "ChartFieldLengthFlaps0CalmLow";
constexpr double kSeaLevelFt = 0;
constexpr double kStandardDayC = 15;
constexpr double kHeaviestLb = 12375;
constexpr double kExpectedFieldLengthFt = 3930;

void EvaluateFieldLengthChart(benchmark::State& state) {
    const ChartTable* table = FindChartTable(kFieldLengthChart);
    if (table == nullptr) {
        state.SkipWithError("the field length chart is not registered");
        return;
    }
    const double fieldLengthFt = EvaluateChartTable(*table, kSeaLevelFt, kStandardDayC, kHeaviestLb);
    if (std::floor(fieldLengthFt + 0.5) != kExpectedFieldLengthFt) {
        state.SkipWithError("the field length chart does not give 3930 ft at sea level, 15 C, 12375 lb");
        return;
    }
    double rowFt = kSeaLevelFt;
    double temperatureC = kStandardDayC;
    double weightLb = kHeaviestLb;
    for (auto _ : state) {
        // Hidden from the optimiser so that every pass evaluates the chart again.
        benchmark::DoNotOptimize(rowFt);
        benchmark::DoNotOptimize(temperatureC);
        benchmark::DoNotOptimize(weightLb);
        benchmark::DoNotOptimize(EvaluateChartTable(*table, rowFt, temperatureC, weightLb));
    }
}
BENCHMARK(EvaluateFieldLengthChart);

void FindChartByName(benchmark::State& state) {
    // A name from the middle of the registry (the lookup walks it in name order), so that the
    // time is that of a typical lookup rather than a lucky first hit.
    std::string_view name = "ChartLandingDistanceTail10";
    const ChartTable* found = FindChartTable(name);
    if (found == nullptr || found->name != name) {
        state.SkipWithError("the 10 kt tailwind landing distance chart is not found by its name");
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(name);
        benchmark::DoNotOptimize(FindChartTable(name));
    }
}
BENCHMARK(FindChartByName);

}  // namespace
}  // namespace rv5
