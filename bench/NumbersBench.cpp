// Writing and reading one number, the two steps every output line and every typed row
// goes through. Each checks its answer once before it is timed.

#include <benchmark/benchmark.h>

#include <string>
#include <string_view>

#include "engine/Numbers.h"

namespace rv5 {
namespace {

void FormatFieldLength(benchmark::State& state) {
    double value = 6389.9665;
    if (FormatGeneral(value) != "6389.9665") {
        state.SkipWithError("6389.9665 is not written as it was given");
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(value);
        benchmark::DoNotOptimize(FormatGeneral(value));
    }
}
BENCHMARK(FormatFieldLength);

void FormatThird(benchmark::State& state) {
    // Every one of the 15 digits is significant: the longest text a value in range gives.
    double value = 1.0 / 3;
    if (FormatGeneral(value) != "0.333333333333333") {
        state.SkipWithError("one third is not written to 15 digits");
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(value);
        benchmark::DoNotOptimize(FormatGeneral(value));
    }
}
BENCHMARK(FormatThird);

void ReadAltimeterSetting(benchmark::State& state) {
    std::string_view text = "29.92";
    if (ReadLeadingNumber(text) != 29.92) {
        state.SkipWithError("29.92 is not read as 29.92");
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(text);
        benchmark::DoNotOptimize(ReadLeadingNumber(text));
    }
}
BENCHMARK(ReadAltimeterSetting);

}  // namespace
}  // namespace rv5
