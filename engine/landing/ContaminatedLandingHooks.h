#pragma once

#include "engine/ProgramState.h"

namespace rv5 {

// Hands the dry landing distance (already corrected for slope and antiskid) to the wet and
// contaminated runway data, which replace LandingResults.LandingDistance for runway
// conditions 1 to 6. Until those data are wired in, the distance is left as it is.
void ContaminatedLandingDistance(ProgramState& state);

}  // namespace rv5
