// fit monotone: the shape-preserving rebuild of a fitted speed curve. A least-squares fit
// that swings between its breakpoints is rebuilt through whole knots that turn no more than
// the known values make them, and still passes through the values the data give.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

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

TEST(ChartgenMonotone, WrittenOutCurvesAreNotRebuilt) {
    const Reference ref = Parsed("");
    BuiltCurve given = Swinging();
    given[2].given = true;
    EXPECT_FALSE(MonotoneRebuild(ref, 0, 3, given, true).has_value());
}

// With lines: straight inner pieces are rebuilt as the lines between whole-knot breakpoint
// values, and a written-out last piece stays as written while the curve is rebuilt up to it.
TEST(ChartgenMonotone, WithLinesStraightPiecesRunBetweenWholeKnotsUpToAWrittenOutEnd) {
    auto parsed = ParseReference(std::string(kFixture) + "fit monotone whole-knots lines\ndegree all all inner 1\n",
                                 "speeds.ref");
    ASSERT_TRUE(parsed.reference.has_value()) << parsed.error;
    const Reference& ref = *parsed.reference;
    BuiltCurve fitted = Swinging();
    fitted.back() = {30, {95, 0.25, 0, 0, 0}, true};  // written out: 102.5 kt at 30 C, rising
    const auto rebuilt = MonotoneRebuild(ref, 0, 3, fitted, true);
    ASSERT_TRUE(rebuilt.has_value());
    ASSERT_EQ(rebuilt->size(), fitted.size());
    EXPECT_EQ(rebuilt->back().c, fitted.back().c) << "the written-out piece is kept";
    EXPECT_NEAR(Value(*rebuilt, 30), 102.5, 1e-12) << "the curve meets it";
    for (std::size_t k = 1; k + 1 < rebuilt->size(); ++k) {
        const BuiltPiece& p = (*rebuilt)[k];
        EXPECT_EQ(p.c[2], 0) << "piece from " << p.startC << " is a line";
        EXPECT_EQ(p.c[3], 0) << "piece from " << p.startC << " is a line";
        const double v = Value(*rebuilt, p.startC);
        EXPECT_NEAR(v, std::floor(v + 0.5), 1e-9) << "whole knot at " << p.startC;
    }
    double previous = Value(*rebuilt, -35);
    for (double t = -35; t <= 30; t += 0.25) {
        EXPECT_GE(Value(*rebuilt, t), previous - 1e-9) << "falls at " << t << " C";
        previous = Value(*rebuilt, t);
    }
    // Without lines the same curve keeps its fit.
    EXPECT_FALSE(MonotoneRebuild(Parsed("degree all all inner 1\n"), 0, 3, fitted, true).has_value());
}

}  // namespace
}  // namespace rv5::chartgen
