#include "charts/takeoff/thrust/TakeoffThrust.h"

#include <array>
#include <cstddef>

#include "engine/TakeoffTables.h"

namespace rv5 {

namespace {

// Interpolates the rows held in slots 1..N (altitudes rowsFt) at P: the pair is the first
// whose upper altitude P is below, else the top pair; nothing is clamped.
template <std::size_t N>
void InterpThrustAlt(ProgramState& state, const std::array<double, N>& rowsFt) {
    const double p = state.performanceCase.PressureAltitude;
    std::size_t upper = N - 1;
    for (std::size_t k = 1; k + 1 < N; ++k) {
        if (p < rowsFt[k]) {
            upper = k;
            break;
        }
    }
    const auto& s = state.chartWorkspace.ChartSlots;
    const double au = rowsFt[upper];
    const double al = rowsFt[upper - 1];
    const double vu = s[static_cast<int>(upper) + 1];
    const double vl = s[static_cast<int>(upper)];
    state.chartWorkspace.ChartResult = vu - (vu - vl) * ((au - p) / (au - al));
}

template <std::size_t N>
void FillThrustRows(ProgramState& state, const std::array<double, N>& rows) {
    for (std::size_t k = 0; k < N; ++k) state.chartWorkspace.ChartSlots[static_cast<int>(k) + 1] = rows[k];
}

void CapAtCeiling(double& percent) {
    if (percent > kThrustCeilingPercent) percent = kThrustCeilingPercent;
}

}  // namespace

void InterpThrustAlt7(ProgramState& state) { InterpThrustAlt(state, kThrustColdRowsFt); }

void InterpThrustAlt4(ProgramState& state) { InterpThrustAlt(state, kThrustHotRowsFt); }

void CalcTakeoffThrust(ProgramState& state) {
    const double t = state.performanceCase.OutsideAirTemp;
    const double p = state.performanceCase.PressureAltitude;
    auto& ws = state.chartWorkspace;
    auto& setting = state.takeoffResults.ThrustSetting;

    if (t < ThrustColdLimitTempC(p)) {
        FillThrustRows(state, ThrustColdRowsAt(t));
        InterpThrustAlt7(state);
        CapAtCeiling(ws.ChartResult);
        setting = ws.ChartResult;
    } else if (t > ThrustHotLimitTempC(p)) {
        FillThrustRows(state, ThrustHotRowsAt(t));
        InterpThrustAlt4(state);
        CapAtCeiling(ws.ChartResult);
        setting = ws.ChartResult;
    } else {
        setting = kThrustCeilingPercent;
    }
    // Kept while the anti-ice line is worked out in the slots below it.
    ws.ChartSlots[10] = setting;

    if (state.performanceCase.AntiIceOn == 0) return;

    ws.ChartSlots[1] = ThrustAntiIce8000At(t);
    ws.ChartSlots[2] = ThrustAntiIce10000At(t);
    double a = p;
    if (a < 8000) a = 8000;
    if (a > 10000) a = 10000;
    const double s1 = ws.ChartSlots[1];
    const double s2 = ws.ChartSlots[2];
    ws.ChartResult = s2 - (10000 - a) / 2000 * (s2 - s1);
    CapAtCeiling(ws.ChartResult);
    setting = ws.ChartResult;
    // With anti-ice on the setting is the lower of the anti-ice line and the setting without it.
    if (ws.ChartSlots[10] < setting) setting = ws.ChartSlots[10];
}

}  // namespace rv5
