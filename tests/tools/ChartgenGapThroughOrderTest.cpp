// gap-through-order: a slot that the data free from a stated gap still needs what the weight
// order asks of it against a lighter slot that the gap holds, so the fit holds it there too.

#include <gtest/gtest.h>

#include <string>

#include "charts/ChartRegistry.h"
#include "tools/chartgen/ChartGaps.h"
#include "tools/chartgen/Generator.h"
#include "tools/chartgen/Reference.h"

namespace rv5::chartgen {
namespace {

// Row 0 written out far under the other chart (and freed from the gap); row 1000 is built from
// it. There the 12375-lb slot is freed from the gap as well, while the lighter slots must stay
// over the other chart and under the 12375-lb slot.
std::string Fixture(bool throughOrder) {
    std::string text =
        "chart GapThroughOrder\nquantity test distance, ft\nslots Takeoff8\nrows 0 1000\n"
        "table GapThroughOrderTable rows 0..1000 dir test\nbreakpoints all all: -20 0\ndegree all all all 1\n"
        "continuity 0.01\nread-to 10\norder all heavier-greater 0 from -35 to 10 neighbours\n";
    for (int k = 1; k <= 8; ++k) {
        text += "curve 0 " + std::to_string(k) + ": all: " + std::to_string(3000 - 20 * k) + " + 2 T\n";
    }
    text += "gap-above 0 from -35 to 10 ChartFieldLengthFlaps0AntiIceTail10\n"
            "gap-unordered 0 all from -35 to 10\ngap-unordered 1000 1 from -35 to 10\n";
    if (throughOrder) text += "gap-through-order\n";
    return text;
}

GenerateResult Build(bool throughOrder) {
    const auto parsed = ParseReference(Fixture(throughOrder), "gapthroughorder.ref");
    EXPECT_TRUE(parsed.reference.has_value()) << parsed.error;
    if (!parsed.reference) return {};
    EXPECT_EQ(parsed.reference->gapThroughOrder, throughOrder);
    return Generate(*parsed.reference);
}

TEST(ChartgenGapThroughOrder, AFreedHeavierSlotMakesRoomForTheLighterSlotsHeldOverTheOtherChart) {
    ASSERT_NE(FindChartTable("ChartFieldLengthFlaps0AntiIceTail10"), nullptr);

    // Without it the freed slot keeps to the low row below and leaves its lighter neighbour no
    // room over the other chart.
    const GenerateResult plain = Build(false);
    EXPECT_FALSE(plain.errors.empty()) << "the lighter slot should be caught between the two";

    const GenerateResult carried = Build(true);
    ASSERT_TRUE(carried.errors.empty()) << carried.errors.front();
    const auto parsed = ParseReference(Fixture(true), "gapthroughorder.ref");
    ASSERT_TRUE(parsed.reference.has_value());
    const charts::ChartTable view = carried.tables[0].View();
    const auto problems = CheckChartGaps(*parsed.reference, {&view});
    EXPECT_TRUE(problems.empty()) << problems.front();
}

TEST(ChartgenGapThroughOrder, TheKeywordTakesNoArguments) {
    const auto parsed = ParseReference(Fixture(false) + "gap-through-order now\n", "gapthroughorder.ref");
    EXPECT_FALSE(parsed.reference.has_value());
}

}  // namespace
}  // namespace rv5::chartgen
