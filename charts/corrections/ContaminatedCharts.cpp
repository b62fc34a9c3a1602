#include "charts/corrections/ContaminatedCharts.h"

namespace rv5 {
namespace {

// The straight line from (x0, y0) to (x1, y1) at x.
double StraightBetween(double x0, double y0, double x1, double y1, double x) {
    return y0 + (y1 - y0) * (x - x0) / (x1 - x0);
}

// The parabola through the start value, the middle value at the cell's midpoint and the end
// value, in the cell's own coordinate t (0 at the start, 1 at the end).
double ParabolaBetween(double x0, double y0, double middle, double x1, double y1, double x) {
    const double t = (x - x0) / (x1 - x0);
    const double linear = 4 * middle - 3 * y0 - y1;
    const double squared = 2 * y0 - 4 * middle + 2 * y1;
    return y0 + linear * t + squared * (t * t);
}

double OwnEquationAt(const CellEquation& e, double x) { return e.squared * (x * x) + e.linear * x + e.constant; }

// The value in the depth interval from lo to hi, written so that it is exact at hi.
double BetweenDepths(double depthLo, double valueLo, double depthHi, double valueHi, double depth) {
    return valueHi - (valueHi - valueLo) * (depthHi - depth) / (depthHi - depthLo);
}

double InterpolateInDepth(const ContaminatedSurface& surface, const OneBased<double, kMaxDepthPoints>& slots,
                          double depthIn, double entryFt) {
    const auto& p = surface.depthIn;
    // Intervals are chosen from the top, each test strict: a depth on a depth point takes the
    // interval below it, which gives the same value.
    for (int k = surface.curveCount; k >= 2; --k) {
        if (depthIn > p[k - 1]) {
            return BetweenDepths(p[k - 1], slots[k - 1], p[k], slots[k], depthIn);
        }
    }
    if (surface.depthUse == DepthUse::ExtendLowestInterval) {
        return BetweenDepths(p[1], slots[1], p[2], slots[2], depthIn);
    }
    // No contaminant at depth 0: the entry distance itself.
    return slots[1] - (slots[1] - entryFt) * (p[1] - depthIn) / p[1];
}

}  // namespace

double ContaminatedDistanceCurve::ValueAt(double entryFt) const {
    const ChartPoint& first = points[0];
    if (entryFt < first.entryFt) {
        return first.valueFt + leadInSlope * (entryFt - first.entryFt);
    }
    // Each cell ends where D first lies below the next point; a D at or beyond the threshold
    // (or one that compares with nothing, such as NaN) is off the chart.
    for (int i = 0; i < pointCount; ++i) {
        const ChartPoint& cell = points[i];
        const bool last = i + 1 == pointCount;
        const double endFt = last ? offChartThresholdFt : points[i + 1].entryFt;
        const double endValueFt = last ? OffChartDistance : points[i + 1].valueFt;
        if (!(entryFt < endFt)) {
            continue;
        }
        if (last) {
            return StraightBetween(cell.entryFt, cell.valueFt, endFt, endValueFt, entryFt);  // the ramp
        }
        switch (cell.shape) {
            case CellShape::Straight:
                return StraightBetween(cell.entryFt, cell.valueFt, endFt, endValueFt, entryFt);
            case CellShape::Parabola:
                return ParabolaBetween(cell.entryFt, cell.valueFt, cell.middleFt, endFt, endValueFt, entryFt);
            case CellShape::Constant:
                return cell.valueFt;
            case CellShape::OwnEquation:
                return OwnEquationAt(cell.equation, entryFt);
        }
    }
    return OffChartDistance;
}

std::optional<ContaminatedMapping> MapOntoContaminatedSurface(const ContaminatedChart& chart, int runwayCondition,
                                                              double depthIn, double entryFt) {
    if (runwayCondition < 1 || runwayCondition > chart.surfaces.size()) {
        return std::nullopt;
    }
    const ContaminatedSurface& surface = chart.surfaces[runwayCondition];
    if (surface.curveCount == 0) {
        return std::nullopt;
    }
    ContaminatedMapping mapping;
    mapping.curveCount = surface.curveCount;
    for (int k = 1; k <= surface.curveCount; ++k) {
        mapping.curveValuesFt[k] = surface.curves[k].ValueAt(entryFt);
    }
    mapping.depthRead = surface.depthUse != DepthUse::NotRead;
    mapping.distanceFt = mapping.depthRead ? InterpolateInDepth(surface, mapping.curveValuesFt, depthIn, entryFt)
                                           : mapping.curveValuesFt[1];
    return mapping;
}

}  // namespace rv5
