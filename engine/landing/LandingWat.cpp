#include "engine/landing/LandingWat.h"

#include <string_view>

#include "engine/landing/LandingWatAntiIce.h"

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

// The limit at the runway slope: the two charts whose slopes bracket it, interpolated
// linearly from the upper one (B, slot 7) towards the lower one (A, slot 6); a level runway
// reads the level chart alone. Slopes beyond +-2 % extend the outer pair.
void BlendOverSlopes(ProgramState& state, const ChartCaller& callChart, const SlopeCharts& charts) {
    const double s = state.performanceCase.RunwaySlope;
    auto& slots = state.chartWorkspace.ChartSlots;
    // A chart writes only slots 1 to 5, so the first chart's value waits in slot 6 while the
    // second one runs.
    const auto pair = [&](std::string_view lower, std::string_view upper) {
        slots[6] = ChartValueAtAltitude(state, callChart, lower);
        slots[7] = ChartValueAtAltitude(state, callChart, upper);
    };
    double result = 0;
    if (s == 0) {
        result = ChartValueAtAltitude(state, callChart, charts.level);
    } else if (s < 0) {
        pair(charts.down2, charts.level);
        result = slots[7] - (-s / 2) * (slots[7] - slots[6]);
    } else if (s < 1) {
        pair(charts.level, charts.up1);
        result = slots[7] - (1 - s) * (slots[7] - slots[6]);
    } else {
        pair(charts.up1, charts.up2);
        result = slots[7] - (2 - s) * (slots[7] - slots[6]);
    }
    state.chartWorkspace.ChartResult = result;
    state.landingResults.WatLimitWeight = result;
}

}  // namespace

void LandingWatSlope(ProgramState& state, const ChartCaller& callChart) {
    BlendOverSlopes(state, callChart, kSlopeCharts);
}

void LandingWatSlopeAMHigh(ProgramState& state, const ChartCaller& callChart) {
    BlendOverSlopes(state, callChart, kAMHighCharts);
}

void SelectLandingWatCharts(ProgramState& state, const ChartCaller& callChart) {
    if (state.performanceOptions.LandingConfigCode == "AL" || state.performanceCase.PressureAltitude < 11000) {
        LandingWatSlope(state, callChart);
    } else {
        LandingWatSlopeAMHigh(state, callChart);
    }
}

void CalcLandingWat(ProgramState& state, const ChartCaller& callChart) {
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
