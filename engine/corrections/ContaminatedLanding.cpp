/*
 * Converts the landing distance in place to the case's runway surface, with the chart and the
 * tailwind factor chosen together by approach speed so that the two always match.
 */
#include "engine/corrections/ContaminatedLanding.h"

#include "engine/corrections/ContaminatedSurface.h"
#include "engine/corrections/ContaminatedTailwind.h"

namespace rv5 {
namespace {

// Reads and overwrites LandingDistance, so a second run on the same case would map an already
// mapped distance.
void MapLandingDistance(ProgramState& state, const ContaminatedLandingChart& chart,
                        void (*applyTailwindFactor)(ProgramState&)) {
    const auto distanceFt = MapOntoCaseSurface(state, chart, state.landingResults.LandingDistance);
    // The chart has no such surface: the distance stays as it was and the tailwind factor is
    // skipped too.
    if (!distanceFt) {
        return;
    }
    // Stored before the tailwind step, which multiplies this field in place.
    state.landingResults.LandingDistance = *distanceFt;
    // However light the tailwind, and also on an off-chart distance.
    if (state.performanceCase.HeadwindComponent < 0) {
        applyTailwindFactor(state);
    }
}

}  // namespace

void CalcContaminatedLandingDistance(ProgramState& state) {
    if (state.performanceOptions.ApproachSpeedChoice == 1) {
        ChartContaminatedLandingDistanceVref(state);
    } else {
        ChartContaminatedLandingDistanceVref10(state);
    }
}

void ChartContaminatedLandingDistanceVref(ProgramState& state) {
    MapLandingDistance(state, ContaminatedLandingChartVref(), ApplyContaminantTailwindVref);
}

void ChartContaminatedLandingDistanceVref10(ProgramState& state) {
    MapLandingDistance(state, ContaminatedLandingChartVref10(), ApplyContaminantTailwindVref10);
}

}  // namespace rv5
