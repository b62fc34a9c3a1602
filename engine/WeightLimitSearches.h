#pragma once

// The takeoff weight-limit searches: the heaviest weight whose field length still fits the
// runway (dry-runway data, wet-runway data, contaminated runway) and the heaviest whose net
// climb gradient still meets what an obstacle or SID requires.

#include <functional>

#include "engine/ProgramState.h"

namespace rv5 {

// Limit in LimitWeights[1] and DryLimitWeight; FieldLength the last trial's. Off the chart
// (field length at 8500 lb too long): LimitWeights[1] = 0, OffChart = -1.
void FindDryFieldLimitedWeight(ProgramState& state);
// The same with the wet-runway data, into WetLimitWeight.
void FindWetFieldLimitedWeight(ProgramState& state);
// Contaminated runway, first trial at ContaminatedMaxWeight; limit in LimitWeights[1].
void FindContaminatedFieldLimitedWeight(ProgramState& state);
// Obstacle or SID; limit in LimitWeights[4]. The case's pressure altitude is put back
// however the search ends.
void FindObstacleLimitedWeight(ProgramState& state);

// Field length on the contaminated runway at the working weight, whole feet, in FieldLength.
void CalcContaminatedFieldLength(ProgramState& state);
// The wet-runway field length the obstacle search measures the unused runway with.
void CalcFieldLengthForObstacle(ProgramState& state);

// The routines a search trial runs, so that a test can stand in for the charts behind them.
using TakeoffRoutine = std::function<void(ProgramState& state)>;

enum class FieldLengthSearch { Dry, Wet, Contaminated };

// fieldLength computes the search's field length at WorkingWeight into DryFieldLength,
// WetFieldLength or FieldLength (dry, wet, contaminated).
void FindFieldLimitedWeight(ProgramState& state, FieldLengthSearch kind, const TakeoffRoutine& fieldLength);

struct ObstacleTrialRoutines {
    TakeoffRoutine fieldLength;       // CalcFieldLengthForObstacle
    TakeoffRoutine requiredGradient;  // CalcObstacleGradient
    TakeoffRoutine tci;               // CalcTci
    TakeoffRoutine netGradient;       // CalcGradient
};

void FindObstacleLimitedWeight(ProgramState& state, const ObstacleTrialRoutines& routines);

}  // namespace rv5
