/*
 * Turns a row of chart values, one per weight or wind slot, into the value at a given working
 * weight or headwind. A slot set selects a constant key table, the weight in that table selects
 * two neighbouring slots, and the value follows from the straight line through them. Values and
 * keys are paired purely by position, so a row must be stored in the order of its set. Wind rows
 * take a separate path through the shared wind bands. The functions hold no mutable state and can
 * be called in any order.
 */
#include "charts/WeightSlots.h"

#include <array>
#include <cassert>

#include "charts/Interpolation.h"

namespace rv5::charts {
namespace {

// The tables must stay strictly descending: the interval search relies on the order, and two equal
// neighbours would make the divisor zero.
constexpr std::array<double, 12> kTakeoff12{12375, 12200, 12000, 11800, 11600, 11400,
                                            11000, 10500, 10000, 9500,  9000,  8500};
// Without the 10000 and 9000 slots the lowest intervals are 10500 to 9500 and 9500 to 8500, so a
// weight of 9000 lies halfway between the last two slots.
constexpr std::array<double, 10> kTakeoff10{12375, 12200, 12000, 11800, 11600,
                                            11400, 11000, 10500, 9500,  8500};
constexpr std::array<double, 8> kTakeoff8{12375, 12200, 12000, 11500, 11000, 10000, 9000, 8500};
constexpr std::array<double, 12> kLanding12{12375, 11500, 11400, 11200, 11000, 10800,
                                            10500, 10000, 9500,  9000,  8500,  8000};
// This is the landing list without 11400 and 10800, so a row made for one landing set puts its
// values at wrong weights under the other.
constexpr std::array<double, 10> kLanding10{12375, 11500, 11200, 11000, 10500, 10000, 9500, 9000, 8500, 8000};
// These keys ascend, unlike the weights, so the interval search below does not fit them. The wind
// interpolation takes its bands from kLandingWatWindBands, so a change here alone would not move
// its result.
constexpr std::array<double, 5> kLandingWind5{-10, 0, 10, 20, 30};

// Zero-based slot of the upper weight of W's interval: the interval tops are compared in
// ascending order and the first that W is below wins; the top interval takes the rest.
std::size_t UpperSlotOfInterval(std::span<const double> w, double weightLb) {
    // With fewer than two weights there is no interval, and for a single one the unsigned start
    // index below would wrap around to a huge value.
    assert(w.size() >= 2);
    // In Takeoff8, 10400 lb fails against 9000 and 10000 and is below 11000, so slot 4 is
    // returned. A weight equal to a top belongs to the interval above it: 11000 returns slot 3.
    // Top 0 is never compared, which also ends the unsigned countdown before it can wrap.
    for (std::size_t top = w.size() - 2; top >= 1; --top) {
        if (weightLb < w[top]) return top;
    }
    return 0;
}

struct NamedSet {
    std::string_view name;
    WeightSlotSet set;
};

constexpr NamedSet kSetNames[] = {
    {"Takeoff12", WeightSlotSet::Takeoff12},
    {"Takeoff10", WeightSlotSet::Takeoff10},
    {"Takeoff8", WeightSlotSet::Takeoff8},
    {"Landing12", WeightSlotSet::Landing12},
    {"Landing10", WeightSlotSet::Landing10},
    {"LandingWind5", WeightSlotSet::LandingWind5},
};

}  // namespace

std::string_view WeightSlotSetName(WeightSlotSet set) {
    for (const NamedSet& named : kSetNames) {
        if (named.set == set) return named.name;
    }
    // A value that is not in the list gives an empty name rather than a failure.
    return {};
}

// The match is exact, including upper and lower case.
std::optional<WeightSlotSet> WeightSlotSetFromName(std::string_view name) {
    for (const NamedSet& named : kSetNames) {
        if (named.name == name) return named.set;
    }
    return std::nullopt;
}

// The spans point at constants with static storage, so callers may keep them.
std::span<const double> SlotWeights(WeightSlotSet set) {
    switch (set) {
        case WeightSlotSet::Takeoff12: return kTakeoff12;
        case WeightSlotSet::Takeoff10: return kTakeoff10;
        case WeightSlotSet::Takeoff8: return kTakeoff8;
        case WeightSlotSet::Landing12: return kLanding12;
        case WeightSlotSet::Landing10: return kLanding10;
        case WeightSlotSet::LandingWind5: return kLandingWind5;
    }
    return {};
}

// For example, 10400 lb in Takeoff8 lies between 11000 and 10000, so f = 600 / 1000 = 0.6. Below
// the last slot f exceeds 1: 8000 lb gives (9000 - 8000) / 500 = 2, which continues the lowest
// line. Above the first slot f is negative. Values beyond the number of weights are ignored.
double InterpolateOverWeightSlots(std::span<const double> w, std::span<const double> s, double weightLb) {
    assert(w.size() >= 2 && s.size() >= w.size());
    const std::size_t upper = UpperSlotOfInterval(w, weightLb);
    const double f = (w[upper] - weightLb) / (w[upper] - w[upper + 1]);
    return s[upper] - (s[upper] - s[upper + 1]) * f;
}

double InterpolateOverLandingWeightSlots(std::span<const double> w, std::span<const double> s, double weightLb) {
    assert(w.size() >= 2 && s.size() >= w.size());
    const std::size_t upper = UpperSlotOfInterval(w, weightLb);
    const double span = w[upper] - w[upper + 1];
    // Keep the product ahead of the division; putting parentheses around the quotient would turn
    // this into the other form and its rounding.
    return s[upper] - (s[upper] - s[upper + 1]) * (w[upper] - weightLb) / span;
}

double InterpolateOverWindSlots(std::span<const double> s, double h) {
    return *InterpolateWindBands(kLandingWatWindBands, h, s);
}

// The switch has no default and names the plain weight sets too, so a compiler that checks enum
// switches can point out a newly added set that has not been given its form here.
double InterpolateSlotSet(WeightSlotSet set, std::span<const double> slotValues, double at) {
    switch (set) {
        case WeightSlotSet::Landing12: return InterpolateOverLandingWeightSlots(SlotWeights(set), slotValues, at);
        case WeightSlotSet::LandingWind5: return InterpolateOverWindSlots(slotValues, at);
        case WeightSlotSet::Takeoff12:
        case WeightSlotSet::Takeoff10:
        case WeightSlotSet::Takeoff8:
        case WeightSlotSet::Landing10: break;
    }
    return InterpolateOverWeightSlots(SlotWeights(set), slotValues, at);
}

// Uses the same interval search as both weight interpolations, so the reported slots are the ones
// they read, also for weights outside the table, where an end pair is extended.
std::array<std::size_t, 2> SlotsReadAt(WeightSlotSet set, double weightLb) {
    assert(set != WeightSlotSet::LandingWind5);
    const std::size_t upper = UpperSlotOfInterval(SlotWeights(set), weightLb);
    return {upper, upper + 1};
}

}  // namespace rv5::charts
