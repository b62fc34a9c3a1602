/*
 * Takes the texts of the form's boxes through a fixed chain of checks, stores the numbers in the
 * shared loading, has the four states computed and turns them into texts, colours, messages and
 * focus. A failed check ends the run early with its message. Results are worked on in a copy and
 * written back once they have passed the last check, then the takeoff and landing weights are left
 * for another form to take. Clearing or reloading drops those weights again. The remaining
 * functions build the summary texts.
 */
#include "wb/WeightBalanceRun.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <iterator>
#include <string_view>
#include <utility>

#include "engine/Numbers.h"
#include "wb/WeightBalanceComputation.h"

namespace rv5 {
namespace {

constexpr std::string_view kLineBreak = "\r\n";

// The most fuel the tanks take, lb.
constexpr double kMaxRampFuelLb = 3960;

// Where the markers stand while there is nothing to show: far left of the envelope's frame.
constexpr double kHiddenMarkerCgIn = 35.0;

constexpr const char* kCheckBow = "Check BOW!";
constexpr const char* kCheckBowArm = "Check BOW Arm!";
// The 3960 in this text repeats kMaxRampFuelLb and has to change with it.
constexpr const char* kCorrectFuel = "Please Correct Fuel amount! (3960 lbs Max.)";
constexpr const char* kCorrectTaxiFuel = "Please Correct Taxi Fuel";
constexpr const char* kCorrectFuelBurned = "Please Correct Fuel Burned";
constexpr const char* kCorrectZeroFuelWeight = "Please Correct Zero Fuel Weight! (must be above 0 lbs)";
constexpr const char* kLoadingOutOfRange = "Please Correct the Loading! (weights or arms out of range)";
constexpr const char* kMaxRampWeightExceeded = "MAX RAMP WEIGHT EXCEEDED!";
constexpr const char* kRampCgOutOfLimits = "RAMP-CG OUT OF LIMITS!";

double RoundToTenth(double value) { return std::floor(value * 10 + 0.5) / 10; }
std::string WholePoundsText(double weightLb) { return FormatGeneral(std::floor(weightLb + 0.5)); }

// Whether the fuel reading finds a number at the start of the text at all; one that does not
// is a box the pilot has not filled in, which must not pass as 0 lb.
bool HasLeadingNumber(std::string_view text) {
    // Blanks, one sign and one decimal point may stand before the first digit, and blanks may also
    // follow the sign or the point. So "- .5" and "7 lb" count as numbers, while an empty text, a
    // lone "." and "..5" do not.
    std::size_t i = 0;
    auto skipBlanks = [&] {
        while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\n')) ++i;
    };
    skipBlanks();
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    bool point = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') return true;
        if (c == '.' && !point) {
            point = true;
        } else if (c != ' ' && c != '\t' && c != '\n') {
            return false;
        }
    }
    return false;
}

// Records a failed check; the caller must still return. As computed stays false, the form knows
// the views were not filled. The index matters for seats and baggage areas and is 0 for the other
// boxes.
void Stop(WeightBalanceRunResult& result, std::string message, WeightBalanceBox box, int index = 0) {
    result.messages.push_back(std::move(message));
    result.focusBox = box;
    result.focusIndex = index;
}

bool AllFinite(std::initializer_list<double> values) {
    return std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); });
}

// Both flags compare the values as passed in, so this must run before the caller rounds them. A CG
// of 283.74 against an aft limit of 283.72 is out although both show 283.7. A weight equal to its
// maximum, or a CG exactly on a limit, is still within.
WeightBalanceStateView ViewOf(double weightLb, double maxWeightLb, double cgIn, double forwardIn, double aftIn) {
    WeightBalanceStateView view;
    view.weightText = WholePoundsText(weightLb);
    view.cgText = FormatGeneral(RoundToTenth(cgIn));
    view.forwardLimitText = FormatGeneral(RoundToTenth(forwardIn));
    view.aftLimitText = FormatGeneral(RoundToTenth(aftIn));
    view.weightOverMax = weightLb > maxWeightLb;
    view.cgOutOfLimits = cgIn < forwardIn || cgIn > aftIn;
    return view;
}

}  // namespace

// Ends with a line break so that the fuel lines can be appended directly.
std::string WeightBalanceSummaryHead(double seatLoadLb, double baggageLoadLb) {
    std::string text = "Total Weight in Seats and Baggage:";
    text += kLineBreak;
    text += kLineBreak;
    text += "    Seats:            " + FormatGeneral(seatLoadLb) + " lb.";
    text += kLineBreak;
    text += "    Baggage:           " + FormatGeneral(baggageLoadLb) + " lb.";
    text += kLineBreak;
    text += "    Seats + Baggage:  " + FormatGeneral(baggageLoadLb + seatLoadLb) + " lb.";
    text += kLineBreak;
    return text;
}

// Second half of the summary, without a closing line break. Loads of 1000 lb with ramp fuel 3000,
// taxi 200 and burned 1500 give 4000, 3800 and 2300 lb.
std::string WeightBalanceSummaryFuelLines(double seatLoadLb, double baggageLoadLb, double rampFuelLb, double taxiFuelLb,
                                          double fuelBurnedLb) {
    const double loadsLb = baggageLoadLb + seatLoadLb;
    std::string text = "    Seats + Baggage + Ramp Fuel:     " + FormatGeneral(loadsLb + rampFuelLb) + " lb.";
    text += kLineBreak;
    text += "    Seats + Baggage + T.O. Fuel:     " + FormatGeneral(rampFuelLb - taxiFuelLb + loadsLb) + " lb.";
    text += kLineBreak;
    text += "    Seats + Baggage + Lnd. Fuel:     " + FormatGeneral(rampFuelLb - taxiFuelLb - fuelBurnedLb + loadsLb) +
            " lb.";
    return text;
}

std::string TotalWeightSummary(double seatLoadLb, double baggageLoadLb, double rampFuelLb, double taxiFuelLb,
                               double fuelBurnedLb) {
    const double s = seatLoadLb;
    const double b = baggageLoadLb;
    const std::string lines[] = {
        "----   Total Weight in Seats and Baggage:    ----",
        "",
        "    Seats:       " + FormatGeneral(s) + " lb.",
        "    Baggage:     " + FormatGeneral(b) + " lb.",
        "",
        "    Seats + Baggage:     " + FormatGeneral(s + b) + " lb.",
        "",
        "    Seats + Baggage + Ramp Fuel:     " + FormatGeneral(s + b + rampFuelLb) + " lb.",
        "    Seats + Baggage + T.O. Fuel:     " + FormatGeneral(rampFuelLb - taxiFuelLb + s + b) + " lb.",
        "    Seats + Baggage + Lnd. Fuel:     " + FormatGeneral(rampFuelLb - taxiFuelLb - fuelBurnedLb + s + b) +
            " lb.",
    };
    // The first line goes in without a break and the others bring their own in front, so the text
    // does not end with one.
    std::string text = lines[0];
    for (std::size_t i = 1; i < std::size(lines); ++i) {
        text += kLineBreak;
        text += lines[i];
    }
    return text;
}

// The order of the checks decides which message the pilot sees when several boxes are wrong.
// Exceeded limits are no failed check: they mark the result and the run still completes. The seat
// and baggage counts in extra must be set beforehand.
WeightBalanceRunResult RunWeightBalance(ProgramState& state, WeightBalanceLoadingExtra& extra,
                                        WeightBalanceFormState& input) {
    WeightBalanceRunResult result;
    // Dropped before the first check, so that whichever return is taken below, no weight from an
    // earlier Go remains to be taken.
    extra.HandOverTakeoffWeightLb.reset();
    extra.HandOverLandingWeightLb.reset();
    WeightBalanceLoading& loading = state.wbLoading;
    const WeightLimits& limits = state.weightLimits;
    const int seats = std::clamp(extra.SeatStations, 0, kMaxSeatStations);
    const int baggageAreas = std::clamp(extra.BaggageStations, 0, kMaxBaggageStations);

    // The B.O.W. boxes: a text that is not wholly a number, or a negative weight, is refused
    // like an empty box rather than read as some other weight.
    if (input.basicOperatingWeightText.empty()) {
        input.basicOperatingWeightText = "0";
        result.messages.emplace_back(kCheckBow);
        return result;
    }
    if (input.basicOperatingArmText.empty()) {
        input.basicOperatingArmText = "0";
        result.messages.emplace_back(kCheckBowArm);
        return result;
    }
    const std::optional<double> bowLb = ReadWholeNumber(input.basicOperatingWeightText);
    if (!bowLb || *bowLb < 0) {
        Stop(result, kCheckBow, WeightBalanceBox::BasicOperatingWeight);
        return result;
    }
    // The arm may be negative, unlike the weight; it just has to be a whole number text.
    const std::optional<double> bowArmIn = ReadWholeNumber(input.basicOperatingArmText);
    if (!bowArmIn) {
        Stop(result, kCheckBowArm, WeightBalanceBox::BasicOperatingArm);
        return result;
    }

    const long textColor = state.displayScheme.NightView != 0 ? kWeightBalanceNightText : kSystemColorButtonText;
    result.coloursSet = true;
    result.takeoffWeightColor = result.landingWeightColor = result.zeroFuelWeightColor = textColor;
    result.takeoffLegendColor = result.landingLegendColor = result.zeroFuelLegendColor = textColor;

    // From here on the loading is written box by box as the checks pass. A stop at seat 3 leaves
    // seats 1 and 2 with their new weights and the later stations with their old ones.
    loading.BasicOperatingWeight = *bowLb;
    loading.BasicOperatingArm = *bowArmIn;

    // An empty station is an empty seat: it shows and counts as 0 lb. Anything else must be
    // a weight of 0 lb or more.
    for (int i = 1; i <= seats; ++i) {
        if (input.seatWeightTexts[i].empty()) input.seatWeightTexts[i] = "0";
    }
    for (int i = 1; i <= baggageAreas; ++i) {
        if (input.baggageWeightTexts[i].empty()) input.baggageWeightTexts[i] = "0";
    }
    for (int i = 1; i <= seats; ++i) {
        const std::optional<double> weightLb = ReadWholeNumber(input.seatWeightTexts[i]);
        if (!weightLb || *weightLb < 0) {
            Stop(result, "Please Correct Seat Weight #" + std::to_string(i), WeightBalanceBox::Seat, i);
            return result;
        }
        loading.SeatStations[i].Weight = *weightLb;
    }
    for (int i = 1; i <= baggageAreas; ++i) {
        const std::optional<double> weightLb = ReadWholeNumber(input.baggageWeightTexts[i]);
        if (!weightLb || *weightLb < 0) {
            Stop(result, "Please Correct Baggage Weight #" + std::to_string(i), WeightBalanceBox::Baggage, i);
            return result;
        }
        loading.BaggageStations[i].Weight = *weightLb;
    }

    // Summed from the stored weights once the stations in use have passed, so the totals agree
    // with the loading that is computed below.
    extra.SeatLoadTotal = 0;
    for (int i = 1; i <= seats; ++i) extra.SeatLoadTotal = extra.SeatLoadTotal + loading.SeatStations[i].Weight;
    extra.BaggageLoadTotal = 0;
    for (int i = 1; i <= baggageAreas; ++i) {
        extra.BaggageLoadTotal = extra.BaggageLoadTotal + loading.BaggageStations[i].Weight;
    }
    // This replaces the stored summary before the fuel is checked. A Go stopped by a fuel check
    // therefore leaves the seat and baggage part without fuel lines, next to the numeric results
    // of the last completed Go.
    state.wbResults.SummaryText = WeightBalanceSummaryHead(extra.SeatLoadTotal, extra.BaggageLoadTotal);

    loading.RampFuel = ReadLeadingNumber(input.rampFuelText);
    // Exactly 3960 lb passes. Zero is refused here, so an unfilled box needs no test of its own.
    if (loading.RampFuel > kMaxRampFuelLb || loading.RampFuel <= 0) {
        Stop(result, kCorrectFuel, WeightBalanceBox::RampFuel);
        return result;
    }
    loading.TaxiFuel = ReadLeadingNumber(input.taxiFuelText);
    // Taxi fuel may equal the ramp fuel. A zero gets past this check and is refused further down,
    // after the fuel burned has been looked at.
    if (loading.RampFuel < loading.TaxiFuel || loading.TaxiFuel < 0) {
        Stop(result, kCorrectTaxiFuel, WeightBalanceBox::TaxiFuel);
        return result;
    }
    loading.FuelBurned = ReadLeadingNumber(input.fuelBurnedText);
    // Ramp 3000 and taxi 200 allow up to 2800 lb burned. Burning 0 lb is allowed, so the number
    // alone cannot tell a typed 0 from an unfilled box; that is why the text itself is examined.
    if (loading.RampFuel - loading.TaxiFuel < loading.FuelBurned || loading.FuelBurned < 0 ||
        !HasLeadingNumber(input.fuelBurnedText)) {
        Stop(result, kCorrectFuelBurned, WeightBalanceBox::FuelBurned);
        return result;
    }
    if (loading.TaxiFuel == 0) {
        Stop(result, kCorrectTaxiFuel, WeightBalanceBox::TaxiFuel);
        return result;
    }

    // The copy carries over the summary head stored above. A stop in the two checks below discards
    // the copy, and state.wbResults keeps its earlier numbers.
    WeightBalanceResults computed = state.wbResults;
    CalcWeightAndBalance(loading, extra, computed);
    // Every CG divides by its weight; with no load at all there is no CG to show.
    if (!(computed.ZeroFuelWeight > 0)) {
        Stop(result, kCorrectZeroFuelWeight, WeightBalanceBox::BasicOperatingWeight);
        return result;
    }
    // Very large entries can overflow to infinity in a product or a sum. The limits need no test:
    // they are constants or lines with slopes far below 1, so a finite weight gives a finite
    // limit.
    if (!AllFinite({computed.ZeroFuelWeight, computed.ZeroFuelCg, computed.RampWeight, computed.RampCg,
                    computed.TakeoffWeight, computed.TakeoffCg, computed.LandingWeight, computed.LandingCg})) {
        Stop(result, kLoadingOutOfRange, WeightBalanceBox::BasicOperatingWeight);
        return result;
    }
    computed.SummaryText += WeightBalanceSummaryFuelLines(extra.SeatLoadTotal, extra.BaggageLoadTotal, loading.RampFuel,
                                                          loading.TaxiFuel, loading.FuelBurned);

    // The views are built before the CGs and limits are rounded below, because their flags need
    // the exact values.
    result.computed = true;
    result.zeroFuel = ViewOf(computed.ZeroFuelWeight, limits.MaxZeroFuelWeight, computed.ZeroFuelCg,
                             computed.ZeroFuelForwardLimit, computed.ZeroFuelAftLimit);
    result.ramp = ViewOf(computed.RampWeight, limits.MaxRampWeight, computed.RampCg, computed.RampForwardLimit,
                         computed.RampAftLimit);
    result.takeoff = ViewOf(computed.TakeoffWeight, limits.MaxTakeoffWeight, computed.TakeoffCg,
                            computed.TakeoffForwardLimit, computed.TakeoffAftLimit);
    result.landing = ViewOf(computed.LandingWeight, limits.MaxLandingWeight, computed.LandingCg,
                            computed.LandingForwardLimit, computed.LandingAftLimit);

    // The sheet and the legend show tenths of an inch; the weights stay as computed for the
    // markers and the hand-over.
    for (double* value :
         {&computed.RampCg, &computed.ZeroFuelCg, &computed.TakeoffCg, &computed.LandingCg, &computed.RampForwardLimit,
          &computed.ZeroFuelForwardLimit, &computed.TakeoffForwardLimit, &computed.LandingForwardLimit,
          &computed.RampAftLimit, &computed.ZeroFuelAftLimit, &computed.TakeoffAftLimit, &computed.LandingAftLimit}) {
        *value = RoundToTenth(*value);
    }
    state.wbResults = computed;

    // Ramp faults are reported as messages, while the other three states turn red: the weight
    // colour for an exceeded maximum, the legend colour for a CG outside its limits. Several can
    // apply in one run, and the ramp weight message comes before the ramp CG message.
    if (result.ramp.weightOverMax) {
        result.warningVisible = true;
        result.messages.emplace_back(kMaxRampWeightExceeded);
    }
    if (result.takeoff.weightOverMax) {
        result.warningVisible = true;
        result.takeoffWeightColor = kWeightBalanceRed;
    }
    if (result.landing.weightOverMax) {
        result.warningVisible = true;
        result.landingWeightColor = kWeightBalanceRed;
    }
    if (result.zeroFuel.weightOverMax) {
        result.warningVisible = true;
        result.zeroFuelWeightColor = kWeightBalanceRed;
    }
    if (result.ramp.cgOutOfLimits) {
        result.warningVisible = true;
        result.messages.emplace_back(kRampCgOutOfLimits);
    }
    if (result.zeroFuel.cgOutOfLimits) {
        result.warningVisible = true;
        result.zeroFuelLegendColor = kWeightBalanceRed;
    }
    if (result.takeoff.cgOutOfLimits) {
        result.warningVisible = true;
        result.takeoffLegendColor = kWeightBalanceRed;
    }
    if (result.landing.cgOutOfLimits) {
        result.warningVisible = true;
        result.landingLegendColor = kWeightBalanceRed;
    }

    // Handed over unrounded and even when a limit is exceeded; rounding happens when the weight is
    // taken.
    extra.HandOverTakeoffWeightLb = computed.TakeoffWeight;
    extra.HandOverLandingWeightLb = computed.LandingWeight;
    // A completed run sends the focus back to the first seat, ready for the next loading.
    result.focusBox = WeightBalanceBox::Seat;
    result.focusIndex = 1;
    return result;
}

// The weights are set to their maxima and the CGs to the hidden position, so these are
// placeholders and not a computed loading. Ramp results, limits and the summary text keep their
// values.
void ResetWeightBalanceOnLoad(ProgramState& state, WeightBalanceLoadingExtra& extra) {
    WeightBalanceResults& results = state.wbResults;
    results.TakeoffCg = results.LandingCg = results.ZeroFuelCg = kHiddenMarkerCgIn;
    results.TakeoffWeight = state.weightLimits.MaxTakeoffWeight;
    results.LandingWeight = state.weightLimits.MaxLandingWeight;
    results.ZeroFuelWeight = state.weightLimits.MaxZeroFuelWeight;
    extra.HandOverTakeoffWeightLb.reset();
    extra.HandOverLandingWeightLb.reset();
}

// The B.O.W. boxes and the boxes of stations not in use stay as they are. The loading record is
// not touched either: it holds the numbers of the last Go until the next one overwrites them.
void ClearWeightBalance(ProgramState& state, WeightBalanceLoadingExtra& extra, WeightBalanceFormState& input) {
    const int seats = std::clamp(extra.SeatStations, 0, kMaxSeatStations);
    const int baggageAreas = std::clamp(extra.BaggageStations, 0, kMaxBaggageStations);
    for (int i = 1; i <= seats; ++i) input.seatWeightTexts[i] = "0";
    for (int i = 1; i <= baggageAreas; ++i) input.baggageWeightTexts[i] = "0";
    input.rampFuelText = input.taxiFuelText = input.fuelBurnedText = "0";
    ResetWeightBalanceOnLoad(state, extra);
}

// The stored weight is read, not used up, so a second call gives the same text and both forms can
// be served after one Go. A takeoff weight of 12345.5 lb is kept and returned as 12346.
std::optional<std::string> TakeHandOverWeightText(WeightBalanceLoadingExtra& extra, bool toTakeoff) {
    const std::optional<double>& weightLb = toTakeoff ? extra.HandOverTakeoffWeightLb : extra.HandOverLandingWeightLb;
    if (!weightLb) {
        extra.TransferWeight = 0;
        return std::nullopt;
    }
    extra.TransferWeight = std::floor(*weightLb + 0.5);
    return FormatGeneral(extra.TransferWeight);
}

}  // namespace rv5
