#include "engine/ChartCoverage.h"

#include <string>

#include "charts/ChartRegistry.h"
#include "charts/takeoff/tci/Tci.h"
#include "engine/AltitudeInterpolators.h"
#include "engine/TakeoffConfiguration.h"

namespace rv5 {
namespace {

bool ChartsHeld(TakeoffQuantity quantity, Configuration configuration) {
    for (const AltitudeInterpolator& member : AllAltitudeInterpolators()) {
        if (member.quantity != quantity || member.configuration != configuration) continue;
        if (FindChartTable(member.chart) == nullptr) return false;
        if (!member.highChart.empty() && FindChartTable(member.highChart) == nullptr) return false;
    }
    return true;
}

std::string TciTableBaseName(Configuration configuration) {
    switch (WithoutWetData(configuration)) {
        case Configuration::Flaps0AntiIce: return "ChartTciFlaps0AntiIce";
        case Configuration::Flaps15: return "ChartTciFlaps15";
        case Configuration::Flaps15AntiIce: return "ChartTciFlaps15AntiIce";
        default: return "ChartTciFlaps0";
    }
}

}  // namespace

bool TakeoffChartsHeld(const PerformanceCase& pc) {
    const bool wetRunway = pc.RunwayCondition == 1;
    const Configuration dryData = ConfigurationOf(pc, false);
    const Configuration speedData = ConfigurationOf(pc, wetRunway);

    if (!ChartsHeld(TakeoffQuantity::FieldLength, dryData)) return false;
    if (wetRunway && !ChartsHeld(TakeoffQuantity::FieldLength, ConfigurationOf(pc, true))) return false;
    if (!ChartsHeld(TakeoffQuantity::V1, speedData) || !ChartsHeld(TakeoffQuantity::Vr, speedData)) return false;
    if (!ChartsHeld(TakeoffQuantity::V2, dryData) || !ChartsHeld(TakeoffQuantity::Gradient, dryData)) return false;
    if (pc.ObstacleMode != 0) {
        for (const ChartTable* table : FindTciColumnTables(TciTableBaseName(dryData))) {
            if (table == nullptr) return false;
        }
    }
    return true;
}

}  // namespace rv5
