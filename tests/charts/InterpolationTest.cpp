/*
 * Checks which wind columns and altitude rows each chart family reads, and the values interpolated
 * from them. WindColumnsAt and AltitudeRowsAt are tested for the choice of columns or rows,
 * InterpolateWindBands and InterpolateAltitudeRows for the result and for what they ask of the
 * callback that supplies the values. The families differ mainly at the band edges and beyond the
 * outermost column or row, so the cases cluster there. Every case names its rule, and the test
 * bodies are the same for all families.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include "charts/Interpolation.h"

namespace rv5 {
namespace {

// Every ordered comparison with NaN is false, so no band matches it; the families differ in
// whether that means no result or the calm column.
const double kNaN = std::numeric_limits<double>::quiet_NaN();

// Each family's wind edges: which columns a headwind reads (zero-based into the family's
// columns, the one nearer calm first), or none.
TEST(Interpolation, EachFamilysWindBandEdges) {
    struct Case {
        const char* what;
        const WindBandRule& rule;
        double headwindKt;
        std::optional<WindColumnsRead> read;
    };
    // In the five-column families column 0 is the tailwind, 1 calm, and 2 to 4 are 10, 20 and 30
    // kt. An edge belongs to one band only: at 10 kt the dispatchers read {1, 2}, the boundary
    // temperature {2, 3}. TCI has no 20 kt column, and the approach gradient has only tailwind,
    // calm and 30 kt.
    const Case cases[] = {
        {"dispatchers: calm reads the calm band alone", kDispatcherWindBands, 0, WindColumnsRead{1, std::nullopt}},
        {"dispatchers: a tailwind reads calm, then the tailwind band", kDispatcherWindBands, -4, WindColumnsRead{1, 0}},
        {"dispatchers: beyond 10 kt tailwind the tailwind line", kDispatcherWindBands, -15, WindColumnsRead{1, 0}},
        {"dispatchers: 10 kt belongs to the 0-10 band", kDispatcherWindBands, 10, WindColumnsRead{1, 2}},
        {"dispatchers: just above 10 kt the 10-20 band", kDispatcherWindBands, 10.01, WindColumnsRead{2, 3}},
        {"dispatchers: 20 kt belongs to the 10-20 band", kDispatcherWindBands, 20, WindColumnsRead{2, 3}},
        {"dispatchers: 30 kt, the top edge", kDispatcherWindBands, 30, WindColumnsRead{3, 4}},
        {"dispatchers: nothing above 30 kt", kDispatcherWindBands, 30.01, std::nullopt},
        {"dispatchers: nothing for no number", kDispatcherWindBands, kNaN, std::nullopt},
        {"landing distance: as the dispatchers, 10 kt", kLandingDistanceWindBands, 10, WindColumnsRead{1, 2}},
        {"landing distance: nothing above 30 kt", kLandingDistanceWindBands, 31, std::nullopt},
        {"boundary temperature: calm is the 0-10 band's far end", kBoundaryTempWindBands, 0, WindColumnsRead{1, 2}},
        {"boundary temperature: 10 kt belongs to the 10-20 band", kBoundaryTempWindBands, 10, WindColumnsRead{2, 3}},
        {"boundary temperature: 20 kt belongs to the 20-30 band", kBoundaryTempWindBands, 20, WindColumnsRead{3, 4}},
        {"boundary temperature: above 30 kt the top band extends", kBoundaryTempWindBands, 35, WindColumnsRead{3, 4}},
        {"TCI: 10 kt belongs to the 10-30 band", kTciWindBands, 10, WindColumnsRead{2, 3}},
        {"TCI: just below 10 kt the 0-10 band", kTciWindBands, 9.99, WindColumnsRead{1, 2}},
        {"TCI: above 30 kt the 10-30 band extends", kTciWindBands, 40, WindColumnsRead{2, 3}},
        {"landing WAT: calm is the 0-10 band's far end", kLandingWatWindBands, 0, WindColumnsRead{1, 2}},
        {"landing WAT: 20 kt belongs to the 20-30 band", kLandingWatWindBands, 20, WindColumnsRead{3, 4}},
        {"approach gradient: calm reads calm alone", kApproachGradientWindBands, 0, WindColumnsRead{1, std::nullopt}},
        {"approach gradient: 30 kt reads the 30 kt column", kApproachGradientWindBands, 30, WindColumnsRead{1, 2}},
        {"approach gradient: above 30 kt the calm value", kApproachGradientWindBands, 30.5,
         WindColumnsRead{1, std::nullopt}},
        {"approach gradient: no number reads calm", kApproachGradientWindBands, kNaN, WindColumnsRead{1, std::nullopt}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<WindColumnsRead> read = WindColumnsAt(c.rule, c.headwindKt);
        // Whether a result exists must agree first, since both optionals are dereferenced below.
        ASSERT_EQ(read.has_value(), c.read.has_value());
        if (!read) continue;
        EXPECT_EQ(read->nearCalm, c.read->nearCalm);
        // An empty far column means that calm is read alone, so this also fails if a second column
        // is read needlessly.
        EXPECT_EQ(read->far, c.read->far);
    }
}

// The values between the columns, and the order in which the columns are asked for.
TEST(Interpolation, WindValuesAndTheOrderColumnsAreRead) {
    struct Case {
        const char* what;
        const WindBandRule& rule;
        std::vector<double> columnValues;
        double headwindKt;
        double expected;
        std::vector<std::size_t> asked;
    };
    // Values at 10 kt tailwind, calm, and 10, 20 and 30 kt headwind. A 15 kt tailwind extends the
    // line from calm: 4000 + 800 * 1.5 = 5200. Likewise 35 kt extends the top band: 3300 - 200 *
    // 1.5 = 3000.
    const std::vector<double> five{4800, 4000, 3600, 3300, 3100};
    const Case cases[] = {
        {"calm exactly", kDispatcherWindBands, five, 0, 4000, {1}},
        {"5 kt tailwind, calm asked first", kDispatcherWindBands, five, -5, 4400, {1, 0}},
        {"15 kt tailwind continues the line", kDispatcherWindBands, five, -15, 5200, {1, 0}},
        {"15 kt headwind", kDispatcherWindBands, five, 15, 3450, {2, 3}},
        {"boundary temperature: 25 kt", kBoundaryTempWindBands, five, 25, 3200, {3, 4}},
        {"boundary temperature: 35 kt extends the top band", kBoundaryTempWindBands, five, 35, 3000, {3, 4}},
        {"TCI: 20 kt lies halfway between 10 and 30 kt", kTciWindBands, {120, 100, 90, 60}, 20, 75, {2, 3}},
        {"approach gradient: 15 kt lies halfway to the 30 kt column",
         kApproachGradientWindBands,
         {2.0, 2.5, 3.4},
         15,
         2.95,
         {1, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::size_t> asked;
        // The callback notes each column before returning its value, so the test sees the order of
        // reading and any extra read as well as the result.
        const std::optional<double> value = InterpolateWindBands(c.rule, c.headwindKt, [&](std::size_t column) {
            asked.push_back(column);
            return c.columnValues[column];
        });
        ASSERT_TRUE(value.has_value());
        EXPECT_DOUBLE_EQ(*value, c.expected);
        // The order counts, not just the set: a tailwind must ask for calm (1) before the tailwind
        // column (0).
        EXPECT_EQ(asked, c.asked);
    }
}

// Each family's altitude edges: the rows an altitude reads and the value between them.
TEST(Interpolation, EachFamilysAltitudeRowEdges) {
    struct Case {
        const char* what;
        const AltitudeRowRule& rule;
        double altitudeFt;
        double lowerFt, upperFt;
    };
    // An altitude exactly on a row normally takes the interval above it, so 3000 ft reads 3000 and
    // 4000. The slot tables have no interval above 14000 ft and fall back to 13000 to 14000 there,
    // while the takeoff charts go on to 15000. The gradient cases mark where the row spacing
    // changes from 1000 to 2000 ft, which comes later with anti-ice on.
    const Case cases[] = {
        {"takeoff charts: on a row, the interval above", kTakeoffChartRows, 3000, 3000, 4000},
        {"takeoff charts: below 0 ft read at 0 ft", kTakeoffChartRows, -400, 0, 1000},
        {"takeoff charts: 14000 ft reads the 15000-ft row too", kTakeoffChartRows, 14000, 14000, 15000},
        {"gradient: 1000-ft rows below 12000 ft", kGradientChartRows, 11500, 11000, 12000},
        {"gradient: 2000-ft rows from 12000 ft", kGradientChartRows, 12000, 12000, 14000},
        {"gradient: 13000 ft lies between 12000 and 14000 ft", kGradientChartRows, 13000, 12000, 14000},
        {"gradient, anti-ice on: 1000-ft rows up to 14000 ft", kGradientAntiIceChartRows, 13000, 13000, 14000},
        {"gradient, anti-ice on: 2000-ft rows from 14000 ft", kGradientAntiIceChartRows, 15000, 14000, 16000},
        {"landing and TCI charts: below 0 ft the rows below", kLandingAndTciChartRows, -400, -1000, 0},
        {"slot tables: below 0 ft the lowest interval extends", kSlotTableRows, -400, 0, 1000},
        {"slot tables: on a row, the interval above", kSlotTableRows, 3000, 3000, 4000},
        {"slot tables: 14000 ft reads the top interval", kSlotTableRows, 14000, 13000, 14000},
        {"slot tables: above 14000 ft the top interval extends", kSlotTableRows, 15000, 13000, 14000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const AltitudeRows rows = AltitudeRowsAt(c.rule, c.altitudeFt);
        EXPECT_EQ(rows.lowerFt, c.lowerFt);
        EXPECT_EQ(rows.upperFt, c.upperFt);
        // Values rising 10 per foot show where the altitude is read.
        std::vector<double> asked;
        // Because the row values lie on one straight line, correct interpolation gives ten times
        // the altitude whatever the spacing: 11500 ft between 110000 and 120000 gives 115000.
        // Extension beyond the rows follows the same line, so 15000 ft in the slot tables gives
        // 150000.
        const double value = InterpolateAltitudeRows(c.rule, c.altitudeFt, [&](double rowFt) {
            asked.push_back(rowFt);
            return 10 * rowFt;
        });
        // Both rows are asked for, lower first, even when the altitude lies exactly on one of
        // them.
        EXPECT_EQ(asked, (std::vector<double>{c.lowerFt, c.upperFt}));
        // A rule may hold low altitudes at a floor instead of extending the line. Below that floor
        // the expected value is the one at the floor, though the rows read stay the same.
        const double readAtFt = c.altitudeFt < c.rule.readBelowAsFt ? c.rule.readBelowAsFt : c.altitudeFt;
        EXPECT_DOUBLE_EQ(value, 10 * readAtFt);
    }
}

}  // namespace
}  // namespace rv5
