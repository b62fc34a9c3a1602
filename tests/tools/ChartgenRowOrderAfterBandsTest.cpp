// "row-order rebuild after bands": a band or gap rebuild can lift a curve over the same slot
// of the row above, built before it. In the 10 kt tailwind approach climb gradient, held to its
// side of the calm chart, the band rebuild leaves row 3000 over row 2000 at 12375 lb near -16 C
// and rows 6000 and 7000 out of order at -45 C: with the repair after the bands the chart keeps
// its order by altitude, without it it does not.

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
    const std::filesystem::path path = std::filesystem::path(RV5_SOURCE_DIR) / "charts" / "reference" / "landing" /
                                       "approachgradient" / "ApproachGradientTail10.ref";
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
        const auto parsed = ParseReference(c.text, "tail10.ref");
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
