// A chart shaped from another with "shape-from ... blended": with "by-slot", the proportion
// to the other chart that a row shows for a slot comes from that slot's own values only. A row
// whose only value is at the lightest weight then says nothing of the heaviest slot there.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "charts/ChartRegistry.h"
#include "charts/ChartTable.h"
#include "tools/chartgen/Generator.h"
#include "tools/chartgen/Reference.h"

namespace rv5::chartgen {
namespace {

constexpr const char* kOther = "ChartFieldLengthFlaps0WetAntiIceHead20";

double Slot(const charts::ChartTable& table, double row, double t, int slot) {
    std::vector<double> slots(8);
    EXPECT_TRUE(charts::FillChartSlots(table, row, t, slots));
    return slots[static_cast<std::size_t>(slot - 1)];
}

std::string Value(double row, int slot, double t, double v) {
    char line[96];
    std::snprintf(line, sizeof line, "value %g %d %g %.3f\n", row, slot, t, v);
    return line;
}

// Row 0 shows the heaviest slot at the other chart's value and the lightest at 0.9 of it;
// row 12000 shows the lightest at 0.8 of it and nothing of the heaviest.
std::string Fixture(const charts::ChartTable& other, const std::string& blend) {
    return std::string(R"(chart BySlot
quantity test distance, ft
slots Takeoff8
rows 0,12000
table BySlotTable rows 0..12000 dir test
breakpoints all all: -20 0
degree all all all 1
continuity 4
order all none
read-to 10
shape-from )") +
           kOther + " " + blend + "\n" + Value(0, 1, 0, Slot(other, 0, 0, 1)) +
           Value(0, 8, 0, 0.9 * Slot(other, 0, 0, 8)) + Value(12000, 8, -20, 0.8 * Slot(other, 12000, -20, 8));
}

// The heaviest slot of row 12000 against the other chart's, over the temperatures read.
double HeaviestProportionAt12000(const std::string& blend) {
    const charts::ChartTable* other = FindChartTable(kOther);
    EXPECT_NE(other, nullptr);
    if (other == nullptr) return 0;
    const auto parsed = ParseReference(Fixture(*other, blend), "byslot.ref");
    EXPECT_TRUE(parsed.reference.has_value()) << parsed.error;
    if (!parsed.reference) return 0;
    const GenerateResult result = Generate(*parsed.reference);
    EXPECT_TRUE(result.errors.empty()) << (result.errors.empty() ? "" : result.errors.front());
    if (result.tables.empty()) return 0;
    const charts::ChartTable table = result.tables[0].View();
    double sum = 0;
    int count = 0;
    for (double t = -35; t <= 10; t += 5, ++count) sum += Slot(table, 12000, t, 1) / Slot(*other, 12000, t, 1);
    return sum / count;
}

TEST(ChartgenBlendedBySlot, ARowSpeaksOnlyForTheSlotsItHoldsValuesOf) {
    struct Case {
        const char* blend;
        double proportion;  // of the heaviest slot at 12000 ft to the other chart's
    };
    const Case cases[] = {
        // Blended alone, the lightest slot's 0.8 at 12000 ft stands for the whole row.
        {"blended", 0.8},
        // By slot, the heaviest slot keeps the proportion its own value shows at 0 ft.
        {"blended by-slot", 1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.blend);
        EXPECT_NEAR(HeaviestProportionAt12000(c.blend), c.proportion, 0.03);
    }
}

}  // namespace
}  // namespace rv5::chartgen
