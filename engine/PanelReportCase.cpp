/*
 * Copies what a takeoff or landing run used and concluded into the panel's own record in
 * panelOutputs. Both entry points check the panel number, pass the typed rows and stored inputs
 * through one shared helper, then add configuration and verdict. They read shared state, so a call
 * belongs after the run has stored its values and before another run replaces them.
 */
#include "engine/PanelReportCase.h"

#include <optional>

#include "engine/PanelEntry.h"

namespace rv5 {
namespace {

// The stored value of a row, or none when the row's text is not a number (its stored 0
// only stands for "not read").
std::optional<double> StoredRow(const PanelRows& rows, int row, double stored) {
    // The text decides, not the stored value: "29,92" gives none, while a row of blanks counts as
    // a number and keeps its stored value.
    if (!ReadRow(rows[row]).isNumber) return std::nullopt;
    return stored;
}

ReportInputs KeptInputs(const PanelInputs& in, int p, const PanelRows& rows, bool withObstacleRows) {
    ReportInputs kept;
    kept.FieldElevation = StoredRow(rows, 1, in.FieldElevation[p]);
    kept.RunwayHeading = StoredRow(rows, 2, in.RunwayHeading[p]);
    kept.RunwayLength = StoredRow(rows, 3, in.RunwayLength[p]);
    kept.RunwaySlope = StoredRow(rows, 6, in.RunwaySlope[p]);
    kept.AltimeterSetting = StoredRow(rows, 7, in.AltimeterSetting[p]);
    kept.OutsideAirTemp = StoredRow(rows, 8, in.OutsideAirTemp[p]);
    kept.WindDirection = StoredRow(rows, 9, in.WindDirection[p]);
    kept.WindSpeed = StoredRow(rows, 10, in.WindSpeed[p]);
    // Landing passes false, so these four fields stay as a new ReportInputs has them.
    if (withObstacleRows) {
        kept.SidGradient = StoredRow(rows, 11, in.SidGradient[p]);
        kept.SidAltitude = StoredRow(rows, 12, in.SidAltitude[p]);
        kept.ObstacleHeight = StoredRow(rows, 13, in.ObstacleHeight[p]);
        kept.ObstacleDistance = StoredRow(rows, 14, in.ObstacleDistance[p]);
    }
    return kept;
}

}  // namespace

void KeepTakeoffReportCase(ProgramState& state, int p, const TakeoffPanelState& input, std::string_view verdict) {
    // The number indexes the panel's records, so one outside 1 to kPanelCount must leave before
    // the first access.
    if (!IsPanelNumber(p)) return;
    TakeoffReportCase& kept = state.panelOutputs.TakeoffReport[p];
    kept.Ran = true;
    kept.Inputs = KeptInputs(state.panelInputs, p, input.rows, true);
    kept.SidChecked = input.sidChecked;
    kept.ObstacleChecked = input.obstacleChecked;
    kept.Flaps15 = input.flaps15;
    kept.AntiIceOn = input.antiIceOn;
    kept.AntiskidIndex = input.antiskidIndex;
    kept.AttenuatorIndex = input.attenuatorIndex;
    kept.RunwayCondition = input.runwayCondition;
    kept.DepthText = input.depthText;
    // Comes from the shared options rather than the panel's input, so it is copied as it stands at
    // this call.
    kept.AccountUnusedRunway = state.performanceOptions.AccountUnusedRunway;
    kept.Verdict = verdict;
}

void KeepLandingReportCase(ProgramState& state, int p, const LandingPanelState& input, std::string_view verdict) {
    if (!IsPanelNumber(p)) return;
    LandingReportCase& kept = state.panelOutputs.LandingReport[p];
    kept.Ran = true;
    kept.Inputs = KeptInputs(state.panelInputs, p, input.rows, false);
    kept.AntiIceOn = input.antiIceOn;
    kept.AntiskidIndex = input.antiskidIndex;
    kept.RunwayCondition = input.runwayCondition;
    kept.DepthText = input.depthText;
    kept.LandingConfigCode = state.performanceOptions.LandingConfigCode;
    // Tests that the values are present, not that they are nonzero: a calm wind of 0 still keeps
    // its component. A heading typed "09O" is stored as 0, and the component computed from it
    // would describe the wrong runway, so none is kept.
    const bool windRead = kept.Inputs.RunwayHeading && kept.Inputs.WindDirection && kept.Inputs.WindSpeed;
    kept.HeadwindComponent = windRead ? std::optional<double>(state.performanceCase.HeadwindComponent) : std::nullopt;
    kept.Verdict = verdict;
}

}  // namespace rv5
