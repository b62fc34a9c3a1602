#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace rv5::charts {

// The fixed sets of weight slots of the performance charts, heaviest first (slot 1).
enum class WeightSlotSet {
    Takeoff12,  // InterpWeight12: 12375 ... 8500 lb
    Takeoff10,  // InterpWeight10: no slot at 10000 or 9000 lb
    Takeoff8,   // InterpWeight8
};

// The set's name as the chart reference files and the generated tables write it ("Takeoff12"),
// and the set of a name; one list serves both, so a new set needs only its line there.
std::string_view WeightSlotSetName(WeightSlotSet set);
std::optional<WeightSlotSet> WeightSlotSetFromName(std::string_view name);

// Slot weights in lb, slot 1 (the heaviest) first.
std::span<const double> SlotWeights(WeightSlotSet set);

// The one rule of every weight interpolation: compare the weight with the interval tops in
// ascending order and take the first top it is below (the top interval when none), then
// value = S(u) - (S(u) - S(u + 1)) * f with f = (w(u) - W) / (w(u) - w(u + 1)).
// Both end intervals are extended; nothing is clamped. slotValues holds slot 1 first.
double InterpolateOverWeightSlots(std::span<const double> slotWeights, std::span<const double> slotValues,
                                  double weightLb);

}  // namespace rv5::charts
