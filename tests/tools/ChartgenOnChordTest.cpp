// How a shape is carried through a curve's known values where it turns between two of them
// (shapes on-chord): along the straight line between the values, with the shape's own bend off
// its chord, never stretched into a spike.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "tools/chartgen/CurveFit.h"
#include "tools/chartgen/Reference.h"

namespace rv5::chartgen {
namespace {

// A dip between 0 and 40 C whose ends lie nearly level: 1200 ft at 0 C, 1210 ft at 40 C,
// lowest near 20 C.
double Dip(double t) { return 1000 + 0.5 * (t - 20) * (t - 20) + 0.25 * t; }

double Chord(double t) { return Dip(0) + t / 40 * (Dip(40) - Dip(0)); }

TEST(ChartgenOnChord, ATurningShapeFollowsTheLineBetweenTheValuesWithItsOwnBend) {
    const struct {
        const char* what;
        double cold, hot;  // the curve's values at 0 and 40 C
        double bend;       // how much of the shape's bend off its chord the target keeps
    } cases[] = {
        {"values rising more than the shape: its bend kept whole", 1000, 1400, 1.0},
        {"values falling more than the shape: its bend kept whole", 1400, 1000, 1.0},
        {"values changing less than the shape: its bend shrunk alike", 1600, 1601, 0.1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Shape target = ThroughKnownPoints(Dip, {{0, c.cold}, {40, c.hot}}, -100, true);
        for (double t : {0.0, 5.0, 20.0, 33.0, 40.0}) {
            SCOPED_TRACE(t);
            const double line = c.cold + t / 40 * (c.hot - c.cold);
            EXPECT_NEAR(target(t), line + c.bend * (Dip(t) - Chord(t)), 1e-9);
        }
    }
}

TEST(ChartgenOnChord, WithoutItTheSameDipIsStretchedFarBeyondTheValues) {
    // The fault the statement is for: carried along its own value, the nearly level dip is
    // stretched by the values' rise over the shape's (400 against 10 ft) and plunges far below
    // both values, where the chord keeps the shape's own 200-ft dip.
    const Shape along = ThroughKnownPoints(Dip, {{0, 1000}, {40, 1400}}, -100);
    const Shape onChord = ThroughKnownPoints(Dip, {{0, 1000}, {40, 1400}}, -100, true);
    EXPECT_LT(along(20), 800);
    EXPECT_GT(onChord(20), 990);
}

TEST(ChartgenOnChord, AShapeThatDoesNotTurnIsCarriedAsBefore) {
    // Rising all the way from the cold value to the hot one: along its own value either way.
    const Shape rising = [](double t) { return 1000 + 0.1 * t * t; };
    const Shape before = ThroughKnownPoints(rising, {{0, 1100}, {40, 1500}, {50, 1800}}, -100);
    const Shape now = ThroughKnownPoints(rising, {{0, 1100}, {40, 1500}, {50, 1800}}, -100, true);
    for (double t = -10; t <= 60; t += 2.5) EXPECT_EQ(now(t), before(t)) << t;
}

TEST(ChartgenOnChord, TheReaderTakesTheStatement) {
    const std::string text = R"(chart OnChord
quantity test increment, ft
slots Takeoff8
rows 0..1000
table OnChordTable rows 0..1000 dir test
breakpoints all all: -20 0 20
shapes reversing
shapes on-chord
)";
    auto parsed = ParseReference(text, "onchord.ref");
    ASSERT_TRUE(parsed.reference.has_value()) << parsed.error;
    EXPECT_TRUE(parsed.reference->chordWhereTurning);
    EXPECT_TRUE(parsed.reference->keepReversals);
    EXPECT_FALSE(ParseReference(std::string(text) + "shapes on-chords\n", "bad.ref").reference.has_value());
}

}  // namespace
}  // namespace rv5::chartgen
