/*
 * Evaluates a chart row that the caller has already placed in ChartSlots and leaves the value in
 * ChartResult. Each public routine only picks a slot set; the point is WorkingWeight, except for
 * the wind row, which is read at HeadwindComponent.
 */
#include "engine/WeightInterpolators.h"

#include <span>

#include "charts/WeightSlots.h"

namespace rv5 {
namespace {

void Interpolate(ProgramState& state, charts::WeightSlotSet set, double at) {
    // The set's own weight list gives the row's length, so slots past it, left from another chart,
    // are not passed on.
    const std::size_t slotCount = charts::SlotWeights(set).size();
    ChartWorkspace& ws = state.chartWorkspace;
    ws.ChartResult =
        charts::InterpolateSlotSet(set, std::span<const double>(ws.ChartSlots.items.data(), slotCount), at);
}

void Interpolate(ProgramState& state, charts::WeightSlotSet set) {
    Interpolate(state, set, state.performanceCase.WorkingWeight);
}

}  // namespace

void InterpWeight12(ProgramState& state) { Interpolate(state, charts::WeightSlotSet::Takeoff12); }
void InterpWeight10(ProgramState& state) { Interpolate(state, charts::WeightSlotSet::Takeoff10); }
void InterpWeight8(ProgramState& state) { Interpolate(state, charts::WeightSlotSet::Takeoff8); }
void InterpLandingWeight12(ProgramState& state) { Interpolate(state, charts::WeightSlotSet::Landing12); }
void InterpLandingWeight10(ProgramState& state) { Interpolate(state, charts::WeightSlotSet::Landing10); }
void InterpLandingWind5(ProgramState& state) {
    Interpolate(state, charts::WeightSlotSet::LandingWind5, state.performanceCase.HeadwindComponent);
}

}  // namespace rv5
