#pragma once

// The members of the weight-and-balance loading that the shared WeightBalanceLoading record
// does not hold (yet): the station counts in use, the load totals, the weights kept while the
// station configuration window is open, and the weights a completed Go hands over to the
// performance panels. The application keeps one of these beside its ProgramState for the
// whole run, as it does the shared records.
//
// The shared record names its station arrays SeatStations and BaggageStations; here those
// two names are the counts in use, as the form and the files call them.

#include <optional>

#include "common/OneBased.h"

namespace rv5 {

constexpr int kMaxSeatStations = 24;
constexpr int kMaxBaggageStations = 10;

struct WeightBalanceLoadingExtra {
    int SeatStations = 0;         // seats in use, pilots included; at most kMaxSeatStations
    int BaggageStations = 0;      // baggage areas in use; at most kMaxBaggageStations
    double SeatLoadTotal = 0;     // lb, seats in use
    double BaggageLoadTotal = 0;  // lb, baggage areas in use
    // The weights the form showed when the station configuration window opened, put back
    // when that window closes.
    OneBased<double, kMaxSeatStations> SavedSeatWeight;
    OneBased<double, kMaxBaggageStations> SavedBaggageWeight;
    // Set by a Go that computed, and only then: a Go stopped by a check, a Clear or a fresh
    // load of the form leaves nothing to hand over, so a panel never receives a weight the
    // pilot did not just compute.
    std::optional<double> HandOverTakeoffWeightLb;
    std::optional<double> HandOverLandingWeightLb;
    double TransferWeight = 0;  // lb, the last weight handed over, rounded
};

}  // namespace rv5
