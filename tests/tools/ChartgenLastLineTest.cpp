// shapes last-line: a value on a curve's fitted last line (a row's lowest at 55 C) moves that
// line alone; the curve up to the line's breakpoint stays where its values before it carry
// the shape. Without the statement the same value shifts the whole curve.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "charts/ChartTable.h"
#include "tools/chartgen/Generator.h"
#include "tools/chartgen/Reference.h"

namespace rv5::chartgen {
namespace {

// A climb gradient: row 0 written out whole, level on the cold side and falling to a last
// line from 40 C; row 1000 is built from it through its values at the standard temperature.
constexpr const char* kFixture = R"(chart LastLine
quantity test gradient, %
slots Takeoff8
rows 0 1000
table LastLineTable rows 0..1000 dir test
breakpoints 1000 all: -20 0 20 40
degree all all all 2
degree all all first 1
degree all all last 1
last-slope all all -0.4 -0.05
order all heavier-less 0 from -35 to 55
continuity 0.001
curve 0 all: below 0: 8; from 0: 8 - 0.002 T^2; from 20: 8 - 0.04 T; from 40: 9.6 - 0.08 T
values T=isa cols=1,8
1000  7.5 9.5
end
)";

struct Built {
    GenerateResult result;
    std::vector<double> slot1;  // row 1000, slot 1, from -35 to 55 C on a 5-degree grid
};

Built Build(const std::string& extra) {
    const auto parsed = ParseReference(std::string(kFixture) + extra, "lastline.ref");
    EXPECT_TRUE(parsed.reference.has_value()) << parsed.error;
    if (!parsed.reference) return {};
    Built built{Generate(*parsed.reference), {}};
    if (!built.result.errors.empty() || built.result.tables.empty()) return built;
    const charts::ChartTable view = built.result.tables[0].View();
    std::vector<double> slots(8);
    for (double t = -35; t <= 55; t += 5) {
        EXPECT_TRUE(charts::FillChartSlots(view, 1000, t, slots));
        built.slot1.push_back(slots[0]);
    }
    return built;
}

double At(const Built& b, double t) { return b.slot1[static_cast<std::size_t>((t + 35) / 5)]; }

TEST(ChartgenLastLine, AValueOnTheLastLineMovesThatLineAlone) {
    const Built plain = Build("");
    ASSERT_TRUE(plain.result.errors.empty()) << plain.result.errors.front();
    ASSERT_FALSE(plain.slot1.empty());
    const std::string low = std::to_string(At(plain, 55) - 2.0);  // a lowest value on a steeper line
    // How far a build leaves the plain curve on its cold side, well before the last line.
    auto coldSideMoved = [&plain](const Built& b) {
        double moved = 0;
        for (double t = -35; t <= 20; t += 5) moved = std::max(moved, std::abs(At(b, t) - At(plain, t)));
        return moved;
    };

    const Built held = Build("shapes last-line\nvalue 1000 1 55 " + low + "\n");
    ASSERT_TRUE(held.result.errors.empty()) << held.result.errors.front();
    EXPECT_NEAR(At(held, 55), std::stod(low), 1e-6);

    // The fault the statement is for: without it the same value drags the cold side along.
    const Built tilted = Build("value 1000 1 55 " + low + "\n");
    ASSERT_TRUE(tilted.result.errors.empty()) << tilted.result.errors.front();
    EXPECT_NEAR(At(tilted, 55), std::stod(low), 1e-6);
    EXPECT_GT(coldSideMoved(tilted), 0.25);
    EXPECT_LT(coldSideMoved(held), coldSideMoved(tilted) / 4);
}

TEST(ChartgenLastLine, WithoutTheValueTheStatementChangesNothing) {
    const Built plain = Build("");
    const Built stated = Build("shapes last-line\n");
    ASSERT_TRUE(plain.result.errors.empty()) << plain.result.errors.front();
    ASSERT_TRUE(stated.result.errors.empty()) << stated.result.errors.front();
    EXPECT_EQ(stated.slot1, plain.slot1);
}

TEST(ChartgenLastLine, TheReaderTakesTheStatement) {
    const auto parsed = ParseReference(std::string(kFixture) + "shapes last-line\n", "lastline.ref");
    ASSERT_TRUE(parsed.reference.has_value()) << parsed.error;
    EXPECT_TRUE(parsed.reference->lastLineAlone);
    EXPECT_FALSE(ParseReference(std::string(kFixture) + "shapes last-lines\n", "bad.ref").reference.has_value());
}

}  // namespace
}  // namespace rv5::chartgen
