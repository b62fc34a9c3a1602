/*
 * Rounds boundary tables and interpolates over altitude rows or wind columns, working in the
 * shared ChartWorkspace. ChartSlots must be filled before the table functions run, and ChartResult
 * must be read before the next interpolation replaces it.
 */
#include "engine/SlotTableHelpers.h"

#include <cmath>

#include "charts/Interpolation.h"

namespace rv5 {

// For example, 45.26 gives floor(453.1) / 10 = 45.3, then 45.2.
double RoundBoundaryValue(double value) { return std::floor(value * 10 + 0.5) / 10 - 0.1; }

void RoundBoundaryTable(ProgramState& state) {
    auto& slots = state.chartWorkspace.ChartSlots;
    for (int k = 1; k <= kSlotCount; ++k) slots[k] = RoundBoundaryValue(slots[k]);
}

void InterpolateAltitudeRows(ProgramState& state) {
    const auto& slots = state.chartWorkspace.ChartSlots;
    state.chartWorkspace.ChartResult =
        InterpolateAltitudeRows(kSlotTableRows, state.performanceCase.PressureAltitude,
                                [&](double rowFt) { return slots[static_cast<int>(rowFt / 1000) + 1]; });
}

void InterpolateWind5(ProgramState& state, double tail10, double calm, double head10, double head20, double head30) {
    // The order must match the wind bands passed below, tailwind first.
    const double columns[] = {tail10, calm, head10, head20, head30};
    state.chartWorkspace.ChartResult =
        *InterpolateWindBands(kBoundaryTempWindBands, state.performanceCase.HeadwindComponent, columns);
}

void InterpolateWind4(ProgramState& state, double tail10, double calm, double head10, double head30) {
    const double columns[] = {tail10, calm, head10, head30};
    state.chartWorkspace.ChartResult =
        *InterpolateWindBands(kTciWindBands, state.performanceCase.HeadwindComponent, columns);
}

}  // namespace rv5
