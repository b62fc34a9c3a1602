// order-margin: neighbouring pairs named by their heavier slot take a margin of their own, so
// light slots that the data leave in a shallow bowl pass while the heavy slots stay in strict
// order.

#include <gtest/gtest.h>

#include <string>

#include "tests/tools/ChartgenTestSupport.h"
#include "tools/chartgen/Generator.h"
#include "tools/chartgen/Reference.h"

namespace rv5::chartgen {
namespace {

// Row 0 written out: the heavy slots in order, the three lightest rising again by 20 ft a slot.
std::string Fixture(const std::string& heavy) {
    return "chart OrderMargin\nquantity test distance, ft\nslots Takeoff8\nrows 0 1000\n"
           "table OrderMarginTable rows 0..1000 dir test\nbreakpoints all all: none\ndegree all all all 1\n"
           "continuity 0.001\nread-to 10\norder all heavier-greater 0 from -35 to 10 neighbours\n"
           "curve 0 1: all: " +
           heavy +
           "\ncurve 0 2: all: 990 + 2 T\ncurve 0 3: all: 980 + 2 T\n"
           "curve 0 4: all: 970 + 2 T\ncurve 0 5: all: 900 + 2 T\ncurve 0 6: all: 920 + 2 T\n"
           "curve 0 7: all: 940 + 2 T\ncurve 0 8: all: 960 + 2 T\n";
}

GenerateResult Build(const std::string& text) {
    const auto parsed = ParseReference(text, "ordermargin.ref");
    if (parsed.reference) {
        EXPECT_EQ(parsed.reference->OrderMargin(0, 1), 0);
    }
    return testing::BuildText(text, "ordermargin.ref");
}

bool Names(const GenerateResult& r, const std::string& text) { return testing::ErrorsName(r, text); }

TEST(ChartgenOrderMargin, LightPairsTakeTheirOwnMarginAndHeavyPairsKeepTheOrders) {
    const std::string inOrder = Fixture("1000 + 2 T");
    const GenerateResult strict = Build(inOrder);
    EXPECT_TRUE(Names(strict, "slot 6 gives")) << "the bowl should be out of the strict order";

    const GenerateResult bowl = Build(inOrder + "order-margin all 5-7 -25\n");
    EXPECT_TRUE(bowl.errors.empty()) << bowl.errors.front();

    // The heavy pairs keep margin 0: slot 2 above slot 1 is still named.
    const GenerateResult heavyOut = Build(Fixture("985 + 2 T") + "order-margin all 5-7 -25\n");
    EXPECT_TRUE(Names(heavyOut, "slot 1 gives")) << (heavyOut.errors.empty() ? "" : heavyOut.errors.front());
    EXPECT_FALSE(Names(heavyOut, "slot 6 gives"));

    // A margin too small for the bowl still names it.
    const GenerateResult deep = Build(inOrder + "order-margin all 5-7 -15\n");
    EXPECT_TRUE(Names(deep, "slot 6 gives"));
}

}  // namespace
}  // namespace rv5::chartgen
