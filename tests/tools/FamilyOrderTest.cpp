// The order between the wind bands of a family and, within each band, by altitude and weight,
// over every temperature a row admits: what breaks it is named with table, row, slot and
// temperature, and a stated exception frees just its rows, slots and temperatures.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "charts/ChartTable.h"
#include "tools/chartgen/Families.h"
#include "tools/chartgen/Reference.h"

namespace rv5::chartgen {
namespace {

using charts::ChartRow;
using charts::CurvePiece;
using charts::kFirstPieceStart;
using charts::SlotCurve;

// A distance chart of two rows over the 8-slot set, one line per curve: more with altitude,
// more with weight, less with headwind (10 ft a knot) on every slot.
struct Band {
    std::string name;
    double headwindKt;
    std::vector<CurvePiece> pieces;
    std::vector<SlotCurve> curves;
    std::vector<ChartRow> rows;

    Band(std::string tableName, double windKt) : name(std::move(tableName)), headwindKt(windKt) {
        for (double rowFt : {0.0, 1000.0}) {
            rows.push_back({rowFt, static_cast<std::uint32_t>(curves.size())});
            for (int slot = 1; slot <= 8; ++slot) {
                curves.push_back({static_cast<std::uint32_t>(pieces.size()), 1});
                pieces.push_back({kFirstPieceStart, {3000 + 0.5 * rowFt - 50.0 * slot - 10 * windKt, 20, 0, 0, 0}});
            }
        }
    }
    CurvePiece& Curve(double rowFt, int slot) { return pieces[(rowFt == 0 ? 0 : 8) + slot - 1]; }
    charts::ChartTable View() const {
        return {name, "test distance, ft", charts::WeightSlotSet::Takeoff8, rows, curves, pieces};
    }
};

Reference ReferenceOf(const Band& band, const std::string& direction, const std::string& extra) {
    const std::string text = "chart " + band.name + "\nquantity test distance, ft\nslots Takeoff8\nrows 0 1000\n" +
                             "table " + band.name + " rows 0..1000 dir test\nbreakpoints all all: none\n" +
                             "order all heavier-greater 0 from -35 to hot\n" + "family Test headwind " +
                             std::to_string(static_cast<int>(band.headwindKt)) + " " + direction + "\n" + extra;
    auto parsed = ParseReference(text, band.name + ".ref");
    EXPECT_TRUE(parsed.reference.has_value()) << parsed.error;
    return parsed.reference ? *parsed.reference : Reference{};
}

TEST(FamilyOrder, NamesWhatBreaksTheOrderAndWhere) {
    struct Case {
        const char* what;
        double rowFt;
        int slot;
        double slope;           // the calm band's curve gets this slope instead of 20 ft a degree
        std::string exception;  // a line for the headwind band's file
        std::string table;
        double temperatureC;  // the first out of order; NAN for none
    };
    const double none = std::nan("");
    const Case cases[] = {
        {"the bands in order", 0, 3, 20, "", "", none},
        {"calm needing less than 10 kt headwind above 33.3 C (its line 3 ft a degree flatter)", 1000, 5, 17, "",
         "Head10 row 1000 slot 5 at 34 C", 34},
        {"the same, stated out of order in the headwind band's file", 1000, 5, 17, "band-unordered 1000 5 from 33\n",
         "", none},
        {"an exception stated for another slot frees nothing else", 1000, 5, 17, "band-unordered 1000 4 from 33\n",
         "Head10 row 1000 slot 5 at 34 C", 34},
        {"an exception ending below the breach frees nothing", 1000, 5, 17, "band-unordered 1000 5 from 20 to 30\n",
         "Head10 row 1000 slot 5 at 34 C", 34},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Band calm("Calm", 0), head("Head10", 10);
        // Calm lies 100 ft above the headwind band; a flatter calm line falls below it where
        // (20 - slope) * T passes 100.
        calm.Curve(c.rowFt, c.slot).c[1] = c.slope;
        const Reference calmRef = ReferenceOf(calm, "less", "");
        const Reference headRef = ReferenceOf(head, "less", c.exception);
        const charts::ChartTable calmTable = calm.View(), headTable = head.View();
        const auto breaches = CheckFamilies({{&calmRef, {&calmTable}}, {&headRef, {&headTable}}});
        std::vector<FamilyBreach> bands;
        for (const FamilyBreach& b : breaches) {
            if (b.kind == FamilyBreach::Kind::Band) bands.push_back(b);
        }
        if (std::isnan(c.temperatureC)) {
            EXPECT_TRUE(bands.empty()) << bands.front().Text();
            continue;
        }
        ASSERT_FALSE(bands.empty());
        EXPECT_EQ(bands.front().temperatureC, c.temperatureC);
        EXPECT_EQ(bands.front().rowFt, c.rowFt);
        EXPECT_EQ(bands.front().slot, c.slot);
        EXPECT_NE(bands.front().Text().find(c.table), std::string::npos) << bands.front().Text();
    }
}

TEST(FamilyOrder, ChecksAltitudeAndWeightUpToBeyondTheHotLimit) {
    struct Case {
        const char* what;
        double rowFt;
        int slot;
        double c0Change;
        FamilyBreach::Kind kind;
        double temperatureC;  // the first grid point out of order
        double hottestC;      // the last: as far as both rows of the pair admit
        std::string read;     // the temperatures the family states it is read at
    };
    const Case cases[] = {
        {"a row needing less than the row below it", 1000, 2, -600, FamilyBreach::Kind::Altitude, -35, 55, ""},
        {"a heavier slot needing less than a lighter one", 0, 4, -60, FamilyBreach::Kind::Weight, -35, 55.3, ""},
        {"a family read from -45 C (landing)", 1000, 2, -600, FamilyBreach::Kind::Altitude, -45, 55,
         " read -45 to hot"},
        {"a family read up to +10 C (anti-ice on)", 0, 4, -60, FamilyBreach::Kind::Weight, -35, 10, " read -35 to 10"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Band calm("Calm", 0);
        calm.Curve(c.rowFt, c.slot).c[0] += c.c0Change;
        const Reference ref = ReferenceOf(calm, "less" + c.read, "");
        const charts::ChartTable table = calm.View();
        const auto breaches = CheckFamilies({{&ref, {&table}}});
        ASSERT_FALSE(breaches.empty());
        EXPECT_EQ(breaches.front().kind, c.kind);
        EXPECT_EQ(breaches.front().slot, c.slot);
        EXPECT_EQ(breaches.front().temperatureC, c.temperatureC);
        // Every admitted temperature is checked: row 0 up to its 55.3 C hot limit, a pair of rows
        // as far as the upper row is read (row 1000 beyond its own hot limit, to 55 C).
        double hottest = -100;
        for (const FamilyBreach& b : breaches) {
            if (b.kind == c.kind) hottest = std::max(hottest, b.temperatureC);
        }
        EXPECT_NEAR(hottest, c.hottestC, 1e-9);
    }
}

TEST(FamilyOrder, AStatedBowlLetsItsLightSlotsLieAboveAHeavierOneByItsDepth) {
    struct Case {
        const char* what;
        std::string margin;  // an order-margin line
        bool freed;
    };
    // Slot 4 lowered 60 ft lies 10 ft under the lighter slot 5 at every temperature.
    const Case cases[] = {
        {"no bowl stated", "", false},
        {"a 20-ft bowl from slot 4 down", "order-margin all 4-7 -20\n", true},
        {"a bowl shallower than the breach", "order-margin all 4-7 -5\n", false},
        {"a bowl stated for other slots", "order-margin all 5-7 -20\n", false},
        {"a bowl stated for the other row", "order-margin 1000 4-7 -20\n", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Band calm("Calm", 0);
        calm.Curve(0, 4).c[0] -= 60;
        const Reference ref = ReferenceOf(calm, "less", c.margin);
        const charts::ChartTable table = calm.View();
        const auto breaches = CheckFamilies({{&ref, {&table}}});
        const bool slot4Breached = std::any_of(breaches.begin(), breaches.end(), [](const FamilyBreach& b) {
            return b.kind == FamilyBreach::Kind::Weight && b.rowFt == 0 && b.slot == 4;
        });
        EXPECT_EQ(slot4Breached, !c.freed);
    }
}

TEST(FamilyOrder, AGradientFamilyRisesWithHeadwind) {
    Band tail("Tail10", -10), calm("Calm", 0);
    // Gradients: more headwind gives more, so a calm band below the tailwind band is out of order.
    const Reference tailRef = ReferenceOf(tail, "greater", "");
    const Reference calmRef = ReferenceOf(calm, "greater", "");
    const charts::ChartTable tailTable = tail.View(), calmTable = calm.View();
    std::vector<FamilyBreach> bands;
    for (const FamilyBreach& b : CheckFamilies({{&tailRef, {&tailTable}}, {&calmRef, {&calmTable}}})) {
        if (b.kind == FamilyBreach::Kind::Band) bands.push_back(b);
    }
    ASSERT_FALSE(bands.empty());
    EXPECT_EQ(bands.front().table, "Calm");
    EXPECT_EQ(bands.front().otherTable, "Tail10");
}

// A decision speed's calm band is the lowest of its family: a tailwind band stated
// `tailwind-same-side` lies at or above calm, as the headwind bands do, and is held there.
TEST(FamilyOrder, ATailwindBandOnTheHeadwindSideOfCalmLiesAboveIt) {
    struct Case {
        const char* what;
        std::string words;     // after "greater bands-only" on the tailwind band's family line
        double tailAboveCalm;  // how far the tailwind band's slot 3 lies above calm (kt)
        bool breach;
    };
    const Case cases[] = {
        {"same side, above calm", " tailwind-same-side", 1, false},
        {"same side, under calm", " tailwind-same-side", -1, true},
        {"same side, under calm but stated out of order", " tailwind-same-side\nband-unordered 0 3 from -35", -1,
         false},
        {"the usual side, above calm", "", 1, true},
        {"the usual side, under calm", "", -1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Band tail("Tail10", -10), calm("Calm", 0);
        // The test bands fall 10 units a knot of headwind; lay every slot level with calm first.
        for (double rowFt : {0.0, 1000.0}) {
            for (int slot = 1; slot <= 8; ++slot) tail.Curve(rowFt, slot).c[0] = calm.Curve(rowFt, slot).c[0];
        }
        tail.Curve(0, 3).c[0] += c.tailAboveCalm;
        const Reference tailRef = ReferenceOf(tail, "greater bands-only" + c.words, "band-against 0 Calm\n");
        const Reference calmRef = ReferenceOf(calm, "greater bands-only", "");
        EXPECT_EQ(tailRef.BandSide({0, {"Calm"}}), c.words.empty() ? -1 : 1);
        const charts::ChartTable tailTable = tail.View(), calmTable = calm.View();
        const auto breaches = CheckFamilies({{&tailRef, {&tailTable}}, {&calmRef, {&calmTable}}});
        if (!c.breach) {
            EXPECT_TRUE(breaches.empty()) << breaches.front().Text();
            continue;
        }
        ASSERT_FALSE(breaches.empty());
        EXPECT_EQ(breaches.front().rowFt, 0);
        EXPECT_EQ(breaches.front().slot, 3);
        EXPECT_EQ(breaches.front().temperatureC, -35);
    }
}

TEST(FamilyOrder, TailwindSameSideIsForATailwindBandOnly) {
    const std::string base =
        "chart X\nquantity V1, kt\nslots Takeoff8\nrows 0 1000\n"
        "table X rows 0..1000 dir test\nbreakpoints all all: none\n";
    EXPECT_TRUE(
        ParseReference(base + "family V headwind -10 greater bands-only tailwind-same-side\n", "x.ref").reference);
    EXPECT_TRUE(ParseReference(base + "family V headwind -10 greater tailwind-same-side\n", "x.ref").reference);
    EXPECT_FALSE(ParseReference(base + "family V headwind 10 greater tailwind-same-side\n", "x.ref").reference);
    EXPECT_FALSE(ParseReference(base + "family V headwind -10 greater bands-only bands-only\n", "x.ref").reference);
    EXPECT_FALSE(ParseReference(base + "family V headwind -10 greater sideways\n", "x.ref").reference);
}

TEST(FamilyOrder, AFamilyStatesTheTemperaturesItIsReadAtWhole) {
    const std::string base =
        "chart X\nquantity distance, ft\nslots Takeoff8\nrows 0 1000\n"
        "table X rows 0..1000 dir test\nbreakpoints all all: none\n";
    const auto landing = ParseReference(base + "family D headwind 0 less read -45 to hot\n", "x.ref").reference;
    ASSERT_TRUE(landing);
    EXPECT_EQ(landing->family.readFromC, -45);
    EXPECT_FALSE(landing->family.readToC.has_value());
    const auto antiIce =
        ParseReference(base + "family V headwind -10 greater bands-only tailwind-same-side read -35 to 10\n", "x.ref")
            .reference;
    ASSERT_TRUE(antiIce);
    EXPECT_TRUE(antiIce->family.tailwindSameSide);
    EXPECT_EQ(antiIce->family.readToC, 10.0);
    EXPECT_FALSE(ParseReference(base + "family D headwind 0 less read -45 hot\n", "x.ref").reference);
    EXPECT_FALSE(ParseReference(base + "family D headwind 0 less read cold to hot\n", "x.ref").reference);
    EXPECT_FALSE(ParseReference(base + "family D headwind 0 less read -45 to warm\n", "x.ref").reference);
}

// A bands-only family (speeds) follows no altitude order and the weight order its own file
// states; its wind bands are still ordered.
TEST(FamilyOrder, ABandsOnlyFamilyOrdersOnlyItsBands) {
    Band calm("Calm", 0), head("Head10", 10);
    calm.Curve(1000, 2).c[0] -= 600;  // below row 0
    head.Curve(0, 4).c[0] -= 60;      // below the lighter slot 5
    const Reference calmRef = ReferenceOf(calm, "less bands-only", "");
    const Reference headRef = ReferenceOf(head, "less bands-only", "");
    const charts::ChartTable calmTable = calm.View(), headTable = head.View();
    const auto breaches = CheckFamilies({{&calmRef, {&calmTable}}, {&headRef, {&headTable}}});
    ASSERT_FALSE(breaches.empty());
    for (const FamilyBreach& b : breaches) {
        EXPECT_EQ(b.kind, FamilyBreach::Kind::Band) << b.Text();
        EXPECT_EQ(b.rowFt, 1000) << b.Text();
    }
}

// The report of what stated exceptions free counts only the points a statement frees: a breach
// no statement covers stays a breach and is not reported as excused.
TEST(FamilyOrder, ReportsThePointsAStatedExceptionFrees) {
    struct Case {
        const char* what;
        std::string exception;
        bool freed;
    };
    const Case cases[] = {
        {"stated from 33 C", "band-unordered 1000 5 from 33\n", true},
        {"stated for another slot", "band-unordered 1000 4 from 33\n", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Band calm("Calm", 0), head("Head10", 10);
        calm.Curve(1000, 5).c[1] = 17;  // under the headwind band above 33.3 C
        const Reference calmRef = ReferenceOf(calm, "less", "");
        const Reference headRef = ReferenceOf(head, "less", c.exception);
        const charts::ChartTable calmTable = calm.View(), headTable = head.View();
        const std::vector<FamilyMember> members{{&calmRef, {&calmTable}}, {&headRef, {&headTable}}};
        const auto lines = SummariseExceptions(members);
        const auto breaches = CheckFamilies(members);
        const auto bandBreaches = std::count_if(breaches.begin(), breaches.end(),
                                                [](const FamilyBreach& b) { return b.kind == FamilyBreach::Kind::Band; });
        if (!c.freed) {
            EXPECT_TRUE(lines.empty()) << lines.front();
            EXPECT_GT(bandBreaches, 0);
            continue;
        }
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(lines[0].find("wind bands Head10"), std::string::npos) << lines[0];
        EXPECT_NE(lines[0].find("points freed by stated exceptions, largest Head10 row 1000 slot 5"), std::string::npos)
            << lines[0];
        EXPECT_EQ(bandBreaches, 0);
    }
}

}  // namespace
}  // namespace rv5::chartgen
