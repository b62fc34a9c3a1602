#include "engine/TakeoffOutput.h"

#include <cassert>
#include <cmath>
#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/Numbers.h"
#include "engine/PanelColors.h"

namespace rv5 {
namespace {

constexpr std::string_view kLineBreak = "\r\n";
constexpr std::string_view kCopyright = "\xC2\xA9 2015 Orvane";  // UTF-8 circled C
constexpr std::string_view kNoData = "    No Data!";

double RoundWhole(double x) { return std::floor(x + 0.5); }
double RoundTenth(double x) { return std::floor(10 * x + 0.5) / 10; }

// Labels are padded with dots so that the numbers line up: a label loses one dot once the
// rounded value gains a digit.
std::string_view ByBound(double value, double bound, std::string_view below, std::string_view atOrAbove) {
    return value < bound ? below : atOrAbove;
}

void AddLine(std::string& text, std::string_view label, double value, std::string_view unit) {
    text += label;
    text += FormatGeneral(value);
    text += unit;
    text += kLineBreak;
}

std::string_view TakeoffWeightLabel(int panel, double weightLb) {
    constexpr std::string_view kSevenDots = "Max TOW Allowed ....... ";
    if (panel != 1) return kSevenDots;  // panels 2 and 3 never had the eight-dot label
    return ByBound(weightLb, 10000, "Max TOW Allowed ........ ", kSevenDots);
}

// Every value the texts show; one that is not a finite number cannot be shown as a result.
bool ShownValuesAreFinite(const ProgramState& state) {
    const PerformanceCase& c = state.performanceCase;
    const TakeoffResults& r = state.takeoffResults;
    for (double value :
         {c.WorkingWeight, c.PressureAltitude, c.HeadwindComponent, r.FieldLength, r.NetGradient, r.ThrustSetting,
          r.DensityAltitude, r.V1, r.VR, r.V2, r.Venr, state.landingResults.Vref, state.landingResults.Vapp}) {
        if (!std::isfinite(value)) return false;
    }
    return c.ObstacleMode != 2 || std::isfinite(r.Tci);
}

TakeoffPanelResult OffChartResult(ProgramState& state, int panel, long textAColor) {
    TakeoffPanelResult result;
    result.verdict = "Off the Takeoff Chart!";
    result.verdictColor = kColorRed;
    result.textAColor = textAColor;

    result.textA = "TAKEOFF - " + std::to_string(panel) + ", For  " + state.appState.TailNumber + "   ";
    result.textA += kLineBreak;
    result.textA += kCopyright;
    result.textA += kLineBreak;
    result.textA += kLineBreak;
    result.textA += kNoData;
    result.textB = std::string(kLineBreak) + std::string(kNoData);

    // Keep what the boxes now show (box A without its header), so that a report never pairs these inputs with the
    // results of an earlier run.
    state.panelOutputs.TakeoffTextA[panel] = std::string(kNoData);
    state.panelOutputs.TakeoffTextB[panel] = result.textB;
    return result;
}

// The limit the takeoff weight equals; the last equal one in the order field length,
// climb, obstacle/SID names it. None when the weight is the maximum takeoff weight or an
// entered weight below every limit.
std::string_view LimitingFactor(const ProgramState& state) {
    const double weightLb = state.performanceCase.WorkingWeight;
    const auto& limits = state.takeoffResults.LimitWeights;
    std::string_view factor;
    if (weightLb == state.weightLimits.MaxTakeoffWeight) return factor;
    if (weightLb == limits[1]) factor = "Field Length Limited!";
    if (weightLb == limits[2]) factor = "Climb Limited!";
    if (weightLb == limits[4]) factor = "Obstacle/SID Limited!";
    return factor;
}

void RoundShownValues(ProgramState& state) {
    PerformanceCase& c = state.performanceCase;
    TakeoffResults& r = state.takeoffResults;
    c.PressureAltitude = RoundWhole(c.PressureAltitude);
    c.WorkingWeight = RoundWhole(c.WorkingWeight);
    r.FieldLength = RoundWhole(r.FieldLength);
    r.NetGradient = RoundTenth(r.NetGradient);
    r.ThrustSetting = RoundTenth(r.ThrustSetting);
    r.V1 = RoundWhole(r.V1);
    r.VR = RoundWhole(r.VR);
    r.V2 = RoundWhole(r.V2);
    r.Venr = RoundWhole(r.Venr);
    state.landingResults.Vref = RoundWhole(state.landingResults.Vref);
    state.landingResults.Vapp = RoundWhole(state.landingResults.Vapp);
    r.Tci = RoundWhole(r.Tci);
}

// Weight, field length, gradient, thrust and the notes.
std::string ResultTextA(const ProgramState& state, int panel) {
    const PerformanceCase& c = state.performanceCase;
    const TakeoffResults& r = state.takeoffResults;
    std::string text;
    AddLine(text, TakeoffWeightLabel(panel, c.WorkingWeight), c.WorkingWeight, " (lb)");
    AddLine(text, ByBound(r.FieldLength, 10000, "T.O. Field Length .....  ", "T.O. Field Length ....  "), r.FieldLength,
            " (ft)");
    AddLine(text, "Net 2nd. Seg. Gradient .. ", r.NetGradient, " (%)");
    AddLine(text, ByBound(r.ThrustSetting, 100, "TO/Go Around Thrust .... ", "TO/Go Around Thrust ... "),
            r.ThrustSetting, " (%)");
    text += kLineBreak;
    if (c.ObstacleMode == 2) AddLine(text, "Pressure Alt. + TCI .... ", r.Tci + c.PressureAltitude, " (ft)");
    if (c.RunwayCondition == 1) {
        if (panel != 3) text += kLineBreak;
        text += r.DryDataGoverns == 1.0 ? " (Dry T.O.D. Data Used)" : " (Wet T.O.D. Data Used)";
    }
    return text;
}

// Altitudes, wind and speeds.
std::string ResultTextB(ProgramState& state) {
    PerformanceCase& c = state.performanceCase;
    const TakeoffResults& r = state.takeoffResults;
    std::string text;
    AddLine(text, "Density Alt.=  ", RoundWhole(r.DensityAltitude), " ft");

    c.HeadwindComponent = RoundWhole(c.HeadwindComponent);
    text += "P.Alt.= " + FormatGeneral(c.PressureAltitude) + " ft, ";
    text += c.HeadwindComponent >= 0 ? FormatGeneral(c.HeadwindComponent) + " kts HW"
                                     : FormatGeneral(-c.HeadwindComponent) + " kts TW";
    text += kLineBreak;
    text += kLineBreak;

    AddLine(text, ByBound(r.V1, 100, " V1 ........... ", " V1 .......... "), r.V1, " (Kts)");
    AddLine(text, ByBound(r.VR, 100, " VR ........... ", " VR .......... "), r.VR, " (Kts)");
    AddLine(text, ByBound(r.V2, 100, " V2 ........... ", " V2 .......... "), r.V2, " (Kts)");
    AddLine(text, " Venr......... ", r.Venr, " (Kts)");
    text += kLineBreak;
    AddLine(text, " Return Vref.. ", state.landingResults.Vref, " (Kts)");
    AddLine(text, " Return Vapp.. ", state.landingResults.Vapp, " (Kts)");
    return text;
}

}  // namespace

TakeoffPanelResult ShowTakeoffResults(ProgramState& state, int panel) {
    assert(panel >= 1 && panel <= kPanelCount);
    const long textAColor = ComputedTextColor(state.displayScheme.NightView);

    if (state.performanceCase.OffChart == -1) return OffChartResult(state, panel, textAColor);
    if (!ShownValuesAreFinite(state)) {
        // Not a result a pilot may see; treat it as a case the charts do not cover.
        state.performanceCase.OffChart = -1;
        return OffChartResult(state, panel, textAColor);
    }

    TakeoffPanelResult result;
    result.verdict = "Weight Not Limited!";
    result.verdictColor = kColorGreen;
    if (const std::string_view factor = LimitingFactor(state); !factor.empty()) {
        result.verdict = factor;
        result.verdictColor = kColorRed;
    }

    RoundShownValues(state);
    const std::string textA = ResultTextA(state, panel);
    result.textAColor = textAColor;
    result.textA = state.appState.TailNumber + "   " + std::string(kCopyright);
    result.textA += kLineBreak;
    result.textA += kLineBreak;
    result.textA += textA;
    result.textB = ResultTextB(state);

    state.panelOutputs.TakeoffTextA[panel] = textA;
    state.panelOutputs.TakeoffTextB[panel] = result.textB;
    return result;
}

}  // namespace rv5
