#pragma once

// Whether the registry holds every chart a takeoff case reads, so that tests of cases whose
// charts are still to be built can skip instead of asserting an answer off the chart.

#include <string>

#include "charts/ChartRegistry.h"
#include "engine/AltitudeInterpolators.h"
#include "engine/TakeoffConfiguration.h"

namespace rv5::testing_charts {

inline bool ConfigurationHeld(Configuration configuration) {
    for (const AltitudeInterpolator& member : AllAltitudeInterpolators()) {
        if (member.configuration != configuration) continue;
        if (FindChartTable(member.chart) == nullptr) return false;
        if (!member.highChart.empty() && FindChartTable(member.highChart) == nullptr) return false;
    }
    return true;
}

inline bool TciHeld(Configuration configuration) {
    std::string base = "ChartTci";
    switch (WithoutWetData(configuration)) {
        case Configuration::Flaps0AntiIce:
            base += "Flaps0AntiIce";
            break;
        case Configuration::Flaps15:
            base += "Flaps15";
            break;
        case Configuration::Flaps15AntiIce:
            base += "Flaps15AntiIce";
            break;
        default:
            base += "Flaps0";
            break;
    }
    for (const char* column : {"Tail10", "Calm", "Head10", "Head30"}) {
        if (FindChartTable(base + column) == nullptr) return false;
    }
    return true;
}

// Every chart of the case's configuration in every wind band; the wet-runway family too on a
// wet runway or when the unused runway is counted (the obstacle search reads it); the TCI with
// an obstacle or SID.
inline bool TakeoffChartsHeld(const PerformanceCase& pc, bool accountUnusedRunway = false) {
    const Configuration dry = ConfigurationOf(pc, false);
    if (!ConfigurationHeld(dry)) return false;
    const bool readsWet = pc.RunwayCondition == 1 || (pc.ObstacleMode != 0 && accountUnusedRunway);
    if (readsWet && !ConfigurationHeld(ConfigurationOf(pc, true))) return false;
    return pc.ObstacleMode == 0 || TciHeld(dry);
}

}  // namespace rv5::testing_charts
