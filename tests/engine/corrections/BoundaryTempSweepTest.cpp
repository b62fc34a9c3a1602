// The boundary charts evaluate only the rows and wind columns a case reads. This sweep holds
// them to the whole-table evaluation (every cell of every charted column, rounded and
// interpolated, then the five columns interpolated in wind) over a grid of weights,
// altitudes and headwinds, bit for bit, including what they leave in the slots.

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cstdint>

#include "charts/corrections/slope/SlopeData.h"
#include "engine/ProgramState.h"
#include "engine/SlotTableHelpers.h"
#include "engine/corrections/SlopeCorrections.h"

namespace rv5 {
namespace {

// Every column, every row: the table evaluated whole, as the chart is laid out.
void WholeTable(ProgramState& state, const slope::BoundaryChart& chart) {
    std::array<double, 5> columnValues{};
    for (std::size_t c = 0; c < chart.size(); ++c) {
        if (!chart[c].charted) {
            columnValues[c] = 200;
            continue;
        }
        const auto rows = slope::EvaluateColumn(chart[c], state.performanceCase.WorkingWeight);
        for (int k = 1; k <= kSlotCount; ++k)
            state.chartWorkspace.ChartSlots[k] = rows[static_cast<std::size_t>(k - 1)];
        RoundBoundaryTable(state);
        InterpolateAltitudeRows(state);
        columnValues[c] = state.chartWorkspace.ChartResult;
    }
    InterpolateWind5(state, columnValues[0], columnValues[1], columnValues[2], columnValues[3], columnValues[4]);
    state.takeoffResults.BoundaryTemp = state.chartWorkspace.ChartResult;
}

struct ChartUnderTest {
    const char* name;
    void (*run)(ProgramState&);
    const slope::BoundaryChart& (*data)();
};

const ChartUnderTest kCharts[] = {
    {"flaps 0", ChartBoundaryTempFlaps0, BoundaryChartFlaps0},
    {"flaps 0 wet", ChartBoundaryTempFlaps0Wet, BoundaryChartFlaps0Wet},
    {"flaps 0 anti-ice", ChartBoundaryTempFlaps0AntiIce, BoundaryChartFlaps0AntiIce},
    {"flaps 0 wet anti-ice", ChartBoundaryTempFlaps0WetAntiIce, BoundaryChartFlaps0WetAntiIce},
    {"flaps 15", ChartBoundaryTempFlaps15, BoundaryChartFlaps15},
    {"flaps 15 wet", ChartBoundaryTempFlaps15Wet, BoundaryChartFlaps15Wet},
    {"flaps 15 anti-ice", ChartBoundaryTempFlaps15AntiIce, BoundaryChartFlaps15AntiIce},
    {"flaps 15 wet anti-ice", ChartBoundaryTempFlaps15WetAntiIce, BoundaryChartFlaps15WetAntiIce},
};

std::uint64_t Bits(double v) { return std::bit_cast<std::uint64_t>(v); }

ProgramState CaseAt(double weightLb, double altitudeFt, double headwindKt) {
    ProgramState state;
    state.performanceCase.WorkingWeight = weightLb;
    state.performanceCase.PressureAltitude = altitudeFt;
    state.performanceCase.HeadwindComponent = headwindKt;
    // Slots the chart must overwrite, or leave, exactly as the whole table does.
    for (int k = 1; k <= kSlotCount; ++k) state.chartWorkspace.ChartSlots[k] = -1000 - k;
    return state;
}

TEST(BoundaryTempSweep, ReadRowsAndColumnsOnlyMatchTheWholeTableBitForBit) {
    // Headwinds on every column, between them, on both sides of each band edge and beyond
    // both ends; altitudes on and between rows and beyond both ends; weights every 50 lb
    // (on every breakpoint of the charts) and beyond the charted range.
    const double headwindsKt[] = {-25, -10, -7.5, -0.5, 0, 0.5, 5, 9.999, 10, 10.5, 15, 20, 25, 29.5, 30, 30.5, 45};
    for (const ChartUnderTest& chart : kCharts) {
        for (double weightLb = 7500; weightLb <= 13000; weightLb += 50) {
            for (double altitudeFt = -1500; altitudeFt <= 16000; altitudeFt += 250) {
                for (double headwindKt : headwindsKt) {
                    ProgramState fast = CaseAt(weightLb, altitudeFt, headwindKt);
                    ProgramState whole = CaseAt(weightLb, altitudeFt, headwindKt);
                    chart.run(fast);
                    WholeTable(whole, chart.data());
                    bool same = Bits(fast.takeoffResults.BoundaryTemp) == Bits(whole.takeoffResults.BoundaryTemp) &&
                                Bits(fast.chartWorkspace.ChartResult) == Bits(whole.chartWorkspace.ChartResult);
                    for (int k = 1; k <= kSlotCount; ++k) {
                        same =
                            same && Bits(fast.chartWorkspace.ChartSlots[k]) == Bits(whole.chartWorkspace.ChartSlots[k]);
                    }
                    if (!same) {
                        ADD_FAILURE() << chart.name << " at " << weightLb << " lb, " << altitudeFt << " ft, "
                                      << headwindKt << " kt: " << fast.takeoffResults.BoundaryTemp
                                      << " against the whole table's " << whole.takeoffResults.BoundaryTemp;
                        return;
                    }
                }
            }
        }
    }
}

}  // namespace
}  // namespace rv5
