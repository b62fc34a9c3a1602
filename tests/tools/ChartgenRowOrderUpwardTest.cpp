// "row-order rebuild ... upward": of two rows out of the stated order by altitude, the upper
// one is built again. In the wet calm field length the 8000-ft row's light slots are given high
// at the cold end (4400 ft for 8500 lb at -20 C) while the rows above know nothing there: held
// upward, the 9000 to 12000-ft rows rise over them and the 8000-ft row keeps the curve it has
// without the stated order; held both ways, the rebuild drags the 8000-ft cold end down.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "charts/ChartTable.h"
#include "tools/chartgen/Checks.h"
#include "tools/chartgen/Generator.h"
#include "tools/chartgen/Reference.h"

namespace rv5::chartgen {
namespace {

std::string ReferenceText() {
    const std::filesystem::path path = std::filesystem::path(RV5_SOURCE_DIR) / "charts" / "reference" / "takeoff" /
                                       "fieldlength" / "flaps0wet" / "FieldLengthFlaps0WetCalm.ref";
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The reference file without its own lines on rebuilding for the order by altitude and on the
// cold ends of rows 8000 to 12000, so that each case states its own.
std::string WithoutRowOrderRebuild(const std::string& text) {
    std::istringstream in(text);
    std::string out, line;
    while (std::getline(in, line)) {
        if (line.rfind("row-order rebuild", 0) == 0 || line.rfind("row-order 8000..12000 ", 0) == 0) continue;
        out += line + "\n";
    }
    return out;
}

// The 8500-lb slot of the 8000-ft row from -35 to -5 C.
std::vector<double> ColdEnd(const std::string& text) {
    const auto parsed = ParseReference(text, "calm.ref");
    EXPECT_TRUE(parsed.reference.has_value()) << parsed.error;
    if (!parsed.reference) return {};
    const GenerateResult result = Generate(*parsed.reference);
    EXPECT_FALSE(result.tables.empty());
    if (result.tables.empty()) return {};
    const charts::ChartTable table = result.tables[0].View();
    std::vector<double> values;
    for (double t = -35; t <= -5; t += 1) {
        std::vector<double> slots(12);
        EXPECT_TRUE(charts::FillChartSlots(table, 8000, t, slots));
        values.push_back(slots[11]);
    }
    return values;
}

TEST(ChartgenRowOrderUpward, RaisesTheRowsAboveAndKeepsTheLowerOne) {
    const std::string base = WithoutRowOrderRebuild(ReferenceText());
    const std::string rule = "row-order 8000..12000 higher-greater 0 from -35 to -5 slots 12\n";
    const std::vector<double> unheld = ColdEnd(base + "row-order rebuild after bands\n");
    ASSERT_FALSE(unheld.empty());
    struct Case {
        const char* what;
        std::string text;
        bool lowerRowKept;
    };
    const Case cases[] = {
        {"held upward", base + rule + "row-order rebuild after bands upward\n", true},
        {"held both ways", base + rule + "row-order rebuild after bands\n", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto parsed = ParseReference(c.text, "calm.ref");
        ASSERT_TRUE(parsed.reference.has_value()) << parsed.error;
        const GenerateResult result = Generate(*parsed.reference);
        ASSERT_FALSE(result.tables.empty());
        const charts::ChartTable table = result.tables[0].View();
        double moved = 0;
        for (std::size_t i = 0; i < unheld.size(); ++i) {
            std::vector<double> slots(12);
            ASSERT_TRUE(charts::FillChartSlots(table, 8000, -35.0 + static_cast<double>(i), slots));
            moved = std::max(moved, std::abs(slots[11] - unheld[i]));
        }
        EXPECT_EQ(moved < 1e-6, c.lowerRowKept) << "the 8000-ft cold end moved by up to " << moved << " ft";
        if (c.lowerRowKept) {
            EXPECT_TRUE(result.errors.empty()) << result.errors.front();
            EXPECT_TRUE(CheckRowOrder(*parsed.reference, {&table}).empty());
        }
    }
}

}  // namespace
}  // namespace rv5::chartgen
