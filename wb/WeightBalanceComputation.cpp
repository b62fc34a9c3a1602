/*
 * Turns a loading into weight, CG and CG limits for four states by summing weight times arm. The
 * zero-fuel sum over the basic aircraft, seats and baggage comes first; ramp, takeoff and landing
 * then add their own fuel weight and fuel moment to it. The fuel moment comes from a piecewise
 * table, the forward limit from three line segments. Loads and fuel are taken as given, and no
 * state is kept between calls.
 */
#include "wb/WeightBalanceComputation.h"

#include <algorithm>
#include <array>

namespace rv5 {
namespace {

// One piece of the fuel moment table: value = squareLb2 × F × F + perLb × F + constant, from
// its lower breakpoint (inclusive) up to the next piece's.
struct FuelMomentPiece {
    double fromLb;
    double squareLb2;
    double perLb;
    double constant;
};

// The aircraft's fuel moment table, moments in hundreds of in-lb. The pieces almost meet at
// their breakpoints, not exactly; the numbers are kept as the aircraft's data give them.
constexpr std::array<FuelMomentPiece, 22> kFuelMomentTable{{
    {0, 0, 2.9401, 1.81},  // also every fuel below 0
    {200, -6.20000000008272e-05, 2.9578000000005, 0.749999999929191},
    {400, 0, 2.9018, 13.3766666666666},
    {600, 0, 2.8869, 22.2499999999998},
    {800, 0, 2.87664999999995, 30.4716666667086},
    {1000, 0, 2.87415000000009, 32.9283333332301},
    {1200, 0, 2.87265, 34.6949999999997},
    {1400, 0, 2.87065, 37.4816666666675},
    {1600, 0, 2.86814999999981, 41.5050000003166},
    {1800, 0, 2.865, 47.1400000000003},
    {1900, 0, 2.86349999999926, 49.9900000014532},
    {2000, 0, 2.8623, 52.3899999999994},
    {2100, 0, 2.86415, 48.4833333333327},
    {2300, 0, 2.87050000000075, 33.8899999982104},
    {2500, 0, 2.88300000000037, 2.65999999903033},
    {2700, 0, 2.8889, -13.2833333333328},
    {2900, 0, 2.8907, -18.4966666666678},
    {3100, 0, 2.8891, -13.5233333333344},
    {3300, 0, 2.8862, -3.93000000000029},
    {3500, 0, 2.8844, 2.33999999999833},
    {3700, 0, 2.88155000000075, 12.9399999971665},
    {3900, 0, 2.8975, -49.3299999999981},  // and every fuel above
}};

// The lower sloping line meets 273.33 in at 8500 lb, the upper one at 9200 lb.
constexpr double kForwardFlatFromLb = 8500;
constexpr double kForwardRisingFromLb = 9200;
constexpr double kForwardFlatIn = 273.33;

}  // namespace

// The last breakpoint not above the fuel wins, which relies on the table standing in ascending
// order. For 1000 lb that is the 1000 piece: 2.87415 × 1000 + 32.93 = 2907.08, or 290,708 in-lb.
// At 0 lb the constant 1.81 remains, so a state without fuel still carries 181 in-lb.
double CalcFuelMoment(double fuelLb) {
    const FuelMomentPiece* piece = &kFuelMomentTable[0];
    for (const FuelMomentPiece& candidate : kFuelMomentTable) {
        if (fuelLb >= candidate.fromLb) piece = &candidate;
    }
    if (piece->squareLb2 != 0) {
        return piece->squareLb2 * fuelLb * fuelLb + piece->perLb * fuelLb + piece->constant;
    }
    return piece->perLb * fuelLb + piece->constant;
}

// 8000 lb gives 312.94 - 37.28 = 275.66 in, and 10000 lb gives 263.01 + 11.21 = 274.23 in.
// Breakpoints and coefficients belong together: changing one alone makes the limit jump at 8500 or
// 9200 lb.
double ForwardCgLimit(double weightLb) {
    if (weightLb < kForwardFlatFromLb) return 312.939999999985 - 0.00465999999999814 * weightLb;
    if (weightLb < kForwardRisingFromLb) return kForwardFlatIn;
    return 263.014848484847 + 0.00112121212121229 * weightLb;
}

double AftCgLimit(double /*weightLb*/) { return kAftCgLimitIn; }

void CalcWeightAndBalance(const WeightBalanceLoading& loading, const WeightBalanceLoadingExtra& extra,
                          WeightBalanceResults& results) {
    const int seats = std::clamp(extra.SeatStations, 0, kMaxSeatStations);
    const int baggageAreas = std::clamp(extra.BaggageStations, 0, kMaxBaggageStations);

    double weightLb = loading.BasicOperatingWeight;
    double momentInLb = loading.BasicOperatingArm * loading.BasicOperatingWeight;
    for (int i = 1; i <= seats; ++i) {
        weightLb = weightLb + loading.SeatStations[i].Weight;
        momentInLb = momentInLb + loading.SeatStations[i].Arm * loading.SeatStations[i].Weight;
    }
    for (int i = 1; i <= baggageAreas; ++i) {
        weightLb = weightLb + loading.BaggageStations[i].Weight;
        momentInLb = momentInLb + loading.BaggageStations[i].Arm * loading.BaggageStations[i].Weight;
    }
    results.ZeroFuelCg = momentInLb / weightLb;
    results.ZeroFuelForwardLimit = ForwardCgLimit(weightLb);
    results.ZeroFuelAftLimit = AftCgLimit(weightLb);
    results.ZeroFuelWeight = weightLb;

    // The references let the loop below write straight into the caller's results.
    struct FuelledState {
        double fuelLb;
        double& weight;
        double& cg;
        double& forwardLimit;
        double& aftLimit;
    };
    // Ramp fuel 3000, taxi 200 and burned 1500 give 3000, 2800 and 1300 lb of fuel.
    const FuelledState states[] = {
        {loading.RampFuel, results.RampWeight, results.RampCg, results.RampForwardLimit, results.RampAftLimit},
        {loading.RampFuel - loading.TaxiFuel, results.TakeoffWeight, results.TakeoffCg, results.TakeoffForwardLimit,
         results.TakeoffAftLimit},
        {loading.RampFuel - loading.TaxiFuel - loading.FuelBurned, results.LandingWeight, results.LandingCg,
         results.LandingForwardLimit, results.LandingAftLimit},
    };
    for (const FuelledState& state : states) {
        const double stateWeightLb = state.fuelLb + results.ZeroFuelWeight;
        // The table holds hundreds of in-lb, hence the factor 100. The moment is looked up for the
        // whole fuel left in the state, because the table is not proportional: the moment of
        // burned fuel cannot simply be subtracted.
        const double stateMomentInLb = momentInLb + 100 * CalcFuelMoment(state.fuelLb);
        state.cg = stateMomentInLb / stateWeightLb;
        state.forwardLimit = ForwardCgLimit(stateWeightLb);
        state.aftLimit = AftCgLimit(stateWeightLb);
        state.weight = stateWeightLb;
    }
}

}  // namespace rv5
