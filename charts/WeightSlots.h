#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

namespace rv5::charts {

// The fixed sets of weight slots of the performance charts, heaviest first (slot 1).
enum class WeightSlotSet {
    Takeoff12,  // InterpWeight12: 12375 ... 8500 lb
    Takeoff10,  // InterpWeight10: no slot at 10000 or 9000 lb
    Takeoff8,   // InterpWeight8
    Landing12,  // InterpLandingWeight12: the landing distance charts, 12375 ... 8000 lb
    Landing10,  // InterpLandingWeight10: the approach climb gradient charts
    // Not weights: the five wind slots of the landing WAT charts (InterpLandingWind5), keyed
    // by headwind component in kt: 10 kt tailwind, calm, 10, 20 and 30 kt headwind.
    LandingWind5,
};

// The set's name as the chart reference files and the generated tables write it ("Takeoff12"),
// and the set of a name; one list serves both, so a new set needs only its line there.
std::string_view WeightSlotSetName(WeightSlotSet set);
std::optional<WeightSlotSet> WeightSlotSetFromName(std::string_view name);

// Slot weights in lb, slot 1 (the heaviest) first; for LandingWind5 the slot keys in kt,
// slot 1 (10 kt tailwind, -10) first.
std::span<const double> SlotWeights(WeightSlotSet set);

// The one rule of every weight interpolation: compare the weight with the interval tops in
// ascending order and take the first top it is below (the top interval when none), then
// value = S(u) - (S(u) - S(u + 1)) * f with f = (w(u) - W) / (w(u) - w(u + 1)).
// Both end intervals are extended; nothing is clamped. slotValues holds slot 1 first.
double InterpolateOverWeightSlots(std::span<const double> slotWeights, std::span<const double> slotValues,
                                  double weightLb);

// The landing distance charts' form of the same rule: the same intervals, but the slot
// difference is multiplied by the weight difference before the division by the interval
// width, S(u) - (S(u) - S(u + 1)) * (w(u) - W) / (w(u) - w(u + 1)). The two forms can
// differ in the last bit, so each chart family keeps its own.
double InterpolateOverLandingWeightSlots(std::span<const double> slotWeights, std::span<const double> slotValues,
                                         double weightLb);

// The landing WAT charts' wind interpolation over the five wind slots (slot 1 first) at a
// headwind component (kt, headwind positive); both end segments are extended.
double InterpolateOverWindSlots(std::span<const double> slotValues, double headwindKt);

// A chart row's value by the interpolation of its slot set: at a working weight (lb), or for
// LandingWind5 at a headwind component (kt).
double InterpolateSlotSet(WeightSlotSet set, std::span<const double> slotValues, double at);

// The two slots (zero-based, the heavier first) whose values a weight set's interpolation
// reads at a working weight; not for LandingWind5, whose slots are read by wind.
std::array<std::size_t, 2> SlotsReadAt(WeightSlotSet set, double weightLb);

}  // namespace rv5::charts
