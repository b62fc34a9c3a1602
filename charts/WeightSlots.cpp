#include "charts/WeightSlots.h"

#include <array>
#include <cassert>

namespace rv5::charts {
namespace {

constexpr std::array<double, 12> kTakeoff12{12375, 12200, 12000, 11800, 11600, 11400,
                                            11000, 10500, 10000, 9500,  9000,  8500};
constexpr std::array<double, 10> kTakeoff10{12375, 12200, 12000, 11800, 11600,
                                            11400, 11000, 10500, 9500,  8500};
constexpr std::array<double, 8> kTakeoff8{12375, 12200, 12000, 11500, 11000, 10000, 9000, 8500};

struct NamedSet {
    std::string_view name;
    WeightSlotSet set;
};

constexpr NamedSet kSetNames[] = {
    {"Takeoff12", WeightSlotSet::Takeoff12},
    {"Takeoff10", WeightSlotSet::Takeoff10},
    {"Takeoff8", WeightSlotSet::Takeoff8},
};

}  // namespace

std::string_view WeightSlotSetName(WeightSlotSet set) {
    for (const NamedSet& named : kSetNames) {
        if (named.set == set) return named.name;
    }
    return {};
}

std::optional<WeightSlotSet> WeightSlotSetFromName(std::string_view name) {
    for (const NamedSet& named : kSetNames) {
        if (named.name == name) return named.set;
    }
    return std::nullopt;
}

std::span<const double> SlotWeights(WeightSlotSet set) {
    switch (set) {
        case WeightSlotSet::Takeoff12: return kTakeoff12;
        case WeightSlotSet::Takeoff10: return kTakeoff10;
        case WeightSlotSet::Takeoff8: return kTakeoff8;
    }
    return {};
}

double InterpolateOverWeightSlots(std::span<const double> w, std::span<const double> s, double weightLb) {
    assert(w.size() >= 2 && s.size() >= w.size());
    const std::size_t n = w.size();
    // Tops in ascending order are the slot weights n-1 down to 2 (zero-based n-2 .. 1).
    std::size_t upper = 0;  // zero-based slot of the interval's upper weight
    for (std::size_t top = n - 2; top >= 1; --top) {
        if (weightLb < w[top]) {
            upper = top;
            break;
        }
    }
    const double f = (w[upper] - weightLb) / (w[upper] - w[upper + 1]);
    return s[upper] - (s[upper] - s[upper + 1]) * f;
}

}  // namespace rv5::charts
