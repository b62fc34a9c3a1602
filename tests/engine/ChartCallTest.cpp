#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string_view>
#include <vector>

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

// One row (0 ft) of eight weight slots, each one constant; the quantity names what it gives.
struct OneRowChart {
    std::vector<charts::CurvePiece> pieces;
    std::vector<charts::SlotCurve> curves;
    std::vector<charts::ChartRow> rows{{0, 0}};
    ChartTable table;
    OneRowChart(std::string_view quantity, std::vector<double> slots) {
        for (double v : slots) {
            curves.push_back({static_cast<std::uint32_t>(pieces.size()), 1});
            pieces.push_back({charts::kFirstPieceStart, {v, 0, 0, 0, 0}});
        }
        table = ChartTable{"fixture", quantity, charts::WeightSlotSet::Takeoff8, rows, curves, pieces};
    }
};

// The off-chart lines of a field length chart run negative just below the temperature they
// were drawn through: a blend with such a slot can look like a fair distance (halfway between
// -9975379 and 9999999 ft is 12310 ft) but is none, and must never fit a runway.
TEST(ChartCall, ADistanceFromASlotThatIsNoDistanceIsNoNumber) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* what;
        const char* quantity;
        double slot2;    // the 12200 lb slot; the others are fair distances
        double weightLb;
        bool number;
    };
    const Case cases[] = {
        {"a negative slot read with its heavier neighbour", "takeoff field length, ft", -9975379, 12287.5, false},
        {"a negative slot read with its lighter neighbour", "takeoff field length, ft", -9975379, 12100, false},
        {"a negative slot read alone, at its own weight", "takeoff field length, ft", -9975379, 12200, false},
        {"a zero slot", "takeoff field length on a wet runway, ft", 0, 12200, false},
        {"an infinite slot", "landing distance, ft", inf, 12300, false},
        {"a slot that is no number", "takeoff field length, ft", nan, 12300, false},
        {"the negative slot not read: the pair below it", "takeoff field length, ft", -9975379, 11800, true},
        {"a very long but positive slot is a distance", "takeoff field length, ft", 9999999, 12300, true},
        {"a gradient may be negative", "net climb gradient, %", -1.5, 12200, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OneRowChart chart(c.quantity, {9999999, c.slot2, 11560, 8000, 7000, 6000, 5000, 4500});
        ProgramState s;
        s.performanceCase.WorkingWeight = c.weightLb;
        CallChartTable(s, &chart.table, 0);
        EXPECT_EQ(std::isnan(s.chartWorkspace.ChartResult), !c.number) << s.chartWorkspace.ChartResult;
        const double slot2 = s.chartWorkspace.ChartSlots[2];
        EXPECT_TRUE(slot2 == c.slot2 || (std::isnan(slot2) && std::isnan(c.slot2)))
            << "the slots are written as the chart gives them: " << slot2;
        EXPECT_EQ(s.performanceCase.OffChart, 0) << "the value fails its test; the case goes on";
    }
}

}  // namespace
}  // namespace rv5
