// "row-order rebuild after bands": a band or gap rebuild can lift a curve over the same slot
// of the row above, built before it. In the wet anti-ice-on 30 kt headwind field length, the
// gaps to the dry-runway and anti-ice-off charts lift the cold ends of the top rows (13000 ft
// over 14000 ft at -35 C) and the 9000-lb slot at 8000 ft over 9000 ft: with the repair after
// the bands the chart keeps its order by altitude, without it it does not.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "charts/ChartTable.h"
#include "tools/chartgen/Checks.h"
#include "tools/chartgen/Generator.h"
#include "tools/chartgen/Reference.h"

namespace rv5::chartgen {
namespace {

std::string ReferenceText() {
    const std::filesystem::path path = std::filesystem::path(RV5_SOURCE_DIR) / "charts" / "reference" / "takeoff" /
                                       "fieldlength" / "flaps0wetantiice" / "FieldLengthFlaps0WetAntiIceHead30.ref";
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(ChartgenRowOrderAfterBands, RepairsTheOrderByAltitudeThatTheGapsUndo) {
    const std::string asWritten = ReferenceText();
    const std::string line = "row-order rebuild after bands\n";
    const std::size_t at = asWritten.find(line);
    ASSERT_NE(at, std::string::npos);
    struct Case {
        const char* what;
        std::string text;
        bool inOrder;
    };
    const Case cases[] = {
        {"repaired after the bands", asWritten, true},
        {"repaired before the bands only",
         std::string(asWritten).replace(at, line.size(), "row-order rebuild\n"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto parsed = ParseReference(c.text, "head30.ref");
        ASSERT_TRUE(parsed.reference.has_value()) << parsed.error;
        const GenerateResult result = Generate(*parsed.reference);
        ASSERT_FALSE(result.tables.empty());
        const charts::ChartTable table = result.tables[0].View();
        EXPECT_EQ(CheckRowOrder(*parsed.reference, {&table}).empty(), c.inOrder);
        if (c.inOrder) {
            EXPECT_TRUE(result.errors.empty()) << result.errors.front();
        }
    }
}

}  // namespace
}  // namespace rv5::chartgen
