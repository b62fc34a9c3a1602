#include "engine/landing/LandingRun.h"

#include <string>

#include "engine/PanelColors.h"
#include "engine/PanelReportCase.h"
#include "engine/PanelEntry.h"
#include "engine/landing/LandingDriver.h"
#include "engine/landing/LandingOutput.h"

namespace rv5 {
namespace {

constexpr double kMaxLandingRunwayLengthFt = 16500;

constexpr double kMinContaminantDepthIn = 0.125;
constexpr double kMaxWaterOrSlushDepthIn = 0.5;
constexpr double kMaxSnowDepthIn = 2;

// The panel's runway condition, antiskid and depth, as its lists and depth box hold them,
// and the configuration of the case that follows from them.
void StoreConfiguration(ProgramState& state, int n, const LandingPanelState& input) {
    PanelOptions& options = state.panelOptions;
    StoreLandingOptions(options, n, input);

    PerformanceCase& c = state.performanceCase;
    c.RunwayCondition = options.RunwayCondition[n][2];
    c.ContaminantDepth = options.LandingDepth[n];
    c.AntiskidOperative = options.LandingAntiskidIndex[n] == 0 ? 1 : 0;
    c.DryDataInUse = c.RunwayCondition == kWetRunway ? 0 : 1;
    c.FieldElevation = state.panelInputs.FieldElevation[n];
    c.AltimeterSetting = state.panelInputs.AltimeterSetting[n];
}

// The surface checks keep at most one line, the last that fired, and it carries no heading.
// A tailwind on a precipitation-covered runway is only a caution, in a message box.
std::string CheckSurface(const PerformanceCase& c, LandingPanelResult& result) {
    std::string line;
    const int code = c.RunwayCondition;
    const double depthIn = c.ContaminantDepth;
    const bool tailwind = c.HeadwindComponent < 0;
    if (code >= kWaterCovered && code <= kSnow && depthIn < kMinContaminantDepthIn) {
        line = "Contaminant Depth Too Low";
    }
    if (((code == kWaterCovered || code == kSlushCovered) && depthIn > kMaxWaterOrSlushDepthIn) ||
        (code == kSnow && depthIn > kMaxSnowDepthIn)) {
        line = "Contaminant Depth Too High";
    }
    if (code == kWetIce && tailwind) line = "Landings with any tailwind should not be attempted on wet ice!";
    if (code >= kWaterCovered && code <= kCompactSnow && tailwind) {
        result.messageBoxes.emplace_back(
            "Landings on precipitation covered runways with any tailwind component are not recommended!");
    }
    if (!line.empty()) line += kLineBreak;
    return line;
}

// The weight asked for. An entry of 0 asks for the maximum landing weight; a negative entry
// for the lower of the two limit weights.
void CheckWeight(ProgramState& state, const LandingPanelState& input, MessageList& messages) {
    const WeightLimits& limits = state.weightLimits;
    const RowValue weight = ReadRow(input.rows[15]);
    if (!weight.isNumber || (weight.value > 0 && weight.value < limits.MinLandingWeight) ||
        weight.value > limits.MaxTakeoffWeight) {
        messages.Add("Weight");
    }
    state.performanceCase.EnteredWeight = weight.value == 0 ? limits.MaxLandingWeight : weight.value;
}

void ShowRefusedRun(ProgramState& state, int n, const LandingPanelState& input, const std::string& messages,
                    LandingPanelResult& result) {
    result.textAColor = kColorRed;
    result.textA = messages;
    state.panelOutputs.LandingTextA[n] = messages;
    state.panelOutputs.LandingTextB[n].clear();
    // The verdict of an earlier run must not stand beside a list of input errors.
    result.verdict.clear();
    result.verdictColor = kColorGreen;
    result.verdictBold = input.warningLabelBold;
}

void ComputeAndShow(ProgramState& state, int n, const LandingPanelState& input, LandingPanelResult& result) {
    PerformanceCase& c = state.performanceCase;
    result.textAColor = ComputedTextColor(state.displayScheme.NightView);
    c.RunwayLength = state.panelInputs.RunwayLength[n];
    c.RunwaySlope = state.panelInputs.RunwaySlope[n];
    c.WorkingWeight = c.EnteredWeight;
    c.OffChart = 0;
    CalcLanding(state);
    ShowLandingOutput(state, n, input.warningLabelBold, result);
}

}  // namespace

LandingPanelResult RunLanding(ProgramState& state, int n, LandingPanelState& input) {
    LandingPanelResult result;  // both output boxes start empty
    if (!IsPanelNumber(n)) {
        result.verdictBold = input.warningLabelBold;
        return result;
    }
    FillEmptyRows(state.appState.LandingRowCount, input.rows);

    MessageList messages;
    CheckFieldAndWeather(state, n, input.rows, input.antiIceOn, kMaxLandingRunwayLengthFt, messages);
    StoreConfiguration(state, n, input);
    messages.AppendWhole(CheckSurface(state.performanceCase, result));
    CheckWeight(state, input, messages);

    if (!messages.empty()) {
        ShowRefusedRun(state, n, input, messages.text(), result);
        KeepLandingReportCase(state, n, input, result.verdict);
        return result;
    }
    ComputeAndShow(state, n, input, result);
    KeepLandingReportCase(state, n, input, result.verdict);
    return result;
}

void StoreLandingOptions(PanelOptions& options, int n, const LandingPanelState& input) {
    options.LandingAntiIce[n] = input.antiIceOn ? 1 : 0;
    options.RunwayCondition[n][2] = input.runwayCondition;
    options.LandingAntiskidIndex[n] = input.antiskidIndex;
    // A depth that is not wholly a number ("0,5") counts as none, so a contaminated runway
    // that needs a depth is refused rather than computed at the number's first digits.
    options.LandingDepth[n] = ReadRow(input.depthText).value;
}

}  // namespace rv5
