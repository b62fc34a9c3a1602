#include "engine/WeightInterpolators.h"

#include <span>

#include "charts/WeightSlots.h"

namespace rv5 {
namespace {

void Interpolate(ProgramState& state, charts::WeightSlotSet set) {
    const auto weights = charts::SlotWeights(set);
    ChartWorkspace& ws = state.chartWorkspace;
    ws.ChartResult = charts::InterpolateOverWeightSlots(
        weights, std::span<const double>(ws.ChartSlots.items.data(), weights.size()),
        state.performanceCase.WorkingWeight);
}

}  // namespace

void InterpWeight12(ProgramState& state) { Interpolate(state, charts::WeightSlotSet::Takeoff12); }
void InterpWeight10(ProgramState& state) { Interpolate(state, charts::WeightSlotSet::Takeoff10); }
void InterpWeight8(ProgramState& state) { Interpolate(state, charts::WeightSlotSet::Takeoff8); }

}  // namespace rv5
