#pragma once

// Tailwind factors of wet and contaminated landings, one per approach speed. Any tailwind
// applies the factor in full; the factor depends on the surface and, on water, slush and
// snow, on the contaminant depth.

#include <optional>

namespace rv5 {

// The factor of runway condition 1 to 6 at the contaminant depth (in.); nothing for any
// other condition.
std::optional<double> ContaminantTailwindFactorVref(int runwayCondition, double depthIn);
std::optional<double> ContaminantTailwindFactorVref10(int runwayCondition, double depthIn);

}  // namespace rv5
