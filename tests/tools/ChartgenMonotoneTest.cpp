// fit monotone: the shape-preserving rebuild of a fitted speed curve. A least-squares fit
// that swings between its breakpoints is rebuilt through whole knots that turn no more than
// the known values make them, and still passes through the values the data give.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "charts/ChartTable.h"
#include "tools/chartgen/Generator.h"
#include "tools/chartgen/Reference.h"
#include "tools/chartgen/ShapePreserving.h"

namespace rv5::chartgen {
namespace {

constexpr const char* kFixture = R"(chart Speeds
quantity test speed, kt
slots Takeoff8
rows 0..1000
table SpeedsTable rows 0..1000 dir test
breakpoints all all: -20..30/10
degree all all all 3
degree all all first 0
degree all all last 1
fit monotone whole-knots
)";

Reference Parsed(const std::string& extra) {
    auto parsed = ParseReference(std::string(kFixture) + extra, "speeds.ref");
    EXPECT_TRUE(parsed.reference.has_value()) << parsed.error;
    return parsed.reference ? *parsed.reference : Reference{};
}

double Value(const BuiltCurve& curve, double t) {
    const BuiltPiece* piece = &curve.front();
    for (const BuiltPiece& p : curve) {
        if (&p != &curve.front() && t >= p.startC) piece = &p;
    }
    double v = 0, power = 1;
    for (double c : piece->c) {
        v += c * power;
        power *= t;
    }
    return v;
}

// A fitted curve that rises from 100.2 to 103.1 kt with a dip of 0.3 kt at -10 C, written
// as straight pieces between its breakpoint values (the rebuild only reads those values).
BuiltCurve Swinging() {
    const std::vector<double> b = {-20, -10, 0, 10, 20, 30};
    const std::vector<double> v = {100.2, 100.9, 100.6, 101.7, 102.4, 103.1};
    BuiltCurve curve;
    curve.push_back({-std::numeric_limits<double>::infinity(), {100.2, 0, 0, 0, 0}, false});
    for (std::size_t k = 0; k + 1 < b.size(); ++k) {
        const double slope = (v[k + 1] - v[k]) / (b[k + 1] - b[k]);
        curve.push_back({b[k], {v[k] - slope * b[k], slope, 0, 0, 0}, false});
    }
    curve.push_back({30, {103.1 - 0.1 * 30, 0.1, 0, 0, 0}, false});
    return curve;
}

TEST(ChartgenMonotone, ASwingBetweenKnownValuesIsRebuiltRisingOnWholeKnots) {
    const Reference ref = Parsed("");
    const auto rebuilt = MonotoneRebuild(ref, 0, 3, Swinging(), true);
    ASSERT_TRUE(rebuilt.has_value());
    ASSERT_EQ(rebuilt->size(), 7u) << "the breakpoints stay as they are";
    for (std::size_t k = 1; k < rebuilt->size(); ++k) {
        const double atBreakpoint = Value(*rebuilt, (*rebuilt)[k].startC);
        EXPECT_NEAR(atBreakpoint, std::floor(atBreakpoint + 0.5), 1e-9) << "breakpoint " << (*rebuilt)[k].startC;
    }
    double previous = Value(*rebuilt, -35);
    for (double t = -35; t <= 55; t += 0.25) {
        const double v = Value(*rebuilt, t);
        EXPECT_GE(v, previous - 1e-9) << "falls at " << t << " C";
        previous = v;
    }
}

TEST(ChartgenMonotone, AValueInsideAPieceIsMetAndMakesTheOnlyTurn) {
    // 101 kt at the cold end and 100 kt at 5 C, inside the piece from 0 to 10, below the
    // fitted curve: the curve comes down to it and rises after it, and turns nowhere else.
    const Reference ref = Parsed("value 0 3 -35 101\nvalue 0 3 5 100\n");
    const auto rebuilt = MonotoneRebuild(ref, 0, 3, Swinging(), true);
    ASSERT_TRUE(rebuilt.has_value());
    EXPECT_NEAR(Value(*rebuilt, 5), 100, 1e-9);
    int turns = 0;
    double previous = Value(*rebuilt, -35), direction = 0;
    for (double t = -34.9; t <= 55; t += 0.1) {
        const double v = Value(*rebuilt, t);
        const double d = v - previous;
        if (std::abs(d) > 1e-9) {
            if (direction != 0 && (d > 0) != (direction > 0)) ++turns;
            direction = d;
        }
        previous = v;
    }
    EXPECT_EQ(turns, 1);
}

// Values the weight order asks of a curve (where the data put it out of order against a
// neighbour) inside a piece: one that would make the piece turn gives way, unless it stands
// where the data state how far the pair lies apart.
TEST(ChartgenMonotone, AnOrderValueThatWouldTurnAPieceGivesWayUnlessItIsAStatedDepth) {
    const Reference ref = Parsed("");
    const std::vector<std::pair<double, double>> asked = {{15, 98}};  // far below the rising curve
    const struct {
        std::vector<double> firmAt;
        bool met;
    } cases[] = {{{}, false}, {{15}, true}};
    for (const auto& c : cases) {
        const auto rebuilt = MonotoneRebuild(ref, 0, 3, Swinging(), true, 0, asked, {}, c.firmAt);
        ASSERT_TRUE(rebuilt.has_value());
        const double left = Value(*rebuilt, 10), right = Value(*rebuilt, 20);
        if (c.met) {
            EXPECT_NEAR(Value(*rebuilt, 15), 98, 1e-9);
            continue;
        }
        for (double t = 10; t <= 20; t += 0.25) {
            const double v = Value(*rebuilt, t);
            EXPECT_GE(v, std::min(left, right) - 1e-9) << t;
            EXPECT_LE(v, std::max(left, right) + 1e-9) << t;
        }
    }
}

// A last line of one stated slope through a value of its own keeps that slope where the
// weight order asks a different value at its breakpoint.
TEST(ChartgenMonotone, ALastLineOfOneStatedSlopeKeepsItAgainstAnOrderValue) {
    const Reference ref = Parsed("last-slope all 3 0.5 0.5\nvalue 0 3 40 110\n");
    const auto rebuilt = MonotoneRebuild(ref, 0, 3, Swinging(), true, 0, {{30, 103}});
    ASSERT_TRUE(rebuilt.has_value());
    EXPECT_NEAR(Value(*rebuilt, 30), 105, 1e-9);
    EXPECT_NEAR(Value(*rebuilt, 40), 110, 1e-9);
    EXPECT_NEAR(rebuilt->back().c[1], 0.5, 1e-12);
}

TEST(ChartgenMonotone, WrittenOutCurvesAreNotRebuilt) {
    const Reference ref = Parsed("");
    BuiltCurve given = Swinging();
    given[2].given = true;
    EXPECT_FALSE(MonotoneRebuild(ref, 0, 3, given, true).has_value());
}

// A row's stated lowest value that only the rebuilt curve reaches (its dip put on the stated
// lowest node): the rebuild is kept although the fitted table, and each curve rebuilt before
// the one that reaches it, leave the range unreached.
TEST(ChartgenMonotone, ARangeStatedAsReachedWaitsForTheCurveThatReachesIt) {
    const std::string dip = R"(continuity 0.001
order all heavier-greater 0 from -35 to 55
values T=-35 cols=1-8
0 110 108 106 104 102 100 98 97
1000 111 109 107 105 103 101 99 98
end
values T=55 cols=1-8
0 120 118 116 114 112 110 108 100
1000 121 119 117 115 113 111 109 101
end
lowest all 8 95
range 0 95.0 120.0 from -35 to 55 reached
range 1000 95.0 121.0 from -35 to 55 reached
)";
    const Reference ref = Parsed(dip);
    const GenerateResult result = Generate(ref);
    ASSERT_TRUE(result.errors.empty()) << result.errors.front();
    for (const double row : {0.0, 1000.0}) {
        double lowest = 1e9;
        std::vector<double> slots(8);
        for (double t = -35; t <= 55; t += 0.25) {
            ASSERT_TRUE(charts::FillChartSlots(result.tables[0].View(), row, t, slots));
            lowest = std::min(lowest, slots[7]);
        }
        EXPECT_NEAR(lowest, 95, 1e-6) << "row " << row;
    }
}

// every-piece: chains of constants and lines (a V-speed chart whose inner pieces are level or
// straight) are rebuilt too: each constant on a whole knot held to the next node, each line
// joining its two nodes, the last line reaching a whole knot at the next multiple of 5 C; a
// piece the data write out stays as written and fixes the nodes at its ends.
constexpr const char* kChains = R"(chart Chains
quantity test speed, kt
slots Takeoff8
rows 0..1000
table ChainsTable rows 0..1000 dir test
breakpoints all all: -20 -10 0 5
degree all all all 0
degree all all -10..-9 1
degree all all 5..6 1
fit monotone whole-knots every-piece
)";

BuiltCurve Piecewise(const std::vector<std::pair<double, std::array<double, 2>>>& pieces) {
    BuiltCurve curve;
    for (const auto& [start, c] : pieces) curve.push_back({start, {c[0], c[1], 0, 0, 0}, false});
    return curve;
}

TEST(ChartgenMonotone, EveryPieceRebuildsConstantsAndLinesOnWholeKnots) {
    auto parsed = ParseReference(kChains, "chains.ref");
    ASSERT_TRUE(parsed.reference.has_value()) << parsed.error;
    const double below = -std::numeric_limits<double>::infinity();
    // 100.3 | 100.3 from -20 | line to 102.6 from -10 | 102.6 | line rising 0.37 kt/C from 5.
    const BuiltCurve fitted = Piecewise({{below, {100.3, 0}},
                                         {-20, {100.3, 0}},
                                         {-10, {102.6 - 0.23 * 0, 0.23}},
                                         {0, {102.6, 0}},
                                         {5, {102.6 - 0.37 * 5, 0.37}}});
    const auto rebuilt = MonotoneRebuild(*parsed.reference, 0, 3, fitted, true);
    ASSERT_TRUE(rebuilt.has_value());
    ASSERT_EQ(rebuilt->size(), fitted.size());
    EXPECT_NEAR(Value(*rebuilt, -35), 100, 1e-9);
    EXPECT_NEAR(Value(*rebuilt, -15), 100, 1e-9) << "the level piece holds its node's whole knot";
    EXPECT_NEAR(Value(*rebuilt, -5), 101.5, 1e-9) << "the line joins 100 kt at -10 C and 103 kt at 0 C";
    EXPECT_NEAR(Value(*rebuilt, 3), 103, 1e-9);
    EXPECT_NEAR(Value(*rebuilt, 10), 105, 1e-9) << "the last line reaches a whole knot 5 C on";

    BuiltCurve given = fitted;
    given[4].c = {103.5, 0.25, 0, 0, 0};  // written out: 103.5 + 0.25 T from 5 C
    given[4].given = true;
    const auto kept = MonotoneRebuild(*parsed.reference, 0, 3, given, true);
    ASSERT_TRUE(kept.has_value());
    EXPECT_EQ((*kept)[4].c, given[4].c);
    EXPECT_NEAR(Value(*kept, 3), 104.75, 1e-9) << "the level piece before it ends on its start";

    const BuiltCurve level = Piecewise({{below, {100.4, 0}}});
    const auto nearest = MonotoneRebuild(*parsed.reference, 0, 3, level, true);
    const auto up = MonotoneRebuild(*parsed.reference, 0, 3, level, true, 1);
    ASSERT_TRUE(nearest.has_value() && up.has_value());
    EXPECT_EQ(Value(*nearest, 0), 100) << "a curve of one constant goes to the nearest whole knot";
    EXPECT_EQ(Value(*up, 0), 101) << "or to the next one up when asked";
}

}  // namespace
}  // namespace rv5::chartgen
