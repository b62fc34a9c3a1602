#include "engine/landing/LandingWat.h"

#include <array>
#include <string_view>

#include "charts/landing/LandingWatAntiIce.h"

namespace rv5 {
namespace {

// Four charts for the runway slopes -2, 0, +1 and +2 %.
struct SlopeCharts {
    std::string_view down2, level, up1, up2;
};

constexpr SlopeCharts kSlopeCharts{"ChartLandingWatSlopeDown2", "ChartLandingWatSlope0", "ChartLandingWatSlopeUp1",
                                   "ChartLandingWatSlopeUp2"};
constexpr SlopeCharts kAMHighCharts{"ChartLandingWatAMHighSlopeDown2", "ChartLandingWatAMHighSlope0",
                                    "ChartLandingWatAMHighSlopeUp1", "ChartLandingWatAMHighSlopeUp2"};

void BlendOverSlopes(ProgramState& state, ChartCaller callChart, const SlopeCharts& charts) {
    const double s = state.performanceCase.RunwaySlope;
    auto& slots = state.chartWorkspace.ChartSlots;
    double result = 0;
    if (s == 0) {
        result = ChartValueAtAltitude(state, callChart, charts.level);
    } else {
        // The pair of charts around the slope; the lower one's value waits in slot 6 while
        // the upper one runs, since a chart writes only slots 1 to 5.
        const bool downhill = s < 0;
        const bool belowOne = !downhill && s < 1;
        const std::string_view first = downhill ? charts.down2 : belowOne ? charts.level : charts.up1;
        const std::string_view second = downhill ? charts.level : belowOne ? charts.up1 : charts.up2;
        slots[6] = ChartValueAtAltitude(state, callChart, first);
        slots[7] = ChartValueAtAltitude(state, callChart, second);
        const double a = slots[6];
        const double b = slots[7];
        if (downhill) {
            result = b - (-s / 2) * (b - a);
        } else if (belowOne) {
            result = b - (1 - s) * (b - a);
        } else {
            result = b - (2 - s) * (b - a);
        }
    }
    state.chartWorkspace.ChartResult = result;
    state.landingResults.WatLimitWeight = result;
}

}  // namespace

void LandingWatSlope(ProgramState& state, ChartCaller callChart) { BlendOverSlopes(state, callChart, kSlopeCharts); }

void LandingWatSlopeAMHigh(ProgramState& state, ChartCaller callChart) {
    BlendOverSlopes(state, callChart, kAMHighCharts);
}

void SelectLandingWatCharts(ProgramState& state, ChartCaller callChart) {
    if (state.performanceOptions.LandingConfigCode == "AL" || state.performanceCase.PressureAltitude < 11000) {
        LandingWatSlope(state, callChart);
    } else {
        LandingWatSlopeAMHigh(state, callChart);
    }
}

void CalcLandingWat(ProgramState& state, ChartCaller callChart) {
    SelectLandingWatCharts(state, callChart);
    if (state.performanceCase.AntiIceOn != 1) return;
    if (state.performanceOptions.LandingConfigCode == "AL") {
        ChartLandingWatAntiIceAL(state);
    } else {
        ChartLandingWatAntiIceAM(state);
    }
    LandingResults& r = state.landingResults;
    if (r.AntiIceWatLimitWeight < r.WatLimitWeight) r.WatLimitWeight = r.AntiIceWatLimitWeight;
}

}  // namespace rv5
