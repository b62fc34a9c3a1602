/*
 * Finds the anti-ice landing weight limit for either configuration: the rows evaluated at the
 * outside temperature pass through the shared chart slots and ChartResult, overwriting what was
 * there.
 */
#include "engine/landing/LandingWatAntiIce.h"

#include <cstddef>

#include "charts/landing/LandingWatAntiIce.h"
#include "engine/SlotTableHelpers.h"

namespace rv5 {
namespace {

void LeaveLimit(ProgramState& state, const LandingWatAntiIceRows& rows) {
    // Slots count from 1 and rows from 0, hence k - 1.
    for (int k = 1; k <= kSlotCount; ++k) state.chartWorkspace.ChartSlots[k] = rows[static_cast<std::size_t>(k - 1)];
    InterpolateAltitudeRows(state);
    state.landingResults.AntiIceWatLimitWeight = state.chartWorkspace.ChartResult;
}

}  // namespace

void ChartLandingWatAntiIceAL(ProgramState& state) {
    LeaveLimit(state, LandingWatAntiIceRowsAL(state.performanceCase.OutsideAirTemp));
}

void ChartLandingWatAntiIceAM(ProgramState& state) {
    LeaveLimit(state, LandingWatAntiIceRowsAM(state.performanceCase.OutsideAirTemp));
}

}  // namespace rv5
