#pragma once

// The one wind-band interpolation and the one altitude-row interpolation that every chart
// family uses. Families differ only in data: which columns they hold, on which side of a
// band a headwind on a column falls, the order in which the fraction is formed, and what
// lies beyond the last column or row; each family's rule is named here, so no two copies of
// the arithmetic can drift apart.

#include <cstddef>
#include <functional>
#include <limits>
#include <optional>
#include <span>

namespace rv5 {

// ----- wind bands

// Where a headwind equal to a headwind column falls. UpperInBand: bands hold their upper
// edge (0 < H <= 10, ...) and H = 0 reads the calm column alone. LowerInBand: bands hold
// their lower edge (0 <= H < 10, ...), so H = 0 is the 0-to-10 kt band's far end.
enum class WindEdge { UpperInBand, LowerInBand };

// How a headwind band's fraction enters: ProductFirst multiplies the column difference by
// the distance to the band's far column before dividing by the band's width; FractionFirst
// divides first. The two can differ in the last bit. The tailwind band always divides first.
enum class WindForm { ProductFirst, FractionFirst };

// Above the last column (and for a headwind that is no number): nothing; the top band's
// line continued; or the calm column's value.
enum class AboveTopColumn { Nothing, Extend, Calm };

struct WindBandRule {
    std::span<const double> columnsKt;  // ascending; one column is 0 (calm), the first is below it
    WindEdge edge;
    WindForm form;
    AboveTopColumn aboveTop;
};

// The columns a headwind reads, zero-based into columnsKt: the one nearer calm first, then
// the band's other column; `far` is absent where H reads the calm column alone.
struct WindColumnsRead {
    std::size_t nearCalm;
    std::optional<std::size_t> far;
};

// Which columns H reads; nothing above the top column of a rule that has nothing there.
std::optional<WindColumnsRead> WindColumnsAt(const WindBandRule& rule, double headwindKt);

// The value at H from the columns it reads, asked for in the order WindColumnsAt gives
// them; every negative H continues the tailwind line.
std::optional<double> InterpolateWindBands(const WindBandRule& rule, double headwindKt,
                                           const std::function<double(std::size_t column)>& columnValue);

// The same over values already at hand, one per column.
std::optional<double> InterpolateWindBands(const WindBandRule& rule, double headwindKt,
                                           std::span<const double> columnValues);

inline constexpr double kFiveWindColumnsKt[] = {-10, 0, 10, 20, 30};
inline constexpr double kTciWindColumnsKt[] = {-10, 0, 10, 30};
inline constexpr double kApproachGradientWindColumnsKt[] = {-10, 0, 30};

// The families.
// Takeoff field length, V1 and climb gradient dispatchers, and the landing distance.
inline constexpr WindBandRule kDispatcherWindBands{kFiveWindColumnsKt, WindEdge::UpperInBand, WindForm::ProductFirst,
                                                   AboveTopColumn::Nothing};
inline constexpr WindBandRule kLandingDistanceWindBands = kDispatcherWindBands;
// The boundary temperature columns of the slope corrections.
inline constexpr WindBandRule kBoundaryTempWindBands{kFiveWindColumnsKt, WindEdge::LowerInBand, WindForm::FractionFirst,
                                                     AboveTopColumn::Extend};
// The four wind columns of the altitude-increment (TCI) charts.
inline constexpr WindBandRule kTciWindBands{kTciWindColumnsKt, WindEdge::LowerInBand, WindForm::FractionFirst,
                                            AboveTopColumn::Extend};
// The five wind slots of the landing WAT charts.
inline constexpr WindBandRule kLandingWatWindBands{kFiveWindColumnsKt, WindEdge::LowerInBand, WindForm::ProductFirst,
                                                   AboveTopColumn::Extend};
// The approach climb gradient's calm, tailwind and 30-kt headwind columns.
inline constexpr WindBandRule kApproachGradientWindBands{kApproachGradientWindColumnsKt, WindEdge::UpperInBand,
                                                         WindForm::ProductFirst, AboveTopColumn::Calm};

// ----- altitude rows

// How the value between two rows is formed. FromLowerRow: A + f x (B - A) with
// f = (P - U + step) / step, the chart-calling interpolators' form. FromUpperRow:
// B - (B - A) x f with f = (U - P) / step, the slot tables' form.
enum class AltitudeForm { FromLowerRow, FromUpperRow };

struct AltitudeRowRule {
    double stepFt = 1000;
    // From this altitude up the rows are wideStepFt apart (the climb gradient charts).
    double wideStepFromFt = std::numeric_limits<double>::infinity();
    double wideStepFt = 2000;
    // Rows are bounded (the slot tables: 0 to 14000 ft, both end intervals extended) or
    // open (the charts: any row may be asked for and a row a chart lacks reads as 0).
    bool bounded = false;
    double lowestRowFt = 0;
    double highestRowFt = 14000;
    // A lower altitude is read at this one (the takeoff charts hold no row below 0 ft).
    double readBelowAsFt = -std::numeric_limits<double>::infinity();
    AltitudeForm form = AltitudeForm::FromLowerRow;
};

// The rows an altitude reads, lower first; a pressure altitude on a row takes the interval
// above it (the top interval on the highest row of a bounded rule).
struct AltitudeRows {
    double lowerFt;
    double upperFt;
};

AltitudeRows AltitudeRowsAt(const AltitudeRowRule& rule, double pressureAltitudeFt);

// The value at the altitude from the values of its two rows; rows are asked for lower first.
double InterpolateAltitudeRows(const AltitudeRowRule& rule, double pressureAltitudeFt,
                               const std::function<double(double rowFt)>& rowValue);

// As InterpolateAltitudeRows for charts whose rows end at rule.highestRowFt: a row above it
// has no value. It may be asked for with no weight in the result (an altitude on the highest
// row), where it counts as 0; anywhere else the result is no number (NaN) rather than a blend
// towards 0. A row value that is no number stays one.
double InterpolateHeldAltitudeRows(const AltitudeRowRule& rule, double pressureAltitudeFt,
                                   const std::function<double(double rowFt)>& rowValue);

// As InterpolateAltitudeRows for charts whose rows end at rule.highestRowFt: a row above it
// has no value. It may be asked for with no weight in the result (an altitude on the highest
// row), where it counts as 0; anywhere else the result is no number (NaN) rather than a blend
// towards 0. A row value that is no number stays one.
double InterpolateHeldAltitudeRows(const AltitudeRowRule& rule, double pressureAltitudeFt,
                                   const std::function<double(double rowFt)>& rowValue);

// The families.
// Takeoff field length and V-speed charts: 1000-ft rows, nothing below 0 ft.
inline constexpr AltitudeRowRule kTakeoffChartRows{.readBelowAsFt = 0};
// Climb gradient charts: 2000-ft rows from 12000 ft up (anti-ice off) or 14000 ft (on).
// Both end at 18000 ft, the highest row the climb gradient charts hold.
inline constexpr AltitudeRowRule kGradientChartRows{
    .wideStepFromFt = 12000, .highestRowFt = 18000, .readBelowAsFt = 0};
inline constexpr AltitudeRowRule kGradientAntiIceChartRows{
    .wideStepFromFt = 14000, .highestRowFt = 18000, .readBelowAsFt = 0};
// The landing charts and the TCI charts (0 to 14000 ft).
inline constexpr AltitudeRowRule kLandingAndTciChartRows{};
// The slot tables of 15 rows 0 to 14000 ft (boundary temperature, climb limit, en-route
// climb speed, anti-ice landing WAT).
inline constexpr AltitudeRowRule kSlotTableRows{.bounded = true, .form = AltitudeForm::FromUpperRow};

}  // namespace rv5
