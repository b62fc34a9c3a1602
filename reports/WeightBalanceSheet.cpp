/*
 * Builds the weight-and-balance sheet as text in two forms, one for the file and one for the
 * printer, which share the header, warning, table and station list. The table's figures come from
 * the shared results in the state, while captions, box texts and the warning flag come from the
 * form's input. Every line goes through PrintLine, which sets the columns and the CR LF. The file
 * form is the one written to disk.
 */
#include "reports/WeightBalanceSheet.h"

#include <array>
#include <cmath>

#include "files/WholeFile.h"
#include "reports/PanelReport.h"
#include "reports/PrintLine.h"

namespace rv5 {
namespace {

const std::string kHyphens(35, '-');
constexpr const char* kWarning = "- WARNING! MAX. WEIGHT AND/OR CG LIMITS EXCEEDED! -";

double WholePounds(double weightLb) { return std::floor(weightLb + 0.5); }
// Halves round up: 45.25 becomes floor(453.0) / 10, which is 45.3. WholePounds does the same for
// whole numbers, so 2450.5 gives 2451.
double OneDecimal(double value) { return std::floor(10 * value + 0.5) / 10; }

// A single item gets no zone padding, so the text comes out as given; an empty one makes a blank
// line.
std::string Text(const std::string& line) { return PrintLine({line}); }

// The empty item holds a zone free: weight stands at column 14, centre of gravity at 28, forward
// limit at 42 and aft limit at 70. The printer's heading "(Fwd. CG Lim.)" fills its 14 columns
// exactly, which pushes the aft heading to 70 as well.
std::string TableRow(const std::string& label, double weightLb, double cg, double forwardLimit, double aftLimit) {
    return PrintLine(
        {label, WholePounds(weightLb), OneDecimal(cg), OneDecimal(forwardLimit), std::string(), OneDecimal(aftLimit)});
}

std::string TableRows(const WeightBalanceResults& r) {
    return TableRow("Ramp    ", r.RampWeight, r.RampCg, r.RampForwardLimit, r.RampAftLimit) +
           TableRow("Takeoff", r.TakeoffWeight, r.TakeoffCg, r.TakeoffForwardLimit, r.TakeoffAftLimit) +
           TableRow("Landing", r.LandingWeight, r.LandingCg, r.LandingForwardLimit, r.LandingAftLimit) +
           TableRow("Zero-Fuel", r.ZeroFuelWeight, r.ZeroFuelCg, r.ZeroFuelForwardLimit, r.ZeroFuelAftLimit);
}

// A caption shorter than one zone leaves an empty zone, so the weight always stands at
// column 28 for captions up to 27 characters.
std::string StationLine(const SheetStation& station) {
    if (PrintColumns(station.caption) < kPrintZoneWidth) {
        return PrintLine({station.caption, std::string(), station.weightText});
    }
    // A caption of 28 characters or more pushes its weight to column 42 or further.
    return PrintLine({station.caption, station.weightText});
}

// Positions in `breaksAfter` count from 1. With five seats and breaks after 2, 7, 12 and 17, just
// the first break appears; positions past the last station have no effect.
template <std::size_t N>
std::string StationLines(const std::vector<SheetStation>& stations, const std::array<std::size_t, N>& breaksAfter) {
    std::string lines;
    for (std::size_t i = 1; i <= stations.size(); ++i) {
        lines += StationLine(stations[i - 1]);
        for (const std::size_t after : breaksAfter) {
            if (i == after) lines += Text(std::string(12, ' '));
        }
    }
    return lines;
}

std::string Stations(const WeightBalanceSheetInput& sheet) {
    return StationLines(sheet.seats, std::array<std::size_t, 4>{2, 7, 12, 17}) + Text(kHyphens) +
           StationLines(sheet.baggage, std::array<std::size_t, 3>{3, 6, 9});
}

std::string Header(const ProgramState& state) {
    return Text("Weight and Balance, For  " + state.appState.TailNumber + "   " +
                ReportIdentificationLine(state.appState));
}

std::string WarningLines(const WeightBalanceSheetInput& sheet) {
    return sheet.warningVisible ? Text(kWarning) + Text("") : std::string();
}

}  // namespace

std::string WeightBalanceSheetForFile(const ProgramState& state, const WeightBalanceSheetInput& sheet) {
    const WeightBalanceResults& r = state.wbResults;
    std::string text = Header(state);
    text += Text("Date: " + sheet.dateText) + Text("");
    for (const char* item : {"Route: ", "Leg #: ", "PIC: ", "SIC: "}) text += Text(item) + Text("");
    text += Text("Signature: ");
    text += Text("          " + std::string(30, '_'));
    text += Text(" ") + Text("");
    text += WarningLines(sheet);
    // The two limit headings are part of the third item, so spaces place them, not zones: they
    // start at columns 39 and 65.
    text += PrintLine({std::string(" "), std::string("(Weight)"),
                       std::string("(C.G.)") + "     (Fwd. CG Lim.)" + "            (Aft CG Lim.)"});
    text += TableRows(r);
    text += Text(" ") + Text(kHyphens) + Text(r.SummaryText) + Text(" ") + Text(kHyphens);
    text += Text("Seat Stations and Baggage Stations (lbs):") + Text("    ");
    text += Stations(sheet);
    text += Text("    ");
    text += PrintLine({sheet.fuel.caption, sheet.fuel.weightText});
    text += PrintLine({sheet.taxiFuel.caption, sheet.taxiFuel.weightText});
    return text;
}

std::string WeightBalanceSheetForPrinter(const ProgramState& state, const WeightBalanceSheetInput& sheet) {
    const WeightBalanceResults& r = state.wbResults;
    std::string text = Header(state);
    text += Text(" ");
    text += WarningLines(sheet);
    text += PrintLine({std::string(" "), std::string("(Weight)"), std::string("(C.G.)"), std::string("(Fwd. CG Lim.)"),
                       std::string("(Aft CG Lim.)")});
    text += TableRows(r);
    text += Text(" ") + Text(kHyphens) + Text(r.SummaryText) + Text(" ") + Text(kHyphens) + Text(" ") + Text(kHyphens);
    text += Text("Seat Stations and Baggage Stations (lbs):") + Text("    ");
    text += Stations(sheet);
    return text;
}

// The name is fixed, so each successful write replaces the sheet before it.
std::filesystem::path WeightBalanceSheetPath(const AppState& app) {
    return std::filesystem::path(app.ProgramFolder) / "TempoText.txt";
}

bool WriteWeightBalanceSheet(const ProgramState& state, const WeightBalanceSheetInput& sheet) {
    return WriteFileWhole(WeightBalanceSheetPath(state.appState), WeightBalanceSheetForFile(state, sheet));
}

}  // namespace rv5
