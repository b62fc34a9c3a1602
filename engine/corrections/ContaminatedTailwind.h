#pragma once

// Tailwind factors of wet and contaminated landings applied to the case (the factors are in
// charts/corrections/ContaminatedTailwind.h).

#include "engine/ProgramState.h"

namespace rv5 {

// Multiply LandingResults.LandingDistance by the tailwind factor of PerformanceCase.RunwayCondition
// 1 to 6 (and ContaminantDepth); on water, slush and snow the factor is first left in slot 1
// of ChartWorkspace.ChartSlots. Any other runway condition changes nothing.
void ApplyContaminantTailwindVref(ProgramState& state);
void ApplyContaminantTailwindVref10(ProgramState& state);

}  // namespace rv5
