/*
 * Evaluates a named chart at the case's pressure altitude by interpolating between altitude rows.
 */
#include "engine/landing/LandingCharts.h"

#include "charts/Interpolation.h"

namespace rv5 {

double ChartValueAtAltitude(ProgramState& state, const ChartCaller& callChart, std::string_view chartName) {
    state.chartWorkspace.ChartResult =
        InterpolateAltitudeRows(kLandingAndTciChartRows, state.performanceCase.PressureAltitude, [&](double rowFt) {
            // Each call overwrites ChartResult, so the row's value is returned before the next
            // call.
            callChart(state, chartName, rowFt);
            return state.chartWorkspace.ChartResult;
        });
    return state.chartWorkspace.ChartResult;
}

}  // namespace rv5
