// shortest ROWS SLOT [never | within MAX] from T to T: which slot gives a row's shortest value
// (a field length's lightest weight need not), checked over the span.

#include <gtest/gtest.h>

#include <string>

#include "tests/tools/ChartgenTestSupport.h"
#include "tools/chartgen/Generator.h"
#include "tools/chartgen/Reference.h"

namespace rv5::chartgen {
namespace {

// Row 0 written out whole: slot 6 is level at 3000 ft, slot 8 falls from 3097.5 ft at -35 C to
// 2985 ft at +10 C (meeting slot 6 at +4 C), the other slots lie well above both.
std::string Fixture(const std::string& statements) {
    return "chart Shortest\nquantity test field length, ft\nslots Takeoff8\nrows 0\n"
           "table ShortestTable rows 0..0 dir test\nbreakpoints all all: none\ndegree all all all 1\n"
           "continuity 0.001\nread-to 10\n"
           "curve 0 1: all: 3500\ncurve 0 2: all: 3400\ncurve 0 3: all: 3300\ncurve 0 4: all: 3200\n"
           "curve 0 5: all: 3100 + T\ncurve 0 6: all: 3000\ncurve 0 7: all: 3050\n"
           "curve 0 8: all: 3010 - 2.5*T\n" +
           statements;
}

GenerateResult Build(const std::string& text) { return testing::BuildText(text, "shortest.ref"); }

bool Names(const GenerateResult& r, const std::string& text) { return testing::ErrorsName(r, text); }

TEST(ChartgenShortest, HoldsWhereTheSlotIsIsNeverOrLiesWithinTheStatedBowl) {
    struct Case {
        const char* statement;
        const char* named;  // empty: the statement holds
    };
    const Case cases[] = {
        {"shortest 0 8 from 4 to 10\n", ""},
        {"shortest 0 8 never from -35 to 3.9\n", ""},
        {"shortest 0 8 within 100 from -35 to 10\n", ""},
        {"shortest 0 6 from -35 to 4\n", ""},
        // Slot 8 is the shortest only from +4 C: stated from -12 C it is over slot 6 there.
        {"shortest 0 8 from -12 to 10\n", "slot 8 at -12 C: gives 3040, over the row's shortest 3000"},
        // Stated never up to +10 C, it is the shortest from +4 C.
        {"shortest 0 8 never from -35 to 10\n", "the data say it never is"},
        // At -35 C it lies 97.5 ft over slot 6, more than 90.
        {"shortest 0 8 within 90 from -35 to 10\n", "at -35 C: gives 3097.5, 97.5 over the row's shortest 3000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.statement);
        const GenerateResult built = Build(Fixture(c.statement));
        if (std::string(c.named).empty()) {
            EXPECT_TRUE(built.errors.empty()) << built.errors.front();
        } else {
            EXPECT_TRUE(Names(built, c.named)) << (built.errors.empty() ? "no error" : built.errors.front());
        }
    }
}

TEST(ChartgenShortest, RefusesAStatementOfSeveralSlots) {
    const auto parsed = ParseReference(Fixture("shortest 0 7,8 from -35 to 10\n"), "shortest.ref");
    EXPECT_FALSE(parsed.reference.has_value());
}

}  // namespace
}  // namespace rv5::chartgen
