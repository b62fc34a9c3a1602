#pragma once

// The weight-and-balance sheet: the four loading states against their limits, the totals
// summary and the stations as the form shows them. It rounds for display only: the shared
// results keep every digit the computation gave them.

#include <filesystem>
#include <string>
#include <vector>

#include "engine/ProgramState.h"

namespace rv5 {

// A station as the weight-and-balance form shows it: its caption and its weight box's text.
struct SheetStation {
    std::string caption;
    std::string weightText;
};

// What the sheet takes from the weight-and-balance form (the stations in use only).
struct WeightBalanceSheetInput {
    bool warningVisible = false;
    std::vector<SheetStation> seats;
    std::vector<SheetStation> baggage;
    SheetStation fuel;      // ramp fuel caption and box
    SheetStation taxiFuel;  // taxi fuel caption and box
    std::string dateText;   // today, in the user's short date form
};

// The file form, written to "TempoText.txt" and shown in the editor. Lines end in CR LF.
std::string WeightBalanceSheetForFile(const ProgramState& state, const WeightBalanceSheetInput& sheet);

// The printer form.
std::string WeightBalanceSheetForPrinter(const ProgramState& state, const WeightBalanceSheetInput& sheet);

// Where the file form goes: "TempoText.txt" in the program folder.
std::filesystem::path WeightBalanceSheetPath(const AppState& app);

// Writes the file form there, whole. Returns false when the file could not be written (a
// read-only folder); the old file, if any, is then left as it was.
bool WriteWeightBalanceSheet(const ProgramState& state, const WeightBalanceSheetInput& sheet);

}  // namespace rv5
