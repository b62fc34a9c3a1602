// Neighbouring fitted pieces that are one polynomial become one piece; pieces that differ, or
// that the data write out, stay apart, and the first and last pieces keep their degree.

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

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

}  // namespace
}  // namespace rv5::chartgen
