#include "tools/chartgen/CurveFit.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <sstream>

#include "charts/ChartTable.h"
#include "tools/chartgen/LeastSquares.h"

namespace rv5::chartgen {
namespace {

constexpr double kMinusInfinity = -std::numeric_limits<double>::infinity();
constexpr double kSampleStepC = 0.5;
constexpr double kSlopeJumpWeight = 8;  // a slope change of 1 ft/C at a breakpoint weighs like 8 ft off target
constexpr double kGuideWeight = 100;    // an "about" value or guide point weighs like 100 samples
constexpr double kHeldWeight = 10;      // a sample that a neighbour or a range holds back weighs like 10
constexpr double kRangeInset = 0.0002;  // how far inside a stated range the fit aims, as a share of it
constexpr double kRangeSlack = 1e-6;    // a value this share beyond a stated range counts as on it
constexpr int kPinAttempts = 24;        // fits of one curve while pinning slopes and values

std::string Num(double v) {
    std::ostringstream out;
    out.precision(10);
    out << v;
    return out.str();
}

double ValueOf(const Coefficients& c, double t) {
    const charts::CurvePiece piece{0, {c[0], c[1], c[2], c[3], c[4]}};
    return charts::EvaluatePiece(piece, t);
}

double SlopeOf(const Coefficients& c, double t) {
    return c[1] + 2 * c[2] * t + 3 * c[3] * t * t + 4 * c[4] * t * t * t;
}

// One row of the least-squares problem: a value or slope of a piece at t, as coefficients
// on the unknowns plus a constant part (from a given piece).
struct Term {
    std::vector<double> row;
    double constant = 0;
    bool HasUnknowns() const {
        return std::any_of(row.begin(), row.end(), [](double v) { return v != 0; });
    }
};

Term ValueTerm(const CurveLayout& layout, std::size_t i, double t) {
    Term term{std::vector<double>(layout.unknowns, 0.0), 0};
    const CurveLayout::Piece& p = layout.pieces[i];
    if (p.given) {
        term.constant = ValueOf(p.given->c, t);
        return term;
    }
    const double x = (t - p.centre) / p.halfWidth;
    double power = 1;
    for (int j = 0; j <= p.degree; ++j) {
        term.row[p.offset + j] = power;
        power *= x;
    }
    return term;
}

Term SlopeTerm(const CurveLayout& layout, std::size_t i, double t) {
    Term term{std::vector<double>(layout.unknowns, 0.0), 0};
    const CurveLayout::Piece& p = layout.pieces[i];
    if (p.given) {
        term.constant = SlopeOf(p.given->c, t);
        return term;
    }
    const double x = (t - p.centre) / p.halfWidth;
    double power = 1;
    for (int j = 1; j <= p.degree; ++j) {
        term.row[p.offset + j] = j * power / p.halfWidth;
        power *= x;
    }
    return term;
}

// The k-th derivative (k >= 1) of piece i at t.
Term DerivativeTerm(const CurveLayout& layout, std::size_t i, double t, int k) {
    Term term{std::vector<double>(layout.unknowns, 0.0), 0};
    const CurveLayout::Piece& p = layout.pieces[i];
    for (int j = k; j <= 4; ++j) {
        double falling = 1;  // j! / (j - k)!
        for (int m = 0; m < k; ++m) falling *= j - m;
        if (p.given) {
            term.constant += falling * p.given->c[j] * std::pow(t, j - k);
        } else if (j <= p.degree) {
            const double x = (t - p.centre) / p.halfWidth;
            term.row[p.offset + j] = falling * std::pow(x, j - k) / std::pow(p.halfWidth, k);
        }
    }
    return term;
}

Term Difference(const Term& upper, const Term& lower) {
    Term d = upper;
    for (std::size_t j = 0; j < d.row.size(); ++j) d.row[j] -= lower.row[j];
    d.constant -= lower.constant;
    return d;
}

// Where the slope of the first or last piece is measured: at its breakpoint.
double SlopePoint(const CurveLayout& layout, std::size_t i) {
    return i == 0 ? layout.pieces[0].hi : layout.pieces[i].lo;
}

}  // namespace

std::size_t CurveLayout::PieceAt(double t, bool justBelow) const {
    std::size_t i = 0;
    while (i + 1 < pieces.size() && (justBelow ? t > pieces[i + 1].start : t >= pieces[i + 1].start)) ++i;
    return i;
}

CurveLayout LayoutCurve(const Reference& ref, double row, int slot, double hotEndC) {
    const auto& bps = ref.Breakpoints(row, slot);
    CurveLayout layout;
    for (std::size_t i = 0; i <= bps.size(); ++i) {
        CurveLayout::Piece p{};
        p.start = i == 0 ? kMinusInfinity : bps[i - 1];
        p.lo = i == 0 ? (bps.empty() ? -35.0 : std::min(-35.0, bps[0] - 5)) : p.start;
        p.hi = i < bps.size() ? bps[i] : std::max(hotEndC, p.start + 5);
        p.given = ref.FindGivenPiece(row, slot, p.start);
        p.degree = ref.DegreeFor(row, slot, i);
        p.offset = layout.unknowns;
        p.centre = (p.lo + p.hi) / 2;
        p.halfWidth = (p.hi - p.lo) / 2;
        if (!p.given) layout.unknowns += static_cast<std::size_t>(p.degree) + 1;
        layout.pieces.push_back(p);
    }
    return layout;
}

std::vector<KnownPoint> KnownPointsOf(const Reference& ref, double row, int slot, const CurveLayout& layout,
                                      double hotEndC) {
    std::vector<KnownPoint> points;
    for (const ReferenceValue& v : ref.values) {
        if (v.rowFt == row && v.slot == slot) points.push_back({v.temperature.Resolve(row), v.value});
    }
    for (const CurveLayout::Piece& p : layout.pieces) {
        if (!p.given) continue;
        for (double t : {p.lo, p.hi}) {
            const double clipped = std::clamp(t, -35.0, hotEndC);
            points.push_back({clipped, ValueOf(p.given->c, clipped)});
        }
    }
    return points;
}

Shape ThroughKnownPoints(const Shape& shape, std::vector<KnownPoint> points, double isaC, bool onChordWhereTurning) {
    std::sort(points.begin(), points.end(), [](const KnownPoint& a, const KnownPoint& b) { return a.t < b.t; });
    struct Anchor {
        double t, value, base;
        bool turnsAfter = false;  // the shape turns between this point and the next
    };
    std::vector<Anchor> anchors;
    for (const KnownPoint& k : points) {
        const double base = shape(k.t);
        if (base == 0 || !std::isfinite(base)) continue;
        if (!anchors.empty() && anchors.back().t == k.t) continue;
        anchors.push_back({k.t, k.value, base});
    }
    if (onChordWhereTurning) {
        for (std::size_t i = 0; i + 1 < anchors.size(); ++i) {
            Anchor& a = anchors[i];
            const Anchor& b = anchors[i + 1];
            const double lo = std::min(a.base, b.base), hi = std::max(a.base, b.base);
            const double slack = 0.02 * (hi - lo) + 1e-9 * std::max(std::abs(lo), std::abs(hi));
            for (double t = a.t + 0.25; t < b.t && !a.turnsAfter; t += 0.25) {
                const double v = shape(t);
                a.turnsAfter = v < lo - slack || v > hi + slack;
            }
        }
    }
    const bool coldUnknown = !anchors.empty() && anchors.front().t > isaC + 10;
    const bool scaled =
        std::all_of(anchors.begin(), anchors.end(), [](const Anchor& a) { return a.base > 0 && a.value > 0; });
    return [anchors, coldUnknown, scaled, shape](double t) {
        const double base = shape(t);
        if (anchors.empty()) return base;
        const Anchor& first = anchors.front();
        const Anchor& last = anchors.back();
        auto beyond = [&](const Anchor& a, double fade) {
            if (scaled) {
                const double ratio = a.value / a.base;
                return base * (ratio + (1 - ratio) * fade);
            }
            return base + (a.value - a.base) * (1 - fade);
        };
        if (t <= first.t) return beyond(first, coldUnknown ? std::clamp((first.t - t) / 15.0, 0.0, 1.0) : 0.0);
        if (t >= last.t) return beyond(last, 0.0);
        std::size_t i = 1;
        while (t > anchors[i].t) ++i;
        const Anchor& a = anchors[i - 1];
        const Anchor& b = anchors[i];
        const double byT = (t - a.t) / (b.t - a.t);
        if (a.turnsAfter) {
            // The straight line between the two values, plus the shape's bend off its own
            // chord, shrunk where the values change less than the shape does (never stretched).
            const double chord = a.base + byT * (b.base - a.base);
            const double shapeRise = std::abs(b.base - a.base), valueRise = std::abs(b.value - a.value);
            const double bend = shapeRise > valueRise ? valueRise / shapeRise : 1.0;
            return a.value + byT * (b.value - a.value) + (base - chord) * bend;
        }
        double w = byT;
        if (std::abs(b.base - a.base) > 1e-3 * std::max(std::abs(a.base), std::abs(b.base))) {
            w = std::clamp((base - a.base) / (b.base - a.base), -0.25, 1.25);
        }
        // The shape's own wiggles between the points are kept, in proportion.
        const double along = a.base + w * (b.base - a.base);
        const double scale = scaled ? (a.value + byT * (b.value - a.value)) / (a.base + byT * (b.base - a.base)) : 1.0;
        return a.value + w * (b.value - a.value) + (base - along) * scale;
    };
}

namespace {

// A stated range as one curve meets it: its bounds, the end of its span, and the bounds a
// little inside it that the fit aims at.
struct HeldRange {
    double minValue, maxValue, fromC, toC, low, high;
};

std::vector<HeldRange> RangesOf(const Reference& ref, double row, const CurveLayout& layout) {
    std::vector<HeldRange> held;
    for (const RangeRule& range : ref.ranges) {
        if (std::find(range.rows.begin(), range.rows.end(), row) == range.rows.end()) continue;
        const double from = range.from.Resolve(row);
        const double to =
            range.toLast ? (layout.pieces.size() > 1 ? layout.pieces.back().start : from) : range.to.Resolve(row);
        const double inset = std::min(kRangeInset * std::max(std::abs(range.minValue), std::abs(range.maxValue)),
                                      (range.maxValue - range.minValue) / 4);
        held.push_back({range.minValue, range.maxValue, from, to, range.minValue + inset, range.maxValue - inset});
    }
    return held;
}

}  // namespace

BuiltCurve FitCurve(const Reference& ref, double row, int slot, const CurveLayout& layout, const Shape& target,
                    const std::vector<KnownPoint>& guides, std::string& error,
                    const std::function<bool(double)>& heldAt, bool holdRanges,
                    const std::vector<ReferenceValue>& derivedValues) {
    const auto& pieces = layout.pieces;
    // A last piece whose slope the data state exactly ("rises 235 ft per C from 5") starts
    // where the shape is at its breakpoint and runs at that slope from there, a corner: its
    // level comes from the pieces below, not from the shape beyond the breakpoint. Where the
    // chart says so, a last piece pinned to the end of its slope range does the same; until
    // it is pinned it follows the shape as every other piece.
    const std::size_t lastPiece = pieces.size() - 1;
    const auto lastRange = ref.SlopeRangeFor(row, slot, true);
    const bool exactLastSlope =
        lastPiece > 0 && !pieces[lastPiece].given && lastRange && lastRange->first == lastRange->second;
    const bool anchorWhenPinned = ref.anchorPinnedLast && lastPiece > 0 && !pieces[lastPiece].given;
    struct Observation {
        std::vector<double> row;
        double value, weight;
    };
    std::vector<Observation> lastPieceOnly;  // dropped once the last slope is pinned

    const std::vector<HeldRange> ranges = holdRanges ? RangesOf(ref, row, layout) : std::vector<HeldRange>{};
    LeastSquaresProblem problem(layout.unknowns);
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const CurveLayout::Piece& p = pieces[i];
        if (p.given) continue;
        if ((exactLastSlope || anchorWhenPinned) && i == lastPiece) {
            problem.AddObservation(ValueTerm(layout, i, p.lo).row, target(p.lo));
            if (exactLastSlope) continue;
        }
        const int steps = static_cast<int>(std::ceil((p.hi - p.lo) / kSampleStepC - 1e-9));
        for (int n = 0; n <= steps; ++n) {
            const double t = std::min(p.lo + n * kSampleStepC, p.hi);
            // A stated range holds the target a little inside it (colder than its span too,
            // which only the first piece reaches), and the fit follows it closely there.
            double wanted = target(t);
            bool held = heldAt && heldAt(t);
            for (const HeldRange& range : ranges) {
                if (t <= range.toC && (wanted < range.low || wanted > range.high)) {
                    wanted = std::clamp(wanted, range.low, range.high);
                    held = true;
                }
            }
            const double weight = held ? kHeldWeight : 1.0;
            if (anchorWhenPinned && i == lastPiece) {
                lastPieceOnly.push_back({ValueTerm(layout, i, t).row, wanted, weight});
            } else {
                problem.AddObservation(ValueTerm(layout, i, t).row, wanted, weight);
            }
        }
    }
    std::vector<std::string> conditions;  // what each exact condition is, for messages
    for (std::size_t i = 1; i < pieces.size(); ++i) {
        const double bp = pieces[i].start;
        if (pieces[i].given && pieces[i - 1].given) continue;
        const Term slopeJump = Difference(SlopeTerm(layout, i, bp), SlopeTerm(layout, i - 1, bp));
        // A hot-end line that turns steep makes a corner: no smoothing into it.
        const bool corner = (exactLastSlope || anchorWhenPinned) && i == lastPiece;
        if (!corner) {
            problem.AddObservation(slopeJump.row, -slopeJump.constant, kSlopeJumpWeight);
        } else if (!exactLastSlope) {
            lastPieceOnly.push_back({slopeJump.row, -slopeJump.constant, kSlopeJumpWeight});
        }
        // A value stated on both sides of the breakpoint sets the step itself.
        bool below = false, above = false;
        for (const ReferenceValue& v : ref.values) {
            if (v.rowFt != row || v.slot != slot || v.approximate || v.temperature.Resolve(row) != bp) continue;
            (v.justBelow ? below : above) = true;
        }
        if (below && above) continue;
        const StatedStep* step = ref.FindStep(row, slot, bp);
        const Term jump = Difference(ValueTerm(layout, i, bp), ValueTerm(layout, i - 1, bp));
        if (!jump.HasUnknowns()) continue;
        problem.AddConstraint(jump.row, (step ? step->size : 0.0) - jump.constant);
        conditions.push_back("meeting at " + Num(bp));
    }
    // The same polynomial on both sides of a breakpoint: besides meeting there, every
    // derivative agrees.
    for (std::size_t i = 1; i < pieces.size(); ++i) {
        if (!ref.SamePolynomialAt(row, slot, pieces[i].start)) continue;
        const int highest =
            std::max(pieces[i].given ? 4 : pieces[i].degree, pieces[i - 1].given ? 4 : pieces[i - 1].degree);
        for (int k = 1; k <= highest; ++k) {
            const Term d = Difference(DerivativeTerm(layout, i, pieces[i].start, k),
                                      DerivativeTerm(layout, i - 1, pieces[i].start, k));
            if (!d.HasUnknowns()) continue;
            problem.AddConstraint(d.row, -d.constant);
            conditions.push_back("the same polynomial on both sides of " + Num(pieces[i].start));
        }
    }
    std::map<std::pair<std::size_t, double>, const ReferenceValue*> fixedValues;
    std::vector<const ReferenceValue*> ownValues;
    for (const ReferenceValue& v : ref.values) ownValues.push_back(&v);
    for (const ReferenceValue& v : derivedValues) ownValues.push_back(&v);
    for (const ReferenceValue* own : ownValues) {
        const ReferenceValue& v = *own;
        if (v.rowFt != row || v.slot != slot) continue;
        const double t = v.temperature.Resolve(row);
        const std::size_t i = layout.PieceAt(t, v.justBelow);
        if (!v.approximate) {
            // The same value may be stated in several tables; state it once.
            const auto [it, fresh] = fixedValues.emplace(std::pair{i, t}, &v);
            if (!fresh) {
                if (it->second->value == v.value) continue;
                error = "lines " + std::to_string(it->second->line) + " and " + std::to_string(v.line) +
                        " give different values at " + Num(t);
                return {};
            }
        }
        const Term value = ValueTerm(layout, i, t);
        if (!value.HasUnknowns()) continue;
        if (v.approximate) {
            problem.AddObservation(value.row, v.value - value.constant, kGuideWeight);
        } else {
            problem.AddConstraint(value.row, v.value - value.constant);
            conditions.push_back("the value " + Num(v.value) + " at " + Num(t) + " (line " + std::to_string(v.line) +
                                 ")");
            // A value on a bound of a stated range, inside its piece and well inside the
            // range's span, is the curve's lowest or highest there: the curve is level.
            const bool inside = t > (i == 0 ? -std::numeric_limits<double>::infinity() : pieces[i].start) &&
                                (i + 1 == pieces.size() || t < pieces[i + 1].start);
            for (const HeldRange& range : ranges) {
                const bool within = t > range.fromC + kSampleStepC && t < range.toC - kSampleStepC;
                if (!inside || !within || (v.value != range.minValue && v.value != range.maxValue)) continue;
                const Term slope = SlopeTerm(layout, i, t);
                if (!slope.HasUnknowns()) continue;
                problem.AddConstraint(slope.row, -slope.constant);
                conditions.push_back("a level curve at the range bound " + Num(v.value) + " at " + Num(t));
                break;
            }
        }
    }
    for (const StatedFall& f : ref.falls) {
        if (f.rowFt != row || f.slot != slot) continue;
        const Term fall = Difference(ValueTerm(layout, layout.PieceAt(f.toC, f.toJustBelow), f.toC),
                                     ValueTerm(layout, layout.PieceAt(f.fromC, false), f.fromC));
        if (!fall.HasUnknowns()) continue;
        problem.AddConstraint(fall.row, -f.size - fall.constant);
        conditions.push_back("the fall of " + Num(f.size) + " from " + Num(f.fromC) + " to " + Num(f.toC) +
                             " (line " + std::to_string(f.line) + ")");
    }
    for (const KnownPoint& g : guides) {
        const Term value = ValueTerm(layout, layout.PieceAt(g.t, false), g.t);
        if (value.HasUnknowns()) problem.AddObservation(value.row, g.value - value.constant, kGuideWeight);
    }

    // First and last slopes outside their stated range are pinned to the nearer end of it
    // and the curve is fitted again; so is a piece that strays out of a stated range of
    // values, where it strays furthest.
    std::map<std::size_t, double> pinnedSlopes;
    if (exactLastSlope) pinnedSlopes[lastPiece] = lastRange->first;
    std::map<std::pair<std::size_t, double>, double> pinnedValues;
    std::vector<std::pair<std::size_t, double>> pinnedAt;  // the value pins of the latest round
    std::set<std::pair<std::size_t, double>> refused;      // pins the other conditions left no room for
    LeastSquaresProblem::Solution solution;
    for (int attempt = 0; attempt < kPinAttempts; ++attempt) {
        LeastSquaresProblem pinned = problem;
        if (!pinnedSlopes.count(lastPiece)) {
            for (const Observation& o : lastPieceOnly) pinned.AddObservation(o.row, o.value, o.weight);
        }
        for (const auto& [i, slope] : pinnedSlopes)
            pinned.AddConstraint(SlopeTerm(layout, i, SlopePoint(layout, i)).row, slope);
        for (const auto& [at, value] : pinnedValues) {
            const Term term = ValueTerm(layout, at.first, at.second);
            pinned.AddConstraint(term.row, value - term.constant);
        }
        solution = pinned.Solve();
        if (!solution.x) {
            // Range pins that the other conditions leave no room for are dropped, and the
            // range is left to the guide points; any other failure stands.
            if (pinnedAt.empty()) break;
            for (const auto& at : pinnedAt) {
                pinnedValues.erase(at);
                refused.insert(at);
            }
            pinnedAt.clear();
            continue;
        }
        pinnedAt.clear();
        bool again = false;
        for (std::size_t i = 0; i < pieces.size() && !ranges.empty(); ++i) {
            if (pieces[i].given) continue;
            double worstBy = 0, worstT = 0, pinTo = 0;
            // Each temperature once (a breakpoint belongs to the piece that begins there), and
            // the last piece out to the end of every range's span.
            double end = pieces[i].hi - 1e-9;
            if (i + 1 == pieces.size()) {
                end = pieces[i].hi + 1e-9;
                for (const HeldRange& range : ranges) end = std::max(end, range.toC + 1e-9);
            }
            for (double t = pieces[i].lo; t <= end; t += kSampleStepC) {
                const Term term = ValueTerm(layout, i, t);
                double value = term.constant;
                for (std::size_t j = 0; j < layout.unknowns; ++j) value += term.row[j] * (*solution.x)[j];
                for (const HeldRange& range : ranges) {
                    if (t > range.toC) continue;
                    const double below = range.minValue - value, above = value - range.maxValue;
                    if (std::max(below, above) > worstBy) {
                        worstBy = std::max(below, above);
                        worstT = t;
                        pinTo = below > above ? range.minValue : range.maxValue;
                    }
                }
            }
            // Rounding aside; and a value given on the bound itself is not pinned again.
            if (worstBy > kRangeSlack * std::abs(pinTo) && !pinnedValues.count({i, worstT}) &&
                !fixedValues.count({i, worstT}) && !refused.count({i, worstT})) {
                pinnedValues[{i, worstT}] = pinTo;
                pinnedAt.push_back({i, worstT});
                conditions.push_back("the value pinned to " + Num(pinTo) + " at " + Num(worstT) +
                                     " to keep the stated range");
                again = true;
            }
        }
        for (bool last : {false, true}) {
            const std::size_t i = last ? pieces.size() - 1 : 0;
            const auto range = ref.SlopeRangeFor(row, slot, last);
            if (!range || pieces[i].given || pinnedSlopes.count(i)) continue;
            const Term slopeTerm = SlopeTerm(layout, i, SlopePoint(layout, i));
            double slope = 0;
            for (std::size_t j = 0; j < layout.unknowns; ++j) slope += slopeTerm.row[j] * (*solution.x)[j];
            if (slope < range->first || slope > range->second) {
                pinnedSlopes[i] = std::clamp(slope, range->first, range->second);
                conditions.push_back((last ? "last" : "first") + std::string(" slope pinned to ") +
                                     Num(pinnedSlopes[i]));
                again = true;
            }
        }
        if (!again) break;
    }
    if (!solution.x) {
        error =
            "cannot fit the pieces: " + solution.error + "; give a higher degree or fewer values. Exact conditions:";
        for (const std::string& c : conditions) error += "\n    " + c;
        return {};
    }
    BuiltCurve curve;
    for (const CurveLayout::Piece& p : pieces) {
        if (p.given) {
            curve.push_back({p.start, p.given->c, true});
        } else {
            const auto first = solution.x->begin() + static_cast<std::ptrdiff_t>(p.offset);
            const std::vector<double> local(first, first + p.degree + 1);
            curve.push_back({p.start, ToPowersOfT(local, p.centre, p.halfWidth), false});
        }
    }
    // Pieces stated to continue the piece below take its coefficients exactly.
    for (std::size_t i = 1; i < curve.size(); ++i) {
        if (!ref.SamePolynomialAt(row, slot, curve[i].startC)) continue;
        if (!curve[i].given) {
            curve[i].c = curve[i - 1].c;
            curve[i].given = curve[i - 1].given;
        } else if (!curve[i - 1].given) {
            curve[i - 1].c = curve[i].c;
            curve[i - 1].given = true;
        }
    }
    return curve;
}

}  // namespace rv5::chartgen
