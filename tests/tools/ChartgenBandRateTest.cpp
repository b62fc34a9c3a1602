// A band held under a calmer band that climbs faster than the stated max-rise: the curve keeps
// below it where the calmer band steepens (a line of the rate cannot follow the calmer band's
// bend up to its knee and must start lower), and never rises faster than the rate.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "charts/ChartRegistry.h"
#include "charts/ChartTable.h"
#include "tools/chartgen/Generator.h"
#include "tools/chartgen/Reference.h"

namespace rv5::chartgen {
namespace {

// Row 12000 of the wet anti-ice-on calm field length climbs from about 100 to about 400 ft a
// degree between -20 and -13 C, and 370 ft a degree above; this band follows its shapes in
// straight pieces that may rise 300 ft a degree at most.
constexpr const char* kFixture = R"(chart BandRate
quantity test distance, ft
family BandRateFamily headwind 10 less
band-against 0 ChartFieldLengthFlaps0WetAntiIceCalm
shape-from ChartFieldLengthFlaps0WetAntiIceCalm
slots Takeoff8
rows 12000
table BandRateTable rows 12000..12000 dir test
breakpoints 12000 all: -30 -20 -13
degree all all all 2
degree all all inner 1
degree all all first 1
degree all all last 1
order all none
continuity 4
read-to 10
max-rise 12000 all 300 from -35 to 10
)";

TEST(ChartgenBandRate, ABandHeldToARateStaysUnderACalmerBandThatClimbsFaster) {
    const charts::ChartTable* calm = FindChartTable("ChartFieldLengthFlaps0WetAntiIceCalm");
    ASSERT_NE(calm, nullptr);
    const auto parsed = ParseReference(kFixture, "bandrate.ref");
    ASSERT_TRUE(parsed.reference.has_value()) << parsed.error;
    const GenerateResult result = Generate(*parsed.reference);
    ASSERT_TRUE(result.errors.empty()) << result.errors.front();
    BuiltTable built = result.tables[0];
    const charts::ChartTable view = built.View();
    std::vector<double> mine(8), next(8), calmer(8);
    for (double t = -35; t < 10; t += 0.25) {
        ASSERT_TRUE(charts::FillChartSlots(view, 12000, t, mine));
        ASSERT_TRUE(charts::FillChartSlots(view, 12000, t + 0.25, next));
        ASSERT_TRUE(charts::FillChartSlots(*calm, 12000, t, calmer));
        for (std::size_t k = 0; k < 8; ++k) {
            EXPECT_LE(mine[k], calmer[k] + 1e-6) << "slot " << k + 1 << " at " << t << " C";
            EXPECT_LE((next[k] - mine[k]) / 0.25, 300.01) << "slot " << k + 1 << " at " << t << " C";
        }
    }
}

}  // namespace
}  // namespace rv5::chartgen
