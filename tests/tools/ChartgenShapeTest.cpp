// The generator's statements about the shape of curves: the same polynomial on both sides of
// a breakpoint, a row that repeats another, an exactly stated hot-end slope, pinned hot-end
// lines that start at their breakpoint, curves that fall and then rise, and off-chart cells.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "charts/ChartTable.h"
#include "tools/chartgen/Checks.h"
#include "tools/chartgen/Generator.h"
#include "tools/chartgen/Reference.h"

namespace rv5::chartgen {
namespace {

// Three rows of the 8-slot set whose curves fall and then rise; the heaviest curve of row 0
// and the lightest of row 2000 are written out.
constexpr const char* kFixture = R"(chart Shapes
quantity test increment, ft
slots Takeoff8
rows 0..2000
table ShapesTable rows 0..2000 dir test
breakpoints all all: -20 0 20
degree all all all 2
degree all all first 1
degree all all last 1
first-slope all all -1000 -0.01
last-slope all all 0 1000
continuity 0.05
curve 0 1: below -20: 1800 - 10 T; from -20: 1850 - 5 T + 0.125 T^2; from 0: 1850 - 5 T + 0.25 T^2; from 20: 1750 + 5 T
curve 2000 8: below -20: 1600 - 5 T; from -20: 1625 - 2.5 T + 0.0625 T^2; from 0: 1625 - 2.5 T + 0.1 T^2; from 20: 1585 + 1.5 T
)";

struct Built {
    Reference reference;
    GenerateResult result;
    charts::ChartTable table() const { return result.tables.at(0).View(); }
};

Built Generated(const std::string& extra) {
    auto parsed = ParseReference(std::string(kFixture) + extra, "shapes.ref");
    EXPECT_TRUE(parsed.reference.has_value()) << parsed.error;
    Built b{*parsed.reference, Generate(*parsed.reference)};
    std::string errors;
    for (const std::string& e : b.result.errors) errors += e + "\n";
    EXPECT_TRUE(b.result.errors.empty()) << errors;
    return b;
}

const charts::CurvePiece* Pieces(const charts::ChartTable& table, double row, int slot) {
    const charts::ChartRow* r = charts::FindRow(table, row);
    return &table.pieces[table.curves[r->firstCurve + slot - 1].firstPiece];
}

double Value(const charts::ChartTable& table, double row, int slot, double t) {
    std::vector<double> slots(8);
    charts::FillChartSlots(table, row, t, slots);
    return slots[slot - 1];
}

bool SameCoefficients(const charts::CurvePiece& a, const charts::CurvePiece& b) {
    return std::equal(std::begin(a.c), std::end(a.c), std::begin(b.c));
}

TEST(ChartgenShapes, SamePolynomialOnBothSidesOfABreakpoint) {
    const Built b = Generated(
        "same 1000 3 0\n"
        "piece 1000 5 from 0: 1650 - 4 T + 0.1 T^2\n"
        "same 1000 5 0\n");
    if (b.result.tables.empty()) return;
    const auto table = b.table();
    EXPECT_TRUE(CheckFeatures(b.reference, table).empty());
    const charts::CurvePiece* fitted = Pieces(table, 1000, 3);
    EXPECT_TRUE(SameCoefficients(fitted[1], fitted[2])) << "a fitted piece continued across 0";
    const charts::CurvePiece* given = Pieces(table, 1000, 5);
    EXPECT_TRUE(SameCoefficients(given[1], given[2])) << "the piece below takes the given one exactly";
    EXPECT_EQ(given[1].c[2], 0.1);
}

TEST(ChartgenShapes, ARepeatedRowHoldsItsSourceRowsCurves) {
    const Built b = Generated("same-row 1000 0\n");
    if (b.result.tables.empty()) return;
    const auto table = b.table();
    EXPECT_TRUE(CheckFeatures(b.reference, table).empty());
    for (int slot = 1; slot <= 8; ++slot) {
        SCOPED_TRACE(slot);
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(Pieces(table, 1000, slot)[i].startC, Pieces(table, 0, slot)[i].startC);
            EXPECT_TRUE(SameCoefficients(Pieces(table, 1000, slot)[i], Pieces(table, 0, slot)[i]));
        }
    }
}

TEST(ChartgenShapes, HotEndLinesStartWhereTheShapeIs) {
    // Row 1000, slot 4: without a stated slope, and with a steep slope stated exactly or
    // reached by pinning to a range. A steep line must not drag the curve below its
    // breakpoint away from its shape.
    const Built free = Generated("");
    const Built exact = Generated("last-slope 1000 4 150 150\n");
    const Built ranged = Generated("last-slope 1000 4 150 300\npinned-last anchored\n");
    if (free.result.tables.empty() || exact.result.tables.empty() || ranged.result.tables.empty()) return;
    const double shapeAt20 = Value(free.table(), 1000, 4, 20);
    for (const Built* b : {&exact, &ranged}) {
        const auto table = b->table();
        EXPECT_TRUE(CheckFeatures(b->reference, table).empty());
        EXPECT_NEAR(Pieces(table, 1000, 4)[3].c[1], 150, 1e-6);
        EXPECT_NEAR(Value(table, 1000, 4, 20), shapeAt20, 5);
    }
}

TEST(ChartgenShapes, ReversingShapesKeepTheirLowPointInOtherRows) {
    // Slot 1 of row 1000 takes its shape from row 0, which falls to about 1825 ft near
    // 10 C and rises again; made monotonic it would lose the rise or the fall.
    const Built kept = Generated("shapes reversing\n");
    if (kept.result.tables.empty()) return;
    const auto table = kept.table();
    const double cold = Value(table, 1000, 1, -30), low = Value(table, 1000, 1, 10), hot = Value(table, 1000, 1, 50);
    EXPECT_GT(cold, low + 50);
    EXPECT_GT(hot, low + 50);
}

TEST(ChartgenShapes, ValuesThatDoNotScaleWithWeightLieBetweenTheirNeighbours) {
    // Row 1000 knows a value of the lightest slot and a hot-end piece of slot 5. Shaped
    // from the lightest slot in proportion to the weights, slot 5 would sit some 30 % above
    // it at the cold end; a chart that does not scale with weight waits for its neighbours.
    const std::string known =
        "value 1000 8 0 1650\nbreakpoints 1000 5: -20 0 20 30\npiece 1000 5 from 30: 1680 + 2 T\n";
    const Built scaled = Generated(known);
    const Built between = Generated(known + "weight-proportional no\n");
    if (scaled.result.tables.empty() || between.result.tables.empty()) return;
    const auto table = between.table();
    const double v4 = Value(table, 1000, 4, -30), v5 = Value(table, 1000, 5, -30), v6 = Value(table, 1000, 6, -30);
    EXPECT_GE(v5, std::min(v4, v6) - 5);
    EXPECT_LE(v5, std::max(v4, v6) + 5);
    EXPECT_GT(Value(scaled.table(), 1000, 5, -30), Value(scaled.table(), 1000, 1, -30) + 100);
}

// An off-chart cell (a curve written out whole whose values encode "off the chart" as
// millions of feet) is held as written, and the curves around it are built as if it were
// not there: no neighbouring slot or row takes its shape, proportion, size or order margin
// from it, nor from a value at a working weight that reads it.
TEST(ChartgenShapes, AnOffChartCellLeavesTheCurvesAroundItOrdinary) {
    const std::string cell =
        "curve 2000 2: all: 1997841.8 T + 69935253\n"
        "first-slope 2000 2 1997841.8 1997841.8\n"
        "last-slope 2000 2 1997841.8 1997841.8\n"
        "off-chart 2000 2\n";
    // Heavier slots of the top row need more: the margin kept between them is sized by the
    // chart's values. The cell itself stands out of that order.
    const std::string order =
        "order 2000 heavier-greater 0 from -35 to 55 neighbours\n"
        "unordered 2000 1 2 from -35 to 55\n"
        "unordered 2000 2 3 from -35 to 55\n";
    struct Case {
        const char* what;
        std::string extra;
    };
    const Case cases[] = {
        {"the cell alone", order + cell},
        // Halfway between the heaviest slot (some 1800 ft) and the cell: checked only.
        {"a value at a working weight that reads the cell", order + cell + "value 2000 w12287.5 0 34968500~3000\n"},
    };
    const Built plain = Generated(order);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Built off = Generated(c.extra);
        if (plain.result.tables.empty() || off.result.tables.empty()) return;
        const auto a = plain.table();
        const auto b = off.table();
        EXPECT_TRUE(CheckFeatures(off.reference, b).empty());
        EXPECT_DOUBLE_EQ(Value(b, 2000, 2, 0), 69935253) << "the cell is held as written";
        for (double row : {0.0, 1000.0, 2000.0}) {
            for (int slot = 1; slot <= 8; ++slot) {
                if (row == 2000 && slot == 2) continue;
                for (double t : {-35.0, -20.0, 0.0, 20.0, 50.0}) {
                    EXPECT_LT(Value(b, row, slot, t), 5000) << "row " << row << " slot " << slot << " at " << t;
                    EXPECT_NEAR(Value(b, row, slot, t), Value(a, row, slot, t), 400)
                        << "row " << row << " slot " << slot << " at " << t;
                }
            }
        }
    }
}

TEST(ChartgenShapes, ReaderRejectsShapeStatementsItCannotHonour) {
    struct Case {
        const char* what;
        std::string extra;
        std::string expected;
    };
    const Case cases[] = {
        {"same off a breakpoint", "same 1000 2 5\n", "'same' at 5 is not at a breakpoint of row 1000 slot 2"},
        {"pieces written for a repeated row", "same-row 1000 0\npiece 1000 2 from 20: 1500 + 2 T\n",
         "row 1000 repeats row 0; write its pieces for row 0"},
        {"a row repeating a repeated row", "same-row 1000 0\nsame-row 2000 1000\n", "repeats a row that repeats another"},
        {"an unknown shape word", "shapes wavy\n", "usage: shapes reversing"},
        {"an off-chart cell without its slots", "off-chart 2000\n", "usage: off-chart ROWS SLOTS"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto parsed = ParseReference(std::string(kFixture) + c.extra, "shapes.ref");
        ASSERT_FALSE(parsed.reference.has_value());
        EXPECT_NE(parsed.error.find(c.expected), std::string::npos) << parsed.error;
    }
}

// A reconstructed curve carried over as it stands (shape-curve, shape-piece) is held exactly as
// written, every digit, and builds the same table as the same pieces written as data; the
// curves around it are built against it alike.
TEST(ChartgenShapes, ShapeCurvesAndPiecesAreHeldExactlyAsWritten) {
    const std::string curve =
        "1000 6: below -20: 1727.283950462 - 3.123456789*T; from -20: 1742.3456789 - 2.1234567891*T + "
        "0.0123456789*T^2; from 0: 1742.3456789 - 2.987654321*T + 0.0345678912*T^2; from 20: "
        "1671.728391136 + 1.2345678912*T\n";
    const std::string pieces[] = {"1000 6 below -20: 1727.283950462 - 3.123456789*T\n",
                                  "1000 6 from -20: 1742.3456789 - 2.1234567891*T + 0.0123456789*T^2\n",
                                  "1000 6 from 0: 1742.3456789 - 2.987654321*T + 0.0345678912*T^2\n",
                                  "1000 6 from 20: 1671.728391136 + 1.2345678912*T\n"};
    std::string asPieces, asShapePieces;
    for (const std::string& p : pieces) {
        asPieces += "piece " + p;
        asShapePieces += "shape-piece " + p;
    }
    const Built data = Generated("curve " + curve);
    const Built shapes[] = {Generated("shape-curve " + curve), Generated(asShapePieces), Generated(asPieces)};
    if (data.result.tables.empty()) return;
    const auto expected = data.table();
    const double written[4][3] = {{1727.283950462, -3.123456789, 0},
                                  {1742.3456789, -2.1234567891, 0.0123456789},
                                  {1742.3456789, -2.987654321, 0.0345678912},
                                  {1671.728391136, 1.2345678912, 0}};
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 3; ++j) EXPECT_EQ(Pieces(expected, 1000, 6)[i].c[j], written[i][j]) << i << " " << j;
    }
    for (const Built& b : shapes) {
        if (b.result.tables.empty()) continue;
        const auto table = b.table();
        for (const std::string& problem : CheckFeatures(b.reference, table)) ADD_FAILURE() << problem;
        ASSERT_EQ(table.pieces.size(), expected.pieces.size());
        for (std::size_t i = 0; i < table.pieces.size(); ++i) {
            EXPECT_EQ(table.pieces[i].startC, expected.pieces[i].startC) << i;
            EXPECT_TRUE(SameCoefficients(table.pieces[i], expected.pieces[i])) << "piece " << i;
        }
    }
}

}  // namespace
}  // namespace rv5::chartgen
