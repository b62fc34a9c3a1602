// max-rise: a curve the data say rises no faster than a rate over a span is held to it, and
// the check names a piece that rises faster.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "charts/ChartTable.h"
#include "tools/chartgen/Checks.h"
#include "tools/chartgen/Generator.h"
#include "tools/chartgen/Reference.h"

namespace rv5::chartgen {
namespace {

// Row 0 rises 500 ft a degree from 0 C; row 1000, built from its shape, would too.
constexpr const char* kFixture = R"(chart MaxRise
quantity test distance, ft
slots Takeoff8
rows 0 1000
table MaxRiseTable rows 0..1000 dir test
breakpoints 1000 all: -20 0
degree all all all 2
degree all all first 1
degree all all last 1
order all none
continuity 0.001
read-to 10
curve 0 all: below -20: 5000 + 10 T; from -20: 4800; from 0: 4800 + 500 T
)";

struct Built {
    Reference reference;
    GenerateResult result;
};

Built Build(const std::string& extra) {
    const auto parsed = ParseReference(std::string(kFixture) + extra, "maxrise.ref");
    EXPECT_TRUE(parsed.reference.has_value()) << parsed.error;
    if (!parsed.reference) return {};
    return {*parsed.reference, Generate(*parsed.reference)};
}

double SteepestRise(const BuiltTable& table, double row, int slot) {
    const charts::ChartTable view = table.View();
    std::vector<double> before(8), after(8);
    double steepest = 0;
    for (double t = -35; t < 10; t += 0.25) {
        EXPECT_TRUE(charts::FillChartSlots(view, row, t, before));
        EXPECT_TRUE(charts::FillChartSlots(view, row, t + 0.25, after));
        steepest = std::max(steepest, (after[slot - 1] - before[slot - 1]) / 0.25);
    }
    return steepest;
}

TEST(ChartgenMaxRise, ACurveIsHeldToItsStatedRateAndTheCheckNamesAFasterRise) {
    const Built free = Build("");
    ASSERT_TRUE(free.result.errors.empty()) << free.result.errors.front();
    ASSERT_GT(SteepestRise(free.result.tables[0], 1000, 1), 350)
        << "the fixture should rise fast without the statement";

    const Built held = Build("max-rise 1000 all 300 from -35 to 10\n");
    ASSERT_TRUE(held.result.errors.empty()) << held.result.errors.front();
    for (int slot = 1; slot <= 8; ++slot) {
        EXPECT_LE(SteepestRise(held.result.tables[0], 1000, slot), 300.01) << "slot " << slot;
    }
    // Row 0 is not held: its written-out line rises 500 ft a degree.
    EXPECT_NEAR(SteepestRise(held.result.tables[0], 0, 1), 500, 0.01);

    const auto problems = CheckFeatures(held.reference, free.result.tables[0].View());
    ASSERT_FALSE(problems.empty());
    EXPECT_NE(problems[0].find("MaxRiseTable row 1000 slot 1 piece 2 (from 0): rises"), std::string::npos)
        << problems[0];
}

}  // namespace
}  // namespace rv5::chartgen
