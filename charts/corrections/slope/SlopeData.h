#pragma once

// The runway-slope data of every takeoff configuration: the boundary temperature chart and
// the field-length slope lines (SlopeTables.h shows their shapes), and the V1 increments.

#include "charts/corrections/slope/SlopeTables.h"

namespace rv5 {

const slope::BoundaryChart& BoundaryChartFlaps0();
const slope::SlopeLines& SlopeLinesFlaps0();

const slope::BoundaryChart& BoundaryChartFlaps0AntiIce();
const slope::SlopeLines& SlopeLinesFlaps0AntiIce();

const slope::BoundaryChart& BoundaryChartFlaps0Wet();
const slope::SlopeLines& SlopeLinesFlaps0Wet();

const slope::BoundaryChart& BoundaryChartFlaps0WetAntiIce();
const slope::SlopeLines& SlopeLinesFlaps0WetAntiIce();

const slope::BoundaryChart& BoundaryChartFlaps15();
const slope::SlopeLines& SlopeLinesFlaps15();

const slope::BoundaryChart& BoundaryChartFlaps15AntiIce();
const slope::SlopeLines& SlopeLinesFlaps15AntiIce();

const slope::BoundaryChart& BoundaryChartFlaps15Wet();
const slope::SlopeLines& SlopeLinesFlaps15Wet();

const slope::BoundaryChart& BoundaryChartFlaps15WetAntiIce();
const slope::SlopeLines& SlopeLinesFlaps15WetAntiIce();

// The V1 increment (kt) on a runway slope (percent, uphill positive) below the boundary
// temperature and at or above it. Any flaps setting but 0 is flaps 15.
struct V1SlopeIncrements {
    double belowBoundaryKt;
    double atOrAboveBoundaryKt;
};
V1SlopeIncrements V1SlopeIncrementsAt(bool flaps15, bool antiIce, bool wetRunway, double slopePercent);

}  // namespace rv5
