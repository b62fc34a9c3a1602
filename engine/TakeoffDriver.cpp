#include "engine/TakeoffDriver.h"

#include <cmath>

#include "engine/Atmosphere.h"
#include "engine/Selectors.h"
#include "engine/TakeoffTables.h"
#include "engine/WeightLimitSearches.h"
#include "engine/landing/ApproachSpeeds.h"

namespace rv5 {
namespace {

constexpr double kLowestChartTempC = -35;
constexpr double kHighestChartHeadwindKt = 30;
constexpr double kNoObstacleGradient = -10;

enum : int { kFieldLengthLimit = 1, kClimbLimit = 2, kBrakeEnergyLimit = 3, kObstacleLimit = 4 };

bool IsWet(const PerformanceCase& pc) { return pc.RunwayCondition == 1; }
bool IsContaminated(const PerformanceCase& pc) { return pc.RunwayCondition >= 2 && pc.RunwayCondition <= 6; }

void FindFieldLengthLimit(ProgramState& state) {
    const PerformanceCase& pc = state.performanceCase;
    auto& limits = state.takeoffResults.LimitWeights;
    if (IsContaminated(pc)) {
        FindContaminatedFieldLimitedWeight(state);
    } else if (IsWet(pc)) {
        // Compare what the two searches found now, not the stored dry and wet limits, which
        // keep an earlier run's value when a search ends off the chart.
        FindDryFieldLimitedWeight(state);
        const double dryLimit = limits[kFieldLengthLimit];
        FindWetFieldLimitedWeight(state);
        const double wetLimit = limits[kFieldLengthLimit];
        limits[kFieldLengthLimit] = wetLimit < dryLimit ? wetLimit : dryLimit;
    } else {
        FindDryFieldLimitedWeight(state);
    }
}

void CalcFieldLengthAtTakeoffWeight(ProgramState& state) {
    const PerformanceCase& pc = state.performanceCase;
    TakeoffResults& r = state.takeoffResults;
    CalcDryFieldLength(state);
    if (IsWet(pc)) {
        CalcWetFieldLength(state);
        if (r.WetFieldLength > r.DryFieldLength) {
            r.FieldLength = r.WetFieldLength;
            r.DryDataGoverns = 0.0;
        } else {
            r.FieldLength = r.DryFieldLength;
            r.DryDataGoverns = 1.0;
        }
    } else if (IsContaminated(pc)) {
        CalcContaminatedFieldLength(state);
    }
    const double weight = pc.WorkingWeight;
    // The takeoff weight must fit the runway it was tested against. Only the field-length
    // limit weight itself may come out a little long (the search ends within half a pound of
    // where the field length meets the runway). A lighter weight chosen by another limit or
    // entered by the pilot that needs more runway means the field length falls with weight
    // there: the search's answer does not hold, and the case is off the chart.
    const bool fieldLimitWeight = weight == r.LimitWeights[kFieldLengthLimit];
    if (!(r.FieldLength > 0) || (r.FieldLength > pc.RunwayLength && !fieldLimitWeight)) {
        state.performanceCase.OffChart = -1;
        return;
    }
    if (r.FieldLength > pc.RunwayLength) r.FieldLength = pc.RunwayLength;
    if (weight == r.LimitWeights[kFieldLengthLimit] && weight < state.weightLimits.MaxTakeoffWeight) {
        r.FieldLength = pc.RunwayLength;
    }
}

void CalcNetGradient(ProgramState& state) {
    PerformanceCase& pc = state.performanceCase;
    if (pc.ObstacleMode == 0) {
        CalcGradient(state);
        return;
    }
    CalcTci(state);
    const double casePressureAltitude = pc.PressureAltitude;
    pc.PressureAltitude = pc.PressureAltitude + state.takeoffResults.Tci;
    CalcGradient(state);
    pc.PressureAltitude = casePressureAltitude;
}

// A value the output would show that is no finite number means the charts gave nothing
// for the case: it is off the chart rather than a result.
bool ShownResultsAreNumbers(const ProgramState& state) {
    const TakeoffResults& r = state.takeoffResults;
    const double shown[] = {
        state.performanceCase.WorkingWeight,
        r.LimitWeights[1],
        r.LimitWeights[2],
        r.LimitWeights[4],
        r.FieldLength,
        r.NetGradient,
        r.Tci,
        r.V1,
        r.VR,
        r.V2,
        r.Venr,
        r.DensityAltitude,
        r.ThrustSetting,
        state.landingResults.Vapp,
        state.landingResults.Vref,
    };
    for (double value : shown) {
        if (!std::isfinite(value)) return false;
    }
    return true;
}

}  // namespace

double ChooseTakeoffWeight(const OneBased<double, 4>& limitWeights, double maxTakeoffWeightLb, double enteredWeightLb) {
    double weight = limitWeights[kFieldLengthLimit];
    for (int limit : {kClimbLimit, kBrakeEnergyLimit, kObstacleLimit}) {
        if (limitWeights[limit] < weight) weight = limitWeights[limit];
    }
    if (weight > maxTakeoffWeightLb) weight = maxTakeoffWeightLb;
    if (enteredWeightLb != 0 && weight > enteredWeightLb) weight = enteredWeightLb;
    return weight;
}

void CalcTakeoff(ProgramState& state) {
    PerformanceCase& pc = state.performanceCase;
    TakeoffResults& r = state.takeoffResults;
    auto& limits = r.LimitWeights;
    const double maxTakeoffWeight = state.weightLimits.MaxTakeoffWeight;
    const double minChartWeight = state.weightLimits.MinChartWeight;

    r.DryDataGoverns = 1.0;
    pc.OffChart = 0;

    if (pc.OutsideAirTemp < kLowestChartTempC) pc.OutsideAirTemp = kLowestChartTempC;
    if (pc.PressureAltitude < 0) pc.PressureAltitude = 0;

    // No chart holds a headwind above 30 kt (the run refuses one); the dispatchers would
    // compute nothing and leave an earlier case's values.
    if (!(pc.HeadwindComponent <= kHighestChartHeadwindKt)) {
        pc.OffChart = -1;
        return;
    }

    CalcClimbLimitedWeight(state);
    if (limits[kClimbLimit] > maxTakeoffWeight) limits[kClimbLimit] = maxTakeoffWeight;
    if (!(limits[kClimbLimit] >= minChartWeight)) {  // also a limit that is no number
        limits[kClimbLimit] = 0;
        pc.OffChart = -1;
        return;
    }

    limits[kBrakeEnergyLimit] = maxTakeoffWeight;
    limits[kObstacleLimit] = maxTakeoffWeight;

    FindFieldLengthLimit(state);

    if (pc.ObstacleMode == 0) {
        r.SearchGradient = kNoObstacleGradient;
        limits[kObstacleLimit] = maxTakeoffWeight;
    } else {
        FindObstacleLimitedWeight(state);
    }
    if (limits[kObstacleLimit] > maxTakeoffWeight) limits[kObstacleLimit] = maxTakeoffWeight;
    if (pc.ObstacleMode != 0 && limits[kObstacleLimit] < minChartWeight) pc.OffChart = -1;

    pc.WorkingWeight = ChooseTakeoffWeight(limits, maxTakeoffWeight, pc.EnteredWeight);

    CalcFieldLengthAtTakeoffWeight(state);
    CalcNetGradient(state);

    CalcV1(state);
    CalcVr(state);
    if (r.V1 > r.VR) r.V1 = r.VR;
    CalcV2(state);
    CalcVenr(state);

    CalcDensityAltitude(state);
    CalcTakeoffThrust(state);
    CalcApproachSpeeds(state);

    if (!ShownResultsAreNumbers(state)) pc.OffChart = -1;
}

}  // namespace rv5
