// The chart generator's parts on small fixtures: the constrained least-squares solver, the
// polynomial reader, the reference reader's messages, and a whole generation run.

#include <gtest/gtest.h>

#include <algorithm>

#include <cmath>
#include <iomanip>
#include <limits>
#include <sstream>
#include <optional>
#include <string>
#include <vector>

#include "charts/ChartRegistry.h"
#include "charts/WeightSlots.h"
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

TEST(LeastSquares, RepeatedAndConflictingConditions) {
    struct Case {
        const char* what;
        std::vector<std::vector<double>> rows;
        std::vector<double> values;
        double x0, x1;  // expected solution
    };
    // Observations pull towards x0 = x1 = 0; the conditions decide.
    const Case cases[] = {
        {"one condition holds exactly", {{1, 0}}, {1}, 1, 0},
        {"a repeated condition is kept once", {{1, 0}, {2, 0}}, {1, 2}, 1, 0},
        {"three points on one line: the third agrees", {{1, 0}, {1, 1}, {1, 2}}, {1, 3, 5}, 1, 2},
        {"a contradicting condition yields to the first", {{1, 0}, {1, 0}}, {1, 2}, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LeastSquaresProblem p(2);
        p.AddObservation({1, 0}, 0);
        p.AddObservation({0, 1}, 0);
        for (std::size_t i = 0; i < c.rows.size(); ++i) p.AddConstraint(c.rows[i], c.values[i]);
        const auto s = p.Solve();
        ASSERT_TRUE(s.x.has_value()) << s.error;
        EXPECT_NEAR((*s.x)[0], c.x0, 1e-9);
        EXPECT_NEAR((*s.x)[1], c.x1, 1e-9);
    }
    LeastSquaresProblem undetermined(2);
    undetermined.AddObservation({1, 0}, 3);
    const auto s = undetermined.Solve();
    EXPECT_FALSE(s.x.has_value());
    EXPECT_NE(s.error.find("undetermined"), std::string::npos);
}

TEST(LeastSquares, HeavyObservationsDoNotHideTheExactConditions) {
    // Guide points weigh some observations a hundred million times more than the exact
    // conditions; the condition's pivot, tiny beside them, must still count.
    LeastSquaresProblem p(2);
    p.AddObservation({1, 0}, 1, 1e8);
    p.AddConstraint({0, 1}, 2);
    const auto s = p.Solve();
    ASSERT_TRUE(s.x.has_value()) << s.error;
    EXPECT_NEAR((*s.x)[0], 1, 1e-12);
    EXPECT_NEAR((*s.x)[1], 2, 1e-12);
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

charts::CurvePiece& PieceAt(BuiltTable& t, std::size_t curve, std::size_t piece) {
    return t.pieces[t.curves[curve].firstPiece + piece];
}

// The checks that guard every chart table, each shown catching a fault put into a good table.
TEST(Checks, CatchEachKindOfFault) {
    const auto parsed = ParseReference(kFixture, "fixture.ref");
    ASSERT_TRUE(parsed.reference.has_value()) << parsed.error;
    const GenerateResult good = Generate(*parsed.reference);
    ASSERT_TRUE(good.errors.empty());
    struct Case {
        const char* what;
        void (*spoil)(BuiltTable&);
        std::string expected;
    };
    // Row 1000 starts at curve 8; its slot 3 is curve 10, of four pieces.
    const Case cases[] = {
        {"a piece moved off its neighbours", [](BuiltTable& t) { PieceAt(t, 10, 2).c[0] += 3; },
         "FixtureTable row 1000 slot 3 piece 2 (from 10): steps"},
        {"a last line too steep", [](BuiltTable& t) { PieceAt(t, 10, 3).c[1] = 500; }, "outside the last-piece range"},
        {"a breakpoint moved", [](BuiltTable& t) { PieceAt(t, 10, 1).startC = -11; },
         "row 1000 slot 3: breakpoints differ"},
        {"a degree above the stated one", [](BuiltTable& t) { PieceAt(t, 10, 1).c[3] = 1e-9; },
         "degree 3 above the stated 2"},
        {"a reference value missed", [](BuiltTable& t) { PieceAt(t, 15, 2).c[0] += 1; },
         "FixtureTable row 1000 slot 8 at isa"},
        {"a lighter slot above a heavier one", [](BuiltTable& t) { PieceAt(t, 11, 0).c[0] += 400; },
         "lighter slot 4 gives"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BuiltTable spoilt = good.tables[0];
        c.spoil(spoilt);
        const charts::ChartTable view = spoilt.View();
        std::string all;
        for (const auto& found :
             {CheckFeatures(*parsed.reference, view), CheckReferenceValues(*parsed.reference, view)}) {
            for (const std::string& p : found) all += p + "\n";
        }
        EXPECT_NE(all.find(c.expected), std::string::npos) << all;
    }
    BuiltTable broken = good.tables[0];
    broken.pieces[5].c[2] = std::numeric_limits<double>::quiet_NaN();
    const auto structure = CheckStructure(broken.View());
    ASSERT_EQ(structure.size(), 1u);
    EXPECT_NE(structure[0].find("FixtureTable row 0 slot 2 piece 1 (from -10): a coefficient is not finite"),
              std::string::npos)
        << structure[0];
}

TEST(Generator, KeepsCurvesWithinAStatedRange) {
    // Without the range, row 1000 slot 1 reaches about 4340 ft at 30 C.
    const auto parsed = ParseReference(std::string(kFixture) + "range 1000 2000 4200 from -35 to 30\n", "fixture.ref");
    ASSERT_TRUE(parsed.reference.has_value()) << parsed.error;
    const GenerateResult result = Generate(*parsed.reference);
    ASSERT_TRUE(result.errors.empty()) << result.errors.front();
    const charts::ChartTable table = result.tables[0].View();
    std::vector<double> slots(8);
    double highest = 0;
    for (double t = -35; t <= 30; t += 0.25) {
        ASSERT_TRUE(charts::FillChartSlots(table, 1000, t, slots));
        highest = std::max(highest, slots[0]);
    }
    EXPECT_LE(highest, 4200.5);
    EXPECT_GT(highest, 4100) << "the curve keeps its rise up to the bound";
}

// A range stated as reached: the row's lowest and highest value over the span, any slot, are
// the stated ones to the precision they are printed with.
TEST(Checks, FindARowThatDoesNotReachItsStatedRange) {
    const auto parsed = ParseReference(kFixture, "fixture.ref");
    ASSERT_TRUE(parsed.reference.has_value()) << parsed.error;
    const GenerateResult good = Generate(*parsed.reference);
    ASSERT_TRUE(good.errors.empty());
    const charts::ChartTable table = good.tables[0].View();
    std::vector<double> slots(8);
    double lowest = 1e9, highest = -1e9;
    for (int n = 0; n <= 6500; ++n) {
        ASSERT_TRUE(charts::FillChartSlots(table, 1000, -35 + 0.01 * n, slots));
        lowest = std::min(lowest, *std::min_element(slots.begin(), slots.end()));
        highest = std::max(highest, *std::max_element(slots.begin(), slots.end()));
    }
    // A value written with these decimals, rounded to them.
    const auto written = [](double v, int decimals) {
        std::ostringstream out;
        out << std::fixed << std::setprecision(decimals) << v;
        return out.str();
    };
    const double low2 = std::round(lowest * 100) / 100, high2 = std::round(highest * 100) / 100;
    struct Case {
        const char* what;
        std::string low, high;
        const char* expected;  // empty: reached
    };
    const Case cases[] = {
        {"both extremes as built, to the tenth", written(lowest, 1), written(highest, 1), ""},
        {"both extremes as built, to the hundredth", written(low2, 2), written(high2, 2), ""},
        {"the highest 0.02 short of a value written to the hundredth", written(low2, 2), written(high2 + 0.02, 2),
         "highest value"},
        {"the lowest 0.02 short of a value written to the hundredth", written(low2 - 0.02, 2), written(high2, 2),
         "lowest value"},
        {"a lowest well below every slot", written(lowest - 50, 1), written(highest, 1), "lowest value"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string line = "range 1000 " + c.low + " " + c.high + " from -35 to 30 reached\n";
        const auto stated = ParseReference(std::string(kFixture) + line, "fixture.ref");
        ASSERT_TRUE(stated.reference.has_value()) << stated.error;
        std::string all;
        for (const std::string& p : CheckFeatures(*stated.reference, table)) all += p + "\n";
        if (*c.expected == '\0') {
            EXPECT_EQ(all, "") << line;
        } else {
            EXPECT_NE(all.find(std::string("FixtureTable row 1000: ") + c.expected), std::string::npos) << line << all;
        }
    }
    // Without the flag the same short range is only a bound.
    const auto bound = ParseReference(
        std::string(kFixture) + "range 1000 " + written(lowest - 50, 1) + " " + written(highest, 1) + " from -35 to 30\n",
        "fixture.ref");
    ASSERT_TRUE(bound.reference.has_value()) << bound.error;
    EXPECT_TRUE(CheckFeatures(*bound.reference, table).empty());
}

TEST(Generator, HoldsARangeStatedForOneTemperatureThereOnly) {
    // The shortest value of a row at one temperature (no slot lies below it there): the
    // curves are raised to it at that temperature and keep their own level elsewhere, the
    // cold end included.
    const auto build = [](const std::string& extra) {
        // Stated pair by pair, so that the fit holds its ranges.
        const auto parsed = ParseReference(
            std::string(kFixture) + "order all heavier-greater 5 from -35 to hot neighbours\n" + extra, "fixture.ref");
        EXPECT_TRUE(parsed.reference.has_value()) << parsed.error;
        GenerateResult result = Generate(*parsed.reference);
        EXPECT_TRUE(result.errors.empty()) << (result.errors.empty() ? "" : result.errors.front());
        return result;
    };
    const GenerateResult plain = build("");
    ASSERT_FALSE(plain.tables.empty());
    std::vector<double> before(8), cold(8);
    ASSERT_TRUE(charts::FillChartSlots(plain.tables[0].View(), 1000, 25, before));
    ASSERT_TRUE(charts::FillChartSlots(plain.tables[0].View(), 1000, -35, cold));
    const double lowest = before[7] + 40;
    const GenerateResult held = build("range 1000 " + std::to_string(lowest) + " 9000 from 25 to 25\n");
    ASSERT_FALSE(held.tables.empty());
    std::vector<double> after(8), coldAfter(8);
    ASSERT_TRUE(charts::FillChartSlots(held.tables[0].View(), 1000, 25, after));
    ASSERT_TRUE(charts::FillChartSlots(held.tables[0].View(), 1000, -35, coldAfter));
    for (std::size_t k = 0; k < 8; ++k) EXPECT_GE(after[k], lowest - 0.5) << "slot " << k + 1 << " at 25 C";
    EXPECT_LT(coldAfter[7], lowest - 30) << "the cold end is not drawn up to the bound";
    EXPECT_NEAR(coldAfter[7], cold[7], 30);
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

TEST(Generator, KeepsAHigherRowFromClimbingBetter) {
    // A gradient falls with altitude at one temperature; a stated "higher-less" row order is
    // held by the fit and caught by the checks when a table breaks it.
    constexpr const char* kRows = R"(chart RowFixture
quantity test gradient, %
slots Takeoff8
rows 0 1000
table RowTable rows 0..1000 dir test
breakpoints all all: 0 20
degree all all all 1
continuity 0.001
order all heavier-less 0 from -35 to hot
curve 0 1: 3 - 0.1 T below 0; 3 - 0.1 T from 0; 3 - 0.1 T from 20
curve 0 8: 9 - 0.1 T below 0; 9 - 0.1 T from 0; 9 - 0.1 T from 20
value 1000 1 25 0
row-order 0 higher-less 0.05 from -35 to 50
)";
    const auto parsed = ParseReference(kRows, "rows.ref");
    ASSERT_TRUE(parsed.reference.has_value()) << parsed.error;
    const GenerateResult result = Generate(*parsed.reference);
    ASSERT_TRUE(result.errors.empty()) << result.errors.front();
    const charts::ChartTable table = result.tables[0].View();
    std::vector<double> low(8), high(8);
    for (double t = -35; t <= 50; t += 0.5) {
        ASSERT_TRUE(charts::FillChartSlots(table, 0, t, low));
        ASSERT_TRUE(charts::FillChartSlots(table, 1000, t, high));
        for (int k = 0; k < 8; ++k) EXPECT_LE(high[k], low[k] - 0.05 + 1e-9) << "slot " << k + 1 << " at " << t;
    }
    EXPECT_TRUE(CheckRowOrder(*parsed.reference, {&table}).empty());

    BuiltTable spoilt = result.tables[0];
    spoilt.pieces[spoilt.curves[8 + 2].firstPiece].c[0] += 1;  // row 1000 slot 3, first piece
    const charts::ChartTable view = spoilt.View();
    const auto problems = CheckRowOrder(*parsed.reference, {&view});
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("RowTable row 1000 slot 3 at -35 C"), std::string::npos) << problems[0];

    // A stated exception over the lifted piece frees that slot, and that slot alone.
    const auto excepted = ParseReference(std::string(kRows) + "row-unordered 0 3 from -40 to 0\n", "rows.ref");
    ASSERT_TRUE(excepted.reference.has_value()) << excepted.error;
    EXPECT_TRUE(CheckRowOrder(*excepted.reference, {&view}).empty());
    const auto elsewhere = ParseReference(std::string(kRows) + "row-unordered 0 2,4 from -40 to 50\n", "rows.ref");
    ASSERT_TRUE(elsewhere.reference.has_value()) << elsewhere.error;
    EXPECT_EQ(CheckRowOrder(*elsewhere.reference, {&view}).size(), 1u);
}

TEST(Generator, CarriesTheShapeToTheStartOfAPlateau) {
    // A speed that rises and then holds: known only on its level last piece, the curve rises
    // to that level where the piece starts, instead of the carried shape being scaled to meet
    // it 10 degrees further on (which put a hump above the level before the piece).
    constexpr const char* kPlateau = R"(chart PlateauFixture
quantity test speed, kt
slots Takeoff8
rows 0 1000
table PlateauTable rows 0..1000 dir test
breakpoints all all: 0 20 40
degree all all all 2
degree 1000 all last 0
continuity 0.001
curve 0 1: 100 + 0.5 T below 0; 100 + 0.5 T from 0; 100 + 0.5 T from 20; 100 + 0.5 T from 40
curve 0 8: 90 + 0.5 T below 0; 90 + 0.5 T from 0; 90 + 0.5 T from 20; 90 + 0.5 T from 40
value 1000 1 50 115
)";
    const auto parsed = ParseReference(kPlateau, "plateau.ref");
    ASSERT_TRUE(parsed.reference.has_value()) << parsed.error;
    const GenerateResult result = Generate(*parsed.reference);
    ASSERT_TRUE(result.errors.empty()) << result.errors.front();
    const charts::ChartTable table = result.tables[0].View();
    std::vector<double> slots(8);
    double previous = 0;
    for (double t = 0; t <= 40; t += 0.5) {
        ASSERT_TRUE(charts::FillChartSlots(table, 1000, t, slots));
        EXPECT_LE(slots[0], 115.05) << "above the level it settles on, at " << t;
        EXPECT_GE(slots[0], previous - 0.05) << "falling towards the level, at " << t;
        previous = slots[0];
    }
}

TEST(Generator, BorrowsTheShapeOfAnotherChart) {
    // Every slot of row 0 written out as a level 10; row 1000 follows the calm-wind climb
    // gradient chart's row 1000 in the proportion of the two charts' 0-ft rows at 15 C.
    constexpr const char* kBorrow = R"(chart BorrowFixture
quantity test gradient, %
slots Takeoff10
rows 0 1000
table BorrowTable rows 0..1000 dir test
breakpoints 1000 all: -20 0 20 40
degree all all all 3
degree all all first 1
degree all all last 1
continuity 0.002
curve 0 all: 10 below 0; 10 from 0
)";
    const charts::ChartTable* calm = FindChartTable("ChartGradientFlaps0Calm");
    if (calm == nullptr) GTEST_SKIP() << "the calm-wind climb gradient chart is not built";
    const auto parsed = ParseReference(std::string(kBorrow) + "shape-from ChartGradientFlaps0Calm\n", "borrow.ref");
    ASSERT_TRUE(parsed.reference.has_value()) << parsed.error;
    const GenerateResult result = Generate(*parsed.reference);
    ASSERT_TRUE(result.errors.empty()) << result.errors.front();
    const charts::ChartTable table = result.tables[0].View();
    std::vector<double> built(10), theirs(10), theirsAtSeaLevel(10);
    ASSERT_TRUE(charts::FillChartSlots(*calm, 0, 15, theirsAtSeaLevel));
    for (double t : {-30.0, 0.0, 13.0, 30.0, 45.0}) {
        ASSERT_TRUE(charts::FillChartSlots(table, 1000, t, built));
        ASSERT_TRUE(charts::FillChartSlots(*calm, 1000, t, theirs));
        for (int k : {0, 5, 9}) {
            const double expected = theirs[k] * 10 / theirsAtSeaLevel[k];
            EXPECT_NEAR(built[k], expected, 0.03 * std::abs(expected) + 0.1) << "slot " << k + 1 << " at " << t;
        }
    }

    const auto missing = ParseReference(std::string(kBorrow) + "shape-from ChartNoSuchTable\n", "borrow.ref");
    ASSERT_TRUE(missing.reference.has_value()) << missing.error;
    const GenerateResult refused = Generate(*missing.reference);
    ASSERT_FALSE(refused.errors.empty());
    EXPECT_NE(refused.errors[0].find("shape-from: the program holds no table ChartNoSuchTable"), std::string::npos)
        << refused.errors[0];
}

TEST(Generator, BorrowsBetweenTheSlotsThatAreWrittenOut) {
    // Only the heaviest and the lightest slot of row 0 are written out (level, at 9 and 11); with
    // between-slots each takes its mean proportion to the other chart over the temperatures the
    // chart is read at, and the slots between take theirs in proportion to their weights, in
    // place of a proportion of 1.
    constexpr const char* kBetween = R"(chart BetweenFixture
quantity test gradient, %
slots Takeoff10
rows 0 1000
table BetweenTable rows 0..1000 dir test
read-to 10
breakpoints 0 2-9: -20 0
breakpoints 1000 all: -20 0
degree all all all 2
degree all all first 1
degree all all last 1
continuity 0.002
curve 0 1: all: 9
curve 0 10: all: 11
shape-from ChartGradientFlaps0Calm between-slots
)";
    const charts::ChartTable* calm = FindChartTable("ChartGradientFlaps0Calm");
    if (calm == nullptr) GTEST_SKIP() << "the calm-wind climb gradient chart is not built";
    const auto parsed = ParseReference(kBetween, "between.ref");
    ASSERT_TRUE(parsed.reference.has_value()) << parsed.error;
    const GenerateResult result = Generate(*parsed.reference);
    ASSERT_TRUE(result.errors.empty()) << result.errors.front();
    const charts::ChartTable table = result.tables[0].View();

    std::vector<double> theirs(10), built(10);
    // The mean proportion of a level value to the other chart's row 0, from -35 to +10 C.
    auto proportion = [&](int k, double level) {
        double sum = 0;
        int count = 0;
        for (double t = -35; t <= 10; t += 1) {
            EXPECT_TRUE(charts::FillChartSlots(*calm, 0, t, theirs));
            sum += std::log(level / theirs[static_cast<std::size_t>(k)]);
            ++count;
        }
        return std::exp(sum / count);
    };
    const double heaviest = proportion(0, 9), lightest = proportion(9, 11);
    const auto weights = charts::SlotWeights(parsed.reference->slotSet);
    for (int k : {0, 4, 9}) {
        const double share = (weights[k] - weights[9]) / (weights[0] - weights[9]);
        const double factor = lightest + share * (heaviest - lightest);
        for (double t : {-30.0, -10.0, 5.0}) {
            ASSERT_TRUE(charts::FillChartSlots(table, 1000, t, built));
            ASSERT_TRUE(charts::FillChartSlots(*calm, 1000, t, theirs));
            const double expected = factor * theirs[static_cast<std::size_t>(k)];
            EXPECT_NEAR(built[static_cast<std::size_t>(k)], expected, 0.03 * std::abs(expected) + 0.1)
                << "slot " << k + 1 << " at " << t;
        }
    }
}

TEST(Generator, FailsLoudlyNamingWhatCannotBeMet) {
    struct Case {
        const char* what;
        std::string extra;
        std::string expected;  // part of the first message
    };
    const Case cases[] = {
        {"three values that no line on the first piece meets",
         "value 1000 2 -40 3000\nvalue 1000 2 -35 3100\nvalue 1000 2 -37.5 3000\n",
         "FixtureTable row 1000 slot 2 at -37.5 (-37.5 C): gives 3050, the data say 3000 within 0.5 (reference line"},
        {"a value above the given curve of the heavier slot", "value 0 2 20 9000\n", "lighter slot 2 gives"},
        {"a piece count that the breakpoints do not give", "pieces FixtureTable 63\n",
         "FixtureTable: holds 64 pieces, the data say 63"},
        {"two different values at one temperature", "value 1000 2 0 3000\nvalue 1000 2 0 3001\n",
         "give different values at 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto parsed = ParseReference(std::string(kFixture) + c.extra, "fixture.ref");
        ASSERT_TRUE(parsed.reference.has_value()) << parsed.error;
        const GenerateResult result = Generate(*parsed.reference);
        std::string all;
        for (const std::string& e : result.errors) all += e + "\n";
        EXPECT_NE(all.find(c.expected), std::string::npos) << all;
    }
}

// Row 1000 knows its heaviest slot only at three temperatures, while its slot 2 is written
// out whole and rises faster at the cold end than slot 1 does in row 0.
constexpr const char* kEndSlotFixture = R"(chart Fixture
quantity test length, ft
slots Takeoff8
rows 0 1000
table FixtureTable rows 0..1000 dir test
breakpoints all all: -10 10 30
degree all all all 2
degree all all first 1
degree all all last 1
continuity 0.5
order all heavier-greater 0 from -35 to hot
curve 0 1: below -10: 2*T + 3100; from -10: T^2 + 22*T + 3200; from 10: 42*T + 3100; from 30: 60*T + 2560
curve 1000 2: below -10: 14*T + 3300; from -10: 0.2*T^2 + 18*T + 3320; from 10: 30*T + 3220; from 30: 70*T + 2020
values cols=1@-35,1@isa,1@hot,8@-35,8@isa,8@hot
0     -      -      -      2200.0 2500.0 3000.0
1000  2880.0 3620.0 5800.0 2300.0 2600.0 3100.0
end
)";

TEST(Generator, KeepsTheHeaviestSlotAboveAWrittenOutNeighbour) {
    // Shaped after slot 1 of row 0, slot 1 of row 1000 would sag below slot 2 between its
    // known values; shaped after slot 2 of its own row it keeps the order.
    const auto parsed = ParseReference(kEndSlotFixture, "fixture.ref");
    ASSERT_TRUE(parsed.reference.has_value()) << parsed.error;
    const GenerateResult result = Generate(*parsed.reference);
    ASSERT_TRUE(result.errors.empty()) << result.errors.front();
    std::vector<double> slots(8);
    for (double t = -35; t <= 53; t += 0.5) {
        ASSERT_TRUE(charts::FillChartSlots(result.tables[0].View(), 1000, t, slots));
        EXPECT_GE(slots[0], slots[1]) << "at " << t << " C";
    }
}

TEST(Generator, SharesTheSpreadAsTheNamedRowDoes) {
    // Row 0 is written out whole; at 15 C slot 4 lies halfway between slots 1 and 8, where
    // the slot weights would put it at 0.77 of the way. Row 1000 knows slots 1 and 8 only.
    std::string text = R"(chart Fixture
quantity test length, ft
slots Takeoff8
rows 0 1000
table FixtureTable rows 0..1000 dir test
breakpoints 1000 all: -10 10 30
degree all all all 2
degree all all first 1
degree all all last 1
continuity 0.5
order all heavier-greater 0 from -35 to hot
curve 0 1: all: 10*T + 3850
curve 0 2: all: 10*T + 3750
curve 0 3: all: 10*T + 3650
curve 0 4: all: 10*T + 3350
curve 0 5: all: 10*T + 3150
curve 0 6: all: 10*T + 3000
curve 0 7: all: 10*T + 2900
curve 0 8: all: 10*T + 2850
values cols=1@-35,1@isa,1@hot,8@-35,8@isa,8@hot
1000  3400.0 4200.0 5000.0 2500.0 3100.0 3700.0
end
)";
    struct Case {
        const char* what;
        const char* directive;
        double share;
    };
    const Case cases[] = {
        {"named row", "proportions 0\n", 0.5},
        {"slot weights", "", (11500.0 - 8500.0) / (12375.0 - 8500.0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto parsed = ParseReference(text + c.directive, "fixture.ref");
        ASSERT_TRUE(parsed.reference.has_value()) << parsed.error;
        const GenerateResult result = Generate(*parsed.reference);
        ASSERT_TRUE(result.errors.empty()) << result.errors.front();
        std::vector<double> slots(8);
        ASSERT_TRUE(charts::FillChartSlots(result.tables[0].View(), 1000, IsaTemperature(1000), slots));
        EXPECT_NEAR(slots[3], 3100 + c.share * (4200 - 3100), 10);
    }
}

// Slots the data name as holding one piece list: the copies are the source, piece for piece,
// and the feature check notices a copy that strays.
TEST(Generator, RepeatsASlotsPieceListWhereTheDataSaySo) {
    const auto parsed =
        ParseReference(std::string(kFixture) + "order all none\nsame 1000 6,7 as 5\n", "fixture.ref");
    ASSERT_TRUE(parsed.reference.has_value()) << parsed.error;
    const GenerateResult result = Generate(*parsed.reference);
    ASSERT_TRUE(result.errors.empty()) << result.errors.front();
    BuiltTable built = result.tables[0];
    EXPECT_TRUE(CheckFeatures(*parsed.reference, built.View()).empty());
    std::vector<double> slots(8);
    for (double t : {-40.0, -10.0, 12.5, 30.0, 50.0}) {
        ASSERT_TRUE(charts::FillChartSlots(built.View(), 1000, t, slots));
        EXPECT_EQ(slots[5], slots[4]) << t;
        EXPECT_EQ(slots[6], slots[4]) << t;
    }
    ASSERT_TRUE(charts::FillChartSlots(built.View(), 0, 15, slots));
    EXPECT_NE(slots[5], slots[4]) << "row 0 keeps its own slots";

    const charts::SlotCurve& copy = built.curves[built.rows[1].firstCurve + 5];
    built.pieces[copy.firstPiece + 1].c[0] += 1;
    const auto problems = CheckFeatures(*parsed.reference, built.View());
    EXPECT_TRUE(std::any_of(problems.begin(), problems.end(), [](const std::string& p) {
        return p.find("row 1000 slot 6: differs from slot 5") != std::string::npos;
    }));
}

// The wind slots are keyed by headwind, calm being 0 kt, and a row whose slots share one value
// shows no proportion between them: neither may leave a curve without a shape (or with NaN).
TEST(Generator, ShapesWindSlotsFromNeighboursWithoutRatiosOfZero) {
    const auto parsed = ParseReference(R"(chart Wind
quantity test limit, lb
slots LandingWind5
rows 0 1000
table WindTable rows 0..1000 dir test
order all none
breakpoints all all: 10 30
degree all all all 2
degree all all first 0
degree all all last 1
continuity 0.001
curve 0 3: below 10: 11500; from 10: 11600 - 10*T; from 30: 12800 - 50*T
curve 1000 3: below 10: 11500; from 10: 11600 - 10*T; from 30: 12800 - 50*T
values row=0 T=0 cols=1-5
11500 11500 11500 11500 11500
end
value 0 2 20 11300
value 0 2 40 10500
value 0 1 20 11200
value 1000 1 20 11000
)",
                                       "wind.ref");
    ASSERT_TRUE(parsed.reference.has_value()) << parsed.error;
    const GenerateResult result = Generate(*parsed.reference);
    ASSERT_TRUE(result.errors.empty()) << result.errors.front();
    const charts::ChartTable table = result.tables[0].View();
    EXPECT_TRUE(CheckReferenceValues(*parsed.reference, table).empty());
    EXPECT_TRUE(CheckFeatures(*parsed.reference, table).empty());
    std::vector<double> slots(5);
    for (double row : {0.0, 1000.0}) {
        for (double t : {-20.0, 15.0, 35.0}) {
            ASSERT_TRUE(charts::FillChartSlots(table, row, t, slots));
            for (double v : slots) EXPECT_TRUE(std::isfinite(v)) << row << " ft, " << t << " C";
        }
    }
}

// A climb-gradient chart: a heavier slot gives less, values pass through zero, first
// pieces are constants, and no curve is written out to take a shape from.
TEST(Generator, BuildsAGradientChartWithNoCurveWrittenOut) {
    constexpr const char* kGradient = R"(chart G
quantity net climb gradient, percent
slots Takeoff10
rows 0 2000
table GTable rows 0..2000 dir test
breakpoints all all: -20 0 20 40
degree all all all 2
degree all all first 0
degree all all last 1
continuity 0.01
order all heavier-less 0 from -35 to 55
values row=0 T=15 cols=1-10
6 6.2 6.4 6.7 7 7.3 8 8.8 10.8 13.2
end
value 0 1 55 -0.5
value 0 10 55 3
value 0 1 -35 6.3
value 2000 1 isa 5.7
value 2000 10 isa 12.9
value 2000 1 55 -1.5
)";
    const auto parsed = ParseReference(kGradient, "gradient.ref");
    ASSERT_TRUE(parsed.reference.has_value()) << parsed.error;
    const GenerateResult result = Generate(*parsed.reference);
    ASSERT_TRUE(result.errors.empty()) << result.errors.front();
    const charts::ChartTable table = result.tables[0].View();
    std::vector<double> slots(10);
    ASSERT_TRUE(charts::FillChartSlots(table, 0, 55, slots));
    EXPECT_NEAR(slots[0], -0.5, 0.05);
    EXPECT_NEAR(slots[9], 3, 0.5);
    for (std::size_t k = 1; k < 10; ++k) EXPECT_GE(slots[k], slots[k - 1]) << "slot " << k + 1;
    ASSERT_TRUE(charts::FillChartSlots(table, 2000, -30, slots));
    EXPECT_EQ(table.pieces[table.curves[table.rows[1].firstCurve].firstPiece].c[1], 0) << "a constant first piece";
}

TEST(Generator, FitsValuesAtWeightsOffTheSlotWeightsWhenAsked) {
    // 13000 lb lies beyond the heaviest slot: the value there ties slots 1 and 2 together.
    // 10000 lb lies between slots 8 and 9 of the upper row.
    constexpr const char* kWeightValues = R"(chart G
quantity net climb gradient, percent
slots Takeoff10
rows 0 2000
table GTable rows 0..2000 dir test
breakpoints all all: -20 0 20 40
degree all all all 2
degree all all first 0
degree all all last 1
continuity 0.01
order all heavier-less 0 from -35 to 55
values row=0 T=-35 cols=1-10
6.3 6.5 6.7 7 7.3 7.6 8.3 9.1 11.1 13.5
end
value 0 1 55 -0.5
value 0 10 55 3
value 2000 1 isa 5.7
value 2000 10 isa 12.9
value 0 w13000 15 1.8
value 2000 w10000 isa 9.000
)";
    const auto fitted = ParseReference(std::string(kWeightValues) + "weight-values fitted\n", "weights.ref");
    ASSERT_TRUE(fitted.reference.has_value()) << fitted.error;
    const GenerateResult result = Generate(*fitted.reference);
    ASSERT_TRUE(result.errors.empty()) << result.errors.front();
    const charts::ChartTable table = result.tables[0].View();
    EXPECT_NEAR(EvaluateChartTable(table, 0, 15, 13000), 1.8, 5e-5);
    EXPECT_NEAR(EvaluateChartTable(table, 2000, IsaTemperature(2000), 10000), 9.0, 5e-4);
    std::vector<double> slots(10);
    ASSERT_TRUE(charts::FillChartSlots(table, 0, 15, slots));
    EXPECT_GT(slots[1], slots[0]) << "the slots stay in weight order";

    // Without the statement such values are only checked, and these are not met.
    const auto checked = ParseReference(kWeightValues, "weights.ref");
    ASSERT_TRUE(checked.reference.has_value()) << checked.error;
    EXPECT_FALSE(Generate(*checked.reference).errors.empty());
}

TEST(Generator, WeightValuesThatShiftMoveTheCurvesOfTheirRow) {
    // The upper row's 11700-lb value at -20 C lies above what the slots' shapes give there.
    // Fitted alone, the last-built of the two slots it reads (11600 lb) takes all of it and
    // stands far above the 11800-lb slot; shifting, the 11800-lb slot, built first, is moved
    // along too, so the two share it.
    constexpr const char* kRow = R"(chart G
quantity net climb gradient, percent
slots Takeoff10
rows 0 2000
table GTable rows 0..2000 dir test
breakpoints all all: -20 0 20 40
degree all all all 2
degree all all first 0
degree all all last 1
continuity 0.01
order all heavier-less 0 from -35 to 55 neighbours
values row=0 T=-35 cols=1-10
6.3 6.5 6.7 7 7.3 7.6 8.3 9.1 11.1 13.5
end
value 0 1 55 -0.5
value 0 10 55 3
value 2000 10 isa 12.9
value 2000 w11700 -20 7.8
)";
    const auto build = [&](const char* statement) {
        const auto parsed = ParseReference(std::string(kRow) + statement, "shift.ref");
        EXPECT_TRUE(parsed.reference.has_value()) << parsed.error;
        GenerateResult result = Generate(*parsed.reference);
        EXPECT_TRUE(result.errors.empty()) << (result.errors.empty() ? "" : result.errors.front());
        return result;
    };
    const GenerateResult alone = build("weight-values fitted\n");
    const GenerateResult shifting = build("weight-values fitted shifting\n");
    ASSERT_FALSE(alone.tables.empty());
    ASSERT_FALSE(shifting.tables.empty());
    const charts::ChartTable a = alone.tables[0].View();
    const charts::ChartTable s = shifting.tables[0].View();
    EXPECT_NEAR(EvaluateChartTable(a, 2000, -20, 11700), 7.8, 5e-5);
    EXPECT_NEAR(EvaluateChartTable(s, 2000, -20, 11700), 7.8, 5e-5);
    std::vector<double> before(10), after(10);
    ASSERT_TRUE(charts::FillChartSlots(a, 2000, -20, before));
    ASSERT_TRUE(charts::FillChartSlots(s, 2000, -20, after));
    EXPECT_GT(after[3], before[3] + 0.05) << "the 11800-lb slot moves up with the value";
    EXPECT_LT(after[4] - after[3], before[4] - before[3] - 0.1) << "the pair shares the value";
    for (std::size_t k = 1; k < 10; ++k) EXPECT_GE(after[k], after[k - 1]) << "slot " << k + 1;
    EXPECT_FALSE(ParseReference(std::string(kRow) + "weight-values fitted sliding\n", "shift.ref").reference);

    // Pairs: the two slots the value lies between share it as with shifting, and no other
    // slot of the row moves for it.
    const GenerateResult pairs = build("weight-values fitted pairs\n");
    ASSERT_FALSE(pairs.tables.empty());
    const charts::ChartTable p = pairs.tables[0].View();
    EXPECT_NEAR(EvaluateChartTable(p, 2000, -20, 11700), 7.8, 5e-5);
    std::vector<double> paired(10);
    ASSERT_TRUE(charts::FillChartSlots(p, 2000, -20, paired));
    EXPECT_GT(paired[3], before[3] + 0.05) << "the 11800-lb slot moves up with the value";
    EXPECT_LT(paired[4] - paired[3], before[4] - before[3] - 0.1) << "the pair shares the value";
    bool othersMoved = false;
    for (std::size_t k = 0; k < 10; ++k) {
        if (k == 3 || k == 4) continue;
        EXPECT_NEAR(paired[k], before[k], 0.3) << "slot " << k + 1 << " stays where the value does not reach";
        othersMoved = othersMoved || std::abs(after[k] - before[k]) > std::abs(paired[k] - before[k]) + 0.01;
    }
    EXPECT_TRUE(othersMoved) << "shifting, by contrast, moves other slots of the row";
    for (std::size_t k = 1; k < 10; ++k) EXPECT_GE(paired[k], paired[k - 1]) << "slot " << k + 1;
}

TEST(Generator, SolvesTheWeightInterpolationForOneSlot) {
    using Others = std::vector<std::optional<double>>;
    struct Case {
        const char* what;
        double weight, value;
        int slot;
        Others others;
        std::optional<double> expected;
    };
    // Beyond 12375 lb the line through slots 1 (12375 lb) and 2 (12200 lb) runs on: at
    // 13000 lb it lies 625/175 of the step from slot 2 to slot 1 beyond slot 1.
    const Case cases[] = {
        {"slot 2 from slot 1, beyond the slots", 13000, 3.785674488, 2, Others{5.0}, 5 + 1.214325512 * 175 / 625},
        {"slot 1 from slot 2, beyond the slots", 13000, 4.0, 1, Others{std::nullopt, 5.0}, 5 + (4.0 - 5) * 175 / 800},
        {"halfway between slots 8 and 9", 10000, 8.6, 9, Others{0, 0, 0, 0, 0, 0, 0, 7.5}, 9.7},
        {"a slot the interpolation does not read there", 13000, 4.0, 3, Others{5.0, 5.2}, std::nullopt},
        {"the other slot it reads is not built yet", 13000, 4.0, 1, Others{}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Others others = c.others;
        others.resize(10);
        const auto got = SlotValueForWeightValue(charts::WeightSlotSet::Takeoff10, c.weight, c.value, c.slot, others);
        ASSERT_EQ(got.has_value(), c.expected.has_value());
        if (got) {
            EXPECT_NEAR(*got, *c.expected, 1e-9);
        }
    }
}

TEST(Generator, RebuildsACurveThatARowBuiltLaterPutsOutOfOrder) {
    // The 1000-ft row is built before the 2000-ft one and knows nothing of the high cold end
    // that the 3000-ft row holds; the 2000-ft row cannot then lie between the two.
    constexpr const char* kColdEnds = R"(chart G
quantity net climb gradient, percent
slots Takeoff10
rows 0 1000 2000 3000
table GTable rows 0..3000 dir test
breakpoints all all: -20 0 20 40
degree all all all 2
degree all all first 0
degree all all last 1
continuity 0.01
order all heavier-less 0 from -35 to 55 neighbours
row-order all higher-less 0 from -35 to hot
values row=0 T=-35 cols=1-10
6.3 6.5 6.7 7 7.3 7.6 8.3 9.1 11.1 13.5
end
values row=3000 T=-35 cols=1-10
6.2 6.4 6.6 6.9 7.2 7.5 8.2 9.0 11.0 13.4
end
value 0 1 55 0.5
value 0 10 55 3
value 1000 1 49 0
value 1000 10 55 2
value 2000 1 46 0
value 2000 10 55 1.2
value 3000 1 43 0
value 3000 10 55 0.5
)";
    const auto once = ParseReference(kColdEnds, "coldends.ref");
    ASSERT_TRUE(once.reference.has_value()) << once.error;
    EXPECT_FALSE(Generate(*once.reference).errors.empty());

    const auto rebuilt = ParseReference(std::string(kColdEnds) + "row-order rebuild\n", "coldends.ref");
    ASSERT_TRUE(rebuilt.reference.has_value()) << rebuilt.error;
    const GenerateResult result = Generate(*rebuilt.reference);
    ASSERT_TRUE(result.errors.empty()) << result.errors.front();
    const charts::ChartTable table = result.tables[0].View();
    EXPECT_TRUE(CheckRowOrder(*rebuilt.reference, {&table}).empty());
}

TEST(Generator, HoldsAFallingCurveLevelWhereAPinnedFirstPieceLeavesItLow) {
    // At 1000 ft the heaviest slot's first piece runs steeply from 7.4 at -40 C to 6.8 at
    // -35 C and, its slope held to 0.12 per degree, ends at 6.2 at -30 C, below the shape that
    // the pieces after it follow.
    constexpr const char* kSteepColdEnd = R"(chart G
quantity net climb gradient, percent
slots Takeoff10
rows 0 1000
table GTable rows 0..1000 dir test
breakpoints all all: -30 -20 0 20 40
degree all all all 2
degree all all first 1
degree all all last 1
first-slope all all -0.12 -0.02
continuity 0.01
order all heavier-less 0 from -35 to 55 neighbours
values row=0 T=-30 cols=1-10
6.3 6.5 6.7 7 7.3 7.6 8.3 9.1 11.1 13.5
end
value 0 1 55 -0.5
value 0 10 55 3
value 1000 1 -40 7.4
value 1000 1 -35 6.8
value 1000 1 10 5.6
value 1000 1 50 0
value 1000 10 55 2
)";
    auto heaviestAt = [](const charts::ChartTable& table, double t) {
        std::vector<double> slots(10);
        EXPECT_TRUE(charts::FillChartSlots(table, 1000, t, slots));
        return slots[0];
    };
    const auto plain = ParseReference(kSteepColdEnd, "steep.ref");
    ASSERT_TRUE(plain.reference.has_value()) << plain.error;
    const GenerateResult rising = Generate(*plain.reference);
    ASSERT_TRUE(rising.errors.empty()) << rising.errors.front();
    EXPECT_GT(heaviestAt(rising.tables[0].View(), -20), heaviestAt(rising.tables[0].View(), -30) + 0.1)
        << "the case this guards against";

    const auto falling = ParseReference(std::string(kSteepColdEnd) + "shapes falling\n", "steep.ref");
    ASSERT_TRUE(falling.reference.has_value()) << falling.error;
    const GenerateResult result = Generate(*falling.reference);
    ASSERT_TRUE(result.errors.empty()) << result.errors.front();
    const charts::ChartTable table = result.tables[0].View();
    for (double t = -35; t < 0; t += 0.5) {
        EXPECT_LE(heaviestAt(table, t + 0.5), heaviestAt(table, t) + 0.005) << "from " << t << " C";
    }
    EXPECT_NEAR(heaviestAt(table, 10), 5.6, 0.05);
}

TEST(Generator, MakesAFittedCurveFallAsStated) {
    // Slot 5 of row 1000 is known at three temperatures only; the data say it falls by 12 ft
    // from -5 C to the end of its piece at 10 C.
    const auto parsed = ParseReference(std::string(kFixture) + "fall 1000 5 -5 10- 12\n", "fixture.ref");
    ASSERT_TRUE(parsed.reference.has_value()) << parsed.error;
    const GenerateResult result = Generate(*parsed.reference);
    ASSERT_TRUE(result.errors.empty()) << result.errors.front();
    const charts::ChartTable table = result.tables[0].View();
    std::vector<double> at(8), later(8);
    ASSERT_TRUE(charts::FillChartSlots(table, 1000, -5, at));
    ASSERT_TRUE(charts::FillChartSlots(table, 1000, std::nextafter(10.0, 0.0), later));
    EXPECT_NEAR(later[4] - at[4], -12, 0.5);
    EXPECT_TRUE(CheckFeatures(*parsed.reference, table).empty());

    // The check catches a table that does not fall so.
    auto other = ParseReference(std::string(kFixture) + "fall 1000 5 -5 10- 40\n", "fixture.ref");
    ASSERT_TRUE(other.reference.has_value()) << other.error;
    const auto problems = CheckFeatures(*other.reference, table);
    ASSERT_FALSE(problems.empty());
    EXPECT_NE(problems.front().find("the data say it falls by 40"), std::string::npos) << problems.front();
}

TEST(Generator, KeepsRowsInTheirStatedOrder) {
    const auto parsed =
        ParseReference(std::string(kFixture) + "row-order 0 higher-greater 20 from -35 to hot\n", "fixture.ref");
    ASSERT_TRUE(parsed.reference.has_value()) << parsed.error;
    const GenerateResult result = Generate(*parsed.reference);
    ASSERT_TRUE(result.errors.empty()) << result.errors.front();
    const charts::ChartTable table = result.tables[0].View();
    EXPECT_TRUE(CheckRowOrder(*parsed.reference, {&table}).empty());

    // The check names the pair and slot that break a stated order.
    auto strict = ParseReference(std::string(kFixture) + "row-order 0 higher-greater 5000\n", "fixture.ref");
    ASSERT_TRUE(strict.reference.has_value()) << strict.error;
    const auto problems = CheckRowOrder(*strict.reference, {&table});
    ASSERT_EQ(problems.size(), 8u);
    EXPECT_NE(problems.front().find("row 1000 slot 1 at -35 C"), std::string::npos) << problems.front();
}

// A later row-order line for some slots and temperatures overrides the earlier one there only:
// elsewhere the earlier line still holds, and the generator keeps both.
TEST(Generator, RowOrderLinesHoldForTheirOwnSlotsAndTemperatures) {
    const std::string both = std::string(kFixture) + "row-order 0 higher-greater 20 from -35 to hot\n" +
                             "row-order 0 higher-greater -5 from -35 to 0 slots 3,4\n";
    const auto parsed = ParseReference(both, "fixture.ref");
    ASSERT_TRUE(parsed.reference.has_value()) << parsed.error;
    const GenerateResult result = Generate(*parsed.reference);
    ASSERT_TRUE(result.errors.empty()) << result.errors.front();
    const charts::ChartTable table = result.tables[0].View();
    EXPECT_TRUE(CheckRowOrder(*parsed.reference, {&table}).empty());

    const std::string strict = std::string(kFixture) + "row-order 0 higher-greater 5000\n";
    // Freed for every temperature: only the other seven slots break the strict line.
    auto freed = ParseReference(strict + "row-order 0 higher-greater -100000 from -35 to hot slots 2-8\n", "fixture.ref");
    ASSERT_TRUE(freed.reference.has_value()) << freed.error;
    auto problems = CheckRowOrder(*freed.reference, {&table});
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems.front().find("row 1000 slot 1 at -35 C"), std::string::npos) << problems.front();

    // Freed up to 0 C: the strict line still holds for that slot from 0.5 C.
    auto cold = ParseReference(strict + "row-order 0 higher-greater -100000 from -35 to 0 slots 1\n", "fixture.ref");
    ASSERT_TRUE(cold.reference.has_value()) << cold.error;
    problems = CheckRowOrder(*cold.reference, {&table});
    ASSERT_EQ(problems.size(), 8u);
    EXPECT_NE(problems.front().find("row 1000 slot 1 at 0.5 C"), std::string::npos) << problems.front();
    EXPECT_NE(problems[1].find("row 1000 slot 2 at -35 C"), std::string::npos) << problems[1];
}

// A chart whose order is stated pair by pair of neighbours: the 12000-lb slot rises far above
// the heavier slots at the hot end, crossing the next heavier one as the data say.
constexpr const char* kPairwiseFixture = R"(chart Pairwise
quantity test speed, kt
slots Takeoff8
rows 0 1000
table PairwiseTable rows 0..1000 dir test
breakpoints all all: -10 10 30
degree all all all 2
degree all all first 0
degree all all last 1
continuity 0.001
order all heavier-greater 0 from -35 to hot neighbours
unordered all 2 3 from 20
curve 0 1: below -10: 112; from -10: 112; from 10: 0.2*T + 110; from 30: 0.4*T + 104
values T=isa cols=1,8
0     -   94
1000  113 93
end
value 0 3 50 125
value 1000 3 45 124
)";

TEST(Generator, KeepsAnOrderStatedBetweenNeighbours) {
    const auto parsed = ParseReference(kPairwiseFixture, "pairwise.ref");
    ASSERT_TRUE(parsed.reference.has_value()) << parsed.error;
    ASSERT_NE(parsed.reference->OrderFor(0), nullptr);
    EXPECT_TRUE(parsed.reference->OrderFor(0)->neighboursOnly);
    const GenerateResult result = Generate(*parsed.reference);
    ASSERT_TRUE(result.errors.empty()) << result.errors.front();
    const charts::ChartTable table = result.tables[0].View();

    std::vector<double> slots(8);
    for (double row : {0.0, 1000.0}) {
        const double hot = HotLimit(row);
        for (double t = -35; t <= hot; t += 0.25) {
            ASSERT_TRUE(charts::FillChartSlots(table, row, t, slots));
            for (int k = 1; k < 8; ++k) {
                if (k == 2 && t >= 20) continue;  // the stated crossing
                EXPECT_GE(slots[k - 1], slots[k])
                    << "row " << row << " at " << t << " C, slots " << k << " and " << k + 1;
            }
        }
    }
    // The stated crossing: at the hot end slot 3 lies above slots 2 and 1.
    ASSERT_TRUE(charts::FillChartSlots(table, 0, 50, slots));
    EXPECT_NEAR(slots[2], 125, 0.0005);
    EXPECT_LT(slots[0], slots[2]);
    EXPECT_TRUE(CheckFeatures(*parsed.reference, table).empty());
}

TEST(Generator, ChecksAPairwiseOrderToItsStatedTolerance) {
    const auto parsed = ParseReference(kPairwiseFixture, "pairwise.ref");
    ASSERT_TRUE(parsed.reference.has_value()) << parsed.error;
    const GenerateResult result = Generate(*parsed.reference);
    ASSERT_TRUE(result.errors.empty()) << result.errors.front();
    const charts::ChartTable table = result.tables[0].View();

    // The same table against orders stated with a margin no neighbouring pair reaches: it
    // fails the check unless the stated tolerance covers the shortfall.
    const auto withOrder = [](const std::string& order) {
        std::string text = kPairwiseFixture;
        const std::string stated = "order all heavier-greater 0 from -35 to hot neighbours";
        text.replace(text.find(stated), stated.size(), order);
        return ParseReference(text, "pairwise.ref");
    };
    const struct {
        const char* what;
        const char* order;
        bool passes;
    } cases[] = {
        {"the margin alone", "order all heavier-greater 500 from -35 to hot neighbours", false},
        {"a tolerance short of the margin", "order all heavier-greater 500 from -35 to hot within 10 neighbours", false},
        {"a tolerance that covers the margin", "order all heavier-greater 500 from -35 to hot within 500 neighbours", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto other = withOrder(c.order);
        ASSERT_TRUE(other.reference.has_value()) << other.error;
        EXPECT_EQ(CheckFeatures(*other.reference, table).empty(), c.passes);
    }
    const auto negative = withOrder("order all heavier-greater 0 from -35 to hot within -1 neighbours");
    EXPECT_FALSE(negative.reference.has_value());
    EXPECT_NE(negative.error.find("tolerance cannot be negative"), std::string::npos) << negative.error;
}

// A fixture generated without a complaint, whose table meets every stated feature.
struct CleanBuild {
    Reference reference;
    GenerateResult result;
    charts::ChartTable table() const { return result.tables.at(0).View(); }
};

CleanBuild BuildCleanly(const std::string& text) {
    auto parsed = ParseReference(text, "fixture.ref");
    EXPECT_TRUE(parsed.reference.has_value()) << parsed.error;
    CleanBuild b{*parsed.reference, Generate(*parsed.reference)};
    EXPECT_TRUE(b.result.errors.empty()) << (b.result.errors.empty() ? "" : b.result.errors.front());
    if (b.result.errors.empty()) {
        EXPECT_TRUE(CheckFeatures(b.reference, b.table()).empty());
    }
    return b;
}

// Stretches the data put out of weight order, with how far: the pair must really lie the
// other way round there, by the stated amount at its place.
TEST(Generator, PutsAPairOutOfOrderWhereAndAsFarAsStated) {
    const std::string unordered = "unordered all 2 3 from 20\n";
    std::string text = kPairwiseFixture;
    text.replace(text.find(unordered), unordered.size(),
                 "reversed 0 2 3 from 20 to hot by 2.5 at hot\n"
                 "reversed 1000 2 3 from 20 to hot by 3 at hot\n"
                 "reversed 1000 5 6 from -10 to 15 by 1\n");
    const CleanBuild built = BuildCleanly(text);
    ASSERT_TRUE(built.result.errors.empty());
    const charts::ChartTable table = built.table();

    std::vector<double> slots(8);
    ASSERT_TRUE(charts::FillChartSlots(table, 0, HotLimit(0), slots));
    EXPECT_NEAR(slots[2] - slots[1], 2.5, 0.05);
    ASSERT_TRUE(charts::FillChartSlots(table, 1000, HotLimit(1000), slots));
    EXPECT_NEAR(slots[2] - slots[1], 3, 0.05);
    for (double t = -9.5; t <= 14.5; t += 0.5) {
        ASSERT_TRUE(charts::FillChartSlots(table, 1000, t, slots));
        EXPECT_GT(slots[5], slots[4]) << "row 1000 at " << t << " C";
    }
    // Outside the stretch the usual order holds again.
    ASSERT_TRUE(charts::FillChartSlots(table, 1000, 25, slots));
    EXPECT_GE(slots[4], slots[5]);

    // The table built with the pair merely free to cross misses each statement.
    const GenerateResult loose = Generate(*ParseReference(kPairwiseFixture, "pairwise.ref").reference);
    ASSERT_TRUE(loose.errors.empty());
    const auto problems = CheckFeatures(built.reference, loose.tables[0].View());
    const auto said = [&problems](const std::string& what) {
        return std::any_of(problems.begin(), problems.end(),
                           [&what](const std::string& p) { return p.find(what) != std::string::npos; });
    };
    EXPECT_TRUE(said("row 1000 slot 5 against slot 6")) << ::testing::PrintToString(problems);
    EXPECT_TRUE(said("the data say 2.5")) << ::testing::PrintToString(problems);
}

// A speed chart on whole knots: the pair put out of order stays on whole knots at its
// breakpoints, crosses where the data say and lies the stated depth off at the stated place.
TEST(Generator, KeepsAStretchOutOfOrderOnWholeKnots) {
    const std::string text = R"(chart WholeKnots
fit monotone whole-knots
quantity test speed, kt
slots Takeoff8
rows 0 1000
table WholeKnotsTable rows 0..1000 dir test
breakpoints all all: -20..50/5
degree all all all 3
degree all all first 0
degree all all last 1
continuity 0.001
order all heavier-greater 0 from -35 to hot within 0.05 neighbours
reversed 0 3 4 from 12 to 33 by 1.5 at 25
reversed 1000 2 3 from 20 by 2 at hot
values T=-35 cols=1,8
0     112 94
1000  113 93
end
values T=50 cols=1,8
0     120 97
1000  121 96
end
)";
    const CleanBuild built = BuildCleanly(text);
    ASSERT_TRUE(built.result.errors.empty());
    const charts::ChartTable table = built.table();

    std::vector<double> slots(8);
    ASSERT_TRUE(charts::FillChartSlots(table, 0, 25, slots));
    EXPECT_NEAR(slots[3] - slots[2], 1.5, 0.05);
    for (double t : {-20.0, -10.0, 0.0, 10.0, 20.0, 30.0, 40.0}) {
        ASSERT_TRUE(charts::FillChartSlots(table, 0, t, slots));
        for (int k : {0, 1, 4, 5}) EXPECT_NEAR(slots[k], std::round(slots[k]), 1e-4) << "slot " << k + 1 << " at " << t;
    }
    ASSERT_TRUE(charts::FillChartSlots(table, 0, 5, slots));
    EXPECT_GE(slots[2], slots[3]);
    ASSERT_TRUE(charts::FillChartSlots(table, 1000, 30, slots));
    EXPECT_GT(slots[2], slots[1]);

    // Nor does any curve swing: between -35 C, the stated ends and places and the values given,
    // each turns at most once (by a quarter knot or more).
    const struct {
        double row;
        std::vector<double> known;
    } rows[] = {{0, {-35, 12, 25, 33, 50, 55}}, {1000, {-35, 20, 50, 53.16}}};
    for (const auto& r : rows) {
        for (int slot = 1; slot <= 8; ++slot) {
            for (std::size_t k = 0; k + 1 < r.known.size(); ++k) {
                int turns = 0, way = 0;
                double high = -1e9, low = 1e9;
                for (double t = r.known[k]; t <= r.known[k + 1] + 1e-9; t += 0.05) {
                    ASSERT_TRUE(charts::FillChartSlots(table, r.row, t, slots));
                    const double v = slots[static_cast<std::size_t>(slot) - 1];
                    if (way == 0 && high < -1e8) high = low = v;
                    high = std::max(high, v);
                    low = std::min(low, v);
                    if (way >= 0 && v <= high - 0.25) {
                        turns += way > 0;
                        way = -1;
                        high = low = v;
                    } else if (way <= 0 && v >= low + 0.25) {
                        turns += way < 0;
                        way = 1;
                        high = low = v;
                    }
                }
                EXPECT_LE(turns, 1) << "row " << r.row << " slot " << slot << " between " << r.known[k] << " and "
                                    << r.known[k + 1] << " C";
            }
        }
    }
}

TEST(ReferenceReader, RefusesAStretchOutOfOrderItCannotHold) {
    const struct {
        const char* line;
        const char* error;
    } cases[] = {
        {"reversed 0 2 4 from 20 by 1", "neighbouring slots"},
        {"reversed 0 2 3 from 20 to 10 by 1", "empty stretch"},
        {"reversed 0 2 3 from 20 by 1 at 10", "outside the stretch"},
        {"reversed 0 2 3 from 20 to 30", "expected 'by SIZE'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const auto parsed = ParseReference(std::string(kPairwiseFixture) + c.line + "\n", "bad.ref");
        ASSERT_FALSE(parsed.reference.has_value());
        EXPECT_NE(parsed.error.find(c.error), std::string::npos) << parsed.error;
    }
}

TEST(Generator, RepeatedRowStaysACopyAfterThePairwiseRepair) {
    // A row that repeats another is never rebuilt on its own: after the curves that break a
    // pair-by-pair order are rebuilt, it still holds its source's pieces exactly.
    std::string text = kPairwiseFixture;
    text.replace(text.find("rows 0 1000"), 11, "rows 0 1000 2000");
    text.replace(text.find("rows 0..1000"), 12, "rows 0..2000");
    text += "same-row 2000 0\n";
    const auto parsed = ParseReference(text, "pairwise.ref");
    ASSERT_TRUE(parsed.reference.has_value()) << parsed.error;
    const GenerateResult result = Generate(*parsed.reference);
    ASSERT_TRUE(result.errors.empty()) << result.errors.front();
    const charts::ChartTable table = result.tables[0].View();
    std::vector<double> source(8), copy(8);
    for (double t = -35; t <= 50; t += 0.5) {
        ASSERT_TRUE(charts::FillChartSlots(table, 0, t, source));
        ASSERT_TRUE(charts::FillChartSlots(table, 2000, t, copy));
        EXPECT_EQ(source, copy) << t;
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
        {"missing breakpoints", head + "table T rows 0..1000 dir x\nbreakpoints 0 all: 0\n",
         "fixture.ref: row 1000 slot 1: no breakpoints given"},
        {"lastgrid with too few cells", head + "grid -30 10\nlastgrid 0: 10 | 20\n",
         "fixture.ref:6: lastgrid needs one cell per slot (8), found 2"},
        {"unknown directive", head + "colour blue\n", "fixture.ref:5: unknown directive 'colour'"},
        {"a row order of no known sense", head + "row-order 0 higher-lower 0\n", "fixture.ref:5: usage: row-order"},
        {"a line short of its keyword's words", head + "degree 0 1 2\n", "fixture.ref:5: usage: degree ROWS SLOTS"},
        {"a line of neither form of its keyword", head + "same 0 1\n",
         "fixture.ref:5: usage: same ROWS SLOTS B, or same ROWS SLOTS as SLOT"},
        {"a keyword with a word too many", head + "slots Takeoff8 Takeoff12\n",
         "fixture.ref:5: usage: slots SETNAME"},
        {"a fall that runs backwards", head + "fall 0 1 10 5 3\n",
         "fixture.ref:5: a fall runs from a lower to a higher temperature"},
        {"proportions from a row not written out whole",
         head + "table T rows 0..1000 dir x\nbreakpoints all all: 0\nproportions 1000\n",
         "fixture.ref:7: proportions: row 1000 slot 1 is not written out whole"},
        {"a slot repeating itself", head + "same 0 2-4 as 3\n", "fixture.ref:5: a slot cannot repeat itself"},
        {"a repeated slot with pieces of its own",
         head + "table T rows 0..1000 dir x\nbreakpoints all all: 0\nsame 0 2 as 1\npiece 0 2 from 0: 5\n",
         "fixture.ref: row 0 slot 2: repeats slot 1 but has pieces of its own"},
        {"a curve whose first piece ends elsewhere", head + "curve 0 1: below -20: 12*T; from -10: 13*T\n",
         "fixture.ref:5: 'below -20' must be followed by 'from -20'"},
        {"a table name that is no C++ name", head + "table Chart-1 rows 0..1000 dir x\n",
         "fixture.ref:5: table name 'Chart-1' must be"},
        {"a table folder outside charts/", head + "table T rows 0..1000 dir ../../etc\n",
         "fixture.ref:5: table folder '../../etc' must lie below charts/"},
        {"a quantity that would break the generated text", "chart X\nquantity q\"\n", "fixture.ref:2: quantity text"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto parsed = ParseReference(c.text, "fixture.ref");
        ASSERT_FALSE(parsed.reference.has_value());
        EXPECT_NE(parsed.error.find(c.expected), std::string::npos) << parsed.error;
    }
}

TEST(ReferenceReader, StatedExceptionsFreeThePairsTheyImply) {
    const std::string text =
        "chart X\nquantity q, ft\nslots Takeoff12\nrows 0..2000\ntable T rows 0..2000 dir x\n"
        "breakpoints all all: none\n"
        "unordered 1000 4 5 from 30\n"
        "crossing 1000 5 6 at 37\n"
        "unordered 0..2000 1 3 from 20 to 40\n";
    const auto parsed = ParseReference(text, "fixture.ref");
    ASSERT_TRUE(parsed.reference.has_value()) << parsed.error;
    const Reference& r = *parsed.reference;
    struct Case {
        const char* what;
        double row;
        int heavier, lighter;
        double t;
        bool exempt;
    };
    const Case cases[] = {
        {"the stated pair", 1000, 4, 5, 30, true},
        {"the stated pair below its temperature", 1000, 4, 5, 29.5, false},
        {"a crossing, from a degree below it", 1000, 5, 6, 36, true},
        {"a chain of two stated pairs", 1000, 4, 6, 37, true},
        {"a chain with one link not yet active", 1000, 3, 6, 33, false},
        {"a pair inside a stated span", 2000, 2, 3, 25, true},
        {"a span past its upper temperature", 2000, 1, 2, 41, false},
        {"a row the exception does not name", 2000, 4, 5, 35, false},
        {"the stated lighter slot passing a heavier one further on", 1000, 3, 5, 30, true},
        {"the stated heavier slot passing a lighter one further on", 1000, 4, 7, 38, true},
        {"a pair beside the stated ones", 1000, 3, 4, 35, false},
        {"a pair reaching outside the span", 0, 2, 4, 25, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(r.OrderExempt(c.row, c.heavier, c.lighter, c.t), c.exempt);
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

TEST(ReferenceReader, ReadsTablesOfValuesAndCurvesInBothOrders) {
    const std::string text =
        "chart X\nquantity q, ft\nslots Takeoff12\nrows 0..14000/1000\ntable T rows 0..14000 dir x\n"
        "breakpoints all all: none\nbreakpoints 7000 1: 0 20\n"
        "values cols=_,_,1@-35,1@isa,1@hot,12@-35,12@isa,12@hot\n"
        "0 15.00 55.30 3140 3710 6739 2060 2440 3022\n"
        "14000 -12.72 25.30 7030 10421.3 17112.8 3590 4101.3 6637.2\n"
        "end\n"
        "values row=0 T=15 cols=1-12\n"
        "3930 3840 3740 3640 3540 3470 3320 3140 2970 2800 2640 2620\n"
        "end\n"
        "value 0 w11500 35 109.5\n"
        "value 7000 1 0- 5130\n"
        "curve all 2: all: 124\n"
        "curve 0 2: 124 below 30; 124 - 0.1 T from 30\n"
        "curve 0 1: 113 below -10; 111 - 0.2 T from -10; 112 from -5; 103.33 + 0.33333 T from 50\n";
    const auto parsed = ParseReference(text, "fixture.ref");
    ASSERT_TRUE(parsed.reference.has_value()) << parsed.error;
    const Reference& r = *parsed.reference;
    ASSERT_EQ(r.values.size(), 12u + 12u + 2u);
    struct Case {
        const char* what;
        std::size_t index;
        double row;
        int slot;
        double temperatureC, value, tolerance;
    };
    const Case cases[] = {
        {"a column at -35", 0, 0, 1, -35, 3140, 0.5},
        {"a column at the row's standard temperature", 1, 0, 1, 15, 3710, 0.5},
        {"a column at the hot limit of row 14000", 8, 14000, 1, 55.3 - 0.00214285714285714 * 14000, 17112.8, 0.05},
        {"a column of the lightest slot", 11, 14000, 12, 55.3 - 0.00214285714285714 * 14000, 6637.2, 0.05},
        {"a row of every slot", 23, 0, 12, 15, 2620, 0.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ReferenceValue& v = r.values[c.index];
        EXPECT_EQ(v.rowFt, c.row);
        EXPECT_EQ(v.slot, c.slot);
        EXPECT_EQ(v.temperature.Resolve(v.rowFt), c.temperatureC);
        EXPECT_EQ(v.value, c.value);
        EXPECT_DOUBLE_EQ(v.tolerance, c.tolerance);
    }
    EXPECT_EQ(r.values[24].slot, 0) << "a weight between slot weights";
    EXPECT_EQ(r.values[24].weightLb, 11500);
    EXPECT_TRUE(r.values[25].justBelow);
    EXPECT_EQ(r.Breakpoints(0, 1), (std::vector<double>{-10, -5, 50}));
    ASSERT_NE(r.FindGivenPiece(0, 1, 50), nullptr);
    EXPECT_EQ(r.FindGivenPiece(0, 1, 50)->c, (Coefficients{103.33, 0.33333, 0, 0, 0}));
    ASSERT_NE(r.FindGivenPiece(0, 1, -std::numeric_limits<double>::infinity()), nullptr);
    // A default curve for every row, replaced in one of them.
    EXPECT_TRUE(r.Breakpoints(5000, 2).empty());
    EXPECT_EQ(r.FindGivenPiece(5000, 2, -std::numeric_limits<double>::infinity())->c, (Coefficients{124, 0, 0, 0, 0}));
    EXPECT_EQ(r.Breakpoints(0, 2), (std::vector<double>{30}));
    EXPECT_EQ(r.FindGivenPiece(0, 2, 30)->c, (Coefficients{124, -0.1, 0, 0, 0}));
}


// A row the data say nothing of lies slot by slot between its neighbouring rows (shifted
// with the standard atmosphere), also for slots those rows only fill in between their own.
TEST(Generator, BuildsARowWithoutDataBetweenItsNeighbours) {
    constexpr const char* kRows = R"(chart R
quantity test length, ft
slots Takeoff8
rows 0..2000/1000
table RTable rows 0..2000 dir test
breakpoints all all: none
degree all all all 1
continuity 0.01
order all heavier-greater 0 from -35 to hot
values cols=1@-20,1@40,8@-20,8@40
0     3300 3900 1800 2400
2000  3700 4420 2000 2720
end
)";
    const auto parsed = ParseReference(kRows, "rows.ref");
    ASSERT_TRUE(parsed.reference.has_value()) << parsed.error;
    const GenerateResult result = Generate(*parsed.reference);
    ASSERT_TRUE(result.errors.empty()) << result.errors.front();
    const charts::ChartTable table = result.tables[0].View();
    std::vector<double> low(8), mid(8), high(8);
    for (double t : {-30.0, 13.02, 40.0}) {
        ASSERT_TRUE(charts::FillChartSlots(table, 0, t + 1.98, low));
        ASSERT_TRUE(charts::FillChartSlots(table, 1000, t, mid));
        ASSERT_TRUE(charts::FillChartSlots(table, 2000, t - 1.98, high));
        for (int k = 0; k < 8; ++k) {
            EXPECT_NEAR(mid[k], (low[k] + high[k]) / 2, 0.01) << "slot " << k + 1 << " at " << t;
        }
    }
}

}  // namespace
}  // namespace rv5::chartgen
