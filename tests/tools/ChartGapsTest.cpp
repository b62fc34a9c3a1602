// A gap stated against another chart (gap-below): a generated table keeps it, and the check
// names table, row, slot and temperature where a table falls short.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "charts/ChartRegistry.h"
#include "tools/chartgen/ChartGaps.h"
#include "tools/chartgen/Generator.h"
#include "tools/chartgen/Reference.h"

namespace rv5::chartgen {
namespace {

// Rows 0 and 1000 of the ten approach-gradient slots, row 1000 built from the shapes of the
// anti-ice-off chart that the gap is stated against.
constexpr const char* kGapFixture = R"(chart GapFixture
quantity test gradient, %
slots Landing10
rows 0 1000
table GapTable rows 0..1000 dir test
breakpoints all all: -20 0 20
degree all all all 1
continuity 0.002
order all heavier-less 0 from -40 to 30
shape-from ChartApproachGradientCalm
)";

TEST(ChartGaps, TheGeneratorHoldsTheStatedGap) {
    const charts::ChartTable* off = FindChartTable("ChartApproachGradientCalm");
    ASSERT_NE(off, nullptr);
    // Row 0 written out level, just over the gap below the other chart's lowest value there;
    // row 1000 is built from the other chart's shapes. (The charts' own test holds the real
    // anti-ice charts, which miss the gap by up to 0.9 points when built without it.)
    std::string rowZero;
    std::vector<double> offSlots(10);
    for (int k = 1; k <= 10; ++k) {
        double lowest = 1e9;
        for (double t = -45; t <= 10; t += 0.5) {
            ASSERT_TRUE(charts::FillChartSlots(*off, 0, t, offSlots));
            lowest = std::min(lowest, offSlots[static_cast<std::size_t>(k - 1)]);
        }
        rowZero += "curve 0 " + std::to_string(k) + ": all: " + std::to_string(lowest - 1.25) + "\n";
    }
    const auto parsed = ParseReference(std::string(kGapFixture) + rowZero +
                                           "gap-below 1.2 from -45 to 10 ChartApproachGradientCalm\n",
                                       "gap.ref");
    ASSERT_TRUE(parsed.reference.has_value()) << parsed.error;
    const GenerateResult result = Generate(*parsed.reference);
    ASSERT_TRUE(result.errors.empty()) << result.errors.front();
    BuiltTable built = result.tables[0];
    const charts::ChartTable view = built.View();
    const auto problems = CheckChartGaps(*parsed.reference, {&view});
    EXPECT_TRUE(problems.empty()) << problems.front();

    // Lifting one piece of row 1000 slot 4 to the other chart's level is named where it is.
    const charts::SlotCurve& curve = built.curves[built.rows[1].firstCurve + 3];
    for (std::uint32_t i = 0; i < curve.pieceCount; ++i) built.pieces[curve.firstPiece + i].c[0] += 1.5;
    const charts::ChartTable lifted = built.View();
    const auto short_ = CheckChartGaps(*parsed.reference, {&lifted});
    ASSERT_EQ(short_.size(), 1u);
    EXPECT_NE(short_[0].find("GapTable row 1000 slot 4 at"), std::string::npos) << short_[0];
    EXPECT_NE(short_[0].find("stated gap at least 1.2"), std::string::npos) << short_[0];
}

}  // namespace
}  // namespace rv5::chartgen
