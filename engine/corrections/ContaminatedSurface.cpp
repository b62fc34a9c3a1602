/*
 * Runs the surface mapping for the case and copies its working values into the chart workspace.
 */
#include "engine/corrections/ContaminatedSurface.h"

namespace rv5 {

std::optional<double> MapOntoCaseSurface(ProgramState& state, const ContaminatedChart& chart, double entryFt) {
    const PerformanceCase& pc = state.performanceCase;
    const auto mapping = MapOntoContaminatedSurface(chart, pc.RunwayCondition, pc.ContaminantDepth, entryFt);
    if (!mapping) return std::nullopt;
    // Curve values count from 1, as the slots do; slots above curveCount keep their old contents.
    for (int k = 1; k <= mapping->curveCount; ++k) state.chartWorkspace.ChartSlots[k] = mapping->curveValuesFt[k];
    if (mapping->depthRead) state.chartWorkspace.ChartResult = mapping->distanceFt;
    return mapping->distanceFt;
}

}  // namespace rv5
