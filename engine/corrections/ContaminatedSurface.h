#pragma once

// Maps a distance onto the surface of the case, leaving the chart's working values where the
// contamination routines leave them.

#include <optional>

#include "charts/corrections/ContaminatedCharts.h"
#include "engine/ProgramState.h"

namespace rv5 {

// Maps the entry distance (ft) onto the surface of PerformanceCase.RunwayCondition: every
// curve of the surface at D into ChartWorkspace.ChartSlots (slot 1 first), then, where the
// surface reads the depth, the value interpolated at PerformanceCase.ContaminantDepth into
// ChartWorkspace.ChartResult. Returns the distance on the surface, or nothing (and writes
// nothing) when the chart has no such surface.
std::optional<double> MapOntoCaseSurface(ProgramState& state, const ContaminatedChart& chart, double entryFt);

}  // namespace rv5
