#pragma once

// What a landing panel shows after a computed run: the verdict in the warning label and the
// two output boxes, A (weights, distances, approach climb gradient) and B (pressure
// altitude, wind component, speeds), kept per panel in PanelOutputs for the report.

#include "engine/ProgramState.h"
#include "engine/landing/LandingRun.h"

namespace rv5 {

// Rounds the results for display (stored back into the records), writes the verdict, the
// two texts and PanelOutputs of the panel. labelBold is the warning label's bold setting
// before the run; only a distance warning changes it.
void ShowLandingOutput(ProgramState& state, int panel, bool labelBold, LandingPanelResult& result);

// The first line of output box A: the aircraft's identification, ending in CR LF.
std::string LandingIdentificationHeader(const ProgramState& state);

}  // namespace rv5
