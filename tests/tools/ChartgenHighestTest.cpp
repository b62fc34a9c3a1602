// highest ROWS SLOTS at T: the slot (or the tied slots) that gives the row's highest value at a
// temperature. The check names a listed slot below the top and an unlisted one as high as the
// listed ones; the fit lifts a fitted listed slot over the built slots.

#include <gtest/gtest.h>

#include <string>

#include "tests/tools/ChartgenTestSupport.h"
#include "tools/chartgen/Generator.h"
#include "tools/chartgen/Reference.h"

namespace rv5::chartgen {
namespace {

// Row 0: slot 1 falls and slot 8 rises, the others level; they meet at 10 C (1000 ft a slot
// apart elsewhere). Slot 2 is fitted (a line through its value at -35 C) unless written out.
std::string Fixture(const std::string& slot2, const std::string& statements) {
    return "chart Highest\nquantity test speed, kt\nslots Takeoff8\nrows 0\n"
           "table HighestTable rows 0..0 dir test\nbreakpoints all all: none\ndegree all all all 1\n"
           "continuity 0.001\nread-to 10\n"
           "curve 0 1: all: 110 - T\n" + slot2 +
           "curve 0 3: all: 97\ncurve 0 4: all: 96\ncurve 0 5: all: 95\ncurve 0 6: all: 94\n"
           "curve 0 7: all: 93\ncurve 0 8: all: 90 + T\n" + statements;
}

GenerateResult Build(const std::string& text) { return testing::BuildText(text, "highest.ref"); }

bool Names(const GenerateResult& r, const std::string& text) { return testing::ErrorsName(r, text); }

const std::string kSlot2Written = "curve 0 2: all: 98\n";

TEST(ChartgenHighest, NamesAListedSlotBelowTheTopAndAnUnlistedOneOnIt) {
    EXPECT_TRUE(Build(Fixture(kSlot2Written, "highest 0 1 at -35\n")).errors.empty());
    // At 10 C slots 1 and 8 tie at 100 kt.
    EXPECT_TRUE(Build(Fixture(kSlot2Written, "highest 0 1,8 at 10\n")).errors.empty());

    const GenerateResult below = Build(Fixture(kSlot2Written, "highest 0 2 at -35\n"));
    EXPECT_TRUE(Names(below, "slot 2 gives 98, below the row's highest 145"));
    const GenerateResult tie = Build(Fixture(kSlot2Written, "highest 0 8 at 10\n"));
    EXPECT_TRUE(Names(tie, "slot 1 gives 100, as high as the stated highest slots"));
}

TEST(ChartgenHighest, TheFitLiftsAFittedListedSlotOverTheOthers) {
    // Slot 2 is a line through 98 kt at -35 C; at 10 C it must rise over slots 1 and 8.
    const std::string fitted = "value 0 2 -35 98\n";
    EXPECT_TRUE(Build(Fixture(fitted, "")).errors.empty());
    const GenerateResult lifted = Build(Fixture(fitted, "highest 0 2 at 10\n"));
    EXPECT_TRUE(lifted.errors.empty()) << lifted.errors.front();
}

}  // namespace
}  // namespace rv5::chartgen
