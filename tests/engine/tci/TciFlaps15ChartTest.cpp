// The flaps-15, anti-ice-off TCI chart as the program holds it, read through the driver the
// takeoff engine calls: the chart's sample results at whole rows.

#include <gtest/gtest.h>

#include <algorithm>

#include "charts/ChartTable.h"
#include "engine/tci/Tci.h"

namespace rv5 {
namespace {

// The lookup gives one pointer per wind column, and a column that is not registered is null. All
// have to be there, since the cases use tailwind, calm and headwind.
bool Held() {
    const TciColumnTables tables = FindTciColumnTables("ChartTciFlaps15");
    return std::all_of(tables.begin(), tables.end(), [](const charts::ChartTable* t) { return t != nullptr; });
}

TEST(TciFlaps15Chart, SampleResultsThroughTheDriver) {
    if (!Held()) GTEST_SKIP() << "the flaps-15 anti-ice-off TCI chart is not held yet";
    const struct {
        const char* what;
        // The tolerance follows the expected value: 1e-9 where it is exact, 0.005 where it is
        // rounded to two decimals. The 1e-4 belongs to the weight 0.0001 lb above 11700, where the
        // line has moved by about 0.000007.
        double pressureAltitude, weight, t, headwind, tci, tolerance;
    } cases[] = {
        {"12375 lb: the calm value, nothing on the lighter weight", 0, 12375, 15, 0, 1727.5, 1e-9},
        {"12200 lb: the pair below it with nothing on its lighter weight", 0, 12200, 15, 0, 1718.75, 1e-9},
        {"12000 lb: likewise", 0, 12000, 15, 0, 1713.75, 1e-9},
        {"11700 lb: the middle band, 11600/11400 extrapolated", 0, 11700, 15, 0, 1696.25, 1e-9},
        {"11750 lb: the heavy band, 12000/11800 extrapolated", 0, 11750, 15, 0, 1696.5625, 1e-9},
        {"just above 11700 lb the heavy band's line", 0, 11700.0001, 15, 0, 1693.125, 1e-4},
        {"10250 lb: the light band, 10000/9500 extrapolated", 0, 10250, 15, 0, 1632.5, 1e-9},
        {"above 12375 lb the 12375/12200 line continues", 0, 12500, 15, 0, 1733.75, 1e-9},
        {"below 8500 lb the 9000/8500 line continues", 0, 8000, 15, 0, 1578.75, 1e-9},
        {"10 kt tailwind", 0, 12375, 15, -10, 1760, 1e-9},
        {"5 kt tailwind", 0, 12375, 15, -5, 1743.75, 1e-9},
        {"5 kt headwind", 0, 12375, 15, 5, 1723.125, 1e-9},
        {"20 kt headwind", 0, 12375, 15, 20, 1709.375, 1e-9},
        {"30 kt headwind", 0, 12375, 15, 30, 1700, 1e-9},
        {"-35 C: the first, linear piece", 0, 12375, -35, 0, 2260, 1e-9},
        {"8500 lb, 30 kt headwind, level from 50 C", 0, 8500, 50, 30, 1480, 1e-9},
        {"8500 lb, 30 kt headwind, 55 C", 0, 8500, 55, 30, 1480, 1e-9},
        {"1000 ft, 8500 lb, 30 kt headwind, level from 50 C", 1000, 8500, 55, 30, 1490, 1e-9},
        {"1000 ft, 8500 lb, calm, level from 50 C", 1000, 8500, 55, 0, 1520, 1e-9},
        {"1000 ft, 8500 lb, 10 kt headwind, level from 50 C", 1000, 8500, 50, 10, 1510, 1e-9},
        {"2000 ft, 12375 lb, -40 C: the piece that begins there", 2000, 12375, -40, 0, 2120, 0.05},
        // Calm at the rows' standard-atmosphere temperature and 25 C above it.
        {"1000 ft, 12375 lb, ISA", 1000, 12375, 13.02, 0, 1733.56, 0.005},
        {"5000 ft, 10500 lb, ISA + 25", 5000, 10500, 30.1, 0, 1691.56, 0.005},
        {"9000 ft, 12375 lb, ISA + 25", 9000, 12375, 22.18, 0, 5380.10, 0.005},
        {"13000 ft, 8500 lb, ISA", 13000, 8500, -10.74, 0, 1672.62, 0.005},
        {"14000 ft, 12375 lb, ISA + 25", 14000, 12375, 12.28, 0, 4504.00, 0.005},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ProgramState s;
        s.performanceCase.PressureAltitude = c.pressureAltitude;
        // Weights outside a pair extend its line. From 12200 to 12375 lb the value rises by 8.75,
        // or 0.05 per lb, so 12500 lb gives 1727.5 + 125 * 0.05 = 1733.75.
        s.performanceCase.WorkingWeight = c.weight;
        // The ISA + 25 cases are worked out beforehand: at 5000 ft, 15 - 9.9 + 25 = 30.1 deg C.
        s.performanceCase.OutsideAirTemp = c.t;
        // Wind is linear between columns: calm gives 1727.5 and a 10 kt tailwind 1760, so 5 kt of
        // tailwind gives 1743.75.
        s.performanceCase.HeadwindComponent = c.headwind;
        CalcTciFlaps15(s);
        EXPECT_NEAR(s.takeoffResults.Tci, c.tci, c.tolerance);
        EXPECT_EQ(s.chartWorkspace.ChartResult, s.takeoffResults.Tci);
    }
}

TEST(TciFlaps15Chart, DriverInterpolatesBetweenTheRowsAround) {
    if (!Held()) GTEST_SKIP() << "the flaps-15 anti-ice-off TCI chart is not held yet";
    // Everything but the altitude is fixed, and each call starts from a new state, so the results
    // differ by altitude alone.
    const auto at = [](double pressureAltitude) {
        ProgramState s;
        s.performanceCase.PressureAltitude = pressureAltitude;
        s.performanceCase.WorkingWeight = 10500;
        s.performanceCase.OutsideAirTemp = 10;
        s.performanceCase.HeadwindComponent = 4;
        CalcTciFlaps15(s);
        return s.takeoffResults.Tci;
    };
    // The expected value is built from the driver's own results at the two rows. This checks the
    // altitude weighting, 250 / 1000 = 0.25, and not the chart values.
    EXPECT_NEAR(at(6250), at(6000) + 0.25 * (at(7000) - at(6000)), 1e-9);
    // Just below the top row the pair is still 13000 and 14000 ft, with 0.999 of the weight on the
    // upper one.
    EXPECT_NEAR(at(13999), at(13000) + 0.999 * (at(14000) - at(13000)), 1e-9);
}

}  // namespace
}  // namespace rv5
