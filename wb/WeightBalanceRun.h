#pragma once

// The "Go" and "Clear" of the weight-and-balance form as plain functions: the form copies its
// boxes into a WeightBalanceFormState, calls the run, copies the boxes back, shows each
// message in its own modal box in order, and applies the texts, colours and focus of the
// result.

#include <optional>
#include <string>
#include <vector>

#include "common/OneBased.h"
#include "engine/ProgramState.h"
#include "wb/WeightBalanceRecords.h"

namespace rv5 {

// The form's input boxes. The run sets empty boxes to "0" where the form has always done so
// (B.O.W., its arm, seats and baggage areas in use); the form shows them as they come back.
struct WeightBalanceFormState {
    std::string basicOperatingWeightText;                           // lb
    std::string basicOperatingArmText;                              // in
    OneBased<std::string, kMaxSeatStations> seatWeightTexts;        // lb
    OneBased<std::string, kMaxBaggageStations> baggageWeightTexts;  // lb
    std::string rampFuelText;                                       // lb
    std::string taxiFuelText;                                       // lb
    std::string fuelBurnedText;                                     // lb
};

enum class WeightBalanceBox {
    None,
    BasicOperatingWeight,
    BasicOperatingArm,
    Seat,
    Baggage,
    RampFuel,
    TaxiFuel,
    FuelBurned
};

// One loading state as the form, the legend and the printed sheet show it.
struct WeightBalanceStateView {
    std::string weightText;        // whole pounds, rounded half up
    std::string cgText;            // inches, to 0.1
    std::string forwardLimitText;  // inches, to 0.1
    std::string aftLimitText;      // inches, to 0.1
    bool weightOverMax = false;    // against the maximum, on the unrounded weight
    bool cgOutOfLimits = false;    // against the limits, on the unrounded CG and limits
};

// What a Go leaves for the form. Colours are blue-green-red numbers (a value with the top bit
// set is a system colour). The summary text for the sheet is in state.wbResults.SummaryText,
// the weights to hand over in the WeightBalanceLoadingExtra.
struct WeightBalanceRunResult {
    bool computed = false;                               // the computation ran: the four views are set
    std::vector<std::string> messages;                   // each shown in its own modal box, in this order
    WeightBalanceBox focusBox = WeightBalanceBox::None;  // where the focus goes after the messages
    int focusIndex = 0;                                  // the seat or baggage station, 1-based, for those boxes
    bool warningVisible = false;                         // the red "Warning!" label; every Go hides it first
    // Reset at the start of every Go that gets past the B.O.W. boxes, even one that a fuel
    // check then stops; marked red by the limit checks of a computed Go.
    bool coloursSet = false;
    long takeoffWeightColor = 0, landingWeightColor = 0, zeroFuelWeightColor = 0;
    long takeoffLegendColor = 0, landingLegendColor = 0, zeroFuelLegendColor = 0;
    WeightBalanceStateView zeroFuel, ramp, takeoff, landing;
};

constexpr long kWeightBalanceNightText = 0xFFFFFF;  // white
// The system's button-text colour (system colour 18), as a 32-bit long.
constexpr long kSystemColorButtonText = static_cast<long>(static_cast<int>(0x80000012U));
constexpr long kWeightBalanceRed = 0x0000FF;

// The Go: checks the boxes one at a time and stops at the first fault with its message (and
// with no new results, so the form keeps showing the last ones); otherwise fills the loading,
// computes the four states, keeps the CGs and limits rounded to 0.1 in in state.wbResults
// (weights unrounded), marks what exceeds a limit, and leaves the takeoff and landing weights
// to hand over. Limits are judged on the unrounded values, so a CG a few hundredths beyond
// its limit is out even where both show the same tenth.
WeightBalanceRunResult RunWeightBalance(ProgramState& state, WeightBalanceLoadingExtra& extra,
                                        WeightBalanceFormState& input);

// The Clear: empties the loads and fuel of the stations in use, hides the warning, puts the
// markers out of sight (CGs 35 in, weights at the maxima) and drops the weights to hand over.
// The form empties its three weight boxes too: they belong to a loading that is gone.
void ClearWeightBalance(ProgramState& state, WeightBalanceLoadingExtra& extra, WeightBalanceFormState& input);

// What a fresh load of the form sets before the station file is read: markers out of sight,
// nothing to hand over.
void ResetWeightBalanceOnLoad(ProgramState& state, WeightBalanceLoadingExtra& extra);

// The text for weight row 15 of the target panel when leaving for the takeoff (toTakeoff) or
// landing form: the weight of the last completed Go rounded half up to a whole pound, and
// kept in extra.TransferWeight; nothing (and TransferWeight 0) when no Go has completed since
// the form was loaded or cleared.
std::optional<std::string> TakeHandOverWeightText(WeightBalanceLoadingExtra& extra, bool toTakeoff);

// The loading summary text kept for the printed sheet, lines joined by CR LF.
std::string WeightBalanceSummaryHead(double seatLoadLb, double baggageLoadLb);
std::string WeightBalanceSummaryFuelLines(double seatLoadLb, double baggageLoadLb, double rampFuelLb, double taxiFuelLb,
                                          double fuelBurnedLb);

// The "Total Weight" menu's ten lines, from the loads and the fuel the last Go stored.
std::string TotalWeightSummary(double seatLoadLb, double baggageLoadLb, double rampFuelLb, double taxiFuelLb,
                               double fuelBurnedLb);

}  // namespace rv5
