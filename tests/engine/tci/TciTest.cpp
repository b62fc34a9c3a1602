#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <vector>

#include "engine/tci/Tci.h"
#include "engine/Selectors.h"
#include "engine/SlotTableHelpers.h"
#include "engine/TakeoffOutput.h"

namespace rv5 {
namespace {

using charts::ChartRow;
using charts::ChartTable;
using charts::CurvePiece;
using charts::kFirstPieceStart;
using charts::SlotCurve;
using charts::WeightSlotSet;

constexpr double kNoNumber = std::numeric_limits<double>::quiet_NaN();

// One wind column of a small TCI chart: rows 0, 1000 and 14000 ft. In row 0, slot 1 (12375
// lb) holds the aircraft's curve of that column; every other curve is a constant that names
// its row, slot and column, so the weight and row choices can be read off the results.
struct ColumnFixture {
    std::vector<CurvePiece> pieces;
    std::vector<SlotCurve> curves;
    std::vector<ChartRow> rows;
    ChartTable table;

    ColumnFixture(int column, std::vector<CurvePiece> slot1Row0) {
        for (double rowFt : {0.0, 1000.0, 14000.0}) {
            rows.push_back({rowFt, static_cast<std::uint32_t>(curves.size())});
            for (int slot = 1; slot <= 12; ++slot) {
                const auto first = static_cast<std::uint32_t>(pieces.size());
                if (rowFt == 0 && slot == 1) {
                    pieces.insert(pieces.end(), slot1Row0.begin(), slot1Row0.end());
                } else {
                    pieces.push_back({kFirstPieceStart, {rowFt + 100.0 * slot + column, 0, 0, 0, 0}});
                }
                curves.push_back({first, static_cast<std::uint32_t>(pieces.size()) - first});
            }
        }
        table = ChartTable{"fixture", "TCI, ft", WeightSlotSet::Takeoff12, rows, curves, pieces};
    }
};

std::vector<CurvePiece> Curve(std::initializer_list<std::array<double, 3>> polys) {
    // Pieces below -30, from -30, -10, 10, 30, 50; each {c0, c1, c2}.
    const double starts[] = {kFirstPieceStart, -30, -10, 10, 30, 50};
    std::vector<CurvePiece> out;
    int i = 0;
    for (const auto& p : polys) out.push_back({starts[i++], {p[0], p[1], p[2], 0, 0}});
    return out;
}

struct TciFixture {
    ColumnFixture tail10{1, Curve({{1292.5, -24.58333, 0}, {1790, -8, 0}, {1800, -6.5, 0.05}, {1850, -13.5, 0.25},
                                  {2780, -68.5, 1.05}, {-1520, 70, 0}})};
    ColumnFixture calm{2, Curve({{1350, -21.66667, 0}, {1790, -5.5, 0.05}, {1780, -7, 0}, {1790, -9.5, 0.15},
                                {2540, -55.5, 0.85}, {-776.7, 53.33333, 0}})};
    ColumnFixture head10{3, Curve({{1365, -20.83333, 0}, {1780, -5.5, 0.05}, {1770, -7, 0}, {1780, -9.5, 0.15},
                                  {2410, -48.5, 0.75}, {-640, 50, 0}})};
    ColumnFixture head30{4, Curve({{1395, -19.16667, 0}, {1760, -5.5, 0.05}, {1750, -6.5, 0.05}, {1790, -12, 0.2},
                                  {2300, -42.5, 0.65}, {-366.7, 43.33333, 0}})};
    TciColumnTables tables{&tail10.table, &calm.table, &head10.table, &head30.table};
};

TEST(Tci, WindColumnsAtTheHeaviestWeight) {
    TciFixture f;
    ProgramState s;
    s.performanceCase.WorkingWeight = 12375;
    s.performanceCase.OutsideAirTemp = 15;
    const struct {
        double headwind;
        double tci;
    } cases[] = {{-15, 1715},   {-10, 1703.75}, {-5, 1692.5}, {0, 1681.25},
                 {5, 1676.25},  {10, 1671.25},  {20, 1663.125}, {30, 1655}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.headwind);
        s.performanceCase.HeadwindComponent = c.headwind;
        ASSERT_TRUE(EvaluateTciRow(s, f.tables, 0));
        EXPECT_NEAR(s.takeoffResults.Tci, c.tci, 1e-9);
    }
}

TEST(Tci, WeightBandsAndPairs) {
    TciFixture f;
    ProgramState s;
    s.performanceCase.OutsideAirTemp = 15;
    s.performanceCase.HeadwindComponent = 0;  // calm column: 1000-ft row value is 1000 + 100*slot + 2
    const struct {
        const char* what;
        double weight;
        double tci;
    } cases[] = {
        {"on a pair threshold takes the lighter pair", 12200, 1202},
        {"between 12000 and 11800", 11900, 1352},
        {"11700 is in the middle band, on the 11600/11400 line", 11700, 1452},
        {"10250 is in the light band, on the 10000/9500 line", 10250, 1852},
        {"below 8500 the 9000/8500 line continues", 8000, 2302},
        {"above 12375 the 12375/12200 line continues", 12550, 1002},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        s.performanceCase.WorkingWeight = c.weight;
        ASSERT_TRUE(EvaluateTciRow(s, f.tables, 1000));
        EXPECT_NEAR(s.takeoffResults.Tci, c.tci, 1e-9);
    }
}

TEST(Tci, SlotLayoutOfTheBand) {
    TciFixture f;
    ProgramState s;
    s.performanceCase.WorkingWeight = 9200;  // light band: 10000, 9500, 9000, 8500 lb
    ASSERT_TRUE(EvaluateTciRow(s, f.tables, 1000));
    const auto& slots = s.chartWorkspace.ChartSlots;
    EXPECT_EQ(slots[1], 1000 + 900 + 1);   // 10000 lb, 10 kt tailwind
    EXPECT_EQ(slots[8], 1000 + 1000 + 4);  // 9500 lb, 30 kt headwind
    EXPECT_EQ(slots[15], 1000 + 1200 + 3); // 8500 lb, 10 kt headwind
}

// The sixteenth curve of a band, the lightest weight's 30 kt headwind column, has no slot of
// its own but is read like the others.
TEST(Tci, TheLightestWeightsHeadwindColumnIsRead) {
    TciFixture f;
    ProgramState s;
    s.performanceCase.WorkingWeight = 8500;  // the 9000/8500 pair at 8500 lb: the 8500-lb value
    const struct {
        const char* what;
        double headwind;
        double tci;
    } cases[] = {
        {"30 kt reads the 30 kt column", 30, 1000 + 1200 + 4},
        {"20 kt lies halfway between the 10 and 30 kt columns", 20, 1000 + 1200 + 3.5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        s.performanceCase.HeadwindComponent = c.headwind;
        ASSERT_TRUE(EvaluateTciRow(s, f.tables, 1000));
        EXPECT_NEAR(s.takeoffResults.Tci, c.tci, 1e-9);
    }
}

TEST(Tci, DriverInterpolatesBetweenRows) {
    TciFixture f;
    ProgramState s;
    s.performanceCase.WorkingWeight = 11000;  // slot 7, f = 0 in the 11000/10500 pair
    s.performanceCase.HeadwindComponent = 0;
    const struct {
        const char* what;
        double pressureAltitude;
        double tci;
    } cases[] = {
        {"halfway between rows 0 and 1000", 500, 1202},  // 702 and 1702
        {"on a row the row above has no weight", 0, 702},
        {"no 15000-ft row: the 14000-ft value", 14000, 14702},
        {"above 14000 ft no number: the 15000-ft row it would blend with is not held", 14600, kNoNumber},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        s.performanceCase.PressureAltitude = c.pressureAltitude;
        s.takeoffResults.Tci = 55;  // an earlier case's increment
        InterpolateTciRows(s, f.tables);
        if (std::isnan(c.tci)) {
            EXPECT_TRUE(std::isnan(s.takeoffResults.Tci)) << s.takeoffResults.Tci;
        } else {
            EXPECT_NEAR(s.takeoffResults.Tci, c.tci, 1e-9);
        }
        EXPECT_EQ(std::isnan(s.chartWorkspace.ChartResult), std::isnan(s.takeoffResults.Tci));
        if (!std::isnan(c.tci)) {
            EXPECT_EQ(s.chartWorkspace.ChartResult, s.takeoffResults.Tci);
        }
    }
}

TEST(Tci, RowsNotHeldLeaveNoIncrementBehind) {
    TciFixture f;
    struct Case {
        const char* what;
        double rowOrAltitudeFt;
        bool driver;  // through InterpolateTciRows at that pressure altitude, else the row alone
    };
    const Case cases[] = {
        {"a row between the held ones", 500, false},
        {"a row above the chart", 15000, false},
        {"the driver where neither row is held (3000 and 4000)", 3000, true},
        {"the driver where only the lower row is held (1000 and 2000)", 1500, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ProgramState s;
        s.takeoffResults.Tci = 1234;  // what an earlier row or case left
        s.chartWorkspace.ChartResult = 1234;
        s.chartWorkspace.ChartSlots[3] = -7;
        if (c.driver) {
            s.performanceCase.PressureAltitude = c.rowOrAltitudeFt;
            InterpolateTciRows(s, f.tables);
        } else {
            EXPECT_FALSE(EvaluateTciRow(s, f.tables, c.rowOrAltitudeFt));
            EXPECT_EQ(s.chartWorkspace.ChartSlots[3], -7);  // no slot written
        }
        EXPECT_TRUE(std::isnan(s.takeoffResults.Tci)) << s.takeoffResults.Tci;
        EXPECT_TRUE(std::isnan(s.chartWorkspace.ChartResult)) << s.chartWorkspace.ChartResult;
    }
}

TEST(Tci, AConfigurationWithoutTablesEndsTheCaseOffTheChart) {
    const TciColumnTables tables = FindTciColumnTables("ChartTciFlaps15AntiIce");
    if (std::all_of(tables.begin(), tables.end(), [](const charts::ChartTable* t) { return t != nullptr; })) {
        GTEST_SKIP() << "the flaps-15 anti-ice-on TCI tables are held";
    }
    ProgramState s;
    s.takeoffResults.Tci = 99;
    CalcTciFlaps15AntiIce(s);
    EXPECT_TRUE(std::isnan(s.takeoffResults.Tci)) << s.takeoffResults.Tci;
    EXPECT_EQ(s.performanceCase.OffChart, -1);
}

// Flaps 0 with anti-ice on, while its TCI tables are not all held: the driver and the row
// selector leave no number, never the increment an earlier row or case left.
TEST(Tci, Flaps0AntiIceWithoutItsTablesLeavesNoIncrement) {
    const TciColumnTables tables = FindTciColumnTables("ChartTciFlaps0AntiIce");
    if (std::all_of(tables.begin(), tables.end(), [](const charts::ChartTable* t) { return t != nullptr; })) {
        GTEST_SKIP() << "the flaps-0 anti-ice-on TCI tables are held";
    }
    for (const bool driver : {true, false}) {
        SCOPED_TRACE(driver ? "driver" : "row selector");
        ProgramState s;
        s.performanceCase.PressureAltitude = 2000;
        s.performanceCase.WorkingWeight = 11000;
        s.takeoffResults.Tci = 1700;
        s.chartWorkspace.ChartResult = 1700;
        if (driver) {
            CalcTciFlaps0AntiIce(s);
            EXPECT_EQ(s.performanceCase.OffChart, -1);
        } else {
            SelectTciRowFlaps0AntiIce(s, 2000);
        }
        EXPECT_TRUE(std::isnan(s.takeoffResults.Tci)) << s.takeoffResults.Tci;
        EXPECT_TRUE(std::isnan(s.chartWorkspace.ChartResult)) << s.chartWorkspace.ChartResult;
    }
}

// Flaps 0 with anti-ice on, through the driver, once its four wind-column tables are held: the
// chart's own TCIs of complete rows (ft, to 0.1) at weights in every band and pair (on chart
// weights, between them and along a band's outer pair beyond them, on both sides of 11700 and
// 10250 lb) and at headwinds on and between the wind columns.
TEST(Tci, Flaps0AntiIceIncrementsOfCompleteRows) {
    const TciColumnTables tables = FindTciColumnTables("ChartTciFlaps0AntiIce");
    if (!std::all_of(tables.begin(), tables.end(), [](const charts::ChartTable* t) { return t != nullptr; })) {
        GTEST_SKIP() << "the flaps-0 anti-ice-on TCI tables are not all held";
    }
    constexpr double kRows[] = {0, 1000, 3000, 4000, 5000, 7000, 9000, 12000, 14000};
    const struct {
        double weight, t, headwind;
        double tci[std::size(kRows)];
    } cases[] = {
        {12375, -35, 0, {2070.0, 2050.0, 2020.0, 2010.0, 1990.0, 1970.0, 1960.0, 2020.0, 2120.0}},
        {12300, -10, -10, {1895.7, 1885.7, 1855.7, 1845.7, 1845.7, 1855.7, 2052.9, 2698.6, 2938.6}},
        {12100, 0, 10, {1780.0, 1775.0, 1765.0, 1785.0, 1800.0, 1885.0, 2685.0, 3260.0, 3780.0}},
        {11750, 10, 30, {1727.5, 1737.5, 1775.0, 1802.5, 1852.5, 2109.4, 3697.5, 3467.5, 3842.5}},
        {11700, -20, 5, {1910.0, 1885.0, 1870.0, 1847.5, 1840.0, 1820.0, 1840.0, 1917.5, 2040.0}},
        {11200, 5, 20, {1707.5, 1712.5, 1722.5, 1735.0, 1755.0, 1825.0, 2382.5, 3505.0, 2982.5}},
        {10400, -5, 0, {1758.0, 1746.0, 1726.0, 1716.0, 1706.0, 1714.0, 1808.0, 1986.0, 2492.0}},
        {10250, 0, -5, {1725.0, 1715.0, 1710.0, 1710.0, 1710.0, 1732.5, 1865.0, 2222.5, 2747.5}},
        {9800, -25, 15, {1868.0, 1858.0, 1832.5, 1818.0, 1803.5, 1783.5, 1769.5, 1769.5, 1783.0}},
        {9250, 10, 0, {1650.0, 1650.0, 1650.0, 1655.0, 1665.0, 1690.0, 1840.0, 2290.0, 2695.0}},
        {8500, -30, 30, {1870.0, 1860.0, 1830.0, 1820.0, 1800.0, 1780.0, 1760.0, 1740.0, 1740.0}},
    };
    const auto run = [](double pressureAltitude, double weight, double t, double headwind) {
        ProgramState s;
        s.performanceCase.PressureAltitude = pressureAltitude;
        s.performanceCase.WorkingWeight = weight;
        s.performanceCase.OutsideAirTemp = t;
        s.performanceCase.HeadwindComponent = headwind;
        s.takeoffResults.Tci = 9999;  // an earlier case's increment
        CalcTciFlaps0AntiIce(s);
        EXPECT_EQ(s.performanceCase.OffChart, 0);
        EXPECT_EQ(s.chartWorkspace.ChartResult, s.takeoffResults.Tci);
        return s.takeoffResults.Tci;
    };
    for (const auto& c : cases) {
        for (std::size_t i = 0; i < std::size(kRows); ++i) {
            SCOPED_TRACE(testing::Message() << c.weight << " lb, " << c.t << " C, " << c.headwind << " kt, "
                                            << kRows[i] << " ft");
            EXPECT_NEAR(run(kRows[i], c.weight, c.t, c.headwind), c.tci[i], 0.05);
        }
        // Halfway between the 0 and 1000-ft rows the driver gives the mean of the two.
        SCOPED_TRACE(testing::Message() << c.weight << " lb, " << c.t << " C, " << c.headwind << " kt, 500 ft");
        EXPECT_NEAR(run(500, c.weight, c.t, c.headwind), (c.tci[0] + c.tci[1]) / 2, 0.1);
    }
}

// Flaps 15 with anti-ice on, through the driver: the chart's worked examples, its written-out
// values at chart weights (ft), its level and straight pieces.
TEST(Tci, Flaps15AntiIceIncrementsOfTheChart) {
    const TciColumnTables tables = FindTciColumnTables("ChartTciFlaps15AntiIce");
    if (!std::all_of(tables.begin(), tables.end(), [](const charts::ChartTable* t) { return t != nullptr; })) {
        GTEST_SKIP() << "the flaps-15 anti-ice-on TCI tables are not all held";
    }
    const struct {
        const char* what;
        double pressureAltitude, weight, t, headwind, tci, within;
    } cases[] = {
        // 12200 lb gives 2000 ft calm and 1980 ft at 10 kt headwind (to 0.5 ft), 12375 lb 2010 and 2000.
        {"12375/12200 lb pair, calm", 0, 12300, -20, 0, 2010 - 10 * (75.0 / 175), 0.3},
        {"12375/12200 lb pair, 5 kt headwind", 0, 12300, -20, 5, 2005 - 15 * (75.0 / 175), 0.3},
        {"12375 lb, 10 kt tailwind, at a breakpoint", 0, 12375, -35, -10, 2190, 1e-6},
        {"10000 lb, 10 kt tailwind, level from +5 C", 0, 10000, 10, -10, 1730, 1e-6},
        {"8500 lb, calm", 0, 8500, -5, 0, 1720, 0.5},
        {"12375 lb, calm", 9000, 12375, -5, 0, 2330, 0.5},
        {"11400 lb, 10 kt headwind, the row's highest at +10 C", 9000, 11400, 10, 10, 7130, 0.5},
        {"8500 lb, 30 kt headwind, the row's lowest at +10 C", 9000, 8500, 10, 30, 1790, 0.5},
        {"8500 lb, calm", 13000, 8500, 10, 0, 2513, 0.5},
        {"8500 lb above 12375 lb at +10 C", 14000, 8500, 10, 0, 2620, 0.5},
        {"12375 lb, 10 kt tailwind, one line", 14000, 12375, -20, -10, 2550 + 10 * 20, 1e-6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.what << ": " << c.pressureAltitude << " ft, " << c.weight << " lb, "
                                        << c.t << " C, " << c.headwind << " kt");
        ProgramState s;
        s.performanceCase.PressureAltitude = c.pressureAltitude;
        s.performanceCase.WorkingWeight = c.weight;
        s.performanceCase.OutsideAirTemp = c.t;
        s.performanceCase.HeadwindComponent = c.headwind;
        s.takeoffResults.Tci = 9999;  // an earlier case's increment
        CalcTciFlaps15AntiIce(s);
        EXPECT_EQ(s.performanceCase.OffChart, 0);
        EXPECT_NEAR(s.takeoffResults.Tci, c.tci, c.within);
    }
}

// The flaps-15 drivers and row selectors over the registry. A configuration whose four wind
// columns are not all held runs no row: whatever an earlier row or case left in the TCI, the
// chart result and the slot table must not pass for this case's increment.
TEST(Tci, Flaps15DriversAndSelectorsNeverReadRowsThatAreNotHeld) {
    struct Configuration {
        const char* tables;
        void (*driver)(ProgramState&);
        void (*selector)(ProgramState&, double);
    };
    const Configuration configurations[] = {
        {"ChartTciFlaps15", CalcTciFlaps15, SelectTciRowFlaps15},
        {"ChartTciFlaps15AntiIce", CalcTciFlaps15AntiIce, SelectTciRowFlaps15AntiIce},
    };
    for (const Configuration& c : configurations) {
        SCOPED_TRACE(c.tables);
        const TciColumnTables tables = FindTciColumnTables(c.tables);
        const bool held = std::all_of(tables.begin(), tables.end(), [](const ChartTable* t) { return t != nullptr; });
        // Rows a selector never holds, and (while the chart is not built) the rows it would.
        std::vector<double> rowsNotHeld = {500, -1000, 15000};
        if (!held) rowsNotHeld.insert(rowsNotHeld.end(), {0, 1000, 14000});
        for (double row : rowsNotHeld) {
            SCOPED_TRACE(row);
            ProgramState s;
            s.performanceCase.WorkingWeight = 11000;
            s.takeoffResults.Tci = 1234;
            s.chartWorkspace.ChartResult = 1234;
            s.chartWorkspace.ChartSlots[3] = -7;
            c.selector(s, row);
            EXPECT_TRUE(std::isnan(s.takeoffResults.Tci)) << s.takeoffResults.Tci;
            EXPECT_TRUE(std::isnan(s.chartWorkspace.ChartResult)) << s.chartWorkspace.ChartResult;
            EXPECT_EQ(s.chartWorkspace.ChartSlots[3], -7);  // no row ran
        }
        // The driver: no number, never the increment left from before; with the chart not
        // built, also at the altitudes its rows would serve, and the case is off the chart.
        std::vector<double> altitudesNotServed = {14500, 15000};
        if (!held) altitudesNotServed.insert(altitudesNotServed.end(), {0, 500, 7250, 14000});
        for (double pressureAltitude : altitudesNotServed) {
            SCOPED_TRACE(pressureAltitude);
            ProgramState s;
            s.performanceCase.PressureAltitude = pressureAltitude;
            s.performanceCase.WorkingWeight = 11000;
            s.takeoffResults.Tci = 1234;
            s.chartWorkspace.ChartResult = 1234;
            c.driver(s);
            EXPECT_TRUE(std::isnan(s.takeoffResults.Tci)) << s.takeoffResults.Tci;
            EXPECT_TRUE(std::isnan(s.chartWorkspace.ChartResult)) << s.chartWorkspace.ChartResult;
            if (!held) {
                EXPECT_EQ(s.performanceCase.OffChart, -1);
            }
        }
    }
}

// Until the flaps-15 anti-ice-on TCI rows are held, a flaps-15 anti-ice-on takeoff with an
// obstacle or a SID has no altitude increment: the engine's TCI selection ends the case, and
// the panel shows it off the chart rather than a gradient read at the bare pressure altitude.
TEST(Tci, Flaps15AntiIceObstacleAndSidEndOffTheTakeoffChart) {
    const TciColumnTables tables = FindTciColumnTables("ChartTciFlaps15AntiIce");
    if (std::all_of(tables.begin(), tables.end(), [](const ChartTable* t) { return t != nullptr; })) {
        GTEST_SKIP() << "the flaps-15 anti-ice-on TCI chart is held";
    }
    for (int obstacleMode : {1, 2}) {
        SCOPED_TRACE(obstacleMode);
        ProgramState s;
        PerformanceCase& pc = s.performanceCase;
        pc.FlapsSetting = 1;
        pc.AntiIceOn = 1;
        pc.ObstacleMode = obstacleMode;
        pc.PressureAltitude = 2000;
        pc.WorkingWeight = 11000;
        s.takeoffResults.Tci = 250;  // an earlier case's increment
        CalcTci(s);
        EXPECT_EQ(pc.OffChart, -1);
        EXPECT_TRUE(std::isnan(s.takeoffResults.Tci)) << s.takeoffResults.Tci;
        EXPECT_EQ(ShowTakeoffResults(s, 1).verdict, "Off the Takeoff Chart!");
    }
}

TEST(InterpolateWind4, FourColumns) {
    ProgramState s;
    const struct {
        double headwind;
        double value;
    } cases[] = {{-15, 130}, {-10, 120}, {-5, 110}, {0, 100}, {5, 95}, {10, 90}, {20, 75}, {30, 60}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.headwind);
        s.performanceCase.HeadwindComponent = c.headwind;
        InterpolateWind4(s, 120, 100, 90, 60);
        EXPECT_DOUBLE_EQ(s.chartWorkspace.ChartResult, c.value);
    }
}

}  // namespace
}  // namespace rv5
