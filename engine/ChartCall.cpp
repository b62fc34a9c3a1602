#include "engine/ChartCall.h"

#include <span>

#include "charts/ChartRegistry.h"
#include "engine/WeightInterpolators.h"

namespace rv5 {

void CallChart(ProgramState& state, std::string_view chartName, double rowFt) {
    CallChartTable(state, FindChartTable(chartName), rowFt);
}

void CallChartTable(ProgramState& state, const ChartTable* table, double rowFt) {
    ChartWorkspace& ws = state.chartWorkspace;
    ws.ChartResult = 0;
    if (table == nullptr) {
        // A chart not held has no value to give; reading it as 0 would pass for a result.
        state.performanceCase.OffChart = -1;
        return;
    }
    std::span<double> slots(ws.ChartSlots.items.data(), ws.ChartSlots.items.size());
    if (!charts::FillChartSlots(*table, rowFt, state.performanceCase.OutsideAirTemp, slots)) return;
    switch (table->slotSet) {
        case charts::WeightSlotSet::Takeoff12: InterpWeight12(state); break;
        case charts::WeightSlotSet::Takeoff10: InterpWeight10(state); break;
        case charts::WeightSlotSet::Takeoff8: InterpWeight8(state); break;
        case charts::WeightSlotSet::Landing12: InterpLandingWeight12(state); break;
        case charts::WeightSlotSet::Landing10: InterpLandingWeight10(state); break;
        case charts::WeightSlotSet::LandingWind5: InterpLandingWind5(state); break;
    }
}

}  // namespace rv5
