#pragma once

// The text the print window sends to the printer for the main form in use: three lines of
// two spaces, then the active panel's report or the weight-and-balance sheet.

#include <optional>
#include <string>
#include <string_view>

#include "engine/ProgramState.h"
#include "reports/WeightBalanceSheet.h"

namespace rv5 {

// `mode` is AppState.MainMode: "Takeoff", "Landing" or "WB". Any other word prints nothing
// (no value). `sheet` is read for "WB" only.
std::optional<std::string> PrintedReportText(const ProgramState& state, std::string_view mode,
                                             const WeightBalanceSheetInput& sheet);

// The editor's content for a panel mode: the active panel's report; no value for "WB" (the
// sheet goes through its file) or any other word.
std::optional<std::string> EditorReportText(const ProgramState& state, std::string_view mode);

}  // namespace rv5
