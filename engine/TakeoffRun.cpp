#include "engine/TakeoffRun.h"

#include <cmath>
#include <string>
#include <string_view>

#include "engine/Numbers.h"
#include "engine/PanelColors.h"
#include "engine/PanelEntry.h"
#include "engine/PanelReportCase.h"
#include "engine/TakeoffDriver.h"
#include "engine/TakeoffOutput.h"

namespace rv5 {
namespace {

constexpr double kFeetPerNauticalMile = 6076.115;
constexpr double kMaxTakeoffRunwayLengthFt = 18000;

// Below this height the obstacle gradient rows cross one another, so no gradient can be
// read from them.
constexpr double kLowestObstacleHeightFt = 39;

// The checks that differ between the panels.
struct PanelRules {
    double maxSidGradientFtPerNm;
    bool sidAltitudeCeiling;  // SID altitude above 18000 ft refused
    bool sidHeightCeiling;    // SID height above the field above 8000 ft refused
};

PanelRules RulesOf(int panel) {
    if (panel == 1) return {1094, true, false};
    return {1000, false, true};
}

// The heaviest weight allowed on a contaminated runway: the limit of the deepest listed depth
// of that flaps setting and contaminant that the depth reaches; the maximum takeoff weight
// below the shallowest listed depth. A listed depth gives its own limit exactly; a depth
// between two listed ones (flaps 15 slush, 0.2 to 0.3 in.) keeps the shallower one's limit,
// so a deeper contaminant never allows more weight than a shallower one.
struct ContaminatedLimit {
    int flapsSetting;
    int runwayCondition;
    double depthIn;
    double maxWeightLb;
};

constexpr ContaminatedLimit kContaminatedLimits[] = {
    {0, kWaterCovered, 0.25, 10000},
    {0, kSlushCovered, 0.3, 10500},
    {0, kSnow, 1, 10000},
    {1, kWaterCovered, 0.25, 10500},
    {1, kSlushCovered, 0.2, 11000},
    {1, kSlushCovered, 0.3, 10500},
    {1, kSnow, 1, 10500},
};

double ContaminatedMaxWeight(const PerformanceCase& c, double maxTakeoffWeightLb) {
    double weightLb = maxTakeoffWeightLb;
    double deepestReachedIn = -1;
    for (const ContaminatedLimit& limit : kContaminatedLimits) {
        if (limit.flapsSetting == c.FlapsSetting && limit.runwayCondition == c.RunwayCondition &&
            limit.depthIn <= c.ContaminantDepth && limit.depthIn > deepestReachedIn) {
            deepestReachedIn = limit.depthIn;
            weightLb = limit.maxWeightLb;
        }
    }
    return weightLb;
}

int ObstacleModeOf(bool sidChecked, bool obstacleChecked, bool sidSet, bool obstacleSet) {
    const bool sid = sidChecked && sidSet;
    const bool obstacle = obstacleChecked && obstacleSet;
    if (sid && !obstacle) return 1;
    if (obstacle && !sid) return 2;
    return 0;
}

// The SID or obstacle of the case. Returns false when both are set at once, which stops
// every further check.
bool CheckObstacle(ProgramState& state, int p, const TakeoffPanelState& input, MessageList& messages) {
    PanelInputs& in = state.panelInputs;
    PerformanceCase& c = state.performanceCase;
    const PanelRules rules = RulesOf(p);

    const RowValue elevation = ReadRow(input.rows[1]);
    const RowValue sidGradient = ReadRow(input.rows[11]);
    const RowValue sidAltitude = ReadRow(input.rows[12]);
    const RowValue obstacleHeight = ReadRow(input.rows[13]);
    const RowValue obstacleDistance = ReadRow(input.rows[14]);
    in.SidGradient[p] = sidGradient.value;
    in.SidAltitude[p] = sidAltitude.value;
    in.ObstacleHeight[p] = obstacleHeight.value;
    in.ObstacleDistance[p] = obstacleDistance.value;

    const bool sidSet = sidGradient.value != 0;
    const bool obstacleSet = obstacleHeight.value != 0;
    c.ObstacleMode = ObstacleModeOf(input.sidChecked, input.obstacleChecked, sidSet, obstacleSet);
    if (input.sidChecked && input.obstacleChecked && sidSet && obstacleSet) {
        messages.Add("SID/Obstacle");
        return false;
    }
    const bool sidMode = c.ObstacleMode == 1;
    const bool obstacleMode = c.ObstacleMode == 2;

    // The SID as an obstacle: its height above the field, at the distance where the SID
    // gradient (ft/NM) reaches that height.
    const double sidHeightFt = sidMode ? sidAltitude.value - elevation.value : 0;
    const double sidDistanceFt = sidMode ? sidHeightFt * kFeetPerNauticalMile / sidGradient.value : 0;
    // A gradient so close to zero that its distance leaves the range of numbers. (A height
    // that does so is refused by the altitude checks.)
    const bool sidDistanceOverflows =
        sidMode && std::isfinite(sidHeightFt * kFeetPerNauticalMile) && !std::isfinite(sidDistanceFt);

    if (sidGradient.value > rules.maxSidGradientFtPerNm || (input.sidChecked && !sidGradient.isNumber) ||
        (sidMode && (sidGradient.value < 0 || sidDistanceOverflows))) {
        messages.Add("SID Gradient");
    }
    if ((input.sidChecked && !sidAltitude.isNumber) || (sidMode && sidHeightFt < kLowestObstacleHeightFt)) {
        messages.Add("SID Altitude");
    }
    if (rules.sidAltitudeCeiling && sidMode && sidAltitude.value > 18000) messages.Add("SID Altitude");
    // An obstacle behind the start of the runway has no gradient to clear it.
    if ((obstacleSet && obstacleDistance.value > 75990) || (obstacleMode && obstacleDistance.value < 0) ||
        (input.obstacleChecked && !obstacleDistance.isNumber)) {
        messages.Add("Obstacle Distance");
    }

    if (sidMode && std::isfinite(sidDistanceFt)) {
        c.ObstacleHeight = sidHeightFt;
        c.ObstacleDistance = sidDistanceFt;
    } else if (obstacleMode) {
        c.ObstacleHeight = obstacleHeight.value;
        c.ObstacleDistance = obstacleDistance.value;
    }

    // Checked in obstacle mode, so also with both boxes ticked and no SID gradient.
    if ((input.obstacleChecked && !obstacleHeight.isNumber) ||
        (obstacleMode && (obstacleHeight.value > 1500 || obstacleHeight.value < kLowestObstacleHeightFt))) {
        messages.Add("Obstacle Height");
    }
    if (rules.sidHeightCeiling && sidMode && sidHeightFt > 8000) messages.Add("SID Altitude");
    return true;
}

// The limits of the contaminated-runway data. The lines carry no heading of their own.
std::string CheckContamination(PerformanceCase& c, bool depthIsNumber, bool altitudeKnown) {
    MessageList lines;
    const int condition = c.RunwayCondition;
    const double depthIn = c.ContaminantDepth;
    const double altitudeFt = c.PressureAltitude;
    const double temperatureC = c.OutsideAirTemp;
    const bool depthAsked = condition == kWaterCovered || condition == kSlushCovered || condition == kSnow;

    if (depthAsked && !depthIsNumber) {
        // "1,5" is not 1 inch of snow.
        lines.AddPlain("Contaminant Depth");
    } else {
        if (depthAsked && depthIn < 0.125) lines.AddPlain("Contaminant Depth Too Low");
        if ((condition == kWaterCovered && depthIn > 0.25) || (condition == kSlushCovered && depthIn > 0.3) ||
            (condition == kSnow && depthIn > 1)) {
            lines.AddPlain("Contaminant Depth Too High");
        }
    }

    c.IsaTemp = 15 - 0.00198 * altitudeFt;
    if (!altitudeKnown) return lines.text();
    const bool aboveIsa = depthAsked && temperatureC > c.IsaTemp;
    if (c.FlapsSetting == 0) {
        if (aboveIsa) lines.AddPlain("Temp. must not be greater than ISA!");
        if (condition == kSlushCovered && altitudeFt > 6000)
            lines.AddPlain("Altitude must not be greater than 6000 ft!");
        if (condition == kSnow && altitudeFt > 5000) lines.AddPlain("Altitude must not be greater than 5000 ft!");
    } else {
        if (aboveIsa) {
            lines.AddPlain("Temp. must not be greater than ISA!");
            if (condition == kSlushCovered && depthIn == 0.2 && temperatureC > c.IsaTemp + 15) {
                lines.AddPlain("Temp. must not be greater than ISA+15 Deg. C!");
            }
        }
        if (condition == kWaterCovered && altitudeFt > 12000) {
            lines.AddPlain("Altitude must not be greater than 12000 ft!");
        }
        if (condition == kSlushCovered && depthIn == 0.2 && altitudeFt > 10000) {
            lines.AddPlain("Altitude must not be greater than 10000 ft!");
        }
        if (condition == kSlushCovered && depthIn == 0.3 && altitudeFt > 4000) {
            lines.AddPlain("Altitude must not be greater than 4000 ft!");
        }
        if (condition == kSnow && altitudeFt > 4000) lines.AddPlain("Altitude must not be greater than 4000 ft!");
    }
    return lines.text();
}

// Configuration, runway condition and the weight asked for.
void CheckConfigurationAndWeight(ProgramState& state, int p, const TakeoffPanelState& input, bool altitudeKnown,
                                 MessageList& messages) {
    PerformanceCase& c = state.performanceCase;
    PanelOptions& options = state.panelOptions;

    c.FlapsSetting = input.flaps15 ? 1 : 0;
    c.AntiIceOn = input.antiIceOn ? 1 : 0;
    c.RunwayCondition = options.RunwayCondition[p][1];
    c.ContaminantDepth = options.TakeoffDepth[p];
    c.AntiskidOperative = options.TakeoffAntiskidIndex[p] == 0 ? 1 : 0;
    c.AttenuatorsAuto = options.AttenuatorsIndex[p] == 0 ? 1 : 0;
    c.FieldElevation = state.panelInputs.FieldElevation[p];
    c.AltimeterSetting = state.panelInputs.AltimeterSetting[p];

    messages.AppendWhole(CheckContamination(c, ReadRow(input.depthText).isNumber, altitudeKnown));
    if (c.FlapsSetting == 0 && c.AntiskidOperative == 0) {
        messages.AppendWhole("Takeoff with Flaps UP and Inoperative Antiskid is Prohibited!");
        messages.AppendWhole(kLineBreak);
    }

    options.UseEnteredWeight[p] = input.useWeight ? 1 : 0;
    const RowValue weight = ReadRow(input.rows[15]);
    const WeightLimits& limits = state.weightLimits;
    if (options.UseEnteredWeight[p] == 1 &&
        (!weight.isNumber || weight.value < limits.MinChartWeight || weight.value > limits.MaxTakeoffWeight)) {
        messages.Add("Weight");
    }
    c.ContaminatedMaxWeight = ContaminatedMaxWeight(c, limits.MaxTakeoffWeight);
    c.EnteredWeight = options.UseEnteredWeight[p] == 1 ? weight.value : 0;
}

TakeoffPanelResult RefusedPanel(const TakeoffPanelState& input) {
    TakeoffPanelResult result;
    result.verdictColor = input.verdictColor;
    return result;
}

TakeoffPanelResult RefusedRun(ProgramState& state, int p, const TakeoffPanelState& input, const std::string& messages) {
    TakeoffPanelResult result;
    result.verdictColor = input.verdictColor;
    result.textA = messages;
    result.textAColor = kColorRed;
    state.panelOutputs.TakeoffTextA[p] = messages;
    state.panelOutputs.TakeoffTextB[p].clear();
    return result;
}

}  // namespace

TakeoffPanelResult RunTakeoff(ProgramState& state, int panel, TakeoffPanelState& input) {
    if (!IsPanelNumber(panel)) return RefusedPanel(input);
    StoreTakeoffListChoices(state.panelOptions, panel, input);
    FillEmptyRows(state.appState.TakeoffRowCount, input.rows);

    MessageList messages;
    const FieldAndWeather entry =
        CheckFieldAndWeather(state, panel, input.rows, input.antiIceOn, kMaxTakeoffRunwayLengthFt, messages);
    if (CheckObstacle(state, panel, input, messages)) {
        CheckConfigurationAndWeight(state, panel, input, entry.altitudeKnown, messages);
    }
    if (!messages.empty()) {
        TakeoffPanelResult refused = RefusedRun(state, panel, input, messages.text());
        KeepTakeoffReportCase(state, panel, input, refused.verdict);
        return refused;
    }

    PerformanceCase& c = state.performanceCase;
    c.RunwayLength = state.panelInputs.RunwayLength[panel];
    c.RunwaySlope = state.panelInputs.RunwaySlope[panel];
    c.WorkingWeight = c.EnteredWeight;
    c.OffChart = 0;
    state.takeoffResults.DryDataGoverns = 1.0;
    CalcTakeoff(state);
    TakeoffPanelResult result = ShowTakeoffResults(state, panel);
    KeepTakeoffReportCase(state, panel, input, result.verdict);
    return result;
}

void StoreTakeoffOptions(PanelOptions& options, int p, const TakeoffPanelState& input) {
    options.TakeoffFlaps[p] = input.flaps15 ? 1 : 0;
    options.TakeoffAntiIce[p] = input.antiIceOn ? 1 : 0;
    options.UseEnteredWeight[p] = input.useWeight ? 1 : 0;
    StoreTakeoffListChoices(options, p, input);
}

void StoreTakeoffListChoices(PanelOptions& options, int p, const TakeoffPanelState& input) {
    options.RunwayCondition[p][1] = input.runwayCondition;
    options.TakeoffAntiskidIndex[p] = input.antiskidIndex;
    options.AttenuatorsIndex[p] = input.attenuatorIndex;
    options.TakeoffDepth[p] = ReadLeadingNumber(input.depthText);
}

}  // namespace rv5
