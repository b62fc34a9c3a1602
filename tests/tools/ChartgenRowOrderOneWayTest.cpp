// "row-order rebuild ... upward" and "... downward": of two rows out of the stated order by
// altitude, only the upper (or the lower) one is built again. In the wet calm field length the
// 8000-ft row's light slots are given high at the cold end (4400 ft for 8500 lb at -20 C) while
// the rows above know nothing there: held upward, the 9000 and 10000-ft rows rise over them and
// the 8000-ft row keeps the curve it has without the stated order. In the 10 kt headwind chart
// the 14000-ft row's cold end lies under the 13000-ft row's: held downward, the 13000-ft row
// comes down under it and the 14000-ft row stays. Held both ways, the rebuild moves the row
// that should stay.

#include <gtest/gtest.h>

#include <algorithm>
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

std::string ReferenceText(const std::string& file) {
    const std::filesystem::path path =
        std::filesystem::path(RV5_SOURCE_DIR) / "charts" / "reference" / "takeoff" / "fieldlength" / "flaps0wet" / file;
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The reference file without its lines on the order by altitude, so that each case states its
// own, and without the curves it carries over as they stand (shape-curve and shape-piece
// lines), so that the rows each case looks at are built, not held.
std::string WithoutRowOrderOrHeldCurves(const std::string& text) {
    std::istringstream in(text);
    std::string out, line;
    while (std::getline(in, line)) {
        if (line.rfind("row-order ", 0) == 0) continue;
        if (line.rfind("shape-curve ", 0) == 0 || line.rfind("shape-piece ", 0) == 0) continue;
        out += line + "\n";
    }
    return out;
}

struct Built {
    std::vector<std::vector<double>> cells;  // per slot, from -35 to -20 C
    bool clean = false;                      // no errors, and in the stated order by altitude
};

Built Build(const std::string& text, double row, int slotCount, const std::vector<int>& slots) {
    Built built;
    const auto parsed = ParseReference(text, "wet.ref");
    EXPECT_TRUE(parsed.reference.has_value()) << parsed.error;
    if (!parsed.reference) return built;
    const GenerateResult result = Generate(*parsed.reference);
    EXPECT_FALSE(result.tables.empty());
    if (result.tables.empty()) return built;
    const charts::ChartTable table = result.tables[0].View();
    for (int slot : slots) {
        std::vector<double> values;
        for (double t = -35; t <= -20; t += 0.5) {
            std::vector<double> cells(static_cast<std::size_t>(slotCount));
            EXPECT_TRUE(charts::FillChartSlots(table, row, t, cells));
            values.push_back(cells[static_cast<std::size_t>(slot - 1)]);
        }
        built.cells.push_back(values);
    }
    built.clean = result.errors.empty() && CheckRowOrder(*parsed.reference, {&table}).empty();
    return built;
}

double LargestMove(const Built& a, const Built& b) {
    double moved = 0;
    for (std::size_t s = 0; s < a.cells.size(); ++s) {
        for (std::size_t i = 0; i < a.cells[s].size(); ++i) moved = std::max(moved, std::abs(a.cells[s][i] - b.cells[s][i]));
    }
    return moved;
}

TEST(ChartgenRowOrderOneWay, MovesOnlyTheRowOnTheStatedSide) {
    struct Case {
        const char* what;
        const char* file;
        std::string rule;     // the stated order
        std::string rebuild;  // how it is rebuilt
        double keptRow;       // the row that should stay as built without the stated order
        std::vector<int> slots;
        bool kept;
    };
    const std::string calmRule = "row-order 8000..10000 higher-greater 0 from -35 to -5 slots 12\n";
    const std::string head10Rule = "row-order 13000 higher-greater 0 from -35 to -20 slots 1-7,9,10\n";
    const Case cases[] = {
        {"calm, held upward", "FieldLengthFlaps0WetCalm.ref", calmRule, "row-order rebuild after bands upward\n", 8000,
         {12}, true},
        {"calm, held both ways", "FieldLengthFlaps0WetCalm.ref", calmRule, "row-order rebuild after bands\n", 8000,
         {12}, false},
        {"10 kt headwind, held downward", "FieldLengthFlaps0WetHead10.ref", head10Rule,
         "row-order rebuild after bands downward\n", 14000, {2, 4, 5, 7}, true},
        {"10 kt headwind, held both ways", "FieldLengthFlaps0WetHead10.ref", head10Rule,
         "row-order rebuild after bands\n", 14000, {2, 4, 5, 7}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string base = WithoutRowOrderOrHeldCurves(ReferenceText(c.file));
        const Built unheld = Build(base + "row-order rebuild after bands\n", c.keptRow, 12, c.slots);
        const Built held = Build(base + c.rule + c.rebuild, c.keptRow, 12, c.slots);
        ASSERT_EQ(unheld.cells.size(), held.cells.size());
        const double moved = LargestMove(unheld, held);
        EXPECT_EQ(moved < 1e-6, c.kept) << "the " << c.keptRow << "-ft row moved by up to " << moved << " ft";
        if (c.kept) {
            EXPECT_TRUE(held.clean) << "errors, or out of the stated order by altitude";
        }
    }
}

}  // namespace
}  // namespace rv5::chartgen
