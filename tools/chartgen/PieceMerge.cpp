#include "tools/chartgen/PieceMerge.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "tools/chartgen/LeastSquares.h"

namespace rv5::chartgen {
namespace {

constexpr double kColdestC = -35;
constexpr double kHottestC = 55.3;
constexpr double kGridC = 0.1;

double Evaluate(const Coefficients& c, double t) {
    return c[0] + t * (c[1] + t * (c[2] + t * (c[3] + t * c[4])));
}

// Where piece i applies, clipped to the temperatures a chart is read.
double SpanStart(const BuiltCurve& curve, std::size_t i) { return std::max(curve[i].startC, kColdestC); }
double SpanEnd(const BuiltCurve& curve, std::size_t i) {
    return i + 1 < curve.size() ? std::min(curve[i + 1].startC, kHottestC) : kHottestC;
}

// The curve's values over pieces first..last, each piece read up to just below the next.
std::vector<std::pair<double, double>> Samples(const BuiltCurve& curve, std::size_t first, std::size_t last) {
    std::vector<std::pair<double, double>> points;
    for (std::size_t i = first; i <= last; ++i) {
        const double from = SpanStart(curve, i);
        const double to = SpanEnd(curve, i);
        if (!(from < to)) continue;
        const int steps = std::max(1, static_cast<int>(std::ceil((to - from) / kGridC)));
        for (int k = 0; k <= steps; ++k) {
            const double t = from + (to - from) * k / steps;
            points.emplace_back(t, Evaluate(curve[i].c, t));
        }
    }
    return points;
}

// The polynomial of at most `degree` closest to the points, if it lies within `tolerance` of
// every one of them.
std::optional<Coefficients> OnePolynomial(const std::vector<std::pair<double, double>>& points, int degree,
                                          double tolerance) {
    if (points.empty()) return std::nullopt;
    const double lo = points.front().first;
    const double hi = points.back().first;
    const double centre = (lo + hi) / 2;
    const double half = std::max((hi - lo) / 2, 1.0);
    LeastSquaresProblem problem(static_cast<std::size_t>(degree) + 1);
    for (const auto& [t, v] : points) {
        std::vector<double> row(static_cast<std::size_t>(degree) + 1);
        const double x = (t - centre) / half;
        double power = 1;
        for (double& r : row) {
            r = power;
            power *= x;
        }
        problem.AddObservation(row, v);
    }
    const auto solution = problem.Solve();
    if (!solution.x) return std::nullopt;
    const Coefficients c = ToPowersOfT(*solution.x, centre, half);
    for (const auto& [t, v] : points) {
        if (!(std::abs(Evaluate(c, t) - v) <= tolerance)) return std::nullopt;
    }
    return c;
}

}  // namespace

BuiltCurve MergedPieces(const BuiltCurve& curve, double tolerance) {
    BuiltCurve merged;
    std::size_t i = 0;
    while (i < curve.size()) {
        std::size_t last = i;
        std::optional<Coefficients> joined;
        for (std::size_t j = i + 1; j < curve.size(); ++j) {
            if (curve[i].given || curve[j].given) break;
            int degree = 0;
            for (std::size_t k = i; k <= j; ++k) degree = std::max(degree, DegreeOf(curve[k].c));
            if (i == 0) degree = std::min(degree, DegreeOf(curve.front().c));
            if (j + 1 == curve.size()) degree = std::min(degree, DegreeOf(curve.back().c));
            const auto c = OnePolynomial(Samples(curve, i, j), degree, tolerance);
            if (!c) break;
            last = j;
            joined = c;
        }
        BuiltPiece piece = curve[i];
        if (joined) piece.c = *joined;
        merged.push_back(piece);
        i = last + 1;
    }
    return merged;
}

}  // namespace rv5::chartgen
