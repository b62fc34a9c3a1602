// "row-order rebuild after bands": a band or gap rebuild can lift a curve over the same slot
// of the row above, built before it. Two rows of a field length, every slot given at -35 and
// +10 C only, 400 ft (row 0) and 300 ft (row 1000) under another chart: built from those
// values alone they run 100 ft apart, in order by altitude. Row 0 is held above the other chart
// from -20 to 0 C, row 1000 is not; the gap rebuild lifts row 0 there over row 1000. With the
// repair after the bands row 1000 is built again over it and the chart keeps its order by
// altitude (and the gap); repaired before the bands only, it does not.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "charts/ChartRegistry.h"
#include "charts/ChartTable.h"
#include "charts/WeightSlots.h"
#include "tools/chartgen/Checks.h"
#include "tools/chartgen/Generator.h"
#include "tools/chartgen/Reference.h"

namespace rv5::chartgen {
namespace {

constexpr const char* kOther = "ChartFieldLengthFlaps0AntiIceTail10";

// The given values are placed against the other chart as it is built, so that the fixture
// keeps its shape whatever that chart's numbers. `rebuild` is the chart's line on when the order
// by altitude is repaired.
std::string Fixture(const charts::ChartTable& other, const std::string& rebuild) {
    std::string text =
        "chart RowOrderAfterBands\nquantity test distance, ft\nslots Takeoff8\nrows 0 1000\n"
        "table RowOrderAfterBandsTable rows 0..1000 dir test\nbreakpoints all all: -20 0\n"
        "degree all all all 2\ncontinuity 0.01\nread-to 10\n"
        "order all heavier-greater 0 from -35 to 10\nrow-order 0 higher-greater 0 from -35 to 10\n" +
        rebuild +
        "\nband-hold 20\n"
        "gap-above 0 from -20 to 0 " +
        std::string(kOther) + "\ngap-unordered 1000 all from -35 to 10\n";
    const auto weights = charts::SlotWeights(charts::WeightSlotSet::Takeoff8);
    for (int k = 1; k <= 8; ++k) {
        for (const double t : {-35.0, 10.0}) {
            const double theirs = EvaluateChartTable(other, 0, t, weights[static_cast<std::size_t>(k) - 1]);
            char values[120];
            std::snprintf(values, sizeof values, "value 0 %d %g %.1f\nvalue 1000 %d %g %.1f\n", k, t, theirs - 400, k,
                          t, theirs - 300);
            text += values;
        }
    }
    return text;
}

TEST(ChartgenRowOrderAfterBands, RepairsTheOrderByAltitudeThatTheGapsUndo) {
    const charts::ChartTable* other = FindChartTable(kOther);
    ASSERT_NE(other, nullptr);
    struct Case {
        const char* what;
        std::string text;
        bool inOrder;
    };
    const Case cases[] = {
        {"repaired after the bands", Fixture(*other, "row-order rebuild after bands"), true},
        {"repaired before the bands only", Fixture(*other, "row-order rebuild"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto parsed = ParseReference(c.text, "afterbands.ref");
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
