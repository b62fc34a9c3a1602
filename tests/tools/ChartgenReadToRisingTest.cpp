// read-to: a chart read only up to a temperature (anti-ice on refuses warmer days) is fitted
// only up to it. rising: a curve the data say never falls over a span is held from falling
// there, and the check names one that does; falling the same, the other way up.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "charts/ChartTable.h"
#include "tools/chartgen/Checks.h"
#include "tools/chartgen/Generator.h"
#include "tools/chartgen/Reference.h"

namespace rv5::chartgen {
namespace {

constexpr const char* kFixture = R"(chart ReadTo
quantity test speed, kt
slots Takeoff8
rows 0 1000
table ReadToTable rows 0..1000 dir test
breakpoints 1000 all: -20 0
degree all all all 1
degree 1000 all last 0
order all none
continuity 0.001
)";

GenerateResult Built(const std::string& extra, Reference* parsedOut = nullptr) {
    const auto parsed = ParseReference(std::string(kFixture) + extra, "readto.ref");
    EXPECT_TRUE(parsed.reference.has_value()) << parsed.error;
    if (!parsed.reference) return {};
    if (parsedOut != nullptr) *parsedOut = *parsed.reference;
    return Generate(*parsed.reference);
}

double At(const BuiltTable& table, double row, double t, int slot) {
    const charts::ChartTable view = table.View();
    std::vector<double> slots(8);
    EXPECT_TRUE(charts::FillChartSlots(view, row, t, slots));
    return slots[static_cast<std::size_t>(slot) - 1];
}

// Row 0 level at 100 kt up to +30 C, then falling steeply: a level last piece of row 1000
// fitted to the row's hot limit is drawn down by that fall, one fitted to +10 C is not.
TEST(ChartgenReadTo, CurvesAreFittedOnlyUpToTheHottestTemperatureRead) {
    const std::string rowZero = "curve 0 all: below 30: 100; from 30: 400 - 10 T\n";
    const GenerateResult toHotLimit = Built(rowZero);
    const GenerateResult toTen = Built(rowZero + "read-to 10\n");
    ASSERT_TRUE(toHotLimit.errors.empty()) << toHotLimit.errors.front();
    ASSERT_TRUE(toTen.errors.empty()) << toTen.errors.front();
    for (double t : {-35.0, -10.0, 5.0, 10.0}) {
        EXPECT_NEAR(At(toTen.tables[0], 1000, t, 1), 100, 0.5) << t;
    }
    EXPECT_LT(At(toHotLimit.tables[0], 1000, 5, 1), 99) << "the fixture should draw the curve down without read-to";
}

// Row 0 falls 0.5 kt a degree from 0 C: row 1000 built from it would fall too; stated rising,
// it holds level (or rises) over the span, and the check names a curve that falls.
TEST(ChartgenRising, ACurveStatedRisingIsHeldFromFallingAndTheCheckNamesAFall) {
    const std::string data = "curve 0 all: below 0: 100; from 0: 100 - 0.5 T\nbreakpoints 1000 all: -20 0 10\n"
                             "degree 1000 all last 1\nread-to 10\n";
    Reference free;
    const GenerateResult falling = Built(data, &free);
    ASSERT_TRUE(falling.errors.empty()) << falling.errors.front();
    ASSERT_LT(At(falling.tables[0], 1000, 10, 3), At(falling.tables[0], 1000, -10, 3) - 1)
        << "the fixture should fall without the statement";

    Reference stated;
    const GenerateResult held = Built(data + "rising 1000 all from -35 to 10\n", &stated);
    ASSERT_TRUE(held.errors.empty()) << held.errors.front();
    for (int slot = 1; slot <= 8; ++slot) {
        for (double t = -35; t < 10; t += 0.5) {
            EXPECT_GE(At(held.tables[0], 1000, t + 0.5, slot), At(held.tables[0], 1000, t, slot) - 0.01)
                << "slot " << slot << " at " << t;
        }
    }

    const charts::ChartTable view = falling.tables[0].View();
    const auto problems = CheckFeatures(stated, view);
    ASSERT_FALSE(problems.empty());
    EXPECT_NE(problems[0].find("ReadToTable row 1000 slot 1: falls from"), std::string::npos) << problems[0];
}

// Row 0 rises 0.5 kt a degree from 0 C: row 1000 built from it would rise too; stated falling
// (a light slot whose distance the data say falls with the temperature), it holds level (or
// falls) over the span, and the check names a curve that rises.
TEST(ChartgenRising, ACurveStatedFallingIsHeldFromRisingAndTheCheckNamesARise) {
    const std::string data = "curve 0 all: below 0: 100; from 0: 100 + 0.5 T\nbreakpoints 1000 all: -20 0 10\n"
                             "degree 1000 all last 1\nread-to 10\n";
    const GenerateResult rising = Built(data);
    ASSERT_TRUE(rising.errors.empty()) << rising.errors.front();
    ASSERT_GT(At(rising.tables[0], 1000, 10, 3), At(rising.tables[0], 1000, -10, 3) + 1)
        << "the fixture should rise without the statement";

    Reference stated;
    const GenerateResult held = Built(data + "falling 1000 all from -35 to 10\n", &stated);
    ASSERT_TRUE(held.errors.empty()) << held.errors.front();
    for (int slot = 1; slot <= 8; ++slot) {
        for (double t = -35; t < 10; t += 0.5) {
            EXPECT_LE(At(held.tables[0], 1000, t + 0.5, slot), At(held.tables[0], 1000, t, slot) + 0.01)
                << "slot " << slot << " at " << t;
        }
    }
    // Row 0, written out, is not held: only the rows and slots the line names.
    EXPECT_GT(At(held.tables[0], 0, 10, 1), At(held.tables[0], 0, 0, 1) + 4);

    const charts::ChartTable view = rising.tables[0].View();
    const auto problems = CheckFeatures(stated, view);
    ASSERT_FALSE(problems.empty());
    EXPECT_NE(problems[0].find("ReadToTable row 1000 slot 1: rises from"), std::string::npos) << problems[0];
}

}  // namespace
}  // namespace rv5::chartgen
