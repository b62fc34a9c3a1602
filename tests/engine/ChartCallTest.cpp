#include <gtest/gtest.h>

#include "charts/ChartRegistry.h"
#include "engine/ChartCall.h"

namespace rv5 {
namespace {

TEST(ChartCall, AChartNotInTheRegistryYieldsZeroAndLeavesTheSlots) {
    ProgramState s;
    s.chartWorkspace.ChartResult = 77;
    s.chartWorkspace.ChartSlots[3] = 5;
    CallChart(s, "ChartThatDoesNotExist", 0);
    EXPECT_EQ(s.chartWorkspace.ChartResult, 0);
    EXPECT_EQ(s.chartWorkspace.ChartSlots[3], 5);
    EXPECT_EQ(FindChartTable("ChartThatDoesNotExist"), nullptr);
}

// Only a chart that is not held ends the case; a row a held chart lacks is the charts' own 0.
TEST(ChartCall, AChartNotHeldEndsTheCaseOffTheChart) {
    struct Case {
        const char* what;
        const char* chart;
        double rowFt;
        int offChart;
    };
    const Case cases[] = {
        {"a chart not in the registry", "ChartThatDoesNotExist", 0, -1},
        {"a held chart's row", "ChartV2Flaps0", 0, 0},
        {"a row the held chart does not hold", "ChartV2Flaps0", 500, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ProgramState s;
        s.performanceCase.OutsideAirTemp = 15;
        s.performanceCase.WorkingWeight = 12000;
        CallChart(s, c.chart, c.rowFt);
        EXPECT_EQ(s.performanceCase.OffChart, c.offChart);
    }
}

}  // namespace
}  // namespace rv5
