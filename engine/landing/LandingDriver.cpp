#include "engine/landing/LandingDriver.h"

#include <cmath>

#include "engine/landing/ApproachGradient.h"
#include "engine/landing/ApproachSpeeds.h"
#include "engine/landing/LandingDistance.h"
#include "engine/landing/LandingWat.h"

namespace rv5 {
namespace {

// The landing distance at a trial weight, as every step of the search sees it.
double DistanceAt(ProgramState& state, const ChartCaller& callChart, double weightLb) {
    state.performanceCase.WorkingWeight = weightLb;
    LandingDistanceWind(state, callChart);
    return state.landingResults.LandingDistance;
}

}  // namespace

void FindRunwayLimitedLandingWeight(ProgramState& state, const ChartCaller& callChart) {
    const double heaviest = state.weightLimits.MaxTakeoffWeight;
    const double lightest = state.weightLimits.MinLandingWeight;
    const double runwayFt = state.performanceCase.RunwayLength;
    double& limit = state.landingResults.RunwayLimitWeight;

    if (DistanceAt(state, callChart, heaviest) <= runwayFt) {
        limit = heaviest;
        return;
    }
    if (DistanceAt(state, callChart, lightest) > runwayFt) {
        limit = 0;
        state.performanceCase.OffChart = -1;
        return;
    }

    // Halving steps from the middle: the pass whose step is below half a pound is the last,
    // and its candidate is the limit whatever its distance (so the limit may lie up to one
    // last step above the heaviest weight that fitted). A distance equal to the runway
    // length ends the search at once.
    double step = (heaviest - lightest) / 2;
    double candidate = heaviest - step;
    step = step / 2;
    bool done = false;
    while (!done) {
        if (step < 0.5) {
            limit = candidate;
            done = true;
        }
        const double distance = DistanceAt(state, callChart, candidate);
        if (distance == runwayFt) {
            limit = candidate;
            done = true;
        } else if (distance < runwayFt) {
            candidate = candidate + step;
        } else {
            candidate = candidate - step;
        }
        step = step / 2;
    }
    if (limit > heaviest) limit = heaviest;
}

void CalcLanding(ProgramState& state, const ChartCaller& callChart) {
    PerformanceCase& c = state.performanceCase;
    LandingResults& r = state.landingResults;
    const WeightLimits& limits = state.weightLimits;

    CalcLandingWat(state, callChart);
    FindRunwayLimitedLandingWeight(state, callChart);
    r.RunwayLimitWeight = std::floor(r.RunwayLimitWeight + 0.5);

    c.WorkingWeight = r.WatLimitWeight;
    if (r.RunwayLimitWeight < r.WatLimitWeight) c.WorkingWeight = r.RunwayLimitWeight;
    if (c.WorkingWeight > limits.MaxTakeoffWeight) c.WorkingWeight = limits.MaxTakeoffWeight;
    // The entered weight is the landing weight whenever it was not negative (the run stores
    // 11500 for an entry of 0); both limits are shown beside it in any case.
    if (c.EnteredWeight >= limits.MinLandingWeight && c.EnteredWeight <= limits.MaxTakeoffWeight) {
        c.WorkingWeight = c.EnteredWeight;
    }

    LandingDistanceWind(state, callChart);
    CalcApproachGradient(state, callChart);
    CalcApproachSpeeds(state);
}

}  // namespace rv5
