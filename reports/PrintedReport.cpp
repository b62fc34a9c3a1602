/*
 * Turns a mode word into the finished report text, or no value when the word has none. Both entry
 * points take the panel number from the shared state through the same range check, and the printer
 * text alone gets the three leading lines.
 */
#include "reports/PrintedReport.h"

#include "reports/PanelReport.h"

namespace rv5 {
namespace {

// The shared panel number is 1 to 3; anything else reports panel 1 rather than read beyond.
int ReportedPanel(const AppState& app) {
    return app.ActivePanel >= 1 && app.ActivePanel <= kPanelCount ? app.ActivePanel : 1;
}

}  // namespace

std::optional<std::string> PrintedReportText(const ProgramState& state, std::string_view mode,
                                             const WeightBalanceSheetInput& sheet) {
    const std::string leading = "  \r\n  \r\n  \r\n";
    const int panel = ReportedPanel(state.appState);
    // The match is exact, letter case included: "takeoff" falls through to no value.
    if (mode == "Takeoff") return leading + PanelReportForPrinter(state, PanelKindOfReport::Takeoff, panel);
    if (mode == "Landing") return leading + PanelReportForPrinter(state, PanelKindOfReport::Landing, panel);
    if (mode == "WB") return leading + WeightBalanceSheetForPrinter(state, sheet);
    return std::nullopt;
}

std::optional<std::string> EditorReportText(const ProgramState& state, std::string_view mode) {
    const int panel = ReportedPanel(state.appState);
    if (mode == "Takeoff") return PanelReportForEditor(state, PanelKindOfReport::Takeoff, panel);
    if (mode == "Landing") return PanelReportForEditor(state, PanelKindOfReport::Landing, panel);
    return std::nullopt;
}

}  // namespace rv5
