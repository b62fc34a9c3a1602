#pragma once

// What each "Go" keeps for the panel report: the run's stored rows, its configuration and
// its verdict, per panel and form, so that a report always describes the run it reports.

#include <string_view>

#include "engine/ProgramState.h"
#include "engine/TakeoffRun.h"
#include "engine/landing/LandingRun.h"

namespace rv5 {

// Called by RunTakeoff once the run is done, with the verdict it shows (empty after a
// refused run). `input` holds the rows as the run leaves them.
void KeepTakeoffReportCase(ProgramState& state, int panel, const TakeoffPanelState& input, std::string_view verdict);

// The same for RunLanding.
void KeepLandingReportCase(ProgramState& state, int panel, const LandingPanelState& input, std::string_view verdict);

}  // namespace rv5
