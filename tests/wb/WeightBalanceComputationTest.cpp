/*
 * Checks the arithmetic under the weight and balance form, without its text boxes or rounding. The
 * fuel table and the CG limits are tested first on their own, mainly where one piece of a curve
 * meets the next. One worked loading is then carried through zero-fuel, ramp, takeoff and landing,
 * and later tests change its station counts or fuel to reach the edges. Weights are in pounds,
 * arms and CGs in inches.
 */
#include <gtest/gtest.h>

#include "engine/ProgramState.h"
#include "wb/WeightBalanceComputation.h"

namespace rv5 {
namespace {

TEST(WeightBalanceComputation, FuelMomentTable) {
    struct Case {
        const char* what;
        double fuelLb;
        // The table answers in hundreds of inch-pounds, so its result is multiplied by 100 before
        // it joins the station moments: 3000 lb gives 8653.6033, which is 865360.33 in-lb.
        double valueHundredsInLb;
        double tolerance;
    };
    // Each boundary belongs to the piece that starts there. At 200 lb the quadratic already
    // applies, and at 400 lb the next piece does, which is why the value steps from about 1173.947
    // to 1174.097.
    const Case cases[] = {
        {"negative fuel takes the first piece", -100, 2.9401 * -100 + 1.81, 1e-9},
        {"no fuel still gives the first piece's constant", 0, 1.81, 1e-12},
        {"last fuel of the first piece", 199.99, 2.9401 * 199.99 + 1.81, 1e-9},
        {"200 lb starts the quadratic piece", 200, -6.20000000008272e-05 * 200 * 200 + 2.9578000000005 * 200 + 0.75,
         1e-6},
        {"399.999 lb, just below 400: the quadratic gives about 1173.947", 399.999, 1173.947, 5e-4},
        {"400 lb takes the piece that begins there", 400, 1174.097, 5e-4},
        {"1800 lb starts a 100-lb piece", 1800, 2.865 * 1800 + 47.14, 1e-6},
        {"2000 lb takes the piece that begins there", 2000, 2.8623 * 2000 + 52.39, 1e-6},
        {"a piece with a negative constant", 3000, 8653.6033, 5e-5},
        {"3900 lb starts the last piece", 3900, 2.8975 * 3900 - 49.33, 1e-6},
        {"3960 lb, the most fuel the run takes", 3960, 11424.77, 5e-3},
        {"the last piece has no upper bound", 5000, 2.8975 * 5000 - 49.33, 1e-6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_NEAR(CalcFuelMoment(c.fuelLb), c.valueHundredsInLb, c.tolerance);
    }
}

TEST(WeightBalanceComputation, CgLimits) {
    struct Case {
        const char* what;
        double weightLb;
        double forwardIn;
        double tolerance;
    };
    // The forward limit falls 4.66 in over the 1000 lb from 7500 to 8500, or 0.00466 in per lb,
    // stays flat up to 9200, then climbs 3.70 in over the 3300 lb to 12500. No weight is refused
    // here: 0 lb simply extends the first line.
    const Case cases[] = {
        {"lower corner of the envelope at 7500 lb", 7500, 277.99, 1e-9},
        {"just below 8500 lb the sloping line", 8499.999, 273.3300047, 1e-7},
        {"8500 lb is exactly on the flat limit", 8500, 273.33, 0},
        {"inside the flat part", 9000, 273.33, 0},
        {"9200 lb takes the rising line, equal to the last digit", 9200, 273.33, 1e-12},
        {"upper corner of the envelope at 12500 lb", 12500, 277.03, 1e-9},
        {"the lines go on below the envelope", 0, 312.939999999985, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_NEAR(ForwardCgLimit(c.weightLb), c.forwardIn, c.tolerance);
        // The aft limit does not depend on weight, so the same value is expected for every row.
        EXPECT_EQ(AftCgLimit(c.weightLb), 283.72);
    }
}

// B.O.W. 8000 lb at 281.0 in, two seats of 170 lb at 142.0 in, one baggage area of 100 lb
// at 360.0 in; fuel 3000 lb, taxi 100 lb, burned 1500 lb.
struct Loaded {
    WeightBalanceLoading loading;
    WeightBalanceLoadingExtra extra;
};

Loaded WorkedExample() {
    Loaded l;
    l.loading.BasicOperatingWeight = 8000;
    l.loading.BasicOperatingArm = 281.0;
    l.extra.SeatStations = 2;
    l.extra.BaggageStations = 1;
    // Stations are numbered from 1, and the braces give name, arm and weight in that order.
    for (int i = 1; i <= 2; ++i) l.loading.SeatStations[i] = {"", 142.0, 170};
    l.loading.BaggageStations[1] = {"", 360.0, 100};
    l.loading.RampFuel = 3000;
    l.loading.TaxiFuel = 100;
    l.loading.FuelBurned = 1500;
    return l;
}

TEST(WeightBalanceComputation, WorkedExample) {
    const Loaded l = WorkedExample();
    WeightBalanceResults r;
    CalcWeightAndBalance(l.loading, l.extra, r);

    struct Case {
        const char* what;
        double actual;
        double expected;
        double tolerance;
    };
    // The moment is 8000 x 281 + 340 x 142 + 100 x 360 = 2332280 in-lb over 8440 lb. Each fuelled
    // state adds the table moment for its own fuel to this zero-fuel sum: the ramp has (2332280 +
    // 865360.33) / 11440 = 279.5140 in.
    const Case cases[] = {
        {"zero-fuel weight", r.ZeroFuelWeight, 8440, 0},
        {"zero-fuel CG from a moment of 2332280 in-lb", r.ZeroFuelCg, 2332280.0 / 8440, 1e-12},
        {"zero-fuel CG", r.ZeroFuelCg, 276.3365, 5e-5},
        {"zero-fuel forward limit on the sloping line", r.ZeroFuelForwardLimit, 273.6096, 5e-5},
        {"ramp weight", r.RampWeight, 11440, 0},
        {"ramp CG", r.RampCg, 279.5140, 5e-5},
        {"ramp forward limit on the rising line", r.RampForwardLimit, 275.8415, 5e-5},
        {"takeoff weight: 2900 lb of fuel", r.TakeoffWeight, 11340, 0},
        {"takeoff CG from the zero-fuel state, not the ramp", r.TakeoffCg, 279.4297, 5e-5},
        {"landing weight: 1400 lb of fuel", r.LandingWeight, 9840, 0},
        {"landing CG", r.LandingCg, 278.2438, 5e-5},
        {"landing forward limit", r.LandingForwardLimit, 274.0476, 5e-5},
        {"aft limit, zero fuel", r.ZeroFuelAftLimit, 283.72, 0},
        {"aft limit, ramp", r.RampAftLimit, 283.72, 0},
        {"aft limit, takeoff", r.TakeoffAftLimit, 283.72, 0},
        {"aft limit, landing", r.LandingAftLimit, 283.72, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_NEAR(c.actual, c.expected, c.tolerance);
    }
}

TEST(WeightBalanceComputation, StationsInUseOnly) {
    struct Case {
        const char* what;
        int seats;
        int baggageAreas;
        double zeroFuelWeightLb;
        double zeroFuelCgIn;
    };
    // The loading keeps all its station weights in every row and only the counts change. With one
    // seat and no baggage area, the second seat's 170 lb and the 100 lb of baggage must drop out,
    // leaving 8170 lb.
    const Case cases[] = {
        {"no station in use: the B.O.W. and its arm", 0, 0, 8000, 281.0},
        {"stations above the counts are not read", 1, 0, 8170, (8000 * 281.0 + 170 * 142.0) / 8170},
        {"a count beyond the arrays is held to them", 99, 99, 8440, 2332280.0 / 8440},
        {"a negative count reads no station", -3, -1, 8000, 281.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Loaded l = WorkedExample();
        l.extra.SeatStations = c.seats;
        l.extra.BaggageStations = c.baggageAreas;
        WeightBalanceResults r;
        CalcWeightAndBalance(l.loading, l.extra, r);
        EXPECT_EQ(r.ZeroFuelWeight, c.zeroFuelWeightLb);
        EXPECT_NEAR(r.ZeroFuelCg, c.zeroFuelCgIn, 1e-12);
    }
}

TEST(WeightBalanceComputation, NoLandingFuelStillAddsTheTableConstant) {
    Loaded l = WorkedExample();
    // Burning 3000 - 100 = 2900 lb leaves exactly no fuel at landing.
    l.loading.FuelBurned = l.loading.RampFuel - l.loading.TaxiFuel;
    WeightBalanceResults r;
    CalcWeightAndBalance(l.loading, l.extra, r);
    EXPECT_EQ(r.LandingWeight, r.ZeroFuelWeight);
    // The table gives 1.81 hundreds at 0 lb, so 181 in-lb are added though no weight is. The
    // landing CG therefore differs slightly from the zero-fuel CG at the same 8440 lb.
    EXPECT_NEAR(r.LandingCg, (2332280.0 + 181) / 8440, 1e-12);
    EXPECT_NE(r.LandingCg, r.ZeroFuelCg);
}

}  // namespace
}  // namespace rv5
