#include "tools/chartgen/PieceMerge.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "tools/chartgen/Checks.h"
#include "tools/chartgen/LeastSquares.h"

namespace rv5::chartgen {
namespace {

constexpr double kColdestC = -35;
constexpr double kHottestC = 55.3;
constexpr double kGridC = 0.1;

// As the program reads a piece.
double Evaluate(const Coefficients& c, double t) {
    return charts::EvaluatePiece({0, {c[0], c[1], c[2], c[3], c[4]}}, t);
}

// Where piece i applies, clipped to the temperatures a chart is read.
double SpanStart(const BuiltCurve& curve, std::size_t i) { return std::max(curve[i].startC, kColdestC); }
double SpanEnd(const BuiltCurve& curve, std::size_t i) {
    return i + 1 < curve.size() ? std::min(curve[i + 1].startC, kHottestC) : kHottestC;
}

struct Sample {
    double t = 0;
    double value = 0;
    bool knot = false;  // at a breakpoint, a multiple of 5 C or the end of the run
};

bool OnKnot(double t) { return std::abs(std::remainder(t, 5.0)) < 1e-9; }

// The curve's values over pieces first..last, each piece read up to just below the next.
std::vector<Sample> Samples(const BuiltCurve& curve, std::size_t first, std::size_t last) {
    std::vector<Sample> points;
    for (std::size_t i = first; i <= last; ++i) {
        const double from = SpanStart(curve, i);
        const double to = SpanEnd(curve, i);
        if (!(from < to)) continue;
        const int steps = std::max(1, static_cast<int>(std::ceil((to - from) / kGridC)));
        for (int k = 0; k <= steps; ++k) {
            const double t = from + (to - from) * k / steps;
            points.push_back({t, Evaluate(curve[i].c, t), k == 0 || k == steps || OnKnot(t)});
        }
    }
    return points;
}

std::vector<double> Values(const std::vector<Sample>& points, const Coefficients* c) {
    std::vector<double> values;
    for (const Sample& p : points) values.push_back(c ? Evaluate(*c, p.t) : p.value);
    return values;
}

// The polynomial of at most `degree` closest to the points (the knots weighing far more than
// the rest), if it lies within `atKnots` of every knot and `betweenKnots` of every other point.
std::optional<Coefficients> OnePolynomial(const std::vector<Sample>& points, int degree, double atKnots,
                                          double betweenKnots) {
    if (points.empty()) return std::nullopt;
    constexpr double kKnotWeight = 1000;
    const double lo = points.front().t;
    const double hi = points.back().t;
    const double centre = (lo + hi) / 2;
    const double half = std::max((hi - lo) / 2, 1.0);
    LeastSquaresProblem problem(static_cast<std::size_t>(degree) + 1);
    for (const Sample& p : points) {
        std::vector<double> row(static_cast<std::size_t>(degree) + 1);
        const double x = (p.t - centre) / half;
        double power = 1;
        for (double& r : row) {
            r = power;
            power *= x;
        }
        problem.AddObservation(row, p.value, p.knot && betweenKnots > atKnots ? kKnotWeight : 1);
    }
    const auto solution = problem.Solve();
    if (!solution.x) return std::nullopt;
    const Coefficients c = ToPowersOfT(*solution.x, centre, half);
    for (const Sample& p : points) {
        const double allowed = p.knot ? atKnots : std::max(atKnots, betweenKnots);
        if (!(std::abs(Evaluate(c, p.t) - p.value) <= allowed)) return std::nullopt;
    }
    return c;
}

}  // namespace

BuiltCurve MergedPieces(const BuiltCurve& curve, double atKnots, double betweenKnots,
                        const std::function<int(std::size_t, std::size_t)>& allowedDegree) {
    const bool loose = betweenKnots > atKnots;
    // Turns smaller than this are not turns of the curve.
    constexpr double kTurnKt = 0.05;
    BuiltCurve merged;
    std::size_t i = 0;
    while (i < curve.size()) {
        std::size_t last = i;
        std::optional<Coefficients> joined;
        for (std::size_t j = i + 1; j < curve.size(); ++j) {
            if (curve[i].given || curve[j].given) break;
            int degree = 0;
            for (std::size_t k = i; k <= j; ++k) degree = std::max(degree, DegreeOf(curve[k].c));
            if (loose && allowedDegree) degree = allowedDegree(i, j);
            if (i == 0) degree = std::min(degree, DegreeOf(curve.front().c));
            if (j + 1 == curve.size()) degree = std::min(degree, DegreeOf(curve.back().c));
            const std::vector<Sample> points = Samples(curve, i, j);
            auto c = OnePolynomial(points, degree, atKnots, betweenKnots);
            if (c && loose && Turns(Values(points, &*c), kTurnKt) > Turns(Values(points, nullptr), kTurnKt)) {
                c.reset();
            }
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
