#pragma once

// The panel report of a takeoff or landing panel: header, the rows the panel's last "Go"
// stored, its configuration, its verdict and its two output texts. It is built from what
// that Go kept (PanelOutputs), so it describes that run even after another panel or form has
// run or the controls have changed. Lines end in CR LF.

#include <string>

#include "engine/ProgramState.h"

namespace rv5 {

enum class PanelKindOfReport { Takeoff, Landing };

// The editor form: header with the model name, "Output:" before text A, no line end after
// text B.
std::string PanelReportForEditor(const ProgramState& state, PanelKindOfReport kind, int panel);

// The printer form: header without the model name, every line ended.
std::string PanelReportForPrinter(const ProgramState& state, PanelKindOfReport kind, int panel);

// The line under every report's title: the aircraft and the program version.
std::string ReportIdentificationLine(const AppState& app);

}  // namespace rv5
