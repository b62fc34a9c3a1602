#include "engine/landing/LandingCharts.h"

#include <cmath>

namespace rv5 {

double ChartValueAtAltitude(ProgramState& state, const ChartCaller& callChart, std::string_view chartName) {
    const double p = state.performanceCase.PressureAltitude;
    const double r = std::floor(p / 1000) * 1000;
    callChart(state, chartName, r);
    const double lower = state.chartWorkspace.ChartResult;
    callChart(state, chartName, r + 1000);
    const double upper = state.chartWorkspace.ChartResult;
    const double f = (p - (r + 1000) + 1000) / 1000;
    state.chartWorkspace.ChartResult = lower + f * (upper - lower);
    return state.chartWorkspace.ChartResult;
}

}  // namespace rv5
