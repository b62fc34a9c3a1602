// Where a reconstructed speed curve is known, for the check that it turns at most once between
// two such places: the values the data give, the ends of the pieces they write out and the
// stated stretches out of weight order; never a `node`, a whole knot the reconstruction is made
// to pass. A stretch inside a written-out piece is data and is not checked.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "tools/chartgen/Checks.h"
#include "tools/chartgen/Reference.h"

namespace rv5::chartgen {
namespace {

Reference Parse(const std::string& statements) {
    const std::string text =
        "chart Known\nquantity test speed, kt\nslots Takeoff8\nrows 0\n"
        "table KnownTable rows 0..0 dir test\nbreakpoints all all: -20 0 20\ndegree all all all 1\n"
        "continuity 0.001\n" + statements;
    const auto parsed = ParseReference(text, "known.ref");
    EXPECT_TRUE(parsed.reference.has_value()) << parsed.error;
    return parsed.reference.value_or(Reference{});
}

TEST(ChartgenKnownTemperatures, OnlyWhatTheDataGive) {
    struct Case {
        const char* what;
        std::string statements;
        std::vector<double> known;                          // slot 1, read up to 40 C
        std::vector<std::pair<double, double>> stretches;  // the ones checked
    };
    const Case cases[] = {
        {"nothing given", "", {-35, 40}, {{-35, 40}}},
        {"a value", "value 0 1 10 100\n", {-35, 10, 40}, {{-35, 10}, {10, 40}}},
        {"a value of another slot", "value 0 2 10 100\n", {-35, 40}, {{-35, 40}}},
        {"a node", "node 0 1 10 100\n", {-35, 40}, {{-35, 40}}},
        {"a node beside a value", "value 0 1 -10 100\nnode 0 1 10 101\n", {-35, -10, 40}, {{-35, -10}, {-10, 40}}},
        {"an inner piece written out", "piece 0 1 from 0: 100 + 0.2*T\n", {-35, 0, 20, 40}, {{-35, 0}, {20, 40}}},
        {"the first piece written out", "piece 0 1 below -20: 100\n", {-35, -20, 40}, {{-20, 40}}},
        {"a stretch out of order", "reversed 0 1 2 from 5 to 15 by 2 at 12\n", {-35, 5, 12, 15, 40},
         {{-35, 5}, {5, 12}, {12, 15}, {15, 40}}},
    };
    for (const Case& c : cases) {
        const Reference ref = Parse(c.statements);
        EXPECT_EQ(KnownTemperatures(ref, 0, 1, 40), c.known) << c.what;
        EXPECT_EQ(StretchesToCheck(ref, 0, 1, 40), c.stretches) << c.what;
    }
}

TEST(ChartgenKnownTemperatures, ANodeIsHeldAsAValue) {
    const Reference ref = Parse("node 0 1 10 100\n");
    ASSERT_EQ(ref.values.size(), 1u);
    EXPECT_TRUE(ref.values.front().shaping);
    EXPECT_DOUBLE_EQ(ref.values.front().value, 100);
    EXPECT_FALSE(Parse("value 0 1 10 100\n").values.front().shaping);
}

TEST(ChartgenKnownTemperatures, TurnsCountsEachReversalOnceItExceedsTheTurn) {
    const std::pair<std::vector<double>, int> runs[] = {
        {{100, 101, 102, 103}, 0},
        {{100, 102, 101, 100}, 1},
        {{100, 102, 100, 102}, 2},
        {{100, 100.2, 100.05, 100.2}, 0},  // wobbles under a quarter knot
    };
    for (const auto& [run, turns] : runs) EXPECT_EQ(Turns(run, 0.25), turns);
}

}  // namespace
}  // namespace rv5::chartgen
