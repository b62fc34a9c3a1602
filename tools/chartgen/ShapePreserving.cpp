#include "tools/chartgen/ShapePreserving.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>
#include <vector>

#include "tools/chartgen/CurveFit.h"

namespace rv5::chartgen {
namespace {

constexpr double kSamePointC = 0.25;  // extra values closer than this to another are one point

double Evaluate(const Coefficients& c, double t) {
    return c[0] + c[1] * t + c[2] * t * t + c[3] * t * t * t + c[4] * t * t * t * t;
}

bool SameSign(double a, double b) { return (a > 0 && b > 0) || (a < 0 && b < 0); }

// A slope at a node kept on the side of the neighbouring secant and within `times` it, so the
// piece next to it stays monotone (three times for a cubic, twice for a quadratic).
double LimitedSlope(double slope, double secant, double times) {
    if (!SameSign(slope, secant)) return 0;
    return secant > 0 ? std::min(slope, times * secant) : std::max(slope, times * secant);
}


// Pool-adjacent-violators: the closest non-decreasing sequence (equal weights).
void MakeRising(std::vector<double>& y, std::size_t from, std::size_t to) {
    std::vector<double> level;
    std::vector<std::size_t> count;
    for (std::size_t i = from; i < to; ++i) {
        level.push_back(y[i]);
        count.push_back(1);
        while (level.size() > 1 && level[level.size() - 2] > level.back()) {
            const double c1 = static_cast<double>(count[count.size() - 2]), c2 = static_cast<double>(count.back());
            const double pooled = (level[level.size() - 2] * c1 + level.back() * c2) / (c1 + c2);
            count[count.size() - 2] += count.back();
            level.pop_back();
            count.pop_back();
            level.back() = pooled;
        }
    }
    std::size_t i = from;
    for (std::size_t k = 0; k < level.size(); ++k) {
        for (std::size_t j = 0; j < count[k]; ++j) y[i++] = level[k];
    }
}

void MakeMonotone(std::vector<double>& y, std::size_t from, std::size_t to, bool rising) {
    if (to <= from + 1) return;
    if (!rising) {
        for (std::size_t i = from; i < to; ++i) y[i] = -y[i];
    }
    MakeRising(y, from, to);
    if (!rising) {
        for (std::size_t i = from; i < to; ++i) y[i] = -y[i];
    }
}

// The node values of one stretch between known ends (either may be missing at the ends of the
// curve) made to turn at most once: at their highest or lowest node, whichever stands further
// beyond the ends; monotone when neither stands out by `tolerance`.
void TurnAtMostOnce(std::vector<double>& y, std::size_t from, std::size_t to, std::optional<double> left,
                    std::optional<double> right, double tolerance) {
    if (to <= from) return;
    const double l = left ? *left : y[from], r = right ? *right : y[to - 1];
    const auto hi = std::max_element(y.begin() + static_cast<long>(from), y.begin() + static_cast<long>(to));
    const auto lo = std::min_element(y.begin() + static_cast<long>(from), y.begin() + static_cast<long>(to));
    const double rise = *hi - std::max(l, r), fall = std::min(l, r) - *lo;
    if (std::max(rise, fall) < tolerance) {
        const bool rising = r >= l;
        MakeMonotone(y, from, to, rising);
        for (std::size_t i = from; i < to; ++i) {
            y[i] = rising ? std::clamp(y[i], l, r) : std::clamp(y[i], r, l);
        }
        return;
    }
    const bool peak = rise >= fall;
    const auto turn = static_cast<std::size_t>((peak ? hi : lo) - y.begin());
    MakeMonotone(y, from, turn + 1, peak);
    MakeMonotone(y, turn, to, !peak);
    for (std::size_t i = from; i < to; ++i) {
        const double bound = i <= turn ? l : r;
        y[i] = peak ? std::max(y[i], bound) : std::min(y[i], bound);
    }
}

}  // namespace

std::optional<BuiltCurve> MonotoneRebuild(const Reference& ref, double row, int slot, const BuiltCurve& fitted,
                                          bool wholeKnots, int roundTowards,
                                          const std::vector<std::pair<double, double>>& extra,
                                          const std::function<std::pair<double, double>(double)>& nodeRoom,
                                          const std::vector<double>& firmAt) {
    const std::size_t n = fitted.size();
    const bool everyPiece = ref.fitEveryPiece;
    // every-piece: a curve of one constant is that constant on a whole knot.
    if (everyPiece && wholeKnots && n == 1 && !fitted.front().given &&
        std::all_of(fitted.front().c.begin() + 1, fitted.front().c.end(), [](double c) { return c == 0; })) {
        BuiltCurve out = fitted;
        const double c = fitted.front().c[0];
        out.front().c[0] = roundTowards > 0 ? std::ceil(c - 1e-9)
                                            : (roundTowards < 0 ? std::floor(c + 1e-9) : std::floor(c + 0.5));
        return out;
    }
    if (n < (everyPiece ? 2u : 3u)) return std::nullopt;
    for (const BuiltPiece& p : fitted) {
        if (p.given && !everyPiece) return std::nullopt;
    }
    for (const SamePolynomial& s : ref.samePolynomials) {
        if (s.rowFt == row && s.slot == slot) return std::nullopt;
    }
    for (const SameRule& r : ref.sameRules) {
        if (std::find(r.rows.begin(), r.rows.end(), row) == r.rows.end()) continue;
        if (r.sourceSlot == slot || std::find(r.slots.begin(), r.slots.end(), slot) != r.slots.end()) {
            return std::nullopt;
        }
    }
    const CurveLayout layout = LayoutCurve(ref, row, slot, 55);
    if (layout.pieces.size() != n) return std::nullopt;
    for (std::size_t k = 1; k + 1 < n; ++k) {
        if (layout.pieces[k].degree < 2 && !everyPiece) return std::nullopt;
    }
    // Inner constants (every-piece): the node where one starts holds its value to the next.
    const auto level = [&layout](std::size_t node) { return layout.pieces[node + 1].degree == 0; };
    const int firstDegree = layout.pieces.front().degree;
    const int lastDegree = layout.pieces.back().degree;
    if ((firstDegree > 1 && !fitted.front().given) || (lastDegree > 1 && !fitted.back().given)) return std::nullopt;

    // Nodes: the breakpoints, with the fitted value there (from the piece that starts there).
    std::vector<double> b, v;
    for (std::size_t k = 1; k < n; ++k) {
        b.push_back(fitted[k].startC);
        v.push_back(Evaluate(fitted[k].c, fitted[k].startC));
    }
    const std::size_t m = b.size();
    double firstSlope = firstDegree == 1 ? fitted.front().c[1] : 0.0;
    double lastSlope = lastDegree == 1 ? fitted.back().c[1] : 0.0;

    // The curve's own reference values: on a breakpoint or an outer constant they fix a node;
    // on an outer line its slope; inside a piece the piece passes through them (below).
    struct Point {
        double t, value;
        bool extra = false;  // asked by the weight order, not the curve's own (and not firm)
    };
    std::vector<Point> inner, first, last;
    std::vector<bool> pinned(m, false);
    std::vector<std::pair<double, double>> own;
    for (const ReferenceValue& r : ref.values) {
        if (r.slot != slot || r.rowFt != row || r.justBelow) continue;
        own.push_back({r.temperature.Resolve(row), r.value});
    }
    const std::size_t ownCount = own.size();
    // The extra values give way to the curve's own, and to each other where two fall together
    // (the first of them: a stated depth comes before a crossing).
    const auto isFirm = [&firmAt](double t) { return std::find(firmAt.begin(), firmAt.end(), t) != firmAt.end(); };
    for (const auto& e : extra) {
        const bool taken = std::any_of(own.begin(), own.end(), [&e](const auto& o) {
            return std::abs(o.first - e.first) < kSamePointC;
        });
        if (!taken) own.push_back(e);
    }
    for (std::size_t o = 0; o < own.size(); ++o) {
        const auto [t, value] = own[o];
        const bool isExtra = o >= ownCount && !isFirm(t);
        const auto at = std::find(b.begin(), b.end(), t);
        if (at != b.end()) {
            const auto i = static_cast<std::size_t>(at - b.begin());
            v[i] = value;
            pinned[i] = true;
        } else if (t < b.front()) {
            first.push_back({t, value, isExtra});
        } else if (t > b.back()) {
            last.push_back({t, value, isExtra});
        } else {
            inner.push_back({t, value, isExtra});
        }
    }
    for (const Point& p : first) {
        if (firstDegree == 0) {
            v.front() = p.value;
            pinned.front() = true;
        }
    }
    for (const Point& p : last) {
        if (lastDegree == 0) {
            v.back() = p.value;
            pinned.back() = true;
        }
    }
    // Where the weight order asks values of the curve, an outer line of one stated slope
    // through a value of its own fixes the node it starts or ends at, before any such value.
    const auto exactSlope = [&](bool lastPiece) -> std::optional<double> {
        if (extra.empty()) return std::nullopt;
        const auto range = ref.SlopeRangeFor(row, slot, lastPiece);
        if (range && range->first == range->second) return range->first;
        return std::nullopt;
    };
    if (lastDegree == 1 && !last.empty()) {
        if (const auto slope = exactSlope(true)) {
            for (const Point& p : last) {
                if (p.extra) continue;
                v.back() = p.value - *slope * (p.t - b.back());
                pinned.back() = true;
            }
        }
    }
    if (firstDegree == 1 && !first.empty()) {
        if (const auto slope = exactSlope(false)) {
            for (const Point& p : first) {
                if (p.extra) continue;
                v.front() = p.value - *slope * (p.t - b.front());
                pinned.front() = true;
            }
        }
    }
    // A stated step at a breakpoint: the piece below ends that much off the node.
    std::vector<double> step(m, 0.0);
    for (const StatedStep& s : ref.steps) {
        if (s.rowFt != row || s.slot != slot) continue;
        const auto at = std::find(b.begin(), b.end(), s.atC);
        if (at == b.end()) return std::nullopt;
        step[static_cast<std::size_t>(at - b.begin())] = s.size;
    }
    // every-piece: a given piece stays as the data write it and fixes the nodes at its ends
    // (the node it starts at first, then the one it ends at, less a stated step there).
    for (std::size_t k = 0; k < n; ++k) {
        if (!fitted[k].given || k == 0) continue;
        v[k - 1] = Evaluate(fitted[k].c, b[k - 1]);
        pinned[k - 1] = true;
    }
    for (std::size_t k = 0; k + 1 < n; ++k) {
        if (!fitted[k].given || pinned[k]) continue;
        v[k] = Evaluate(fitted[k].c, b[k]) + step[k];
        pinned[k] = true;
    }
    // A value inside an inner constant fixes the node it starts at.
    for (const Point& p : inner) {
        for (std::size_t k = 0; k + 1 < m; ++k) {
            if (everyPiece && level(k) && p.t > b[k] && p.t < b[k + 1]) {
                v[k] = p.value;
                pinned[k] = true;
            }
        }
    }
    // The nodes joined by inner constants take one value (less the stated steps), from a pinned
    // node of theirs if any, else from the first of them.
    const auto holdLevels = [&]() {
        if (!everyPiece) return;
        for (std::size_t i = 0; i < m;) {
            std::size_t j = i;
            while (j + 1 < m && level(j)) ++j;
            std::vector<double> offset(j - i + 1, 0.0);
            for (std::size_t q = i + 1; q <= j; ++q) offset[q - i] = offset[q - i - 1] + step[q];
            double base = v[i];
            for (std::size_t q = i; q <= j; ++q) {
                if (pinned[q]) {
                    base = v[q] - offset[q - i];
                    break;
                }
            }
            for (std::size_t q = i; q <= j; ++q) {
                if (!pinned[q]) v[q] = base + offset[q - i];
            }
            i = j + 1;
        }
    };
    holdLevels();
    // The places the data name for a stretch of this slot out of weight order (its ends and
    // deepest place): a value the order asks there is known; one it asks elsewhere (where the
    // pair parts) is not, and the nodes around it are free to turn once about it.
    const auto statedPlace = [&](double t) {
        for (const StatedReversal& r : ref.reversals) {
            if (r.rowFt != row || (r.heavierSlot != slot && r.lighterSlot != slot)) continue;
            if (t == r.fromC || t == r.toC || (r.atC && t == *r.atC)) return true;
        }
        return false;
    };
    // The stretches of free nodes between two known values (either missing at an end).
    struct Stretch {
        std::size_t from, to;
        std::optional<double> left, right;
    };
    const auto stretches = [&]() {
        std::vector<Stretch> out;
        std::vector<std::pair<double, double>> known;  // temperature, value
        for (std::size_t i = 0; i < m; ++i) {
            if (pinned[i]) known.push_back({b[i], v[i]});
        }
        for (const auto* list : {&inner, &first, &last}) {
            for (const Point& p : *list) {
                if (!p.extra || statedPlace(p.t)) known.push_back({p.t, p.value});
            }
        }
        std::sort(known.begin(), known.end());
        std::size_t from = 0;
        std::optional<double> left;
        for (std::size_t k = 0; k <= known.size(); ++k) {
            std::size_t to = from;
            while (to < m && (k == known.size() || b[to] < known[k].first)) ++to;
            std::optional<double> right;
            if (k < known.size()) right = known[k].second;
            std::size_t free = from;
            while (free < to && pinned[free]) ++free;
            out.push_back({free, to, left, right});
            if (k < known.size()) {
                left = known[k].second;
                from = to;
                while (from < m && b[from] == known[k].first) ++from;
            }
        }
        return out;
    };
    // Between two known values the nodes turn at most once (the fit's own swings go).
    for (const Stretch& st : stretches()) TurnAtMostOnce(v, st.from, st.to, st.left, st.right, 0.25);
    holdLevels();
    const std::vector<double> unrounded = v;
    const auto roundNode = [](double x, int towards) {
        return towards > 0 ? std::ceil(x - 1e-9) : (towards < 0 ? std::floor(x + 1e-9) : std::floor(x + 0.5));
    };
    if (wholeKnots) {
        for (std::size_t i = 0; i < m; ++i) {
            if (!pinned[i]) v[i] = roundNode(v[i], roundTowards);
        }
    }
    // Where the data put slots out of weight order the known values between whole knots are
    // many (where the pair crosses): nodes rounded to the nearest knot may then turn twice
    // between two of them, where all rounded the same way turn once at most.
    if (wholeKnots && roundTowards == 0 && !ref.reversals.empty()) {
        const auto turnCount = [&v](const Stretch& st) {
            std::vector<double> run;
            if (st.left) run.push_back(*st.left);
            for (std::size_t i = st.from; i < st.to; ++i) run.push_back(v[i]);
            if (st.right) run.push_back(*st.right);
            int turns = 0, way = 0;
            double extreme = run.empty() ? 0 : run.front();
            for (double x : run) {
                const int now = x > extreme + 0.25 - 1e-9 ? 1 : (x < extreme - 0.25 + 1e-9 ? -1 : 0);
                if (way >= 0 && x > extreme) extreme = x;
                if (way <= 0 && x < extreme) extreme = x;
                if (now != 0 && now != way) {
                    if (way != 0) ++turns;
                    way = now;
                    extreme = x;
                }
            }
            return turns;
        };
        for (const Stretch& st : stretches()) {
            if (st.to <= st.from || turnCount(st) <= 1) continue;
            const std::vector<double> nearest(v.begin() + static_cast<long>(st.from), v.begin() + static_cast<long>(st.to));
            bool mended = false;
            for (const int towards : {-1, 1}) {
                for (std::size_t i = st.from; i < st.to; ++i) {
                    if (!pinned[i]) v[i] = roundNode(unrounded[i], towards);
                }
                if (turnCount(st) <= 1) {
                    mended = true;
                    break;
                }
            }
            if (!mended) std::copy(nearest.begin(), nearest.end(), v.begin() + static_cast<long>(st.from));
        }
    }
    if (nodeRoom) {
        for (std::size_t i = 0; i < m; ++i) {
            if (pinned[i]) continue;
            auto [least, most] = nodeRoom(b[i]);
            if (wholeKnots) {
                least = std::ceil(least - 1e-9);
                most = std::floor(most + 1e-9);
            }
            if (least <= most) v[i] = std::clamp(v[i], least, most);
        }
    }
    holdLevels();
    // A stated lowest value: no node below it, and the lowest free node on it (one with no
    // value inside the pieces on either side, which would make the piece turn a second time).
    for (const Reference::StatedLowest& low : ref.lowests) {
        if (low.slot != slot || std::find(low.rows.begin(), low.rows.end(), row) == low.rows.end()) continue;
        std::size_t lowestFree = m;
        for (std::size_t i = 0; i < m; ++i) {
            if (pinned[i]) continue;
            v[i] = std::max(v[i], low.value);
            const double from = i > 0 ? b[i - 1] : b[i], to = i + 1 < m ? b[i + 1] : b[i];
            const bool clear = std::none_of(inner.begin(), inner.end(),
                                            [&](const Point& p) { return p.t > from && p.t < to; });
            if (clear && (lowestFree == m || v[i] < v[lowestFree])) lowestFree = i;
        }
        if (lowestFree < m) v[lowestFree] = low.value;
    }
    holdLevels();
    // An outer line through its farthest value.
    if (firstDegree == 1 && !first.empty()) {
        const Point& p = *std::min_element(first.begin(), first.end(), [](auto& x, auto& y) { return x.t < y.t; });
        firstSlope = (v.front() - p.value) / (b.front() - p.t);
    }
    if (lastDegree == 1 && !last.empty()) {
        const Point& p = *std::max_element(last.begin(), last.end(), [](auto& x, auto& y) { return x.t < y.t; });
        lastSlope = (p.value - v.back()) / (p.t - b.back());
    }

    std::vector<double> h(m - 1), secant(m - 1);
    for (std::size_t k = 0; k + 1 < m; ++k) {
        h[k] = b[k + 1] - b[k];
        secant[k] = (v[k + 1] - v[k]) / h[k];
    }
    // An outer line that no value of its own holds does not turn back against the curve
    // next to it: it runs level instead.
    // (The direction next to it is that of the nearest secant that is not level.)
    const auto firstMove = std::find_if(secant.begin(), secant.end(), [](double x) { return x != 0; });
    const auto lastMove = std::find_if(secant.rbegin(), secant.rend(), [](double x) { return x != 0; });
    if (first.empty() && firstMove != secant.end() && !SameSign(firstSlope, *firstMove)) firstSlope = 0;
    if (last.empty() && lastMove != secant.rend() && !SameSign(lastSlope, *lastMove)) lastSlope = 0;
    // every-piece with whole knots: an outer line no value holds reaches a whole knot at the
    // next multiple of 5 C beyond its breakpoint.
    if (everyPiece && wholeKnots) {
        if (firstDegree == 1 && first.empty()) {
            const double at = std::ceil(b.front() / 5 - 1) * 5;
            const double whole = std::floor(v.front() - firstSlope * (b.front() - at) + 0.5);
            firstSlope = (v.front() - whole) / (b.front() - at);
        }
        if (lastDegree == 1 && last.empty()) {
            const double at = std::floor(b.back() / 5 + 1) * 5;
            const double whole = std::floor(v.back() + lastSlope * (at - b.back()) + 0.5);
            lastSlope = (whole - v.back()) / (at - b.back());
        }
    }
    // Slopes at the nodes: zero where the secants change sign or one is level, else their
    // weighted harmonic mean, which keeps each cubic within its two end values.
    std::vector<double> d(m, 0.0);
    for (std::size_t k = 1; k + 1 < m; ++k) {
        if (!SameSign(secant[k - 1], secant[k])) continue;
        const double w1 = 2 * h[k] + h[k - 1], w2 = h[k] + 2 * h[k - 1];
        d[k] = (w1 + w2) / (w1 / secant[k - 1] + w2 / secant[k]);
    }
    if (m > 1) {
        d.front() = LimitedSlope(firstSlope, secant.front(), 3);
        d.back() = LimitedSlope(lastSlope, secant.back(), 3);
    }

    BuiltCurve out;
    BuiltPiece firstPiece = fitted.front();
    if (!firstPiece.given) {
        firstPiece.c = {};
        firstPiece.c[1] = firstSlope;
        firstPiece.c[0] = v.front() - firstSlope * b.front();
    }
    out.push_back(firstPiece);
    for (std::size_t k = 0; k + 1 < m; ++k) {
        // In x = (T - b_k) / h_k: a cubic Hermite, or a quadratic leaving with the node's
        // slope held to at most twice the secant (so it stays monotone), plus
        // x (1 - x) (alpha + beta x), which keeps both ends and takes the piece through the
        // values the data give inside it.
        const double hk = h[k];
        const double end = v[k + 1] - step[k + 1];
        if (fitted[k + 1].given) {
            out.push_back(fitted[k + 1]);
            continue;
        }
        const int degree = layout.pieces[k + 1].degree;
        const bool cubic = degree >= 3;
        std::vector<double> a(4, 0.0);
        if (degree < 2) {
            // every-piece: a constant holds its node's value, a line joins its two nodes; a
            // value inside a line is left to the checks.
            a = {v[k], degree == 0 ? 0.0 : end - v[k], 0, 0};
            BuiltPiece p;
            p.startC = b[k];
            p.c = ToPowersOfT(a, b[k], hk);
            out.push_back(p);
            continue;
        }
        if (cubic) {
            a = {v[k], hk * d[k], -3 * v[k] - 2 * hk * d[k] + 3 * end - hk * d[k + 1],
                 2 * v[k] + hk * d[k] - 2 * end + hk * d[k + 1]};
        } else {
            const double leave = LimitedSlope(d[k], secant[k], 2);
            a = {v[k], hk * leave, end - v[k] - hk * leave, 0};
        }
        std::vector<Point> here;
        for (const Point& p : inner) {
            if (p.t >= b[k] && p.t < b[k + 1]) here.push_back(p);
        }
        std::sort(here.begin(), here.end(), [](const Point& x, const Point& y) { return x.t < y.t; });
        const std::size_t freedom = cubic ? 2 : 1;
        // The piece through the values in `through`: the base plus x (1 - x) (alpha + beta x).
        const auto through = [&](const std::vector<Point>& pts) -> std::optional<std::vector<double>> {
            if (pts.size() > freedom) return std::nullopt;
            const auto base = [&a](double x) { return a[0] + a[1] * x + a[2] * x * x + a[3] * x * x * x; };
            double alpha = 0, beta = 0;
            if (pts.size() == 1) {
                const double x = (pts[0].t - b[k]) / hk;
                alpha = (pts[0].value - base(x)) / (x * (1 - x));
            } else if (pts.size() == 2) {
                const double x1 = (pts[0].t - b[k]) / hk, x2 = (pts[1].t - b[k]) / hk;
                const double r1 = (pts[0].value - base(x1)) / (x1 * (1 - x1));
                const double r2 = (pts[1].value - base(x2)) / (x2 * (1 - x2));
                beta = (r2 - r1) / (x2 - x1);
                alpha = r1 - beta * x1;
            }
            // x (1 - x) (alpha + beta x) = alpha x + (beta - alpha) x^2 - beta x^3
            std::vector<double> c = a;
            c[1] += alpha;
            c[2] += beta - alpha;
            c[3] -= beta;
            return c;
        };
        // Whether the piece turns back against the way its ends go (or off the level between
        // equal ends) by more than a hair.
        const auto turns = [&](const std::vector<double>& c) {
            const double way = end > v[k] ? 1 : (end < v[k] ? -1 : 0);
            double before = v[k];
            for (int i = 1; i <= 40; ++i) {
                const double x = i / 40.0;
                const double now = c[0] + c[1] * x + c[2] * x * x + c[3] * x * x * x;
                if (way == 0 ? std::abs(now - v[k]) > 1e-3 : way * (now - before) < -1e-3) return true;
                before = now;
            }
            return false;
        };
        // A value that only the weight order asks of the curve (where the data put it out of
        // order against a neighbour) gives way where it would make the piece turn or leave it
        // more values than its degree can pass: the piece passes the most of them it can
        // without turning, else none.
        std::vector<std::size_t> extras;
        for (std::size_t q = 0; q < here.size(); ++q) {
            if (here[q].extra) extras.push_back(q);
        }
        std::optional<std::vector<double>> chosen;
        const std::size_t combos = std::size_t{1} << extras.size();
        for (std::size_t dropped = 0; dropped <= extras.size() && !chosen; ++dropped) {
            for (std::size_t mask = 0; mask < combos && !chosen; ++mask) {
                if (static_cast<std::size_t>(__builtin_popcountll(mask)) != dropped) continue;
                std::vector<Point> pts;
                for (std::size_t q = 0; q < here.size(); ++q) {
                    const auto e = std::find(extras.begin(), extras.end(), q);
                    if (e != extras.end() && (mask >> (e - extras.begin()) & 1u)) continue;
                    pts.push_back(here[q]);
                }
                const auto c = through(pts);
                if (c && (dropped == extras.size() || !turns(*c))) chosen = c;
            }
        }
        if (!chosen) return std::nullopt;
        a = *chosen;
        BuiltPiece p;
        p.startC = b[k];
        p.c = ToPowersOfT(a, b[k], hk);
        out.push_back(p);
    }
    BuiltPiece lastPiece = fitted.back();
    if (!lastPiece.given) {
        lastPiece.c = {};
        lastPiece.c[1] = lastSlope;
        lastPiece.c[0] = v.back() - lastSlope * b.back();
    }
    out.push_back(lastPiece);
    return out;
}

namespace {

constexpr double kShortStretchC = 5;  // a stretch out of order with no breakpoint room inside it
constexpr int kRowRounds = 2;      // a row rebuilt as a whole: once without room, once with


// Where the data put this slot out of weight order against a neighbour: it meets the
// neighbour (as it stands) at the stated ends of the stretch, and lies the stated depth from
// it at the stated place (a short stretch with no place named, at its middle). With
// `separating`, also a quarter knot apart a degree inside each stated end, where the two part.
std::vector<std::pair<double, double>> ReversalPoints(const Reference& ref, const CurveMap& curves, double row,
                                                      int slot, bool separating = false) {
    std::vector<std::pair<double, double>> points, crossings, parting;
    const OrderRule* order = ref.OrderFor(row);
    if (order == nullptr || order->direction == 0) return points;
    for (const StatedReversal& r : ref.reversals) {
        if (r.rowFt != row || (r.heavierSlot != slot && r.lighterSlot != slot)) continue;
        const auto self = curves.find({row, slot});
        const auto other = curves.find({row, r.PartnerOf(slot)});
        if (self == curves.end() || other == curves.end()) continue;
        const double sign = r.SideOf(slot, order->direction);
        // The pair shares each such place: half the asked distance either side of the middle of
        // the two fitted curves, so that both slots, rebuilt in either order, agree on it; all
        // of it off a partner that keeps the pieces the data write out for it.
        const auto stays = [&ref](const BuiltCurve& c) {
            const auto given = [](const BuiltPiece& p) { return p.given; };
            return std::all_of(c.begin(), c.end(), given) || (!ref.fitEveryPiece && std::any_of(c.begin(), c.end(), given));
        };
        const bool partnerStays = stays(other->second);
        const auto at = [&](double t, double depth) {
            const double there = EvaluateCurve(other->second, t);
            if (partnerStays) {
                return std::pair{t, there + sign * depth};
            }
            const double middle = (EvaluateCurve(self->second, t) + there) / 2;
            return std::pair{t, middle + sign * depth / 2};
        };
        const bool closedStart = r.fromC > -35 + 1e-9;
        if (closedStart) crossings.push_back(at(r.fromC, 0));
        if (!r.openEnd) crossings.push_back(at(r.toC, 0));
        if (r.atC) {
            points.push_back(at(*r.atC, r.depth));
        } else if (closedStart && !r.openEnd && r.toC - r.fromC <= kShortStretchC) {
            points.push_back(at((r.fromC + r.toC) / 2, r.depth));
        }
        if (!separating) continue;
        const double part = std::min(r.depth, 1.0) / 4;
        const double reach = std::min(r.InsideFrom() + 0.5, (r.fromC + r.toC) / 2);
        if (closedStart && (!r.atC || std::abs(*r.atC - reach) > 1)) parting.push_back(at(reach, part));
        const double back = std::max(r.InsideTo() - 0.5, (r.fromC + r.toC) / 2);
        if (!r.openEnd && (!r.atC || std::abs(*r.atC - back) > 1)) parting.push_back(at(back, part));
        // And as far apart the other way a degree and a half outside, where the order holds.
        const auto ordered = [&](double t) {
            return t > -35 && !ref.OrderExempt(row, r.heavierSlot, r.lighterSlot, t);
        };
        if (closedStart && ordered(r.fromC - 1.5)) parting.push_back(at(r.fromC - 1.5, -part));
        if (!r.openEnd && ordered(r.toC + 1.5) && r.toC + 1.5 < HotLimitOfRowBelow(row)) parting.push_back(at(r.toC + 1.5, -part));
    }
    // The stated depths first, then the crossings, then where the pairs part: where two fall
    // together the first stays.
    points.insert(points.end(), crossings.begin(), crossings.end());
    points.insert(points.end(), parting.begin(), parting.end());
    return points;
}

// The places where the data state how far this slot lies out of order against a neighbour
// (or, in a short stretch with none named, its middle): values there stay in a rebuilt piece.
std::vector<double> FirmPlaces(const Reference& ref, double row, int slot) {
    std::vector<double> places;
    for (const StatedReversal& r : ref.reversals) {
        if (r.rowFt != row || (r.heavierSlot != slot && r.lighterSlot != slot)) continue;
        const bool closedStart = r.fromC > -35 + 1e-9;
        if (r.atC) {
            places.push_back(*r.atC);
        } else if (closedStart && !r.openEnd && r.toC - r.fromC <= kShortStretchC) {
            places.push_back((r.fromC + r.toC) / 2);
        }
    }
    return places;
}

// The room a node of this slot has at T between its built neighbours in the row, where the
// data state stretches out of order: on the stated side of a neighbour inside such a stretch
// (a whole knot off it where the stretch is a knot or more deep), in weight order outside.
std::function<std::pair<double, double>(double)> NodeRoom(const Reference& ref, const CurveMap& curves, double row,
                                                          int slot) {
    const OrderRule* order = ref.OrderFor(row);
    if (ref.reversals.empty() || order == nullptr || order->direction == 0 || !order->neighboursOnly) return {};
    const double direction = order->direction;
    const double from = order->from.Resolve(row), to = order->to.Resolve(row);
    const auto heavier = curves.find({row, slot - 1});
    const auto lighter = curves.find({row, slot + 1});
    const BuiltCurve* h = heavier != curves.end() ? &heavier->second : nullptr;
    const BuiltCurve* l = lighter != curves.end() ? &lighter->second : nullptr;
    return [&ref, row, slot, direction, from, to, h, l](double t) {
        constexpr double kOpen = std::numeric_limits<double>::infinity();
        double least = -kOpen, most = kOpen;
        // +1: this slot at or above the other (in direction space).
        const auto keep = [&](const BuiltCurve* other, int hi, int lo, double side) {
            if (other == nullptr) return;
            const double o = direction * EvaluateCurve(*other, t);
            double gap = 0, reach = std::numeric_limits<double>::infinity();
            bool reversed = false;
            for (const StatedReversal& r : ref.reversals) {
                if (r.rowFt != row || r.heavierSlot != hi || r.lighterSlot != lo) continue;
                if (t >= r.InsideFrom() && t <= r.InsideTo()) {
                    reversed = true;
                    // Half the depth (to a knot) off the neighbour: the next whole knot beyond.
                    gap = std::min(r.depth, 1.0) / 2;
                }
                if (t >= r.fromC && t <= r.toC) {
                    reversed = reversed || t > r.fromC;
                    reach = r.MostAllowed();
                }
            }
            const bool exempt = !reversed && ref.OrderExempt(row, hi, lo, t);
            if (exempt || t < from || t > to) return;
            const double s = reversed ? -side : side;
            if (s > 0) {
                least = std::max(least, o + gap);
                if (reversed) most = std::min(most, o + reach);
            } else {
                most = std::min(most, o - gap);
                if (reversed) least = std::max(least, o - reach);
            }
        };
        keep(h, slot - 1, slot, -1);  // below the heavier one
        keep(l, slot, slot + 1, +1);  // above the lighter one
        if (direction < 0) {
            std::swap(least, most);
            least = -least;
            most = -most;
        }
        return std::pair{least, most};
    };
}

// What the order asks of a neighbouring pair at T, in the order's direction (d: how far the
// lighter slot lies above the heavier one): nothing; d <= 0 (in order); or, over a stated
// stretch out of order, gap <= d <= most.
struct PairAsk {
    enum class Kind { None, Ordered, Reversed } kind = Kind::None;
    double gap = 0, most = 0;
};

PairAsk AskOf(const Reference& ref, const OrderRule& order, double row, int heavier, double t) {
    PairAsk ask;
    if (t < order.from.Resolve(row) || t > order.to.Resolve(row)) return ask;
    bool reversed = false;
    for (const StatedReversal& r : ref.reversals) {
        if (r.rowFt != row || r.heavierSlot != heavier || r.lighterSlot != heavier + 1) continue;
        if (t >= r.InsideFrom() && t <= r.InsideTo()) {
            reversed = true;
            ask.gap = std::max(ask.gap, std::min(r.depth, 1.0) / 2);
        }
        if (t >= r.fromC && t <= r.toC) {
            reversed = reversed || t > r.fromC;
            ask.most = r.MostAllowed();
        }
    }
    if (reversed) {
        ask.kind = PairAsk::Kind::Reversed;
    } else if (!ref.OrderExempt(row, heavier, heavier + 1, t)) {
        ask.kind = PairAsk::Kind::Ordered;
    }
    return ask;
}

// Whole knots for the free nodes of a row at each of its breakpoints, chosen together so that
// every neighbouring pair meets what the order asks there (in order, or out of it by the stated
// stretch's room), each as near its curve as it stands (least total distance, slot by slot along
// the row). A curve with no free node there (none at T, or one held off the whole knots) stays
// as it is; where nothing meets every pair, the row has no choice at T.
std::map<std::pair<int, double>, double> RowNodes(const Reference& ref, const CurveMap& curves, double row) {
    std::map<std::pair<int, double>, double> chosen;
    const OrderRule* order = ref.OrderFor(row);
    if (order == nullptr || order->direction == 0 || !order->neighboursOnly) return chosen;
    const double direction = order->direction;
    std::vector<const BuiltCurve*> slots(static_cast<std::size_t>(ref.slotCount) + 1, nullptr);
    std::set<double> temperatures;
    for (int s = 1; s <= ref.slotCount; ++s) {
        const auto c = curves.find({row, s});
        if (c == curves.end()) return chosen;
        slots[static_cast<std::size_t>(s)] = &c->second;
        for (std::size_t k = 1; k < c->second.size(); ++k) temperatures.insert(c->second[k].startC);
    }
    constexpr int kReach = 3;            // knots either side of a node's own value
    constexpr double kInfeasible = 1e300;
    for (const double t : temperatures) {
        // Per slot the values it may take at T (in the order's direction).
        std::vector<std::vector<double>> domain(static_cast<std::size_t>(ref.slotCount) + 1);
        std::vector<double> own(domain.size());
        std::vector<bool> free(domain.size(), false);
        for (int s = 1; s <= ref.slotCount; ++s) {
            const BuiltCurve& c = *slots[static_cast<std::size_t>(s)];
            const double v = EvaluateCurve(c, t);
            own[static_cast<std::size_t>(s)] = direction * v;
            const bool node = std::any_of(c.begin() + 1, c.end(), [t](const BuiltPiece& p) { return p.startC == t; });
            const bool given = std::any_of(c.begin(), c.end(), [](const BuiltPiece& p) { return p.given; });
            free[static_cast<std::size_t>(s)] = node && !given && std::abs(v - std::round(v)) < 1e-6;
            auto& d = domain[static_cast<std::size_t>(s)];
            if (free[static_cast<std::size_t>(s)]) {
                for (int k = -kReach; k <= kReach; ++k) d.push_back(direction * (std::round(v) + k));
            } else {
                d.push_back(direction * v);
            }
        }
        // Least total distance from the curves, slot by slot.
        std::vector<std::vector<double>> cost(domain.size());
        std::vector<std::vector<int>> from(domain.size());
        cost[1].resize(domain[1].size());
        from[1].assign(domain[1].size(), -1);
        for (std::size_t i = 0; i < domain[1].size(); ++i) cost[1][i] = std::abs(domain[1][i] - own[1]);
        bool feasible = true;
        for (std::size_t s = 2; s < domain.size() && feasible; ++s) {
            const PairAsk ask = AskOf(ref, *order, row, static_cast<int>(s) - 1, t);
            cost[s].assign(domain[s].size(), kInfeasible);
            from[s].assign(domain[s].size(), -1);
            for (std::size_t j = 0; j < domain[s].size(); ++j) {
                for (std::size_t i = 0; i < domain[s - 1].size(); ++i) {
                    if (cost[s - 1][i] >= kInfeasible) continue;
                    const double d = domain[s][j] - domain[s - 1][i];  // lighter above heavier
                    const bool fits = ask.kind == PairAsk::Kind::None ||
                                      (ask.kind == PairAsk::Kind::Ordered && d <= 1e-9) ||
                                      (ask.kind == PairAsk::Kind::Reversed && d >= ask.gap - 1e-9 && d <= ask.most + 1e-9);
                    if (!fits) continue;
                    const double c = cost[s - 1][i] + std::abs(domain[s][j] - own[s]);
                    if (c < cost[s][j]) {
                        cost[s][j] = c;
                        from[s][j] = static_cast<int>(i);
                    }
                }
            }
            feasible = std::any_of(cost[s].begin(), cost[s].end(), [](double c) { return c < kInfeasible; });
        }
        if (!feasible) continue;
        const std::size_t last = domain.size() - 1;
        int j = static_cast<int>(std::min_element(cost[last].begin(), cost[last].end()) - cost[last].begin());
        for (std::size_t s = last; s >= 1 && j >= 0; --s) {
            if (free[s]) chosen[{static_cast<int>(s), t}] = direction * domain[s][static_cast<std::size_t>(j)];
            j = from[s][static_cast<std::size_t>(j)];
        }
    }
    return chosen;
}

}  // namespace

CurveMap RebuildShapePreserving(const Reference& ref, CurveMap curves,
                                const std::function<bool(const CurveMap&)>& acceptable,
                                const std::function<std::size_t(const CurveMap&)>& problemCount) {
    const CurveMap fittedAll = curves;
    std::vector<std::pair<double, int>> waiting;
    for (const auto& [key, curve] : curves) waiting.push_back(key);
    // Twice: a curve held back by a neighbour's swing may pass once the neighbour is rebuilt.
    // With every-piece, on whole knots only as long as that lets further curves pass, then once
    // more off them.
    const int passes = ref.fitEveryPiece ? 8 : (ref.reversals.empty() ? 2 : 6);
    for (int pass = 0; pass < passes; ++pass) {
        const bool lastPass = pass + 1 == passes;
        std::vector<std::pair<double, int>> refused;
        for (const auto& key : waiting) {
            const BuiltCurve fitted = curves.at(key);
            // (whole knots, rounding): to the nearest whole knots; with every-piece then up and
            // down when the nearest leave a neighbour no room.
            std::vector<std::pair<bool, int>> tries = {{ref.fitWholeKnots, 0}};
            if (ref.fitWholeKnots && ref.fitEveryPiece) {
                tries.push_back({true, 1});
                tries.push_back({true, -1});
            }
            // Off whole knots when they cannot be held (with every-piece only once every curve
            // has had its chance on whole knots, so that a neighbour's leaves room for it).
            if (ref.fitWholeKnots && (lastPass || !ref.fitEveryPiece)) tries.push_back({false, 0});
            const auto separated = ReversalPoints(ref, fittedAll, key.first, key.second, true);
            const auto reversal = ReversalPoints(ref, fittedAll, key.first, key.second);
            const auto room = NodeRoom(ref, curves, key.first, key.second);
            const auto firm = FirmPlaces(ref, key.first, key.second);
            for (std::size_t i = 0; i < tries.size(); ++i) {
                auto rebuilt = MonotoneRebuild(ref, key.first, key.second, fitted, tries[i].first, tries[i].second,
                                               separated, room, firm);
                if (!rebuilt && separated.size() > reversal.size()) {
                    rebuilt = MonotoneRebuild(ref, key.first, key.second, fitted, tries[i].first, tries[i].second,
                                              reversal, room, firm);
                }
                if (!rebuilt && !reversal.empty()) {
                    rebuilt = MonotoneRebuild(ref, key.first, key.second, fitted, tries[i].first, tries[i].second);
                }
                if (!rebuilt) break;
                curves[key] = *rebuilt;
                if (acceptable(curves)) break;
                curves[key] = fitted;
                if (i + 1 == tries.size()) refused.push_back(key);
            }
        }
        if (ref.fitEveryPiece && !lastPass && refused.size() == waiting.size()) pass = passes - 2;
        waiting = std::move(refused);
    }
    // Where the data put neighbouring slots out of order, a curve rebuilt alone may leave its
    // still-fitted neighbour a hair out of the stated order either way: a row with a curve
    // left over is rebuilt as a whole, each curve against its neighbours as rebuilt (twice
    // round, so the heavier ones see the lighter ones too), kept when the table meets everything.
    if (!ref.reversals.empty() && !waiting.empty()) {
        std::set<double> rows;
        for (const auto& key : waiting) rows.insert(key.first);
        for (const double row : rows) {
            std::vector<bool> wholeTries = {false};
            if (ref.fitWholeKnots) wholeTries.insert(wholeTries.begin(), true);
            // The row rebuilt as a whole: on whole knots (or off them), each pair's shared values
            // taken from the fitted curves throughout, or after the first time round from the
            // curves as rebuilt (nearer their whole knots); the better of the two is kept.
            const auto rebuildRow = [&](bool whole, bool sharedFromRebuilt) {
                CurveMap trial = curves;
                std::map<std::pair<int, double>, double> rowNodes;
                for (int round = 0; round < kRowRounds; ++round) {
                    if (round > 0) rowNodes = RowNodes(ref, trial, row);
                    for (const auto& [key, fitted] : fittedAll) {
                        if (key.first != row) continue;
                        const CurveMap& around = round > 0 && sharedFromRebuilt ? trial : fittedAll;
                        const auto reversal = ReversalPoints(ref, around, row, key.second);
                        // The first time round without room: the neighbours are still the
                        // fitted curves, whose swings their room would carry over.
                        std::function<std::pair<double, double>(double)> room;
                        if (round > 0) room = NodeRoom(ref, trial, row, key.second);
                        if (round > 0 && whole) {
                            const int slot = key.second;
                            room = [nodes = &rowNodes, slot, around = room](double t) {
                                const auto there = nodes->find({slot, t});
                                if (there != nodes->end()) return std::pair{there->second, there->second};
                                return around(t);
                            };
                        }
                        const auto firm = FirmPlaces(ref, row, key.second);
                        auto rebuilt = MonotoneRebuild(ref, row, key.second, fitted, whole, 0,
                                                       ReversalPoints(ref, around, row, key.second, true), room, firm);
                        if (!rebuilt) rebuilt = MonotoneRebuild(ref, row, key.second, fitted, whole, 0, reversal, room, firm);
                        if (!rebuilt && !reversal.empty()) rebuilt = MonotoneRebuild(ref, row, key.second, fitted, whole, 0);
                        if (rebuilt) trial[key] = *rebuilt;
                    }
                }
                // Where it leaves problems, the row less the curves that leave them: one at a
                // time, the curve whose earlier form (as the curves were before the row was
                // rebuilt) takes away the most problems goes back to it.
                if (!whole || !problemCount) return trial;
                std::size_t left = problemCount(trial);
                for (bool better = true; better;) {
                    better = false;
                    std::optional<std::pair<double, int>> best;
                    for (const auto& [key, before] : curves) {
                        if (key.first != row) continue;
                        CurveMap back = trial;
                        back[key] = before;
                        const std::size_t n = problemCount(back);
                        if (n < left) {
                            left = n;
                            best = key;
                        }
                    }
                    if (best) {
                        trial[*best] = curves.at(*best);
                        better = true;
                    }
                }
                return trial;
            };
            for (const bool whole : wholeTries) {
                std::vector<CurveMap> trials = {rebuildRow(whole, false), rebuildRow(whole, true)};
                if (problemCount && problemCount(trials[1]) < problemCount(trials[0])) std::swap(trials[0], trials[1]);
                bool kept = false;
                for (CurveMap& trial : trials) {
                    if (!acceptable(trial)) continue;
                    curves = std::move(trial);
                    kept = true;
                    break;
                }
                if (kept) break;
            }
        }
    }
    return curves;
}

}  // namespace rv5::chartgen
