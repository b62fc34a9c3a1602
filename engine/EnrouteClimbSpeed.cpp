/*
 * Looks up rows by anti-ice and working weight, interpolates them in the shared chart workspace
 * and stores the result in Venr.
 */
#include "charts/takeoff/venr/EnrouteClimbSpeed.h"

#include <cstddef>

#include "engine/SlotTableHelpers.h"
#include "engine/TakeoffTables.h"

namespace rv5 {

void ChartVenr(ProgramState& state) {
    const EnrouteClimbSpeedRows rows =
        EnrouteClimbSpeedRowsAt(state.performanceCase.AntiIceOn != 0, state.performanceCase.WorkingWeight);
    for (int slot = 1; slot <= kSlotCount; ++slot) {
        state.chartWorkspace.ChartSlots[slot] = rows[static_cast<std::size_t>(slot - 1)];
    }
    // Needs the slots filled first; the climb limit chart uses the same ones.
    InterpolateAltitudeRows(state);
    state.takeoffResults.Venr = state.chartWorkspace.ChartResult;
}

}  // namespace rv5
