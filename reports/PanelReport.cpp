/*
 * Builds the text report of one takeoff or landing panel from the results stored in ProgramState,
 * without changing them. PartsOf picks the panel's case and output texts, and the two public
 * functions lay out those same parts differently for the editor and the printer. Lines end in CR
 * LF, and a configuration line that does not apply is left out entirely rather than printed blank.
 */
#include "reports/PanelReport.h"

#include <array>
#include <optional>
#include <string_view>

#include "engine/Numbers.h"

namespace rv5 {
namespace {

constexpr std::string_view kLineEnd = "\r\n";

// A row that was not a number has no value, and none is made up for it.
std::string NumberText(const std::optional<double>& value) { return value ? FormatGeneral(*value) : std::string(); }

// A missing value removes only the number: the label and unit still print, so the row remains
// visible in the report.
std::string Line(std::string_view label, const std::optional<double>& value, std::string_view unit) {
    return std::string(label) + NumberText(value) + std::string(unit) + std::string(kLineEnd);
}

std::string Line(std::string_view text) { return std::string(text) + std::string(kLineEnd); }

// Returns no line end. The trailing spaces separate the tail number from the model name that the
// editor form appends; the printer form closes the line itself.
std::string HeaderLine(const ProgramState& state, PanelKindOfReport kind, int panel) {
    const std::string title = kind == PanelKindOfReport::Takeoff ? "TAKEOFF - " : "Landing - ";
    return title + std::to_string(panel) + ", For  " + state.appState.TailNumber + "   ";
}

std::string InputLines(const ReportInputs& in) {
    return Line("Field Elevation...... ", in.FieldElevation, " ft") +
           Line("Runway Heading.......  ", in.RunwayHeading, " Deg") +
           Line("Runway Length........ ", in.RunwayLength, " ft") +
           Line("Runway Slope......... ", in.RunwaySlope, " %") +
           Line("Altimeter Setting.... ", in.AltimeterSetting, "") +
           Line("Temperature..........  ", in.OutsideAirTemp,
                " \u00BA"
                "C") +
           Line("Wind Direction.......  ", in.WindDirection, " Deg") +
           Line("Wind Speed...........  ", in.WindSpeed, " Kts");
}

std::string RunwayConditionLine(int code) {
    static constexpr std::array<std::string_view, 7> kNames{"Dry",  "Wet",          "Water Covered", "Slush Covered",
                                                            "Snow", "Compact Snow", "Wet Ice"};
    // The code is used directly as the index, so 3 gives "Slush Covered". A code outside 0 to 6
    // yields an empty string, and the caller's report simply lacks the line.
    if (code < 0 || code > 6) return {};
    return Line("Runway Condition: " + std::string(kNames[static_cast<std::size_t>(code)]));
}

// Water, slush and snow, the same conditions for which the panel shows its depth box; compact snow
// (5) and wet ice (6) have no depth line.
bool AsksForDepth(int code) { return code >= 2 && code <= 4; }

// Index 0 is operative and 1 inoperative; any other value adds no line.
std::string AntiskidLine(int index) {
    if (index == 0) return Line("Antiskid Operative");
    if (index == 1) return Line("Antiskid Inoperative");
    return {};
}

std::string TakeoffConfigurationLines(const TakeoffReportCase& run) {
    std::string lines;
    // The check box decides, not the presence of values: an unchecked pair is omitted even if its
    // values are set, and a checked pair with missing values still prints its labels.
    if (run.SidChecked) {
        lines += Line("Required SID Grd..... ", run.Inputs.SidGradient, " ft/Nm");
        lines += Line("SID Altitude......... ", run.Inputs.SidAltitude, " ft");
    }
    if (run.ObstacleChecked) {
        lines += Line("Obstacle True Height. ", run.Inputs.ObstacleHeight, " ft");
        lines += Line("Obstacle Distance.... ", run.Inputs.ObstacleDistance, " ft");
    }
    // Both flags are plain booleans that would read as a definite choice even without a run, so
    // they print only after one. The lines below do not depend on Ran.
    if (run.Ran) {
        lines += Line(run.Flaps15 ? "Flaps 15 Deg." : "Flaps 0 Deg.");
        lines += Line(run.AntiIceOn ? "Anti-Ice On" : "Anti-Ice Off");
    }
    lines += AntiskidLine(run.AntiskidIndex);
    if (run.AttenuatorIndex == 0) lines += Line("Attenuators: Auto");
    if (run.AttenuatorIndex == 1) lines += Line("Attenuators: Stowed");
    lines += RunwayConditionLine(run.RunwayCondition);
    // The depth is printed as the stored text, without number formatting.
    if (AsksForDepth(run.RunwayCondition)) lines += Line("Contaminant Depth: " + run.DepthText + " Inches");
    if (run.AccountUnusedRunway == 1) lines += Line("Accounted For Unused Runway");
    return lines;
}

// Unlike the takeoff lines, these carry no flaps, attenuator, SID or obstacle entries.
std::string LandingConfigurationLines(const LandingReportCase& run) {
    std::string lines;
    if (run.Ran) lines += Line(run.AntiIceOn ? "Anti-Ice On" : "Anti-Ice Off");
    lines += AntiskidLine(run.AntiskidIndex);
    lines += RunwayConditionLine(run.RunwayCondition);
    if (AsksForDepth(run.RunwayCondition)) lines += Line("Contaminant Depth: " + run.DepthText + " Inches");
    // Other configuration codes leave no trace in the report.
    if (run.LandingConfigCode == "AL" || run.LandingConfigCode == "AM") {
        lines += Line("Landing Configuration Code: " + run.LandingConfigCode);
    }
    // This range is one wider than the depth range: it takes in compact snow (5) but not wet ice
    // (6).
    const bool precipitation = run.RunwayCondition >= 2 && run.RunwayCondition <= 5;
    // A negative headwind component is a tailwind: -3 prints the warning, while 0 or a missing
    // value does not.
    if (precipitation && run.HeadwindComponent && *run.HeadwindComponent < 0) {
        lines += Line("");
        lines += Line("Landings on precipitation covered runways with");
        lines += Line(" any tailwind component are not recommended!");
    }
    return lines;
}

// The parts both forms of the report share.
struct ReportParts {
    std::string header;
    std::string inputAndConfiguration;
    std::string warning;
    std::string textA;
    std::string textB;
};

// The panel number shown in the header also indexes the stored cases and texts, so it must be one
// that those containers hold.
ReportParts PartsOf(const ProgramState& state, PanelKindOfReport kind, int panel) {
    ReportParts parts;
    parts.header = HeaderLine(state, kind, panel);
    const PanelOutputs& out = state.panelOutputs;
    if (kind == PanelKindOfReport::Takeoff) {
        const TakeoffReportCase& run = out.TakeoffReport[panel];
        parts.inputAndConfiguration = InputLines(run.Inputs) + TakeoffConfigurationLines(run);
        // The dashes are added even around an empty verdict, so the warning line is always
        // present.
        parts.warning = "--- " + run.Verdict + " ----";
        parts.textA = out.TakeoffTextA[panel];
        parts.textB = out.TakeoffTextB[panel];
    } else {
        const LandingReportCase& run = out.LandingReport[panel];
        parts.inputAndConfiguration = InputLines(run.Inputs) + LandingConfigurationLines(run);
        parts.warning = "--- " + run.Verdict + " ----";
        parts.textA = out.LandingTextA[panel];
        parts.textB = out.LandingTextB[panel];
    }
    return parts;
}

}  // namespace

std::string ReportIdentificationLine(const AppState& app) {
    return app.ModelName + " " + app.TailNumber + ", Version " + app.VersionText;
}

std::string PanelReportForEditor(const ProgramState& state, PanelKindOfReport kind, int panel) {
    const ReportParts parts = PartsOf(state, kind, panel);
    // The model name finishes the header line here and then also opens the identification line
    // below it.
    std::string text = parts.header + state.appState.ModelName + std::string(kLineEnd);
    text += ReportIdentificationLine(state.appState) + std::string(kLineEnd) + std::string(kLineEnd);
    text += parts.inputAndConfiguration + std::string(kLineEnd);
    text += Line(parts.warning);
    text += Line("Output:");
    text += parts.textA + std::string(kLineEnd);
    // Box B's text ends the editor form as it stands, with no line end added.
    text += parts.textB;
    return text;
}

std::string PanelReportForPrinter(const ProgramState& state, PanelKindOfReport kind, int panel) {
    const ReportParts parts = PartsOf(state, kind, panel);
    // Here the header stands alone on its line, without the model name, and one blank line follows
    // the identification instead of the editor form's single added line end after it.
    std::string text = Line(parts.header) + Line(ReportIdentificationLine(state.appState)) + Line("");
    text += parts.inputAndConfiguration + Line("");
    // The verdict goes on paper for both forms, as in the editor.
    text += Line(parts.warning);
    // The printer form has no "Output:" heading, and both output texts are closed with a line end.
    text += Line(parts.textA);
    text += Line(parts.textB);
    return text;
}

}  // namespace rv5
