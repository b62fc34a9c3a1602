#include "engine/landing/LandingDistance.h"

#include "engine/corrections/ContaminatedLanding.h"

namespace rv5 {
namespace {

void BandAtAltitude(ProgramState& state, const ChartCaller& callChart, std::string_view chartName, int band) {
    state.landingResults.DistanceByWind[band] = ChartValueAtAltitude(state, callChart, chartName);
}

}  // namespace

void LandingDistanceAltTail10(ProgramState& state, const ChartCaller& callChart) {
    BandAtAltitude(state, callChart, "ChartLandingDistanceTail10", 1);
}
void LandingDistanceAltCalm(ProgramState& state, const ChartCaller& callChart) {
    BandAtAltitude(state, callChart, "ChartLandingDistanceCalm", 2);
}
void LandingDistanceAltHead10(ProgramState& state, const ChartCaller& callChart) {
    BandAtAltitude(state, callChart, "ChartLandingDistanceHead10", 3);
}
void LandingDistanceAltHead20(ProgramState& state, const ChartCaller& callChart) {
    BandAtAltitude(state, callChart, "ChartLandingDistanceHead20", 4);
}
void LandingDistanceAltHead30(ProgramState& state, const ChartCaller& callChart) {
    BandAtAltitude(state, callChart, "ChartLandingDistanceHead30", 5);
}

void LandingDistanceWind(ProgramState& state, const ChartCaller& callChart) {
    const double h = state.performanceCase.HeadwindComponent;
    LandingResults& r = state.landingResults;
    const auto& d = r.DistanceByWind;
    // A headwind above 30 kt matches no band pair and leaves the distance as it was; the
    // landing run admits -10 to +30 kt only.
    if (h <= 10) {
        LandingDistanceAltCalm(state, callChart);
        r.LandingDistance = d[2];
    }
    if (h == 0) {
        ApplyLandingDistanceCorrections(state);
    }
    if (h < 0) {
        LandingDistanceAltTail10(state, callChart);
        r.LandingDistance = d[2] - (d[2] - d[1]) * (-h / 10);
        ApplyLandingDistanceCorrections(state);
    }
    if (h > 0 && h <= 10) {
        LandingDistanceAltHead10(state, callChart);
        r.LandingDistance = d[3] - (d[3] - d[2]) * (10 - h) / 10;
        ApplyLandingDistanceCorrections(state);
    }
    if (h > 10 && h <= 20) {
        LandingDistanceAltHead10(state, callChart);
        LandingDistanceAltHead20(state, callChart);
        r.LandingDistance = d[4] - (d[4] - d[3]) * (20 - h) / 10;
        ApplyLandingDistanceCorrections(state);
    }
    if (h > 20 && h <= 30) {
        LandingDistanceAltHead20(state, callChart);
        LandingDistanceAltHead30(state, callChart);
        r.LandingDistance = d[5] - (d[5] - d[4]) * (30 - h) / 10;
        ApplyLandingDistanceCorrections(state);
    }
}

void ApplyLandingDistanceCorrections(ProgramState& state) {
    const PerformanceCase& c = state.performanceCase;
    double& distance = state.landingResults.LandingDistance;
    const double s = c.RunwaySlope;
    if (s < 0) {
        // Two lines meeting at -1 % (x 1.2); the second's constant is the chart's own
        // 0.600000000000001, not 0.6.
        const double k = s > -1 ? s * (-0.2) + 1 : s * (-0.6) + 0.600000000000001;
        state.chartWorkspace.ChartSlots[1] = k;
        distance = distance * k;
    }
    if (c.AntiskidOperative == 0) distance = distance * 1.4;
    if (c.RunwayCondition > 0) CalcContaminatedLandingDistance(state);
}

}  // namespace rv5
