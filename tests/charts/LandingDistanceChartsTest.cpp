#include <gtest/gtest.h>

#include <array>
#include <string>

#include "charts/ChartRegistry.h"
#include "charts/ChartTable.h"

namespace rv5::charts {
namespace {

std::array<double, 12> Slots(const ChartTable& table, double rowFt, double temperatureC) {
    std::array<double, 12> slots{};
    EXPECT_TRUE(FillChartSlots(table, rowFt, temperatureC, slots));
    return slots;
}

// The 20 kt headwind chart's 1000 ft row has no data of its own: it must lie between the 0
// and 2000 ft rows of its chart and below the 1000 ft row of the 10 kt headwind chart, at
// every slot and temperature, and within the bounds those rows set at the standard
// temperature of the row and at 30 C.
TEST(LandingDistanceCharts, Head20ThousandFootRowLiesBetweenItsNeighbours) {
    const ChartTable* head20 = FindChartTable("ChartLandingDistanceHead20");
    const ChartTable* head10 = FindChartTable("ChartLandingDistanceHead10");
    ASSERT_NE(head20, nullptr);
    ASSERT_NE(head10, nullptr);
    for (double t = -45; t <= 55; t += 0.5) {
        SCOPED_TRACE(t);
        const auto low = Slots(*head20, 0, t);
        const auto row = Slots(*head20, 1000, t);
        const auto high = Slots(*head20, 2000, t);
        const auto lessWind = Slots(*head10, 1000, t);
        for (std::size_t k = 0; k < row.size(); ++k) {
            SCOPED_TRACE(k + 1);
            EXPECT_GE(row[k], low[k]);
            EXPECT_LE(row[k], high[k]);
            EXPECT_LT(row[k], lessWind[k]);
        }
    }
    struct Bound {
        double temperatureC;
        std::size_t slot;
        double lowest, highest;
    };
    const Bound bounds[] = {
        {13.02, 1, 2788.1, 2949.3}, {13.02, 7, 2479.3, 2618.1}, {13.02, 12, 2022.1, 2129.3},
        {30, 1, 2900, 3070},        {30, 7, 2570, 2720},        {30, 12, 2090, 2210},
    };
    for (const Bound& b : bounds) {
        const double value = Slots(*head20, 1000, b.temperatureC)[b.slot - 1];
        EXPECT_GE(value, b.lowest) << "slot " << b.slot << " at " << b.temperatureC;
        EXPECT_LE(value, b.highest) << "slot " << b.slot << " at " << b.temperatureC;
    }
}

// The headwind charts never give a shorter distance at a higher temperature, apart from the
// few hundredths of a foot where a hot-end line with a decimal slope begins.
TEST(LandingDistanceCharts, HeadwindDistancesNeverFallAsTheTemperatureRises) {
    for (const char* name : {"ChartLandingDistanceHead10", "ChartLandingDistanceHead20", "ChartLandingDistanceHead30"}) {
        SCOPED_TRACE(name);
        const ChartTable* table = FindChartTable(name);
        ASSERT_NE(table, nullptr);
        for (double rowFt = 0; rowFt <= 14000; rowFt += 1000) {
            auto before = Slots(*table, rowFt, -60);
            for (double t = -59.75; t <= 60; t += 0.25) {
                const auto now = Slots(*table, rowFt, t);
                for (std::size_t k = 0; k < now.size(); ++k) {
                    ASSERT_GE(now[k], before[k] - 0.034) << "row " << rowFt << " slot " << k + 1 << " at " << t;
                }
                before = now;
            }
        }
    }
}

}  // namespace
}  // namespace rv5::charts
