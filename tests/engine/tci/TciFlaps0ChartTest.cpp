// The flaps-0, anti-ice-off TCI chart as the program holds it: its four wind-column tables
// from the registry, evaluated through the chart's own row algorithm.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "charts/ChartTable.h"
#include "engine/tci/Tci.h"
#include "engine/SlotTableHelpers.h"

namespace rv5 {
namespace {

const TciColumnTables& Flaps0() {
    static const TciColumnTables tables = FindTciColumnTables("ChartTciFlaps0");
    return tables;
}

bool Held() {
    return std::all_of(Flaps0().begin(), Flaps0().end(), [](const charts::ChartTable* t) { return t != nullptr; });
}

// The TCI of a row straight from the tables: the four wind columns of a chart weight's slot,
// interpolated at the headwind as the chart does.
double ColumnValue(int column, double rowFt, int slot, double t) {
    std::vector<double> values(12);
    charts::FillChartSlots(*Flaps0()[column], rowFt, t, values);
    return values[slot - 1];
}

double WindValue(double rowFt, int slot, double t, double headwind) {
    ProgramState s;
    s.performanceCase.HeadwindComponent = headwind;
    InterpolateWind4(s, ColumnValue(0, rowFt, slot, t), ColumnValue(1, rowFt, slot, t), ColumnValue(2, rowFt, slot, t),
                     ColumnValue(3, rowFt, slot, t));
    return s.chartWorkspace.ChartResult;
}

double Row(double rowFt, double weight, double t, double headwind) {
    ProgramState s;
    s.performanceCase.WorkingWeight = weight;
    s.performanceCase.OutsideAirTemp = t;
    s.performanceCase.HeadwindComponent = headwind;
    EXPECT_TRUE(EvaluateTciRow(s, Flaps0(), rowFt));
    return s.takeoffResults.Tci;
}

TEST(TciFlaps0Chart, EveryRowOfEveryWindColumnIsHeld) {
    ASSERT_TRUE(Held()) << "ChartTciFlaps0Tail10, Calm, Head10 and Head30 are all registered";
    for (const charts::ChartTable* table : Flaps0()) {
        SCOPED_TRACE(table->name);
        EXPECT_EQ(table->slotSet, charts::WeightSlotSet::Takeoff12);
        for (double row = 0; row <= 14000; row += 1000) EXPECT_NE(charts::FindRow(*table, row), nullptr) << row;
        EXPECT_EQ(charts::FindRow(*table, 15000), nullptr);
    }
}

TEST(TciFlaps0Chart, HeaviestWeightAtSeaLevelThroughTheWindColumns) {
    ASSERT_TRUE(Held());
    // 12375 lb at 15 C: the pair 12375/12200 with no weight on the lighter one.
    const struct {
        double headwind;
        double tci;
    } cases[] = {{-15, 1715},   {-10, 1703.75}, {-5, 1692.5},   {0, 1681.25},
                 {5, 1676.25},  {10, 1671.25},  {20, 1663.125}, {30, 1655}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.headwind);
        EXPECT_NEAR(Row(0, 12375, 15, c.headwind), c.tci, 1e-9);
    }
}

TEST(TciFlaps0Chart, LightestWeightAtTheTopRow) {
    ASSERT_TRUE(Held());
    // 8500 lb at 14000 ft: the pair 9000/8500 with all the weight on the lighter one.
    const struct {
        const char* what;
        double t, headwind, tci;
    } cases[] = {
        {"calm, constant from 10 to 20 C", 15, 0, 1600},
        {"10 kt headwind, constant from 10 to 20 C", 15, 10, 1590},
        {"30 kt headwind, falling from 10 C", 15, 30, 1565},
        {"10 kt tailwind from 20 C", 30, -10, 1720},
        {"calm, the same polynomial on both sides of -10 C", -5, 0, 1633.75},
        {"the first pieces continued below -50 C, halfway to 30 kt", -60, 20, 1975},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_NEAR(Row(14000, 8500, c.t, c.headwind), c.tci, 1e-9);
    }
}

TEST(TciFlaps0Chart, WeightPairsAndBandsFollowTheChartWeights) {
    ASSERT_TRUE(Held());
    const double row = 7000, t = 12, wind = 4;
    const auto line = [&](int heavierSlot, double heavierLb, double lighterLb, double weight) {
        const double vh = WindValue(row, heavierSlot, t, wind), vl = WindValue(row, heavierSlot + 1, t, wind);
        return vh - (vh - vl) * ((heavierLb - weight) / (heavierLb - lighterLb));
    };
    const struct {
        const char* what;
        double weight, expected;
    } cases[] = {
        {"on a pair threshold the lighter pair: exactly the 12200-lb value", 12200, WindValue(row, 2, t, wind)},
        {"above 12375 lb the 12375/12200 line continues", 12500, line(1, 12375, 12200, 12500)},
        {"11700 lb is read from the 11600/11400 line", 11700, line(5, 11600, 11400, 11700)},
        {"just above 11700 lb the heavy band's 12000/11800 line", 11700.5, line(3, 12000, 11800, 11700.5)},
        {"10250 lb is read from the 10000/9500 line", 10250, line(9, 10000, 9500, 10250)},
        {"just above 10250 lb the middle band's 11000/10500 line", 10250.5, line(7, 11000, 10500, 10250.5)},
        {"below 8500 lb the 9000/8500 line continues", 8000, line(11, 9000, 8500, 8000)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_NEAR(Row(row, c.weight, t, wind), c.expected, 1e-9);
    }
}

TEST(TciFlaps0Chart, OuterPiecesContinueWithoutClamp) {
    ASSERT_TRUE(Held());
    // 12375 lb at sea level in calm air: below -30 C and from 50 C the outer lines go on.
    EXPECT_NEAR(Row(0, 12375, -40, 0), 1350 + 21.66667 * 40, 1e-9);
    EXPECT_NEAR(Row(0, 12375, 60, 0), -776.7 + 53.33333 * 60, 1e-9);
}

TEST(TciFlaps0Chart, EveryRowStaysWithinTheChartsBounds) {
    ASSERT_TRUE(Held());
    // Lowest curve value of every row 1450 to 1560 ft; the highest at most the chart's stated
    // highest in the rows that state one, and reached where the chart says which curves carry
    // it (the heavy band's tailwind curves at sea level and from 12000 ft up).
    const struct {
        double row, highest;
        bool reached;
    } highest[] = {{0, 2330, true},      {5000, 3630, false},   {6000, 3630, false},   {10000, 4960, false},
                   {11000, 5580, false}, {12000, 14300, true}, {13000, 15940, true}, {14000, 14410, true}};
    for (double row = 0; row <= 14000; row += 1000) {
        SCOPED_TRACE(row);
        double lo = 1e9, hi = -1e9;
        for (int column = 0; column < 4; ++column) {
            for (double t = -35; t <= 55; t += 0.5) {
                std::vector<double> values(12);
                charts::FillChartSlots(*Flaps0()[column], row, t, values);
                lo = std::min(lo, *std::min_element(values.begin(), values.end()));
                hi = std::max(hi, *std::max_element(values.begin(), values.end()));
            }
        }
        EXPECT_GE(lo, 1450 - 0.05);
        EXPECT_LE(lo, 1560 + 0.05);
        for (const auto& h : highest) {
            if (h.row != row) continue;
            EXPECT_LE(hi, h.highest + 0.05);
            if (h.reached) {
                EXPECT_NEAR(hi, h.highest, 0.5);
                EXPECT_NEAR(ColumnValue(0, row, 1, 55), h.highest, 0.5) << "12375 lb, 10 kt tailwind, 55 C";
            }
        }
    }
}

TEST(TciFlaps0Chart, DriverOverTheRegisteredRows) {
    ASSERT_TRUE(Held());
    ProgramState s;
    s.performanceCase.WorkingWeight = 11200;
    s.performanceCase.OutsideAirTemp = 20;
    s.performanceCase.HeadwindComponent = 5;
    const double at = Row(13000, 11200, 20, 5), top = Row(14000, 11200, 20, 5);
    const struct {
        const char* what;
        double pressureAltitude, tci;
    } cases[] = {
        {"13999 ft: 0.999 of the way to the top row", 13999, at + 0.999 * (top - at)},
        {"14000 ft: the top row", 14000, top},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        s.performanceCase.PressureAltitude = c.pressureAltitude;
        CalcTciFlaps0(s);
        EXPECT_NEAR(s.takeoffResults.Tci, c.tci, 1e-9);
        EXPECT_EQ(s.chartWorkspace.ChartResult, s.takeoffResults.Tci);
    }
    // Above the top row there is no increment: neither a flat extension of the top row nor
    // what an earlier row or case left.
    for (double pressureAltitude : {14999.0, 15000.0}) {
        SCOPED_TRACE(pressureAltitude);
        s.performanceCase.PressureAltitude = pressureAltitude;
        s.takeoffResults.Tci = 777;
        s.chartWorkspace.ChartResult = 777;
        CalcTciFlaps0(s);
        EXPECT_TRUE(std::isnan(s.takeoffResults.Tci)) << s.takeoffResults.Tci;
        EXPECT_TRUE(std::isnan(s.chartWorkspace.ChartResult)) << s.chartWorkspace.ChartResult;
    }
}

}  // namespace
}  // namespace rv5
