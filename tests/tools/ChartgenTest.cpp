// The chart generator's parts on small fixtures: the constrained least-squares solver, the
// polynomial reader, the reference reader's messages, and a whole generation run.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "charts/ChartRegistry.h"
#include "tools/chartgen/ChartWriter.h"
#include "tools/chartgen/Checks.h"
#include "tools/chartgen/Generator.h"
#include "tools/chartgen/LeastSquares.h"
#include "tools/chartgen/Reference.h"

namespace rv5::chartgen {
namespace {

TEST(LeastSquares, FitsALineThroughAFixedPoint) {
    // y = 2x + 1 with noise +-0.5 alternating; the line must pass through (0, 3) exactly, so
    // the best slope is the one that fits the points with that intercept.
    LeastSquaresProblem p(2);
    const double xs[] = {1, 2, 3, 4};
    for (int i = 0; i < 4; ++i) p.AddObservation({1, xs[i]}, 2 * xs[i] + 1 + (i % 2 ? 0.5 : -0.5));
    p.AddConstraint({1, 0}, 3);
    const auto s = p.Solve();
    ASSERT_TRUE(s.x.has_value()) << s.error;
    EXPECT_NEAR((*s.x)[0], 3, 1e-12);
    // slope b minimises sum (3 + b x - y)^2: b = sum x (y - 3) / sum x^2
    double num = 0, den = 0;
    for (int i = 0; i < 4; ++i) {
        const double y = 2 * xs[i] + 1 + (i % 2 ? 0.5 : -0.5);
        num += xs[i] * (y - 3);
        den += xs[i] * xs[i];
    }
    EXPECT_NEAR((*s.x)[1], num / den, 1e-12);
}

TEST(LeastSquares, ReportsConflictingConditions) {
    struct Case {
        const char* what;
        std::vector<std::vector<double>> rows;
        std::vector<double> values;
    };
    const Case cases[] = {
        {"the same condition twice with different values", {{1, 0}, {1, 0}}, {1, 2}},
        {"more conditions than unknowns", {{1, 0}, {0, 1}, {1, 1}}, {1, 1, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LeastSquaresProblem p(2);
        p.AddObservation({1, 1}, 0);
        for (std::size_t i = 0; i < c.rows.size(); ++i) p.AddConstraint(c.rows[i], c.values[i]);
        const auto s = p.Solve();
        EXPECT_FALSE(s.x.has_value());
        EXPECT_FALSE(s.error.empty());
    }
}

TEST(Polynomial, ReadsTheFormsTheChartsWrite) {
    struct Case {
        const char* text;
        Coefficients expected;
    };
    const Case cases[] = {
        {"0.2*T^2 + 17*T + 3580", {3580, 17, 0.2, 0, 0}},
        {"12\u00b7T + 3770", {3770, 12, 0, 0, 0}},
        {"111 - 0.2 T", {111, -0.2, 0, 0, 0}},
        {"T^2 + 67*T + 5130", {5130, 67, 1, 0, 0}},
        {"4980", {4980, 0, 0, 0, 0}},
        {"-0.00266666666666656\u00b7T\u2074 - 0.106666667\u00b7T\u00b3 - 1.333333\u00b7T\u00b2 + 5.66667\u00b7T + 3570",
         {3570, 5.66667, -1.333333, -0.106666667, -0.00266666666666656}},
        {"-410*T + 19190", {19190, -410, 0, 0, 0}},
        {"112.03 + 0.14854 T + 0.00853924 T^2 - 0.000427868 T^3 + 6.52680652683324E-06 T^4",
         {112.03, 0.14854, 0.00853924, -0.000427868, 6.52680652683324E-06}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto parsed = ParsePolynomial(c.text);
        ASSERT_TRUE(parsed.has_value());
        EXPECT_EQ(*parsed, c.expected);  // the decimals exactly as written
    }
    for (const char* bad : {"", "12*X + 1", "T^5", "3 4", "+"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(ParsePolynomial(bad).has_value());
    }
}

TEST(Polynomial, LocalFitCoefficientsBecomePowersOfT) {
    // 1 + 2x + 3x^2 + 4x^3 + 5x^4 with x = (T - 10) / 5, checked at a few temperatures.
    const std::vector<double> local{1, 2, 3, 4, 5};
    const Coefficients c = ToPowersOfT(local, 10, 5);
    for (double t : {-20.0, 0.0, 7.5, 10.0, 15.0}) {
        const double x = (t - 10) / 5;
        const double expected = 1 + 2 * x + 3 * x * x + 4 * x * x * x + 5 * x * x * x * x;
        const double got = c[0] + c[1] * t + c[2] * t * t + c[3] * t * t * t + c[4] * t * t * t * t;
        EXPECT_NEAR(got, expected, 1e-9 * std::max(1.0, std::abs(expected)));
    }
    EXPECT_EQ(RoundSignificant(3412.123456789, 8), 3412.1235);
    EXPECT_EQ(RoundSignificant(-0.000123456789, 3), -0.000123);
}

// Two rows of the 8-slot set: one curve written out whole, a few values elsewhere.
constexpr const char* kFixture = R"(chart Fixture
quantity test length, ft
slots Takeoff8
rows 0 1000
table FixtureTable rows 0..1000 dir test
breakpoints all all: -10 10 30
degree all all all 2
degree all all first 1
degree all all last 1
first-slope all all 5 40
last-slope all all 20 200
continuity 0.5
order all heavier-greater 5 from -35 to hot
curve 0 1: below -10: 10*T + 3000; from -10: 0.5*T^2 + 20*T + 3050; from 10: 40*T + 2900; from 30: 60*T + 2300
values T=isa cols=1,8
0     -      2000.0
1000  3600.0 2100.0
end
values row=0 T=15 cols=1,2,3,4,5,6,7,8
3500 3300 3200 3000 2800 2500 2200 2000
end
value 1000 4 30- 3300
value 1000 4 30 3302.5
value 0 w9500 15 2350
)";

TEST(Generator, BuildsATableThatHoldsItsData) {
    const auto parsed = ParseReference(kFixture, "fixture.ref");
    ASSERT_TRUE(parsed.reference.has_value()) << parsed.error;
    const GenerateResult result = Generate(*parsed.reference);
    ASSERT_TRUE(result.errors.empty()) << result.errors.front();
    ASSERT_EQ(result.tables.size(), 1u);
    const charts::ChartTable table = result.tables[0].View();
    EXPECT_TRUE(CheckStructure(table).empty());
    EXPECT_TRUE(CheckReferenceValues(*parsed.reference, table).empty());
    EXPECT_TRUE(CheckFeatures(*parsed.reference, table).empty());

    std::vector<double> slots(8);
    struct Case {
        const char* what;
        double row, t;
        int slot;
        double expected;
    };
    const Case cases[] = {
        {"a given piece", 0, 20, 1, 40 * 20 + 2900.0},
        {"a value of the every-slot row", 0, 15, 5, 2800},
        {"a value at the standard temperature of a row", 1000, 15 - 0.00198 * 1000, 8, 2100},
        {"a stated step: the value from the breakpoint", 1000, 30, 4, 3302.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(charts::FillChartSlots(table, c.row, c.t, slots));
        EXPECT_NEAR(slots[c.slot - 1], c.expected, 0.0005);  // fitted coefficients keep 8 digits
    }
    ASSERT_TRUE(charts::FillChartSlots(table, 1000, std::nextafter(30.0, 0.0), slots));
    EXPECT_NEAR(slots[3], 3300, 0.0005) << "the value just below the step";

    // Deterministic: the same file gives the same text.
    const GenerateResult again = Generate(*parsed.reference);
    ASSERT_TRUE(again.errors.empty());
    EXPECT_EQ(WriteChartSource(result.tables[0], "fixture.ref"), WriteChartSource(again.tables[0], "fixture.ref"));
}

TEST(Generator, AValueOfZeroDoesNotFlattenTheCurveBeyondIt) {
    // A climb gradient that turns negative: the row above is known only where it crosses 0,
    // a little colder than the row below does. The curve must keep the falling shape of the
    // row below on both sides of that point, not level out at 0 beyond it.
    constexpr const char* kZero = R"(chart ZeroFixture
quantity test gradient, %
slots Takeoff8
rows 0 1000
table ZeroTable rows 0..1000 dir test
breakpoints all all: 0 20
degree all all all 1
continuity 0.001
curve 0 1: 3 - 0.1 T below 0; 3 - 0.1 T from 0; 3 - 0.1 T from 20
curve 0 8: 9 - 0.1 T below 0; 9 - 0.1 T from 0; 9 - 0.1 T from 20
value 1000 1 25 0
)";
    const auto parsed = ParseReference(kZero, "zero.ref");
    ASSERT_TRUE(parsed.reference.has_value()) << parsed.error;
    const GenerateResult result = Generate(*parsed.reference);
    ASSERT_TRUE(result.errors.empty()) << result.errors.front();
    const charts::ChartTable table = result.tables[0].View();
    std::vector<double> slots(8);
    ASSERT_TRUE(charts::FillChartSlots(table, 1000, 25, slots));
    EXPECT_NEAR(slots[0], 0, 0.0005);
    ASSERT_TRUE(charts::FillChartSlots(table, 1000, 55, slots));
    EXPECT_LT(slots[0], -2) << "the line keeps falling past 0 (the row below falls 0.1 per degree)";
    ASSERT_TRUE(charts::FillChartSlots(table, 1000, -20, slots));
    EXPECT_GT(slots[0], 4) << "and climbs on the cold side";
}

TEST(Generator, FailsLoudlyNamingWhatCannotBeMet) {
    struct Case {
        const char* what;
        std::string extra;
        std::string expected;  // part of the first message
    };
    const Case cases[] = {
        {"three values on one line piece", "value 1000 2 -30 3000\nvalue 1000 2 -20 3100\nvalue 1000 2 -25 3000\n",
         "row 1000 slot 2: cannot fit the pieces"},
        {"a value the order of slots forbids", "value 1000 3 -35 9000\n",
         "slot 2 gives"},
        {"two different values at one temperature", "value 1000 2 0 3000\nvalue 1000 2 0 3001\n",
         "give different values at 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto parsed = ParseReference(std::string(kFixture) + c.extra, "fixture.ref");
        ASSERT_TRUE(parsed.reference.has_value()) << parsed.error;
        const GenerateResult result = Generate(*parsed.reference);
        ASSERT_FALSE(result.errors.empty());
        EXPECT_NE(result.errors.front().find(c.expected), std::string::npos) << result.errors.front();
    }
}

TEST(ReferenceReader, NamesFileAndLineOfAFault) {
    struct Case {
        const char* what;
        std::string text;
        std::string expected;
    };
    const std::string head = "chart X\nquantity q, ft\nslots Takeoff8\nrows 0 1000\n";
    const Case cases[] = {
        {"unknown slot set", "chart X\nslots Landing99\n", "fixture.ref:2: unknown slot set 'Landing99'"},
        {"row not in the chart", head + "value 2000 1 15 3000\n", "fixture.ref:5: row 2000 is not among"},
        {"slot outside the set", head + "value 0 9 15 3000\n", "fixture.ref:5: slot 9 is not between 1 and 8"},
        {"bad polynomial", head + "piece 0 1 from 10: 3*X + 1\n", "fixture.ref:5: cannot read the polynomial"},
        {"missing breakpoints",
         head + "table T rows 0..1000 dir x\nbreakpoints 0 all: 0\n",
         "fixture.ref: row 1000 slot 1: no breakpoints given"},
        {"lastgrid with too few cells", head + "grid -30 10\nlastgrid 0: 10 | 20\n",
         "fixture.ref:6: lastgrid needs one cell per slot (8), found 2"},
        {"unknown directive", head + "colour blue\n", "fixture.ref:5: unknown directive 'colour'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto parsed = ParseReference(c.text, "fixture.ref");
        ASSERT_FALSE(parsed.reference.has_value());
        EXPECT_NE(parsed.error.find(c.expected), std::string::npos) << parsed.error;
    }
}

TEST(ReferenceReader, ExpandsTheCompactBreakpointForms) {
    const std::string text =
        "chart X\nquantity q, ft\nslots Takeoff8\nrows 0 1000\ntable T rows 0..1000 dir x\n"
        "breakpoints all 1-8: -20..20/10\n"
        "breakpoints+ 0 3,5: 25 27\n"
        "grid -30 10\n"
        "lastgrid 1000: 10; 15 | -10; -5 | none | 0 | 0 | 0 | 30; 35 | -30\n";
    const auto parsed = ParseReference(text, "fixture.ref");
    ASSERT_TRUE(parsed.reference.has_value()) << parsed.error;
    const Reference& r = *parsed.reference;
    EXPECT_EQ(r.Breakpoints(0, 3), (std::vector<double>{-20, -10, 0, 10, 20, 25, 27}));
    EXPECT_EQ(r.Breakpoints(0, 4), (std::vector<double>{-20, -10, 0, 10, 20}));
    EXPECT_EQ(r.Breakpoints(1000, 1), (std::vector<double>{-30, -20, -10, 0, 10, 15}));
    EXPECT_EQ(r.Breakpoints(1000, 2), (std::vector<double>{-30, -20, -10, -5}));
    EXPECT_TRUE(r.Breakpoints(1000, 3).empty());
    EXPECT_EQ(r.Breakpoints(1000, 8), (std::vector<double>{-30}));
}

}  // namespace
}  // namespace rv5::chartgen
