#pragma once

// The loading of the aircraft turned into its four states (zero fuel, ramp, takeoff,
// landing): weight, centre of gravity and the CG limits at that weight. Every value is kept
// unrounded; the Go rounds what it shows.

#include "engine/ProgramState.h"
#include "wb/WeightBalanceRecords.h"

namespace rv5 {

// Moment of a fuel load divided by 100 (in-lb / 100), from the aircraft's fuel table. Fuel
// below 200 lb, zero and negative included, takes the first piece; 3900 lb and above the last.
double CalcFuelMoment(double fuelLb);

// Forward CG limit (in) at a weight (lb): a sloping line below 8500 lb, 273.33 in up to
// 9200 lb, a rising line from there on. The lines go on without bound.
double ForwardCgLimit(double weightLb);

// Aft CG limit (in): the same at every weight.
double AftCgLimit(double weightLb);

constexpr double kAftCgLimitIn = 283.72;

// Fills all sixteen results from the loading: seats 1 .. extra.SeatStations and baggage areas
// 1 .. extra.BaggageStations take part (counts outside 0 .. the array size are held to it).
// The fuelled states start from the zero-fuel weight and moment, each with its own fuel.
// The caller makes sure the zero-fuel weight is above 0: every CG is a division by a weight.
void CalcWeightAndBalance(const WeightBalanceLoading& loading, const WeightBalanceLoadingExtra& extra,
                          WeightBalanceResults& results);

}  // namespace rv5
