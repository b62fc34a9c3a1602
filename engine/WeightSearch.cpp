#include "engine/WeightSearch.h"

namespace rv5 {

WeightSearchResult BisectWeightLimit(const WeightLimits& limits, const WeightSearch& search) {
    const bool atMost = search.passes == SearchPasses::AtMostReference;
    // A field length passes only as a positive distance: what the charts give below the
    // temperature an off-chart line was drawn through is short or negative, and no distance.
    const auto passes = [atMost](const WeightSearchTrial& t) {
        return atMost ? t.quantity > 0 && t.quantity <= t.reference : t.quantity >= t.reference;
    };
    const auto roomToSpare = [atMost](const WeightSearchTrial& t) {
        return atMost ? t.quantity < t.reference : t.quantity > t.reference;
    };

    if (passes(search.trial(search.firstTrialLb))) return {search.firstTrialLb, false};
    if (!passes(search.trial(limits.MinChartWeight))) return {0, true};

    double step = (limits.MaxTakeoffWeight - limits.MinChartWeight) / 2;
    double weight = limits.MaxTakeoffWeight - step;
    step = step / 2;
    while (true) {
        if (step < 0.5) break;
        if (search.leavesChart && search.leavesChart()) return {0, true};
        const WeightSearchTrial t = search.trial(weight);
        if (t.quantity == t.reference) {
            if (search.endRound) search.endRound();
            break;
        }
        // Anything that does not leave room to spare moves down, a trial the charts give
        // no number for included, so every round halves the step.
        if (roomToSpare(t)) {
            weight = weight + step;
        } else {
            weight = weight - step;
        }
        step = step / 2;
        if (search.endRound) search.endRound();
    }
    return {weight, false};
}

}  // namespace rv5
