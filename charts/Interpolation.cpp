/*
 * Turns values held at fixed winds and altitudes into a value between them. Both halves work in
 * two steps: a rule and an argument first pick the columns or rows to read, then the caller's
 * function supplies their values and a straight line joins them. Nothing is kept between calls, so
 * the pick alone decides which line is continued past its ends.
 */
#include "charts/Interpolation.h"

#include <cassert>
#include <cmath>
#include <limits>

namespace rv5 {
namespace {

std::size_t CalmColumn(const WindBandRule& rule) {
    for (std::size_t k = 0; k < rule.columnsKt.size(); ++k) {
        if (rule.columnsKt[k] == 0) return k;
    }
    assert(false && "a wind rule has a calm column");
    return 0;
}

}  // namespace

std::optional<WindColumnsRead> WindColumnsAt(const WindBandRule& rule, double h) {
    const auto& c = rule.columnsKt;
    const std::size_t calm = CalmColumn(rule);
    // calm - 1 and calm + 1 are used below without further checks, so a rule needs a column on
    // each side of 0.
    assert(calm >= 1 && calm + 1 < c.size());
    const bool upperInBand = rule.edge == WindEdge::UpperInBand;
    if (upperInBand && h == 0) return WindColumnsRead{calm, std::nullopt};
    if (h < 0) return WindColumnsRead{calm, calm - 1};
    // The headwind bands from calm up; with the upper edge in the band the top band is tested
    // too, otherwise the top band takes whatever passes no test.
    const std::size_t last = c.size() - 1;
    for (std::size_t upper = calm + 1; upper <= last; ++upper) {
        // With columns -10, 0, 10, 20, 30 and H = 10, UpperInBand passes 10 <= 10 and reads 0 and
        // 10; LowerInBand fails 10 < 10 and goes on to 10 and 20. Only UpperInBand can leave the
        // loop and reach the switch.
        const bool inBand = upperInBand ? h <= c[upper] : (upper == last || h < c[upper]);
        if (inBand) return WindColumnsRead{upper - 1, upper};
    }
    switch (rule.aboveTop) {
        case AboveTopColumn::Nothing:
            return std::nullopt;
        case AboveTopColumn::Calm:
            return WindColumnsRead{calm, std::nullopt};
        case AboveTopColumn::Extend:
            break;
    }
    return WindColumnsRead{last - 1, last};
}

std::optional<double> InterpolateWindBands(const WindBandRule& rule, double h,
                                           const std::function<double(std::size_t column)>& columnValue) {
    const std::optional<WindColumnsRead> read = WindColumnsAt(rule, h);
    if (!read) return std::nullopt;
    const double nearValue = columnValue(read->nearCalm);
    if (!read->far) return nearValue;
    const double farValue = columnValue(*read->far);
    const auto& c = rule.columnsKt;
    // Calm 3000 and 3600 at -10 give 3000 + 600 * 0.5 = 3300 at H = -5.
    if (c[*read->far] < 0) {
        // The tailwind line, from calm.
        return nearValue - (nearValue - farValue) * (-h / (c[read->nearCalm] - c[*read->far]));
    }
    // A headwind band, from its far column back towards calm.
    const double width = c[*read->far] - c[read->nearCalm];
    const double toFar = c[*read->far] - h;
    if (rule.form == WindForm::FractionFirst) {
        const double f = toFar / width;
        return farValue - (farValue - nearValue) * f;
    }
    return farValue - (farValue - nearValue) * toFar / width;
}

std::optional<double> InterpolateWindBands(const WindBandRule& rule, double headwindKt,
                                           std::span<const double> columnValues) {
    assert(columnValues.size() >= rule.columnsKt.size());
    return InterpolateWindBands(rule, headwindKt, [&](std::size_t column) { return columnValues[column]; });
}

AltitudeRows AltitudeRowsAt(const AltitudeRowRule& rule, double pressureAltitudeFt) {
    const double p = pressureAltitudeFt < rule.readBelowAsFt ? rule.readBelowAsFt : pressureAltitudeFt;
    if (rule.bounded) {
        // The first interval top that P is below, else the top interval.
        double top = rule.highestRowFt;
        // With rows 0 to 14000, P = 1000 is not below 1000 and takes 1000 to 2000; P = -500 takes
        // 0 to 1000, and 14500 keeps 13000 to 14000.
        for (double t = rule.lowestRowFt + rule.stepFt; t < rule.highestRowFt; t += rule.stepFt) {
            if (p < t) {
                top = t;
                break;
            }
        }
        return {top - rule.stepFt, top};
    }
    const double step = p < rule.wideStepFromFt ? rule.stepFt : rule.wideStepFt;
    // 13000 in 2000-ft steps gives 12000 and 14000. The wide rows join the narrow ones only if
    // wideStepFromFt is a multiple of wideStepFt. Floor also rounds down below zero: -500 in
    // 1000-ft steps gives -1000 and 0.
    const double lower = std::floor(p / step) * step;
    return {lower, lower + step};
}

double InterpolateAltitudeRows(const AltitudeRowRule& rule, double pressureAltitudeFt,
                               const std::function<double(double rowFt)>& rowValue) {
    const double p = pressureAltitudeFt < rule.readBelowAsFt ? rule.readBelowAsFt : pressureAltitudeFt;
    const AltitudeRows rows = AltitudeRowsAt(rule, p);
    const double a = rowValue(rows.lowerFt);
    const double b = rowValue(rows.upperFt);
    const double step = rows.upperFt - rows.lowerFt;
    if (rule.form == AltitudeForm::FromUpperRow) {
        const double f = (rows.upperFt - p) / step;
        return b - (b - a) * f;
    }
    const double f = (p - rows.upperFt + step) / step;
    return a + f * (b - a);
}

double InterpolateHeldAltitudeRows(const AltitudeRowRule& rule, double pressureAltitudeFt,
                                   const std::function<double(double rowFt)>& rowValue) {
    const double p = pressureAltitudeFt < rule.readBelowAsFt ? rule.readBelowAsFt : pressureAltitudeFt;
    const AltitudeRows rows = AltitudeRowsAt(rule, p);
    const bool upperHasNoWeight = p == rows.lowerFt;
    return InterpolateAltitudeRows(rule, pressureAltitudeFt, [&](double rowFt) {
        const double value = rowValue(rowFt);
        if (rowFt >= rule.lowestRowFt && rowFt <= rule.highestRowFt) return value;
        // The 0 is needed because 0 * NaN is still NaN: with a highest row of 18000 and 2000-ft
        // steps, P = 18000 also asks for row 20000, which must drop out of the result.
        if (rowFt == rows.upperFt && upperHasNoWeight) return 0.0;
        return std::numeric_limits<double>::quiet_NaN();
    });
}

}  // namespace rv5
