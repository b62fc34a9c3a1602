#include "engine/SlotTableHelpers.h"

#include <cmath>

namespace rv5 {

void RoundBoundaryTable(ProgramState& state) {
    auto& slots = state.chartWorkspace.ChartSlots;
    for (int k = 1; k <= kSlotCount; ++k) {
        slots[k] = std::floor(slots[k] * 10 + 0.5) / 10 - 0.1;
    }
}

void InterpolateAltitudeRows(ProgramState& state) {
    const double p = state.performanceCase.PressureAltitude;
    double top = 14000;
    for (double t = 1000; t <= 13000; t += 1000) {
        if (p < t) {
            top = t;
            break;
        }
    }
    const auto& s = state.chartWorkspace.ChartSlots;
    const int u = static_cast<int>(top / 1000) + 1;
    const double f = (top - p) / 1000;
    state.chartWorkspace.ChartResult = s[u] - (s[u] - s[u - 1]) * f;
}

void InterpolateWind5(ProgramState& state, double tail10, double calm, double head10, double head20, double head30) {
    const double h = state.performanceCase.HeadwindComponent;
    double& result = state.chartWorkspace.ChartResult;
    if (h < 0) {
        const double f = -h / 10;
        result = calm - (calm - tail10) * f;
    } else if (h < 10) {
        const double f = (10 - h) / 10;
        result = head10 - (head10 - calm) * f;
    } else if (h < 20) {
        const double f = (20 - h) / 10;
        result = head20 - (head20 - head10) * f;
    } else {
        const double f = (30 - h) / 10;
        result = head30 - (head30 - head20) * f;
    }
}

void InterpolateWind4(ProgramState& state, double tail10, double calm, double head10, double head30) {
    const double h = state.performanceCase.HeadwindComponent;
    double& result = state.chartWorkspace.ChartResult;
    if (h < 0) {
        const double w = -h / 10;
        result = calm - (calm - tail10) * w;
    } else if (h < 10) {
        const double w = (10 - h) / 10;
        result = head10 - (head10 - calm) * w;
    } else {
        const double w = (30 - h) / 20;
        result = head30 - (head30 - head10) * w;
    }
}

}  // namespace rv5
