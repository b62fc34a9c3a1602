/*
 * Turns the wind-band charts into one landing distance for the working weight, wind and altitude
 * in the performance case. LandingDistanceWind has the interpolation run the band routines it
 * needs, each leaving its value in DistanceByWind, then stores the result and applies the
 * corrections. These scale LandingDistance in place, so they must run once on each freshly
 * interpolated distance.
 */
#include "engine/landing/LandingDistance.h"

#include <cstddef>
#include <optional>

#include "charts/Interpolation.h"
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
    using BandRoutine = void (*)(ProgramState&, const ChartCaller&);
    // Order must follow the columns of kLandingDistanceWindBands. Column 0 is the 10 kt tailwind
    // and fills element 1, hence the + 1 when the value is read back.
    constexpr BandRoutine kBands[] = {LandingDistanceAltTail10, LandingDistanceAltCalm, LandingDistanceAltHead10,
                                      LandingDistanceAltHead20, LandingDistanceAltHead30};
    LandingResults& r = state.landingResults;
    // A headwind above 30 kt matches no band and leaves the distance as it was; the landing
    // run admits -10 to +30 kt only.
    const std::optional<double> distanceFt = InterpolateWindBands(
        kLandingDistanceWindBands, state.performanceCase.HeadwindComponent, [&](std::size_t column) {
            kBands[column](state, callChart);
            return r.DistanceByWind[static_cast<int>(column) + 1];
        });
    // The distance kept here may already carry its corrections, so going on would compound the
    // factors.
    if (!distanceFt) return;
    r.LandingDistance = *distanceFt;
    ApplyLandingDistanceCorrections(state);
}

void ApplyLandingDistanceCorrections(ProgramState& state) {
    const PerformanceCase& c = state.performanceCase;
    double& distance = state.landingResults.LandingDistance;
    const double s = c.RunwaySlope;
    // A slope of -0.5 gives 1.1 and -2 gives 1.8. A level or uphill runway changes neither the
    // distance nor ChartSlots[1].
    if (s < 0) {
        // Two lines meeting at -1 % (x 1.2); the second's constant is the chart's own
        // 0.600000000000001, not 0.6.
        const double k = s > -1 ? s * (-0.2) + 1 : s * (-0.6) + 0.600000000000001;
        distance = distance * k;
        state.chartWorkspace.ChartSlots[1] = k;  // where the corrections leave their factor
    }
    // Multiplies on top of the slope factor: 3000 ft at -1 % becomes 3600 ft, then 5040 ft.
    if (c.AntiskidOperative == 0) distance = distance * 1.4;
    // Comes last so that it starts from the distance already corrected for slope and antiskid;
    // condition 0 skips it.
    if (c.RunwayCondition > 0) CalcContaminatedLandingDistance(state);
}

}  // namespace rv5
