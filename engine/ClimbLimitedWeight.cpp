/*
 * Looks up the rows for flaps, anti-ice and temperature, interpolates them in the shared chart
 * workspace and stores the result as limit weight 2.
 */
#include <cstddef>

#include "charts/takeoff/climb/ClimbLimit.h"
#include "engine/SlotTableHelpers.h"
#include "engine/TakeoffTables.h"

namespace rv5 {

void CalcClimbLimitedWeight(ProgramState& state) {
    const auto& c = state.performanceCase;
    const ClimbLimitRows rows = ClimbLimitRowsAt(c.FlapsSetting != 0, c.AntiIceOn != 0, c.OutsideAirTemp);
    for (int slot = 1; slot <= kSlotCount; ++slot) {
        // Slots count from 1, rows from 0: slot 1 takes rows[0].
        state.chartWorkspace.ChartSlots[slot] = rows[static_cast<std::size_t>(slot - 1)];
    }
    InterpolateAltitudeRows(state);
    state.takeoffResults.LimitWeights[2] = state.chartWorkspace.ChartResult;
}

}  // namespace rv5
