/*
 * Scales the landing distance by a tailwind factor looked up from runway condition and contaminant
 * depth; the two entry points differ just in the lookup they pass.
 */
#include "engine/corrections/ContaminatedTailwind.h"

#include <optional>

#include "charts/corrections/ContaminatedTailwind.h"

namespace rv5 {
namespace {

using TailwindFactor = std::optional<double> (*)(int runwayCondition, double depthIn);

// Does not check the wind itself, so the caller must call it only with a tailwind, and once per
// case because the factor compounds.
void ApplyTailwindFactor(ProgramState& state, TailwindFactor factorOf) {
    const int condition = state.performanceCase.RunwayCondition;
    const std::optional<double> factor = factorOf(condition, state.performanceCase.ContaminantDepth);
    if (!factor) return;
    double& distanceFt = state.landingResults.LandingDistance;
    distanceFt = distanceFt * *factor;
    // Water, slush and snow read the depth; their factor is left in slot 1.
    if (condition >= 2 && condition <= 4) state.chartWorkspace.ChartSlots[1] = *factor;
}

}  // namespace

void ApplyContaminantTailwindVref(ProgramState& state) { ApplyTailwindFactor(state, ContaminantTailwindFactorVref); }
void ApplyContaminantTailwindVref10(ProgramState& state) {
    ApplyTailwindFactor(state, ContaminantTailwindFactorVref10);
}

}  // namespace rv5
