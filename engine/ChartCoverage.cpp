/*
 * Answers, without running a chart, whether the registry holds the charts a takeoff case needs.
 * The case's configuration and headwind component narrow the altitude interpolator table to the
 * members that would be read, and each of their chart names is looked up. An obstacle case also
 * needs its TCI column tables. The first chart not found ends the check with false.
 */
#include "engine/ChartCoverage.h"

#include <string>

#include "charts/ChartRegistry.h"
#include "charts/takeoff/tci/Tci.h"
#include "engine/AltitudeInterpolators.h"
#include "engine/TakeoffConfiguration.h"

namespace rv5 {
namespace {

// Whether the wind dispatchers read this band at the headwind component: the calm band and the
// band on each side of the wind, as they interpolate (VR and V2, band 0, are always read).
bool BandRead(int band, double headwindKt) {
    using namespace wind_band;
    if (band == 0) return true;
    if (headwindKt == 0) return band == kCalm;
    if (headwindKt < 0) return band == kCalm || band == kTail10;
    // The limits belong to the lower pair: 10 kt needs calm and kHead10, 10.5 kt needs kHead10 and
    // kHead20. Above 20 kt the last pair serves however strong the wind.
    if (headwindKt <= 10) return band == kCalm || band == kHead10;
    if (headwindKt <= 20) return band == kHead10 || band == kHead20;
    return band == kHead20 || band == kHead30;
}

bool ChartsHeld(TakeoffQuantity quantity, Configuration configuration, double headwindKt) {
    for (const AltitudeInterpolator& member : AllAltitudeInterpolators()) {
        if (member.quantity != quantity || member.configuration != configuration) continue;
        if (!BandRead(member.windBand, headwindKt)) continue;
        if (FindChartTable(member.chart) == nullptr) return false;
        // An empty highChart means one chart covers every row, so it must not count as one not
        // found.
        if (!member.highChart.empty() && FindChartTable(member.highChart) == nullptr) return false;
    }
    return true;
}

std::string TciTableBaseName(Configuration configuration) {
    // Wet configurations fold into their dry counterparts first, so four names cover them all.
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
    const double h = pc.HeadwindComponent;

    if (!ChartsHeld(TakeoffQuantity::FieldLength, dryData, h)) return false;
    // A wet runway needs both field length families, so this adds to the dry check above.
    if (wetRunway && !ChartsHeld(TakeoffQuantity::FieldLength, ConfigurationOf(pc, true), h)) return false;
    if (!ChartsHeld(TakeoffQuantity::V1, speedData, h) || !ChartsHeld(TakeoffQuantity::Vr, speedData, h)) return false;
    if (!ChartsHeld(TakeoffQuantity::V2, dryData, h) || !ChartsHeld(TakeoffQuantity::Gradient, dryData, h)) {
        return false;
    }
    if (pc.ObstacleMode != 0) {
        // A null entry marks a column whose table was not found.
        for (const ChartTable* table : FindTciColumnTables(TciTableBaseName(dryData))) {
            if (table == nullptr) return false;
        }
    }
    return true;
}

}  // namespace rv5
