#pragma once

// The bisection every takeoff weight-limit search shares: a first trial (the highest weight
// allowed), a trial at the chart minimum, then rounds that halve the step from
// (maximum - minimum) / 4 until it is below half a pound.

#include <functional>

#include "engine/ProgramState.h"

namespace rv5 {

// What one trial gives: the quantity at the trial weight and the reference it must meet
// (the runway length, or the gradient the obstacle or SID requires, which can change with
// the weight).
struct WeightSearchTrial {
    double quantity = 0;
    double reference = 0;
};

enum class SearchPasses {
    AtMostReference,   // a field length that fits the runway
    AtLeastReference,  // a gradient that meets the requirement
};

struct WeightSearch {
    double firstTrialLb = 0;
    SearchPasses passes = SearchPasses::AtMostReference;
    std::function<WeightSearchTrial(double weightLb)> trial;
    // Optional: asked at the top of every round before its trial; true ends the search off
    // the chart (the obstacle search's altitude check).
    std::function<bool()> leavesChart;
    // Optional: runs at the end of every round.
    std::function<void()> endRound;
};

struct WeightSearchResult {
    double limitLb = 0;     // 0 when off the chart
    bool offChart = false;  // the chart minimum failed, or leavesChart said so
};

// Runs the search. At most 13 trials; every round halves the step, so it always ends. A
// trial whose quantity is no number (the charts give nothing there) counts as failing.
WeightSearchResult BisectWeightLimit(const WeightLimits& limits, const WeightSearch& search);

}  // namespace rv5
