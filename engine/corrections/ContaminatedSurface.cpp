#include "engine/corrections/ContaminatedSurface.h"

#include "charts/corrections/ContaminatedTailwind.h"

namespace rv5 {
namespace {

using TailwindFactor = std::optional<double> (*)(int runwayCondition, double depthIn);

void ApplyTailwindFactor(ProgramState& state, TailwindFactor factorOf) {
    const int condition = state.performanceCase.RunwayCondition;
    const std::optional<double> factor = factorOf(condition, state.performanceCase.ContaminantDepth);
    if (!factor) return;
    double& distanceFt = state.landingResults.LandingDistance;
    // Water, slush and snow read the depth; their factor passes through slot 1.
    if (condition >= 2 && condition <= 4) {
        state.chartWorkspace.ChartSlots[1] = *factor;
        distanceFt = distanceFt * state.chartWorkspace.ChartSlots[1];
        return;
    }
    distanceFt = distanceFt * *factor;
}

}  // namespace

std::optional<double> MapOntoCaseSurface(ProgramState& state, const ContaminatedChart& chart, double entryFt) {
    const PerformanceCase& pc = state.performanceCase;
    const auto mapping = MapOntoContaminatedSurface(chart, pc.RunwayCondition, pc.ContaminantDepth, entryFt);
    if (!mapping) return std::nullopt;
    for (int k = 1; k <= mapping->curveCount; ++k) state.chartWorkspace.ChartSlots[k] = mapping->curveValuesFt[k];
    if (mapping->depthRead) state.chartWorkspace.ChartResult = mapping->distanceFt;
    return mapping->distanceFt;
}

void ApplyContaminantTailwindVref(ProgramState& state) { ApplyTailwindFactor(state, ContaminantTailwindFactorVref); }
void ApplyContaminantTailwindVref10(ProgramState& state) {
    ApplyTailwindFactor(state, ContaminantTailwindFactorVref10);
}

}  // namespace rv5
