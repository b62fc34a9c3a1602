#include "engine/ChartCall.h"

#include <cmath>
#include <limits>
#include <span>

#include "charts/ChartRegistry.h"
#include "engine/WeightInterpolators.h"

namespace rv5 {
namespace {

// The charts that give a distance (field length, landing distance). Their off-chart slots
// hold lines steep enough to turn short and then negative just below the temperature they
// were drawn through; such a value is no distance at all.
bool GivesDistance(const ChartTable& table) {
    return table.quantity.find("field length") != std::string_view::npos ||
           table.quantity.find("distance") != std::string_view::npos;
}

// Whether the slots the weight interpolation reads at the working weight are distances: a
// blend of a slot that is not a positive, finite distance with its neighbour can come out as
// a plausible length that is none.
bool SlotsReadAreDistances(const ProgramState& state, const ChartTable& table) {
    for (std::size_t k : charts::SlotsReadAt(table.slotSet, state.performanceCase.WorkingWeight)) {
        const double value = state.chartWorkspace.ChartSlots[static_cast<int>(k) + 1];
        if (!(std::isfinite(value) && value > 0)) return false;
    }
    return true;
}

}  // namespace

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
        case charts::WeightSlotSet::LandingWind5: InterpLandingWind5(state); return;
    }
    if (GivesDistance(*table) && !SlotsReadAreDistances(state, *table)) {
        ws.ChartResult = std::numeric_limits<double>::quiet_NaN();
    }
}

}  // namespace rv5
