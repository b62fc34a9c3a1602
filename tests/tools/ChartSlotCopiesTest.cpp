// A slot that repeats a slot of another chart (same-as-chart): the generated table holds the
// other chart's piece list as it is, a piece of its own that the other chart lacks is refused,
// and the check names a copy that has drifted from its source.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "charts/ChartRegistry.h"
#include "tools/chartgen/ChartSlotCopies.h"
#include "tools/chartgen/Generator.h"
#include "tools/chartgen/Reference.h"

namespace rv5::chartgen {
namespace {

// Slot 3 of row 11000 repeats the level-runway WAT chart's 10 kt headwind slot, whose
// one-decimal piece steps by 1.7 lb at 15 and 25 C; the other slots are level.
constexpr const char* kCopyFixture = R"(chart CopyFixture
quantity test weight, lb
slots LandingWind5
rows 10000 11000
table CopyTable rows 10000..11000 dir test
order all none
continuity 0.001
curve 10000,11000 1,2,4,5: all: 11500
curve 10000 3: all: 11500
step 11000 3 15 1.7
step 11000 3 25 -1.7
same-as-chart 11000 3 ChartLandingWatSlope0 3
)";

TEST(ChartSlotCopies, HoldsTheOtherChartsPiecesAsTheyAre) {
    const charts::ChartTable* source = FindChartTable("ChartLandingWatSlope0");
    ASSERT_NE(source, nullptr);
    const auto parsed = ParseReference(kCopyFixture, "copy.ref");
    ASSERT_TRUE(parsed.reference.has_value()) << parsed.error;
    const GenerateResult result = Generate(*parsed.reference);
    ASSERT_TRUE(result.errors.empty()) << result.errors.front();
    BuiltTable built = result.tables[0];
    EXPECT_TRUE(CheckChartSlotCopies(*parsed.reference, built.View()).empty());
    std::vector<double> mine(5), theirs(5);
    // Either side of the stated steps, on the level cold piece and on the final line.
    for (double t : {-30.0, 9.99, 10.0, 14.99, 15.0, 24.99, 25.0, 30.0, 40.0}) {
        ASSERT_TRUE(charts::FillChartSlots(built.View(), 11000, t, mine));
        ASSERT_TRUE(charts::FillChartSlots(*source, 11000, t, theirs));
        EXPECT_EQ(mine[2], theirs[2]) << "at " << t << " C";
    }
    ASSERT_TRUE(charts::FillChartSlots(built.View(), 11000, 15, mine));
    EXPECT_NEAR(mine[2], 12706.7 - 89 * 15, 1e-9) << "the given one-decimal piece";

    // A copy that no longer matches its source is named with table, row and slot.
    const charts::SlotCurve& copy = built.curves[built.rows[1].firstCurve + 2];
    built.pieces[copy.firstPiece + 1].c[0] += 1;
    const auto problems = CheckChartSlotCopies(*parsed.reference, built.View());
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("CopyTable row 11000 slot 3 differs from ChartLandingWatSlope0 row 11000 slot 3"),
              std::string::npos)
        << problems[0];
}

TEST(ChartSlotCopies, RefusesWhatTheSourceDoesNotHold) {
    struct Case {
        const char* what;
        std::string extra;
        const char* message;
    };
    const Case cases[] = {
        {"a piece of its own the source lacks", "piece 11000 3 from 30: 16000 - 200*T\n",
         "row 11000 slot 3: the piece of line 13 is not in ChartLandingWatSlope0 row 11000 slot 3"},
        {"a table the program does not hold", "same-as-chart 11000 2 ChartNoSuchTable 2\n",
         "the program holds no table ChartNoSuchTable"},
        {"a row the source does not hold", "same-as-chart 10000 2 ChartLandingWatAMHighSlope0 2\n",
         "ChartLandingWatAMHighSlope0 holds no row 10000 slot 2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto parsed = ParseReference(std::string(kCopyFixture) + c.extra, "copy.ref");
        ASSERT_FALSE(parsed.reference.has_value());
        EXPECT_NE(parsed.error.find(c.message), std::string::npos) << parsed.error;
    }
}

}  // namespace
}  // namespace rv5::chartgen
