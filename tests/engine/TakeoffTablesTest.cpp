/*
 * Checks three takeoff charts against known values: the climb-limited weight, the en-route climb
 * speed and the takeoff thrust setting. A test fills in performanceCase on a ProgramState, calls a
 * chart function, then reads the answer from takeoffResults or the row values left in
 * chartWorkspace.ChartSlots. Those slots are used from index 1, one per altitude row, and are
 * scratch space that the next call overwrites. Case tables pin single points and edges, while
 * scans walk temperature or weight through the rows looking for jumps where two pieces meet. The
 * last test feeds the altitude interpolators hand-filled slots, so no chart data is involved.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/ProgramState.h"
#include "engine/TakeoffTables.h"

namespace rv5 {
namespace {

// Values the charts give exactly are compared to well below any digit shown.
constexpr double kExact = 1e-9;

TEST(ClimbLimitedWeight, ChartValuesAndEdges) {
    struct Case {
        const char* what;
        int flaps;
        int antiIce;
        double altitudeFt;
        double temperatureC;
        double expectedLb;
        // Allowed error in lb. With kExact even the rounding of a stored coefficient counts: a
        // slope of exactly -156 2/3 would give 9870 at 30 deg C, not 9869.9999. The case just
        // below a breakpoint gets 1e-3, still far finer than the 1.7 lb between the two pieces
        // there.
        double tolerance;
    };
    // The sea-level figures lie on one line that loses 137.5 lb per degree from 53 deg C: 12375 -
    // 137.5 x 2.3 = 12058.75 at 55.3, and 12375 - 137.5 x 7 = 11412.5 at 60. Between rows the two
    // row values are blended by altitude: at 6500 ft with anti-ice on, 12375 and 12000 average to
    // 12187.5.
    const Case cases[] = {
        {"below the first breakpoints of rows 0 and 1000: not limiting", 0, 0, 0, 15, 12375, kExact},
        {"on the first breakpoint: the piece that starts there", 0, 0, 0, 53, 12375, kExact},
        {"inside the first piece", 0, 0, 0, 55.3, 12058.75, kExact},
        {"between two rows", 0, 0, 4500, 42, 11875, kExact},
        {"stored slope -156.66667, nothing rounded", 1, 0, 10000, 30, 9869.9999, kExact},
        {"anti-ice on: row 6000 never limits, row 7000 does", 0, 1, 6500, 10, 12187.5, kExact},
        {"flaps 15 anti-ice on: below the chart weight, passed through", 1, 1, 14000, 5, 8040, kExact},
        {"first piece a little above 12375, passed through", 0, 1, 10000, -8, 12379.33472, kExact},
        {"temperature on a later breakpoint takes the piece starting there", 1, 0, 8000, 20, 11841.7, kExact},
        {"just below that breakpoint: the earlier quadratic", 1, 0, 8000, 19.999999, 11840.0144, 1e-3},
        {"last piece extends to hotter temperatures", 0, 0, 0, 60, 11412.5, kExact},
        {"above 14000 ft the top interval extends", 0, 0, 14500, 30, 8960, kExact},
        {"flaps 15 anti-ice on at sea level never limits", 1, 1, 0, 40, 12375, kExact},
        {"coldest temperature, flaps 0 anti-ice off", 0, 0, 14000, -35, 12375, kExact},
        {"coldest temperature, flaps 15 anti-ice off", 1, 0, 14000, -35, 12375, kExact},
        {"coldest temperature, flaps 0 anti-ice on", 0, 1, 14000, -35, 12375, kExact},
        {"coldest temperature, flaps 15 anti-ice on", 1, 1, 14000, -35, 12375, kExact},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh state for each case keeps slots and results of the previous one from hiding a
        // value that was not written.
        ProgramState s;
        s.performanceCase.FlapsSetting = c.flaps;
        s.performanceCase.AntiIceOn = c.antiIce;
        s.performanceCase.PressureAltitude = c.altitudeFt;
        s.performanceCase.OutsideAirTemp = c.temperatureC;
        CalcClimbLimitedWeight(s);
        EXPECT_NEAR(s.takeoffResults.LimitWeights[2], c.expectedLb, c.tolerance);
        // Exact equality is intended: the stored limit must be the chart result itself, with no
        // rounding or cap applied in between.
        EXPECT_EQ(s.takeoffResults.LimitWeights[2], s.chartWorkspace.ChartResult);
    }
}

TEST(ClimbLimitedWeight, WritesEveryAltitudeRow) {
    ProgramState s;
    // No chart weight is negative, so a checked row that the call leaves out still shows -1. The
    // altitude is not set because the rows are expected whatever altitude is asked for.
    s.chartWorkspace.ChartSlots.fill(-1);
    s.performanceCase.OutsideAirTemp = 45;
    CalcClimbLimitedWeight(s);
    const auto& slots = s.chartWorkspace.ChartSlots;
    EXPECT_DOUBLE_EQ(slots[1], 12375);                 // 0 ft: below its first breakpoint
    EXPECT_DOUBLE_EQ(slots[5], -220 * 45.0 + 21600);   // 4000 ft: the piece from 45
    EXPECT_DOUBLE_EQ(slots[15], -124 * 45.0 + 12850);  // 14000 ft: last piece
}

// The climb-limit rows start within 5 lb of 12375 lb at their first breakpoint and their
// pieces meet within 5 lb: scanned in fine temperature steps over every row of every set,
// no slot jumps by more than that.
TEST(ClimbLimitedWeight, RowsHaveNoStepsAboveFivePounds) {
    // A step must be small enough that the normal slope hardly uses up the 5 lb allowance. At -220
    // lb per degree, one step moves a row by only 0.22 lb.
    constexpr double stepC = 0.001;
    for (int set = 0; set < 4; ++set) {
        ProgramState s;
        // The set number encodes both switches: sets 0 and 1 are flaps 0 and 15 with anti-ice off,
        // sets 2 and 3 the same with it on.
        s.performanceCase.FlapsSetting = set % 2;
        s.performanceCase.AntiIceOn = set / 2;
        s.performanceCase.OutsideAirTemp = -35;
        CalcClimbLimitedWeight(s);
        // This has to be a copy. A reference would follow the slots as they are rewritten, and
        // each row would be compared with itself.
        auto previous = s.chartWorkspace.ChartSlots;
        for (int i = 1; i <= 90000; ++i) {
            // Computed from the counter instead of summed, so rounding errors do not build up over
            // 90000 steps. The scan ends at -35 + 90 = 55 deg C.
            s.performanceCase.OutsideAirTemp = -35 + i * stepC;
            CalcClimbLimitedWeight(s);
            for (int k = 1; k <= kSlotCount; ++k) {
                // ASSERT ends the test at the first jump; EXPECT could print a failure for
                // thousands of later steps.
                ASSERT_NEAR(s.chartWorkspace.ChartSlots[k], previous[k], 5.0)
                    << "flaps " << (set % 2 ? 15 : 0) << ", anti-ice " << set / 2 << ", row " << (k - 1) * 1000
                    << " ft, " << s.performanceCase.OutsideAirTemp << " deg C";
            }
            previous = s.chartWorkspace.ChartSlots;
        }
    }
}

TEST(EnrouteClimbSpeed, ChartValuesAndBandEdges) {
    struct Case {
        const char* what;
        int antiIce;
        double altitudeFt;
        double weightLb;
        double expectedKt;
    };
    // A weight on an edge uses the lighter band, and the two bands need not agree exactly. At sea
    // level the speed is 137 kt at 12200 lb but 136.95771 kt at 12201 lb, a small drop that the
    // edge check in the next test allows for.
    const Case cases[] = {
        {"sea level, maximum weight, anti-ice off", 0, 0, 12375, 137.95125},
        {"sea level, maximum weight, anti-ice on", 1, 0, 12375, 137.95125},
        {"lightest chart weight, anti-ice off", 0, 7300, 8500, 115},
        {"lightest chart weight, anti-ice on", 1, 11800, 8500, 115},
        {"weight on the 12200 edge belongs to the band below", 0, 0, 12200, 137},
        {"just above the edge: the heaviest band", 0, 0, 12201, 136.95771},
        {"weight on the 10500 edge: the 9500-10500 line, not the quadratic above", 0, 0, 10500, 128},
        {"top row", 0, 14000, 12375, 139.95125},
        {"on a row, inside a quadratic band", 0, 5000, 10000, 124},
        {"between two rows, anti-ice on", 1, 6500, 12375, 139.98375},
        {"heavier than the chart: heaviest band extends", 0, 0, 13000, 141.52},
        {"above 14000 ft the top interval extends", 0, 15000, 8500, 115},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ProgramState s;
        s.performanceCase.AntiIceOn = c.antiIce;
        s.performanceCase.PressureAltitude = c.altitudeFt;
        s.performanceCase.WorkingWeight = c.weightLb;
        ChartVenr(s);
        EXPECT_NEAR(s.takeoffResults.Venr, c.expectedKt, kExact);
        EXPECT_EQ(s.takeoffResults.Venr, s.chartWorkspace.ChartResult);
    }
}

// Features the en-route climb speed data state of themselves, checked over all fifteen
// rows through the slots the chart writes.
TEST(EnrouteClimbSpeed, RowsKeepTheirStatedFeatures) {
    for (int antiIce = 0; antiIce <= 1; ++antiIce) {
        SCOPED_TRACE(antiIce ? "anti-ice on" : "anti-ice off");
        ProgramState s;
        s.performanceCase.AntiIceOn = antiIce;

        // At 8500 lb each row must give 115 kt with anti-ice on or off, so altitude has no effect
        // at this weight. One call is enough to check it, since the chart fills the slots for the
        // whole altitude range.
        s.performanceCase.WorkingWeight = 8500;
        ChartVenr(s);
        for (int k = 1; k <= kSlotCount; ++k) EXPECT_NEAR(s.chartWorkspace.ChartSlots[k], 115, kExact) << "row " << k;

        // At 12375 lb the rows run from 137.95 kt at 0 ft up to 139.95 kt (anti-ice off) or
        // 142.02 kt (anti-ice on).
        s.performanceCase.WorkingWeight = 12375;
        ChartVenr(s);
        const auto& slots = s.chartWorkspace.ChartSlots;
        // The tolerance matches figures quoted to two decimals: the chart's 137.95125 differs from
        // 137.95 by 0.00125.
        EXPECT_NEAR(slots[1], 137.95, 0.005);
        EXPECT_NEAR(*std::max_element(slots.begin(), slots.end()), antiIce ? 142.02 : 139.95, 0.005);

        // Adjacent band polynomials meet at their edge within 0.12 kt.
        const std::vector<double> edges = antiIce ? std::vector<double>{12200, 11500, 10000, 9000}
                                                  : std::vector<double>{12200, 11800, 11400, 10500, 9500, 9000};
        // The band edges depend on the anti-ice setting, so an edge changed in one data set must
        // be changed in the matching list here.
        for (double edge : edges) {
            s.performanceCase.WorkingWeight = edge;
            ChartVenr(s);
            // Copied because the second ChartVenr call overwrites the slots.
            const auto below = s.chartWorkspace.ChartSlots;
            // The edge itself is evaluated by the lower band and the next representable number
            // above it by the upper band. The weights are so close that the difference is purely
            // the gap between the two polynomials.
            s.performanceCase.WorkingWeight = std::nextafter(edge, 1e9);
            ChartVenr(s);
            for (int k = 1; k <= kSlotCount; ++k) {
                EXPECT_NEAR(s.chartWorkspace.ChartSlots[k], below[k], 0.12) << "edge " << edge << ", row " << k;
            }
        }
    }
}

TEST(TakeoffThrust, ChartValuesAndLimitTemperatures) {
    struct Case {
        const char* what;
        int antiIce;
        double altitudeFt;
        double temperatureC;
        double expectedPercent;
    };
    // Two limit temperatures, both falling with altitude, choose the source: the cold table below
    // the lower one, the hot table above the upper one, and a flat 103 from one to the other, both
    // included. At sea level they are 21.4 and 28 deg C. At 14000 ft the cold limit is -39, so -35
    // already gives 103.
    const Case cases[] = {
        {"sea level ISA: cold table", 0, 0, 15, 101.74779683},
        {"exactly the cold limit: ceiling", 0, 0, 21.4, 103},
        {"just below the cold limit", 0, 0, 21.3, 102.96553796},
        {"exactly the hot limit: ceiling", 0, 0, 28, 103},
        {"just above the hot limit: hot table capped", 0, 0, 28.1, 103},
        {"hot table", 0, 0, 40, 99.95927481},
        {"cold table, cold day", 0, 0, -20, 95.10240074},
        {"cold table, coldest day", 0, 0, -35, 92.25345129},
        {"between the limits", 0, 5000, 10, 103},
        {"hot table at 10000 ft", 0, 10000, 30, 101.28399551},
        {"hot table at 14000 ft", 0, 14000, 25, 101.80595858},
        {"hot table at 14000 ft, near the limit", 0, 14000, 20.5, 102.91290308},
        {"14000 ft never uses the cold table", 0, 14000, -35, 103},
        {"temperature on a cold breakpoint takes the piece starting there", 0, 0, 16.1602, 101.96640476917257},
        {"temperature on a hot breakpoint takes the piece starting there", 0, 0, 45.8644, 98.458105811439},
        {"altitude on a row: that row's value", 0, 2000, 0, 100.677},
        {"between the 10000 and 14000 ft cold rows", 0, 11000, -35, 102.57093309383515},
        {"anti-ice on: the anti-ice line is lower", 1, 0, 10, 98.07059844},
        {"anti-ice on: halfway between the anti-ice rows", 1, 9000, 5, 97.85108313},
        {"anti-ice on above 10000 ft: the 10000-ft row", 1, 12000, 5, 96.37636703318607},
        {"anti-ice line above the ceiling is capped", 1, 12000, -30, 103},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ProgramState s;
        s.performanceCase.AntiIceOn = c.antiIce;
        s.performanceCase.PressureAltitude = c.altitudeFt;
        s.performanceCase.OutsideAirTemp = c.temperatureC;
        CalcTakeoffThrust(s);
        // Most expected values are written to eight decimals, so half a unit in the last place,
        // 5e-9, is the closest match they can support.
        EXPECT_NEAR(s.takeoffResults.ThrustSetting, c.expectedPercent, 5e-9);
    }
}

// The thrust rows' pieces meet within 0.012 %: no slot jumps by more than that plus the
// rise of a small temperature step. The cold rows are all written below the cold limit
// at sea level, the hot rows above the hot limit at 14000 ft, the anti-ice rows always.
TEST(TakeoffThrust, RowsHaveNoStepsAboveTheStatedTolerance) {
    struct Scan {
        const char* what;
        int antiIce;
        double altitudeFt;
        double fromC;
        double toC;
        // Number of slots, counted from 1, that hold rows of the scanned table. Higher slots are
        // not part of it and must not be compared.
        int slots;
    };
    // Each altitude and temperature range keeps the scan on one side of the limits, so the same
    // table is rewritten at each step. The 0.01 degree margins at 21.39 and 20.01 also absorb the
    // rounding of the summed temperature.
    const Scan scans[] = {
        {"cold rows", 0, 0, -60, 21.39, 7},
        {"hot rows", 0, 14000, 20.01, 60, 4},
        {"anti-ice rows", 1, 9000, -60, 60, 2},
    };
    constexpr double stepC = 0.001;
    for (const auto& scan : scans) {
        ProgramState s;
        s.performanceCase.AntiIceOn = scan.antiIce;
        s.performanceCase.PressureAltitude = scan.altitudeFt;
        s.performanceCase.OutsideAirTemp = scan.fromC;
        CalcTakeoffThrust(s);
        auto previous = s.chartWorkspace.ChartSlots;
        // Starts one step in, because the values at fromC are already held in previous.
        for (double t = scan.fromC + stepC; t <= scan.toC; t += stepC) {
            s.performanceCase.OutsideAirTemp = t;
            CalcTakeoffThrust(s);
            for (int k = 1; k <= scan.slots; ++k) {
                // The second term allows a slope of up to 0.3 % per degree over one step, making
                // the whole allowance 0.0123 %.
                ASSERT_NEAR(s.chartWorkspace.ChartSlots[k], previous[k], 0.012 + 0.3 * stepC)
                    << scan.what << ", slot " << k << ", " << t << " deg C";
            }
            previous = s.chartWorkspace.ChartSlots;
        }
    }
}

// Each cold row reaches about 103 % at the cold limit of its own altitude, each hot row at
// the hot limit of its own.
TEST(TakeoffThrust, RowsReachTheCeilingAtTheirLimitTemperatures) {
    struct Row {
        int slot;
        double limitC;
    };
    ProgramState s;
    // On the limit itself the ceiling applies instead of the table, so the altitude is moved 1 ft
    // to lift the limit just past 21.4. The limit falls from 21.4 to 11.8 over the first 2000 ft,
    // 0.0048 degrees per foot, which gives 21.4048 at -1 ft.
    s.performanceCase.PressureAltitude = -1;  // the cold rows are written below 21.4048 deg C
    const Row coldRows[] = {{1, 21.4}, {2, 11.8}, {3, 0.9}, {4, -10}, {5, -22}, {6, -31}, {7, -39}};
    for (const auto& row : coldRows) {
        s.performanceCase.OutsideAirTemp = row.limitC;
        CalcTakeoffThrust(s);
        EXPECT_NEAR(s.chartWorkspace.ChartSlots[row.slot], 103, 0.06) << "cold slot " << row.slot;
    }
    // The same shift at the top: the hot limit falls from 23 to 20 between 10000 and 14000 ft,
    // 0.00075 degrees per foot, so 20 deg C lies just above it at 14001 ft.
    s.performanceCase.PressureAltitude = 14001;  // the hot rows are written above 19.99925 deg C
    const Row hotRows[] = {{1, 28}, {2, 25.5}, {3, 23}, {4, 20}};
    for (const auto& row : hotRows) {
        s.performanceCase.OutsideAirTemp = row.limitC;
        CalcTakeoffThrust(s);
        EXPECT_NEAR(s.chartWorkspace.ChartSlots[row.slot], 103, 0.06) << "hot slot " << row.slot;
    }
}

// The anti-ice rows reuse slots 1 and 2, while slot 10 lies beyond the seven cold rows and can
// keep the setting found without anti-ice. The final 98.07059844 is the sea-level anti-ice value
// from the case table above.
TEST(TakeoffThrust, KeepsTheSettingWithoutAntiIceInSlot10) {
    ProgramState s;
    s.performanceCase.AntiIceOn = 1;
    s.performanceCase.OutsideAirTemp = 10;
    CalcTakeoffThrust(s);
    EXPECT_NEAR(s.chartWorkspace.ChartSlots[10], 100.80553122, 5e-9);
    EXPECT_NEAR(s.takeoffResults.ThrustSetting, 98.07059844, 5e-9);
}

TEST(TakeoffThrust, AltitudeInterpolatorsChooseThePairAbove) {
    struct Case {
        const char* what;
        // The interpolators share one signature: they read the slots and PressureAltitude from the
        // state and leave their answer in ChartResult.
        void (*interpolator)(ProgramState&);
        double altitudeFt;
        double expected;
    };
    // Slot k holds 10 x k, so a row's value shows which slot it came from.
    const Case cases[] = {
        {"7 rows: 0 ft", InterpThrustAlt7, 0, 10},
        {"7 rows: on the 2000-ft row", InterpThrustAlt7, 2000, 20},
        {"7 rows: halfway 8000 to 10000", InterpThrustAlt7, 9000, 55},
        {"7 rows: 12000 ft is halfway 10000 to 14000", InterpThrustAlt7, 12000, 65},
        {"7 rows: 14000 ft", InterpThrustAlt7, 14000, 70},
        {"7 rows: below 0 ft extends", InterpThrustAlt7, -1000, 5},
        {"4 rows: on the 5000-ft row", InterpThrustAlt4, 5000, 20},
        {"4 rows: 12000 ft", InterpThrustAlt4, 12000, 35},
        {"4 rows: above 14000 ft extends", InterpThrustAlt4, 16000, 45},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ProgramState s;
        // With this filling, a wrong slot shifts the result by a multiple of 10 and a wrong row
        // altitude changes the fraction. For example, 9000 ft is halfway between slots 5 and 6, so
        // 50 + 0.5 x 10 = 55. Beyond the ends the nearest interval is extended: 16000 ft is half
        // of 4000 ft above the last row, so 40 + 5 = 45.
        for (int k = 1; k <= kSlotCount; ++k) s.chartWorkspace.ChartSlots[k] = 10.0 * k;
        s.performanceCase.PressureAltitude = c.altitudeFt;
        c.interpolator(s);
        EXPECT_NEAR(s.chartWorkspace.ChartResult, c.expected, kExact);
    }
}

}  // namespace
}  // namespace rv5
