// Neighbouring fitted pieces that are one polynomial become one piece; pieces that differ, or
// that the data write out, stay apart, and the first and last pieces keep their degree.

#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <string>
#include <vector>

#include "charts/ChartTable.h"
#include "tests/tools/ChartgenTestSupport.h"
#include "tools/chartgen/PieceMerge.h"

namespace rv5::chartgen {
namespace {

constexpr double kBelow = -std::numeric_limits<double>::infinity();

BuiltPiece Line(double start, double c0, double c1, bool given = false) { return {start, {c0, c1, 0, 0, 0}, given}; }

TEST(ChartgenPieceMerge, JoinsOnlyWhatOnePolynomialHolds) {
    struct Case {
        const char* what;
        BuiltCurve curve;
        double tolerance;
        std::vector<double> starts;  // the merged curve's breakpoints
    };
    const Case cases[] = {
        {"a line cut in three, the cuts within the tolerance",
         {Line(kBelow, 100, 0), Line(0, 100, 0.2), Line(10, 100.001, 0.2), Line(20, 100, 0.2)},
         0.004,
         {kBelow, 0}},
        {"a kink of 0.2 kt a degree stays",
         {Line(kBelow, 100, 0), Line(0, 100, 0.2), Line(10, 98, 0.4)},
         0.004,
         {kBelow, 0, 10}},
        {"a cut just over the tolerance stays",
         {Line(kBelow, 100, 0), Line(0, 100, 0.2), Line(10, 100.01, 0.2)},
         0.004,
         {kBelow, 0, 10}},
        {"a written-out piece is never joined",
         {Line(kBelow, 100, 0), Line(0, 100, 0.2), Line(10, 100, 0.2, true), Line(20, 100, 0.2)},
         0.004,
         {kBelow, 0, 10, 20}},
        // The first piece is a constant: the line that continues the second piece below the
        // first breakpoint would be a slope the first piece does not have.
        {"the constant first piece keeps its degree",
         {Line(kBelow, 100, 0), Line(-35, 100, 0), Line(0, 100, 0.2)},
         0.004,
         {kBelow, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const BuiltCurve merged = MergedPieces(c.curve, c.tolerance, 0);
        std::vector<double> starts;
        for (const BuiltPiece& p : merged) starts.push_back(p.startC);
        EXPECT_EQ(starts, c.starts);
        for (double t = -35; t <= 55; t += 0.5) {
            EXPECT_NEAR(EvaluateCurve(merged, t), EvaluateCurve(c.curve, t), c.tolerance) << t << " C";
        }
    }
}

// Chords of 100 + 0.02 T^2 between 0, 5, 10 and 15 C: one quadratic holds them at the knots
// and within 0.125 kt between, so they join where the file allows that much between the knots;
// a curve that would turn where its pieces do not stays apart.
TEST(ChartgenPieceMerge, BetweenTheKnotsAPolynomialMayLeaveThePiecesItReplaces) {
    const auto q = [](double t) { return 100 + 0.02 * t * t; };
    const auto chord = [&q](double from, double to) {
        const double slope = (q(to) - q(from)) / (to - from);
        return Line(from, q(from) - slope * from, slope);
    };
    const BuiltCurve chords{Line(kBelow, 100, 0), chord(0, 5), chord(5, 10), chord(10, 15), Line(15, q(15), 0)};
    struct Case {
        const char* what;
        double between;
        std::size_t pieces;
    };
    const Case cases[] = {
        {"at the knots only", 0.25, 3},
        {"everywhere to 0.004", 0, 5},
        {"between the knots to less than the chords leave", 0.1, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The data allow up to quadratics.
        const BuiltCurve merged = MergedPieces(chords, 0.004, c.between, [](std::size_t, std::size_t) { return 2; });
        EXPECT_EQ(merged.size(), c.pieces);
        for (double t : {0.0, 5.0, 10.0, 15.0}) EXPECT_NEAR(EvaluateCurve(merged, t), q(t), 0.004) << t << " C";
    }
}

// A chart of two tables: the low one states its count of pieces, which joining the two
// level pieces of its fitted slot reaches; the high one's fitted slot rises 0.00004 kt over
// 5 C, within the tolerance of one level piece but not of its value stated to 8 decimals.
// Once the count is reached, no later join may bring in another problem in its place.
TEST(ChartgenPieceMerge, AJoinNeverTradesAProblemMendedForANewOne) {
    const std::string text =
        "chart MergeTrade\nquantity test speed, kt\nslots Takeoff8\nrows 0,1000\n"
        "table MergeTradeLow rows 0..0 dir test\ntable MergeTradeHigh rows 1000..1000 dir test\n"
        "merge-pieces 0.004\ndegree all all all 1\nbreakpoints all 1: 0\n"
        "curve all 2: all: 99\ncurve all 3: all: 98\ncurve all 4: all: 97\ncurve all 5: all: 96\n"
        "curve all 6: all: 95\ncurve all 7: all: 94\ncurve all 8: all: 93\n"
        "value 0 1 -10 100\nvalue 0 1 0 100\nvalue 0 1 10 100\n"
        "value 1000 1 -10 100\nvalue 1000 1 0 100\nvalue 1000 1 5 100.00004000\n";
    struct Case {
        const char* what;
        const char* count;
    };
    const Case cases[] = {
        {"no count stated", ""},
        {"the count the low table's join reaches", "pieces MergeTradeLow 8\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const GenerateResult result = testing::BuildText(text + c.count, "mergetrade.ref");
        ASSERT_TRUE(result.errors.empty()) << result.errors.front();
        ASSERT_EQ(result.tables.size(), 2u);
        // The low table's fitted slot is one level piece; the high table's keeps its two.
        EXPECT_EQ(result.tables[0].pieces.size(), 8u);
        EXPECT_EQ(result.tables[1].pieces.size(), 9u);
    }
}

// One table of two rows states its count of pieces, one fewer than it holds before any join.
// The 0-ft row's fitted slot rises 0.00004 kt from 0 to 5 C, which one line holds within the
// tolerance but not to the 8 decimals its value is stated to; the 1000-ft row's fitted slot is
// level. Joining either reaches the count: only the join that keeps every stated value may,
// even though the 0-ft row is weighed first.
TEST(ChartgenPieceMerge, TheJoinThatReachesTheCountBringsInNoProblem) {
    const std::string text =
        "chart MergeReach\nquantity test speed, kt\nslots Takeoff8\nrows 0,1000\n"
        "table MergeReach rows 0..1000 dir test\ncontinuity 0.004\n"
        "merge-pieces 0.004\ndegree all all all 1\nbreakpoints all 1: 0\n"
        "curve all 2: all: 99\ncurve all 3: all: 98\ncurve all 4: all: 97\ncurve all 5: all: 96\n"
        "curve all 6: all: 95\ncurve all 7: all: 94\ncurve all 8: all: 93\n"
        "value 0 1 -10 100\nvalue 0 1 0 100\nvalue 0 1 5 100.00004000\n"
        "value 1000 1 -10 100\nvalue 1000 1 0 100\nvalue 1000 1 10 100\n";
    struct Case {
        const char* what;
        const char* count;
        bool builds;
        std::size_t pieces;  // the table's pieces, built or not
    };
    const Case cases[] = {
        {"the count the level slot's join reaches", "pieces MergeReach 17\n", true, 17},
        // Two joins would be needed, one of them losing the stated value: the count stays
        // unmet (and is reported) rather than the value lost.
        {"a count only the rising slot's join would complete", "pieces MergeReach 16\n", false, 17},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const GenerateResult result = testing::BuildText(text + c.count, "mergereach.ref");
        ASSERT_EQ(result.tables.size(), 1u);
        EXPECT_EQ(result.errors.empty(), c.builds);
        if (!c.builds) {
            EXPECT_TRUE(testing::ErrorsName(result, "holds 17 pieces"));
            EXPECT_EQ(result.errors.size(), 1u) << result.errors.front();
        }
        EXPECT_EQ(result.tables[0].pieces.size(), c.pieces);
        // The rising slot keeps its two pieces and its stated value.
        const charts::ChartTable table = result.tables[0].View();
        std::array<double, 15> slots{};
        ASSERT_TRUE(charts::FillChartSlots(table, 0, 5, slots));
        EXPECT_NEAR(slots[0], 100.00004, 5e-9);
    }
}

}  // namespace
}  // namespace rv5::chartgen
