/*
 * Finds the heaviest weight that the runway length or an obstacle allows, by handing trial
 * routines to one shared bisection. Each trial writes its weight into WorkingWeight, runs the
 * chart routines on the shared state and returns a value with the reference it is held against.
 * The field search leaves its limit in LimitWeights[1] and the obstacle search in LimitWeights[4].
 * A search that ends off the chart stores 0 there and sets OffChart to -1.
 */
#include "engine/WeightLimitSearches.h"

#include <cmath>

#include "engine/ObstacleGradient.h"
#include "engine/Selectors.h"
#include "engine/WeightSearch.h"
#include "engine/corrections/ContaminatedRunway.h"

namespace rv5 {
namespace {

// Above this pressure altitude plus TCI the gradient charts hold no rows.
constexpr double kHighestGradientRowFt = 18000;

}  // namespace

void CalcContaminatedFieldLength(ProgramState& state) {
    CalcDryFieldLength(state);
    if (state.performanceCase.FlapsSetting == 0) {
        ChartContaminatedFieldLengthFlaps0(state);
    } else {
        ChartContaminatedFieldLengthFlaps15(state);
    }
    TakeoffResults& r = state.takeoffResults;
    // Rounded in place, so the contaminated search compares whole feet: 5000.4 counts as 5000 and
    // 5000.5 as 5001.
    r.FieldLength = std::floor(r.FieldLength + 0.5);
}

void CalcFieldLengthForObstacle(ProgramState& state) {
    CalcWetFieldLength(state);
    TakeoffResults& r = state.takeoffResults;
    // WetFieldLength keeps its fraction; only the copy used for the unused runway is rounded.
    r.FieldLength = std::floor(r.WetFieldLength + 0.5);
}

void FindFieldLimitedWeight(ProgramState& state, FieldLengthSearch kind, const TakeoffRoutine& fieldLength) {
    PerformanceCase& pc = state.performanceCase;
    TakeoffResults& r = state.takeoffResults;
    const WeightLimits& limits = state.weightLimits;
    // Bound to the member that fieldLength must write for this kind, since each trial reads its
    // result through this reference.
    double& trialLength = kind == FieldLengthSearch::Dry   ? r.DryFieldLength
                          : kind == FieldLengthSearch::Wet ? r.WetFieldLength
                                                           : r.FieldLength;
    WeightSearch search;
    search.firstTrialLb = kind == FieldLengthSearch::Contaminated ? pc.ContaminatedMaxWeight : limits.MaxTakeoffWeight;
    search.passes = SearchPasses::AtMostReference;
    search.trial = [&](double weightLb) {
        // WorkingWeight is not put back after the search, so later chart work has to set its own
        // weight.
        pc.WorkingWeight = weightLb;
        fieldLength(state);
        return WeightSearchTrial{trialLength, pc.RunwayLength};
    };
    const WeightSearchResult found = BisectWeightLimit(limits, search);
    if (found.offChart) {
        r.LimitWeights[1] = 0;
        pc.OffChart = -1;
        return;
    }
    // A contaminated runway never allows more than its own maximum, even where the field
    // lengths do not rise with weight and the bisection ends above it.
    const double cap = kind == FieldLengthSearch::Contaminated && pc.ContaminatedMaxWeight < limits.MaxTakeoffWeight
                           ? pc.ContaminatedMaxWeight
                           : limits.MaxTakeoffWeight;
    // With a contaminated maximum of 10500 lb, a bisection ending at 10600 gives 10500.
    const double limit = found.limitLb > cap ? cap : found.limitLb;
    r.LimitWeights[1] = limit;
    if (kind == FieldLengthSearch::Contaminated) return;
    // This is the length the last trial left, unrounded and not worked out again at the capped
    // limit.
    r.FieldLength = trialLength;
    (kind == FieldLengthSearch::Dry ? r.DryLimitWeight : r.WetLimitWeight) = limit;
}

void FindDryFieldLimitedWeight(ProgramState& state) {
    FindFieldLimitedWeight(state, FieldLengthSearch::Dry, CalcDryFieldLength);
}

void FindWetFieldLimitedWeight(ProgramState& state) {
    FindFieldLimitedWeight(state, FieldLengthSearch::Wet, CalcWetFieldLength);
}

void FindContaminatedFieldLimitedWeight(ProgramState& state) {
    FindFieldLimitedWeight(state, FieldLengthSearch::Contaminated, CalcContaminatedFieldLength);
}

void FindObstacleLimitedWeight(ProgramState& state, const ObstacleTrialRoutines& routines) {
    PerformanceCase& pc = state.performanceCase;
    TakeoffResults& r = state.takeoffResults;
    const WeightLimits& limits = state.weightLimits;
    const bool accountUnusedRunway = state.performanceOptions.AccountUnusedRunway == 1;
    const double casePressureAltitude = pc.PressureAltitude;

    r.GradientDistance = pc.ObstacleDistance;
    WeightSearch search;
    // With unused runway counted, the field-limited weight must already be in LimitWeights[1],
    // because the search starts there when it is below the maximum.
    search.firstTrialLb = accountUnusedRunway && r.LimitWeights[1] < limits.MaxTakeoffWeight ? r.LimitWeights[1]
                                                                                             : limits.MaxTakeoffWeight;
    search.passes = SearchPasses::AtLeastReference;
    search.trial = [&](double weightLb) {
        // Reset first because the previous trial left its TCI added. From 5000 ft with a TCI of
        // 800 the gradient is read at 5800, and the next trial starts from 5000 again.
        pc.PressureAltitude = casePressureAltitude;
        pc.WorkingWeight = weightLb;
        if (accountUnusedRunway) {
            routines.fieldLength(state);
            // A lighter trial that needs less runway moves the obstacle further away: 8000 ft of
            // runway less 5000 used adds 3000 ft to the obstacle distance.
            r.UnusedRunway = pc.RunwayLength - r.FieldLength;
            r.GradientDistance = r.UnusedRunway + pc.ObstacleDistance;
        }
        routines.requiredGradient(state);
        routines.tci(state);
        pc.PressureAltitude = casePressureAltitude + r.Tci;
        // Only the required gradient is rounded here, to hundredths, so 3.456 becomes 3.46 before
        // the comparison.
        r.RequiredGradient = std::floor(r.RequiredGradient * 100 + 0.5) / 100;
        r.SearchGradient = r.RequiredGradient;
        routines.netGradient(state);
        return WeightSearchTrial{r.NetGradient, r.SearchGradient};
    };
    // The first round still sees the altitude of the 8500-lb trial; later rounds start
    // from the case's own altitude, put back at the end of every round.
    search.leavesChart = [&] { return pc.PressureAltitude > kHighestGradientRowFt; };
    search.endRound = [&] { pc.PressureAltitude = casePressureAltitude; };

    const WeightSearchResult found = BisectWeightLimit(limits, search);
    // Done before the off-chart exit, so both outcomes hand back the case's own altitude.
    pc.PressureAltitude = casePressureAltitude;
    if (found.offChart) {
        r.LimitWeights[4] = 0;
        pc.OffChart = -1;
        return;
    }
    r.LimitWeights[4] = found.limitLb;
}

void FindObstacleLimitedWeight(ProgramState& state) {
    FindObstacleLimitedWeight(state, {CalcFieldLengthForObstacle, CalcObstacleGradient, CalcTci, CalcGradient});
}

}  // namespace rv5
