// A gap stated against another chart (gap-below): a generated table keeps it, and the check
// names table, row, slot and temperature where a table falls short.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <span>
#include <string>
#include <vector>

#include "charts/ChartRegistry.h"
#include "charts/WeightSlots.h"
#include "tools/chartgen/ChartGaps.h"
#include "tools/chartgen/Generator.h"
#include "tools/chartgen/Reference.h"

namespace rv5::chartgen {
namespace {

// Rows 0 and 1000 of the ten approach-gradient slots, row 1000 built from the shapes of the
// anti-ice-off chart that the gap is stated against.
constexpr const char* kGapFixture = R"(chart GapFixture
quantity test gradient, %
slots Landing10
rows 0 1000
table GapTable rows 0..1000 dir test
breakpoints all all: -20 0 20
degree all all all 1
continuity 0.002
order all heavier-less 0 from -40 to 30
shape-from ChartApproachGradientCalm
)";

TEST(ChartGaps, TheGeneratorHoldsTheStatedGap) {
    const charts::ChartTable* off = FindChartTable("ChartApproachGradientCalm");
    ASSERT_NE(off, nullptr);
    // Row 0 written out level, just over the gap below the other chart's lowest value there;
    // row 1000 is built from the other chart's shapes. (The charts' own test holds the real
    // anti-ice charts, which miss the gap by up to 0.9 points when built without it.)
    std::string rowZero;
    std::vector<double> offSlots(10);
    for (int k = 1; k <= 10; ++k) {
        double lowest = 1e9;
        for (double t = -45; t <= 10; t += 0.5) {
            ASSERT_TRUE(charts::FillChartSlots(*off, 0, t, offSlots));
            lowest = std::min(lowest, offSlots[static_cast<std::size_t>(k - 1)]);
        }
        rowZero += "curve 0 " + std::to_string(k) + ": all: " + std::to_string(lowest - 1.25) + "\n";
    }
    const auto parsed = ParseReference(std::string(kGapFixture) + rowZero +
                                           "gap-below 1.2 from -45 to 10 ChartApproachGradientCalm\n",
                                       "gap.ref");
    ASSERT_TRUE(parsed.reference.has_value()) << parsed.error;
    const GenerateResult result = Generate(*parsed.reference);
    ASSERT_TRUE(result.errors.empty()) << result.errors.front();
    BuiltTable built = result.tables[0];
    const charts::ChartTable view = built.View();
    const auto problems = CheckChartGaps(*parsed.reference, {&view});
    EXPECT_TRUE(problems.empty()) << problems.front();

    // Lifting one piece of row 1000 slot 4 to the other chart's level is named where it is.
    const charts::SlotCurve& curve = built.curves[built.rows[1].firstCurve + 3];
    for (std::uint32_t i = 0; i < curve.pieceCount; ++i) built.pieces[curve.firstPiece + i].c[0] += 1.5;
    const charts::ChartTable lifted = built.View();
    const auto short_ = CheckChartGaps(*parsed.reference, {&lifted});
    ASSERT_EQ(short_.size(), 1u);
    EXPECT_NE(short_[0].find("GapTable row 1000 slot 4 at"), std::string::npos) << short_[0];
    EXPECT_NE(short_[0].find("stated gap at least 1.2"), std::string::npos) << short_[0];

    // A stated exception frees that slot over its temperatures alone.
    const auto excepted = ParseReference(std::string(kGapFixture) + rowZero +
                                             "gap-below 1.2 from -45 to 10 ChartApproachGradientCalm\n"
                                             "gap-unordered 1000 4 from -45 to 10\n",
                                         "gap.ref");
    ASSERT_TRUE(excepted.reference.has_value()) << excepted.error;
    EXPECT_TRUE(CheckChartGaps(*excepted.reference, {&lifted}).empty());
    const auto elsewhere = ParseReference(std::string(kGapFixture) + rowZero +
                                              "gap-below 1.2 from -45 to 10 ChartApproachGradientCalm\n"
                                              "gap-unordered 1000 3,5 from -45 to 10\n",
                                          "gap.ref");
    ASSERT_TRUE(elsewhere.reference.has_value()) << elsewhere.error;
    EXPECT_EQ(CheckChartGaps(*elsewhere.reference, {&lifted}).size(), 1u);
}

// Eight slots held above a chart of twelve: each slot is compared with the other chart at its
// own weight (11500 lb lies between that chart's 11600 and 11400 lb slots), in rows it holds.
constexpr const char* kAboveFixture = R"(chart AboveFixture
quantity test field length, ft
slots Takeoff8
rows 0 1000
table AboveTable rows 0..1000 dir test
breakpoints all all: -20 0 20 40
degree all all all 1
continuity 0.5
order all heavier-greater 0 from -35 to 55
)";

// The dry chart the eight-slot fixture is held above, read at any weight, and the fixture's
// data: row 0 level above the dry chart everywhere; row 1000 given at 15 C a little above the
// dry chart there, so that the level shape it takes from row 0 falls below the dry chart hot.
struct DryChart {
    const charts::ChartTable* table = FindChartTable("ChartFieldLengthFlaps0CalmLow");
    std::span<const double> mine = charts::SlotWeights(charts::WeightSlotSet::Takeoff8);
    std::span<const double> theirs = charts::SlotWeights(table->slotSet);

    double At(double row, double weight, double t) const {
        std::vector<double> slots(theirs.size());
        EXPECT_TRUE(charts::FillChartSlots(*table, row, t, slots));
        return charts::InterpolateOverWeightSlots(theirs, slots, weight);
    }

    std::string FixtureData() const {
        std::string data;
        for (std::size_t k = 0; k < mine.size(); ++k) {
            const std::string slot = std::to_string(k + 1);
            data += "curve 0 " + slot + ": all: " + std::to_string(At(0, mine[k], 55) + 400 - 10.0 * k) + "\n";
            data += "value 1000 " + slot + " 15 " + std::to_string(std::round(At(1000, mine[k], 15)) + 60) + "\n";
        }
        return data;
    }
};

TEST(ChartGaps, AGapAboveIsHeldAtEachSlotsWeightAgainstOtherSlots) {
    ASSERT_NE(FindChartTable("ChartFieldLengthFlaps0CalmLow"), nullptr);
    const DryChart dry;
    const std::span<const double> mine = dry.mine;
    auto dryAt = [&dry](double row, double weight, double t) { return dry.At(row, weight, t); };
    const std::string data = dry.FixtureData();
    for (const bool held : {false, true}) {
        const std::string gap = held ? "gap-above 0 from -35 to 55 ChartFieldLengthFlaps0CalmLow\n" : "";
        const auto parsed = ParseReference(std::string(kAboveFixture) + data + gap, "above.ref");
        ASSERT_TRUE(parsed.reference.has_value()) << parsed.error;
        const GenerateResult result = Generate(*parsed.reference);
        ASSERT_TRUE(result.errors.empty()) << result.errors.front();
        const charts::ChartTable view = result.tables[0].View();
        std::vector<double> built(mine.size());
        double worst = 1e300;
        for (double t = -35; t <= 55; t += 0.5) {
            ASSERT_TRUE(charts::FillChartSlots(view, 1000, t, built));
            for (std::size_t k = 0; k < mine.size(); ++k) worst = std::min(worst, built[k] - dryAt(1000, mine[k], t));
        }
        auto withGap = *parsed.reference;
        if (!held) withGap.chartGaps.push_back(ChartGap{1, 0, -35, 55, {"ChartFieldLengthFlaps0CalmLow"}, 0});
        const auto problems = CheckChartGaps(withGap, {&view});
        if (held) {
            EXPECT_GE(worst, -0.05);
            EXPECT_TRUE(problems.empty()) << problems.front();
        } else {
            EXPECT_LT(worst, -10) << "the fixture should fall below the dry chart without the gap";
            ASSERT_FALSE(problems.empty());
            EXPECT_NE(problems[0].find("AboveTable row 1000 slot"), std::string::npos) << problems[0];
            EXPECT_NE(problems[0].find(" above "), std::string::npos) << problems[0];
        }
    }
}

// band-hold draws a curve held to a gap that far inside it, so that the lighter slots placed
// against it by the weight order still find room above the other chart; a negative distance
// is refused.
TEST(ChartGaps, BandHoldDrawsHeldCurvesFurtherInside) {
    ASSERT_NE(FindChartTable("ChartFieldLengthFlaps0CalmLow"), nullptr);
    const DryChart dry;
    const std::span<const double> mine = dry.mine;
    const std::string data = dry.FixtureData();
    const std::string gap = "gap-above 0 from -35 to 55 ChartFieldLengthFlaps0CalmLow\n";
    auto leastLead = [&](const std::string& extra) {
        const auto parsed = ParseReference(std::string(kAboveFixture) + data + gap + extra, "above.ref");
        EXPECT_TRUE(parsed.reference.has_value()) << parsed.error;
        const GenerateResult result = Generate(*parsed.reference);
        EXPECT_TRUE(result.errors.empty()) << result.errors.front();
        const charts::ChartTable view = result.tables[0].View();
        std::vector<double> built(mine.size());
        double least = 1e300;
        for (double t = -35; t <= 55; t += 0.5) {
            EXPECT_TRUE(charts::FillChartSlots(view, 1000, t, built));
            for (std::size_t k = 0; k < mine.size(); ++k) least = std::min(least, built[k] - dry.At(1000, mine[k], t));
        }
        return least;
    };
    const double plain = leastLead("");
    const double held = leastLead("band-hold 8\n");
    EXPECT_GE(plain, -0.05);
    EXPECT_GE(held, plain + 2) << "the held curves should keep clear of the other chart";
    EXPECT_FALSE(ParseReference(std::string(kAboveFixture) + data + "band-hold -1\n", "above.ref").reference.has_value());
}

// A stated exception (gap-unordered) frees its rows, slots and temperatures from the gap: the
// generator leaves the curves there as it builds them without the gap, and the check passes
// them; elsewhere the gap still holds.
TEST(ChartGaps, AStatedExceptionFreesItsStretchFromTheGap) {
    ASSERT_NE(FindChartTable("ChartFieldLengthFlaps0CalmLow"), nullptr);
    const DryChart dry;
    const std::span<const double> mine = dry.mine;
    const std::string data = dry.FixtureData();
    const std::string gap = "gap-above 0 from -35 to 55 ChartFieldLengthFlaps0CalmLow\n";
    auto build = [&](const std::string& extra) {
        const auto parsed = ParseReference(std::string(kAboveFixture) + data + extra, "above.ref");
        EXPECT_TRUE(parsed.reference.has_value()) << parsed.error;
        GenerateResult result = Generate(*parsed.reference);
        EXPECT_TRUE(result.errors.empty()) << result.errors.front();
        return std::pair{*parsed.reference, result.tables[0]};
    };
    const auto [plainRef, plain] = build("");
    const auto [freedRef, freed] = build(gap + "gap-unordered 1000 all from -35\n");
    const charts::ChartTable plainView = plain.View();
    const charts::ChartTable freedView = freed.View();
    std::vector<double> a(mine.size()), b(mine.size());
    for (double t = -35; t <= 55; t += 0.5) {
        ASSERT_TRUE(charts::FillChartSlots(plainView, 1000, t, a));
        ASSERT_TRUE(charts::FillChartSlots(freedView, 1000, t, b));
        for (std::size_t k = 0; k < mine.size(); ++k) EXPECT_NEAR(a[k], b[k], 1e-6) << "slot " << k + 1 << " at " << t;
    }
    EXPECT_TRUE(CheckChartGaps(freedRef, {&freedView}).empty());

    // Freeing only row 0 leaves row 1000 held to the gap, and the check names it.
    const auto [rowZeroRef, unused] = build(gap + "gap-unordered 0 all from -35\n");
    const auto problems = CheckChartGaps(rowZeroRef, {&plainView});
    ASSERT_FALSE(problems.empty());
    EXPECT_NE(problems[0].find("AboveTable row 1000 slot"), std::string::npos) << problems[0];
}

// An exception that names the charts it is stated against (gap-unordered ... against TABLE)
// frees the slots from the gaps against those charts alone: the generator still holds them to
// a gap against any other chart, and the check still names them there.
TEST(ChartGaps, AnExceptionAgainstOneChartLeavesTheOtherGapsHeld) {
    ASSERT_NE(FindChartTable("ChartFieldLengthFlaps0CalmLow"), nullptr);
    const DryChart dry;
    const std::string data = dry.FixtureData();
    const std::string gap = "gap-above 0 from -35 to 55 ChartFieldLengthFlaps0CalmLow\n";
    auto build = [&](const std::string& extra) {
        const auto parsed = ParseReference(std::string(kAboveFixture) + data + gap + extra, "above.ref");
        EXPECT_TRUE(parsed.reference.has_value()) << parsed.error;
        GenerateResult result = Generate(*parsed.reference);
        EXPECT_TRUE(result.errors.empty()) << result.errors.front();
        return std::pair{*parsed.reference, result.tables[0]};
    };
    const auto [plainRef, plain] = build("");
    const auto [heldRef, held] = build("gap-unordered 1000 all from -35 against ChartFieldLengthFlaps15WetCalm\n");
    const auto [freedRef, freed] =
        build("gap-unordered 1000 all from -35 against ChartFieldLengthFlaps15WetCalm ChartFieldLengthFlaps0CalmLow\n");
    const charts::ChartTable plainView = plain.View();
    const charts::ChartTable heldView = held.View();
    const charts::ChartTable freedView = freed.View();
    EXPECT_TRUE(CheckChartGaps(heldRef, {&heldView}).empty());
    EXPECT_TRUE(CheckChartGaps(freedRef, {&freedView}).empty());
    // The curves held as without the exception; the freed ones fall below the dry chart.
    std::vector<double> a(dry.mine.size()), b(dry.mine.size()), c(dry.mine.size());
    double freedWorst = 1e300;
    for (double t = -35; t <= 55; t += 0.5) {
        ASSERT_TRUE(charts::FillChartSlots(plainView, 1000, t, a));
        ASSERT_TRUE(charts::FillChartSlots(heldView, 1000, t, b));
        ASSERT_TRUE(charts::FillChartSlots(freedView, 1000, t, c));
        for (std::size_t k = 0; k < a.size(); ++k) {
            EXPECT_NEAR(a[k], b[k], 1e-6) << "slot " << k + 1 << " at " << t;
            freedWorst = std::min(freedWorst, c[k] - dry.At(1000, dry.mine[k], t));
        }
    }
    EXPECT_LT(freedWorst, -10) << "freed from the gap, the fixture should fall below the dry chart";
    // The exception against the other chart does not pass a table below this one.
    const auto problems = CheckChartGaps(heldRef, {&freedView});
    ASSERT_FALSE(problems.empty());
    EXPECT_NE(problems[0].find("AboveTable row 1000 slot"), std::string::npos) << problems[0];
    EXPECT_FALSE(ParseReference(std::string(kAboveFixture) + data + gap + "gap-unordered 1000 all from -35 against\n",
                                "above.ref")
                     .reference.has_value());
}

// A speed chart rebuilt on whole knots (fit monotone) keeps the stated gap: a curve held just
// below the other chart is not rounded up onto it.
constexpr const char* kWholeKnotsFixture = R"(chart WholeKnotsFixture
fit monotone whole-knots every-piece
quantity test speed, kt
slots Takeoff8
rows 0 1000
table WholeKnotsTable rows 0..1000 dir test
breakpoints all all: -20 0
degree all all all 1
continuity 0.01
order all none
gap-below 0.3 from -35 to 10 ChartVrFlaps15AntiIce
)";

TEST(ChartGaps, TheWholeKnotRebuildKeepsTheStatedGap) {
    const charts::ChartTable* vr = FindChartTable("ChartVrFlaps15AntiIce");
    ASSERT_NE(vr, nullptr);
    // Row 0 level 0.4 kt below the other chart's lowest value there; row 1000 takes that shape,
    // whose nearest whole knot would leave less than the gap.
    std::vector<double> slots(8);
    std::string rowZero;
    for (int k = 1; k <= 8; ++k) {
        double lowest = 1e9;
        for (double t = -35; t <= 10; t += 0.5) {
            ASSERT_TRUE(charts::FillChartSlots(*vr, 0, t, slots));
            lowest = std::min(lowest, slots[static_cast<std::size_t>(k - 1)]);
        }
        rowZero += "curve 0 " + std::to_string(k) + ": all: " + std::to_string(lowest - 0.4) + "\n";
    }
    const auto parsed = ParseReference(std::string(kWholeKnotsFixture) + rowZero, "knots.ref");
    ASSERT_TRUE(parsed.reference.has_value()) << parsed.error;
    const GenerateResult result = Generate(*parsed.reference);
    ASSERT_TRUE(result.errors.empty()) << result.errors.front();
    const charts::ChartTable view = result.tables[0].View();
    const auto problems = CheckChartGaps(*parsed.reference, {&view});
    EXPECT_TRUE(problems.empty()) << problems.front();
}

}  // namespace
}  // namespace rv5::chartgen
