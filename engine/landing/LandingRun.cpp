#include "engine/landing/LandingRun.h"

namespace rv5 {

// Placeholder until the landing run lands: computes nothing.
LandingPanelResult RunLanding(ProgramState&, int, LandingPanelState&) { return {}; }

}  // namespace rv5
