#include "tools/chartgen/Generator.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>
#include <limits>
#include <optional>
#include <set>
#include <sstream>

#include "tools/chartgen/Checks.h"
#include "tools/chartgen/LeastSquares.h"

namespace rv5::chartgen {

charts::ChartTable BuiltTable::View() const {
    return charts::ChartTable{name, quantity, slotSet, rows, curves, pieces};
}

Coefficients ToPowersOfT(const std::vector<double>& a, double centre, double halfWidth) {
    // a_j ((T - m) / h)^j = a_j h^-j sum_i C(j, i) T^i (-m)^(j - i)
    Coefficients c{};
    for (std::size_t j = 0; j < a.size(); ++j) {
        const double scaled = a[j] / std::pow(halfWidth, static_cast<double>(j));
        double binomial = 1;
        for (std::size_t i = 0; i <= j; ++i) {
            if (i > 0) binomial = binomial * static_cast<double>(j - i + 1) / static_cast<double>(i);
            c[i] += scaled * binomial * std::pow(-centre, static_cast<double>(j - i));
        }
    }
    return c;
}

double RoundSignificant(double value, int digits) {
    if (value == 0 || !std::isfinite(value)) return value;
    const int exponent = static_cast<int>(std::floor(std::log10(std::abs(value))));
    const double scale = std::pow(10.0, digits - 1 - exponent);
    return std::round(value * scale) / scale;
}

namespace {

constexpr double kMinusInfinity = -std::numeric_limits<double>::infinity();
constexpr double kSampleStepC = 0.5;
constexpr double kSlopeJumpWeight = 4;   // a slope change of 1 ft/C at a breakpoint weighs like 4 ft off target
constexpr double kApproximateWeight = 30;
constexpr double kOrderGap = 0.002;      // per pair of neighbouring slots, as a share of the value
constexpr int kOrderRepairPasses = 4;    // rebuilds of the slots still out of a pair-by-pair order
constexpr double kOrderWeight = 10;      // weight of a target point that a neighbour or a range holds back
constexpr double kCrossingBlendC = 3;    // a stated crossing draws two curves together over this span
constexpr double kRangeInset = 0.0005;   // how far inside a stated range a held target lies, as a share
constexpr double kRangeSlack = 1e-6;     // a value this share beyond a stated range counts as on it
constexpr int kPinAttempts = 8;          // fits of one curve while pinning slopes and values to their ranges
constexpr double kCrossingStepC = 0.25;  // the search step for the end of such a stretch

std::string Num(double v) {
    std::ostringstream out;
    out.precision(10);
    out << v;
    return out.str();
}

double EvaluateCurve(const BuiltCurve& curve, double t) {
    std::size_t i = 0;
    while (i + 1 < curve.size() && !(t < curve[i + 1].startC)) ++i;
    const charts::CurvePiece piece{curve[i].startC, {curve[i].c[0], curve[i].c[1], curve[i].c[2], curve[i].c[3], curve[i].c[4]}};
    return charts::EvaluatePiece(piece, t);
}

double EvaluateCoefficients(const Coefficients& c, double t) {
    const charts::CurvePiece piece{0, {c[0], c[1], c[2], c[3], c[4]}};
    return charts::EvaluatePiece(piece, t);
}

// The hottest temperature at which a row is used: the hot limit of the row below (a row
// serves as the upper row of the altitude interpolation), and at least its own.
double HotEnd(double row) { return std::max(HotLimit(row), HotLimitOfRowBelow(row)); }

struct KnownPoint {
    double t;
    double value;
};

class ChartBuilder {
public:
    explicit ChartBuilder(const Reference& ref) : ref_(ref) {}

    bool Build(std::vector<std::string>& errors) {
        FindProportionRow();
        CountKnowledge();
        // 1. Curves written out whole.
        for (double row : ref_.rows) {
            for (int s = 1; s <= ref_.slotCount; ++s) {
                if (FullyGiven(row, s)) curves_[{row, s}] = GivenCurve(row, s);
            }
        }
        // 2. Curves with known values or pieces, the slots with the most data first.
        for (int slot : SlotOrder()) {
            std::vector<double> rows;
            for (double row : ref_.rows) {
                // Where the order is stated pair by pair, the slots between the heaviest and
                // the lightest are built in weight order below, each against the one before.
                const bool inner = slot != 1 && slot != ref_.slotCount;
                if (inner && PairwiseOrder(row)) continue;
                if (!curves_.count({row, slot}) && known_[{row, slot}] > 0) rows.push_back(row);
            }
            std::stable_sort(rows.begin(), rows.end(),
                             [&](double a, double b) { return known_[{a, slot}] > known_[{b, slot}]; });
            for (double row : rows) {
                if (!BuildCurve(row, slot, true, errors)) return false;
            }
        }
        // 3. The rest, between their built neighbours.
        for (int slot = 1; slot <= ref_.slotCount; ++slot) {
            for (double row : ref_.rows) {
                if (!curves_.count({row, slot}) && !BuildCurve(row, slot, false, errors)) return false;
            }
        }
        // 4. Where the order is stated pair by pair, a curve built before its neighbours
        // may still cross one where no crossing is stated: rebuild it between them.
        for (int pass = 0; pass < kOrderRepairPasses; ++pass) {
            bool rebuilt = false;
            for (double row : ref_.rows) {
                for (int slot = 1; slot < ref_.slotCount; ++slot) {
                    if (!NeighboursOutOfOrder(row, slot)) continue;
                    // Rebuild the one the data fix least (never a curve written out).
                    int redo = known_[{row, slot}] <= known_[{row, slot + 1}] ? slot : slot + 1;
                    if (FullyGiven(row, redo)) redo = redo == slot ? slot + 1 : slot;
                    if (FullyGiven(row, redo)) continue;
                    curves_.erase({row, redo});
                    if (!BuildCurve(row, redo, false, errors)) return false;
                    rebuilt = true;
                }
            }
            if (!rebuilt) break;
        }
        return true;
    }

    const std::map<std::pair<double, int>, BuiltCurve>& Curves() const { return curves_; }

private:
    std::string Where(double row, int slot) const {
        return ref_.path + ": row " + Num(row) + " slot " + std::to_string(slot);
    }

    bool FullyGiven(double row, int slot) const {
        const auto& bps = ref_.Breakpoints(row, slot);
        if (!ref_.FindGivenPiece(row, slot, kMinusInfinity)) return false;
        for (double b : bps) {
            if (!ref_.FindGivenPiece(row, slot, b)) return false;
        }
        return true;
    }

    BuiltCurve GivenCurve(double row, int slot) const {
        BuiltCurve curve;
        curve.push_back({kMinusInfinity, ref_.FindGivenPiece(row, slot, kMinusInfinity)->c, true});
        for (double b : ref_.Breakpoints(row, slot)) curve.push_back({b, ref_.FindGivenPiece(row, slot, b)->c, true});
        return curve;
    }

    // A row given at every slot at one temperature shows how the slots share the spread
    // between the heaviest and the lightest; without one, the slot weights stand in.
    void FindProportionRow() {
        std::map<std::pair<double, double>, std::map<int, double>> groups;
        for (const ReferenceValue& v : ref_.values) {
            if (v.slot == 0 || v.justBelow || v.approximate) continue;
            groups[{v.rowFt, v.temperature.Resolve(v.rowFt)}][v.slot] = v.value;
        }
        for (const auto& [key, slots] : groups) {
            if (static_cast<int>(slots.size()) == ref_.slotCount && StrictlyMonotonic(slots)) {
                for (const auto& [slot, value] : slots) proportion_[slot] = value;
                return;
            }
        }
        const auto weights = charts::SlotWeights(ref_.slotSet);
        for (int s = 1; s <= ref_.slotCount; ++s) proportion_[s] = weights[s - 1];
    }

    // A row whose slots cross, or where two slots are level, cannot say how a slot shares
    // the spread between two others.
    static bool StrictlyMonotonic(const std::map<int, double>& slots) {
        int direction = 0;
        for (auto it = std::next(slots.begin()); it != slots.end(); ++it) {
            const double change = it->second - std::prev(it)->second;
            const int sign = change > 0 ? 1 : change < 0 ? -1 : 0;
            if (sign == 0 || (direction != 0 && sign != direction)) return false;
            direction = sign;
        }
        return true;
    }

    void CountKnowledge() {
        for (const ReferenceValue& v : ref_.values) {
            if (v.slot > 0) known_[{v.rowFt, v.slot}] += 1;
        }
        for (const auto& [key, pieces] : ref_.givenPieces) known_[key] += 2 * static_cast<int>(pieces.size());
    }

    // Heaviest and lightest slots first (they carry the shapes), then by how many rows
    // know something of the slot.
    std::vector<int> SlotOrder() const {
        std::vector<int> slots;
        std::map<int, int> rowsKnown;
        for (int s = 1; s <= ref_.slotCount; ++s) {
            slots.push_back(s);
            for (double row : ref_.rows) {
                auto it = known_.find({row, s});
                if (it != known_.end() && it->second > 0) ++rowsKnown[s];
            }
        }
        std::stable_sort(slots.begin(), slots.end(), [&](int a, int b) {
            const bool endA = a == 1 || a == ref_.slotCount;
            const bool endB = b == 1 || b == ref_.slotCount;
            if (endA != endB) return endA;
            return rowsKnown[a] > rowsKnown[b];
        });
        return slots;
    }

    const BuiltCurve* Built(double row, int slot) const {
        const auto it = curves_.find({row, slot});
        return it == curves_.end() ? nullptr : &it->second;
    }

    // How far inside a stated range the generator aims, so that its fit stays within it.
    static double RangeInset(const RangeRule& range) {
        return std::min(kRangeInset * std::max(std::abs(range.minValue), std::abs(range.maxValue)),
                        (range.maxValue - range.minValue) / 4);
    }

    bool PairwiseOrder(double row) const {
        const OrderRule* order = ref_.OrderFor(row);
        return order && order->direction != 0 && order->neighboursOnly;
    }

    // A pair of neighbouring slots out of a pair-by-pair order where no exception is stated.
    bool NeighboursOutOfOrder(double row, int slot) const {
        if (!PairwiseOrder(row)) return false;
        const OrderRule* order = ref_.OrderFor(row);
        const BuiltCurve* h = Built(row, slot);
        const BuiltCurve* l = Built(row, slot + 1);
        if (!h || !l) return false;
        const double from = order->from.Resolve(row), to = order->to.Resolve(row);
        for (double t = from; t <= to + 1e-9; t += kSampleStepC) {
            const double at = std::min(t, to);
            if (ref_.OrderExempt(row, slot, slot + 1, at)) continue;
            if (order->direction * (EvaluateCurve(*h, at) - EvaluateCurve(*l, at)) < order->margin) return true;
        }
        return false;
    }

    // Where the data state the order pair by pair of neighbours, a shape taken from other
    // slots or rows can still cross a built slot where no crossing is stated. The keeper
    // moves a target value to the right side of the nearest built slot on either side
    // wherever every neighbouring pair between the two must be in order, by a small gap per
    // pair, and says whether it did; elsewhere the target stays as it is.
    std::function<std::pair<double, bool>(double, double)> OrderKeeper(double row, int slot) const {
        if (!PairwiseOrder(row)) {
            return [](double, double value) { return std::pair{value, false}; };
        }
        const OrderRule* order = ref_.OrderFor(row);
        int heavier = 0, lighter = 0;
        for (int s = slot - 1; s >= 1 && heavier == 0; --s) {
            if (Built(row, s)) heavier = s;
        }
        for (int s = slot + 1; s <= ref_.slotCount && lighter == 0; ++s) {
            if (Built(row, s)) lighter = s;
        }
        const double from = order->from.Resolve(row), to = order->to.Resolve(row);
        const double direction = order->direction, margin = order->margin;
        // Every neighbouring pair from slot a to slot b is in order at t.
        auto chainOrdered = [this, row](int a, int b, double t) {
            for (int s = a; s < b; ++s) {
                if (ref_.OrderExempt(row, s, s + 1, t)) return false;
            }
            return true;
        };
        const BuiltCurve* h = heavier != 0 ? Built(row, heavier) : nullptr;
        const BuiltCurve* l = lighter != 0 ? Built(row, lighter) : nullptr;
        // How far (up to kCrossingBlendC) a temperature where the pairs from slot a to slot b
        // may be out of order lies from one where they must not be.
        auto distanceToOrdered = [chainOrdered, from, to](int a, int b, double t) {
            for (double d = kCrossingStepC; d <= kCrossingBlendC; d += kCrossingStepC) {
                for (double u : {t - d, t + d}) {
                    if (u >= from && u <= to && chainOrdered(a, b, u)) return d;
                }
            }
            return kCrossingBlendC;
        };
        return [=](double t, double value) {
            // A piece fitted beyond the span keeps the order of the span's end.
            const double at = std::clamp(t, from, std::max(from, to));
            const double gap = margin + kOrderGap * std::abs(value);
            // In the direction of the order: the heavier side bounds from above (for
            // heavier-greater), the lighter side from below. Where a pair may be out of
            // order, the curve still comes back to its neighbour towards the stated ends of
            // the stretch, where the two cross.
            double v = direction * value;
            std::optional<double> upper, lower;
            if (h) {
                const double bound = direction * EvaluateCurve(*h, t) - gap * (slot - heavier);
                if (chainOrdered(heavier, slot, at)) {
                    upper = bound;
                } else if (v > bound) {
                    v = bound + (v - bound) * distanceToOrdered(heavier, slot, at) / kCrossingBlendC;
                }
            }
            if (l) {
                const double bound = direction * EvaluateCurve(*l, t) + gap * (lighter - slot);
                if (chainOrdered(slot, lighter, at)) {
                    lower = bound;
                } else if (v < bound) {
                    v = bound + (v - bound) * distanceToOrdered(slot, lighter, at) / kCrossingBlendC;
                }
            }
            bool held = false;
            if (upper && lower && *upper < *lower) {
                v = (*upper + *lower) / 2;
                held = true;
            } else {
                if (upper && v > *upper) {
                    v = *upper;
                    held = true;
                }
                if (lower && v < *lower) {
                    v = *lower;
                    held = true;
                }
            }
            return std::pair{direction * v, held};
        };
    }

    // The shape a curve starts from (see Generator.h).
    std::function<double(double)> Prior(double row, int slot) const {
        int lighter = 0, heavier = 0;
        for (int s = slot - 1; s >= 1 && heavier == 0; --s) {
            if (Built(row, s)) heavier = s;
        }
        for (int s = slot + 1; s <= ref_.slotCount && lighter == 0; ++s) {
            if (Built(row, s)) lighter = s;
        }
        if (heavier != 0 && lighter != 0) {
            const BuiltCurve* h = Built(row, heavier);
            const BuiltCurve* l = Built(row, lighter);
            const double share =
                (proportion_.at(slot) - proportion_.at(lighter)) / (proportion_.at(heavier) - proportion_.at(lighter));
            return [h, l, share](double t) {
                const double vl = EvaluateCurve(*l, t);
                return vl + share * (EvaluateCurve(*h, t) - vl);
            };
        }
        // The same slot in the nearest built rows, shifted with the standard atmosphere.
        const BuiltCurve* below = nullptr;
        const BuiltCurve* above = nullptr;
        double rowBelow = 0, rowAbove = 0;
        for (double r : ref_.rows) {
            if (r < row && Built(r, slot)) {
                below = Built(r, slot);
                rowBelow = r;
            }
            if (r > row && !above && Built(r, slot)) {
                above = Built(r, slot);
                rowAbove = r;
            }
        }
        const double isa = IsaTemperature(row);
        if (below && above) {
            const double w = (row - rowBelow) / (rowAbove - rowBelow);
            const double shiftBelow = IsaTemperature(rowBelow) - isa, shiftAbove = IsaTemperature(rowAbove) - isa;
            return [=](double t) {
                return (1 - w) * EvaluateCurve(*below, t + shiftBelow) + w * EvaluateCurve(*above, t + shiftAbove);
            };
        }
        if (below || above) {
            const BuiltCurve* c = below ? below : above;
            const double shift = IsaTemperature(below ? rowBelow : rowAbove) - isa;
            return [=](double t) { return EvaluateCurve(*c, t + shift); };
        }
        // Nothing of this slot built yet: the nearest built slot of the row, in proportion.
        const int nearest = heavier != 0 ? heavier : lighter;
        if (nearest != 0) {
            const BuiltCurve* c = Built(row, nearest);
            const double factor = proportion_.at(slot) / proportion_.at(nearest);
            return [=](double t) { return factor * EvaluateCurve(*c, t); };
        }
        return nullptr;
    }

    struct Piece {
        double start;
        double lo, hi;  // fitting span
        const GivenPiece* given;
        int degree;
        std::size_t offset;  // first unknown
        double centre, halfWidth;
    };

    bool BuildCurve(double row, int slot, bool primary, std::vector<std::string>& errors) {
        const std::string where = Where(row, slot);
        const auto prior = Prior(row, slot);
        if (!prior) {
            errors.push_back(where + ": nothing to shape this curve from; give at least one value of this slot or "
                                     "of a heavier or lighter slot in this row");
            return false;
        }
        const auto& bps = ref_.Breakpoints(row, slot);
        std::vector<Piece> pieces;
        const double hot = HotEnd(row);
        // A stated range also holds the last piece out to the end of its span.
        const std::vector<const RangeRule*> ranges = ref_.RangesFor(row);
        std::size_t unknowns = 0;
        for (std::size_t i = 0; i <= bps.size(); ++i) {
            Piece p{};
            p.start = i == 0 ? kMinusInfinity : bps[i - 1];
            const double end = i < bps.size() ? bps[i] : std::numeric_limits<double>::infinity();
            p.lo = i == 0 ? (bps.empty() ? -35.0 : std::min(-35.0, bps[0] - 5)) : p.start;
            p.hi = i < bps.size() ? end : std::max(hot, p.start + 5);
            for (const RangeRule* range : ranges) {
                if (i == bps.size()) p.hi = std::max(p.hi, range->to.Resolve(row));
            }
            p.given = ref_.FindGivenPiece(row, slot, p.start);
            p.degree = ref_.DegreeFor(row, slot, i);
            p.offset = unknowns;
            p.centre = (p.lo + p.hi) / 2;
            p.halfWidth = (p.hi - p.lo) / 2;
            if (!p.given) unknowns += static_cast<std::size_t>(p.degree) + 1;
            pieces.push_back(p);
        }
        auto pieceAt = [&](double t, bool justBelow) {
            std::size_t i = 0;
            while (i + 1 < pieces.size() && (justBelow ? t > pieces[i + 1].start : t >= pieces[i + 1].start)) ++i;
            return i;
        };

        // Known points: hard and approximate values, and the ends of the given pieces.
        std::vector<KnownPoint> points;
        for (const ReferenceValue& v : ref_.values) {
            if (v.rowFt == row && v.slot == slot) points.push_back({v.temperature.Resolve(row), v.value});
        }
        for (const Piece& p : pieces) {
            if (!p.given) continue;
            for (double t : {p.lo, p.hi}) {
                const double clipped = std::clamp(t, -35.0, hot);
                points.push_back({clipped, EvaluateCoefficients(p.given->c, clipped)});
            }
        }
        const double isa = IsaTemperature(row);
        // Scale factor through the known points (1 where nothing is known); a curve known
        // only at the hot end fades back to its shape's proportion towards the cold end.
        auto makeRatio = [&](std::vector<KnownPoint> known) -> std::function<double(double)> {
            std::sort(known.begin(), known.end(), [](const KnownPoint& a, const KnownPoint& b) { return a.t < b.t; });
            std::vector<KnownPoint> ratios;
            for (const KnownPoint& k : known) {
                const double base = prior(k.t);
                if (base != 0 && std::isfinite(base)) ratios.push_back({k.t, k.value / base});
            }
            const bool coldUnknown = !ratios.empty() && ratios.front().t > isa + 10;
            return [ratios, coldUnknown](double t) {
                if (ratios.empty()) return 1.0;
                if (t <= ratios.front().t) {
                    if (!coldUnknown) return ratios.front().value;
                    const double fade = std::clamp((ratios.front().t - t) / 15.0, 0.0, 1.0);
                    return ratios.front().value + (1 - ratios.front().value) * fade;
                }
                if (t >= ratios.back().t) return ratios.back().value;
                for (std::size_t i = 1; i < ratios.size(); ++i) {
                    if (t <= ratios[i].t) {
                        const double w = (t - ratios[i - 1].t) / (ratios[i].t - ratios[i - 1].t);
                        return ratios[i - 1].value + w * (ratios[i].value - ratios[i - 1].value);
                    }
                }
                return ratios.back().value;
            };
        };
        std::function<double(double)> ratioAt = makeRatio(points);

        // Guide points, fitted closely but not exactly: where the data state that two slots
        // cross, the curve meets the built one there; and where a value of another slot of
        // the row would put this one out of weight order, the curve keeps that slot's
        // proportion to it instead.
        std::vector<KnownPoint> guides;
        for (const StatedCrossing& c : ref_.crossings) {
            if (c.rowFt != row || (c.heavierSlot != slot && c.lighterSlot != slot)) continue;
            const int otherSlot = c.heavierSlot == slot ? c.lighterSlot : c.heavierSlot;
            const BuiltCurve* other = Built(row, otherSlot);
            if (!other) continue;
            guides.push_back({c.atC, EvaluateCurve(*other, c.atC)});
            // Colder than the crossing the pair is in weight order, in its usual proportion.
            const double colder = std::max(-35.0, c.atC - 8);
            if (colder < c.atC - 1) {
                guides.push_back({colder, EvaluateCurve(*other, colder) * proportion_.at(slot) / proportion_.at(otherSlot)});
            }
        }
        if (const OrderRule* order = ref_.OrderFor(row); order && order->direction != 0) {
            for (const ReferenceValue& v : ref_.values) {
                if (v.rowFt != row || v.slot == 0 || v.slot == slot || v.justBelow || v.approximate) continue;
                if (order->neighboursOnly && std::abs(v.slot - slot) != 1) continue;
                const double t = v.temperature.Resolve(row);
                if (t < order->from.Resolve(row) || t > order->to.Resolve(row)) continue;
                if (std::any_of(points.begin(), points.end(), [t](const KnownPoint& k) { return k.t == t; })) continue;
                if (ref_.OrderExempt(row, std::min(slot, v.slot), std::max(slot, v.slot), t)) continue;
                const double sign = order->direction * (slot < v.slot ? 1.0 : -1.0);
                const double estimate = prior(t) * ratioAt(t);
                // Order stated pair by pair keeps neighbours apart by the small gap only.
                const double needed = order->margin + (order->neighboursOnly ? kOrderGap * std::abs(v.value) : 1);
                if (sign * (estimate - v.value) >= needed) continue;
                double implied = order->neighboursOnly ? v.value + sign * needed
                                                       : v.value * proportion_.at(slot) / proportion_.at(v.slot);
                if (sign * (implied - v.value) < needed) implied = v.value + sign * needed;
                guides.push_back({t, implied});
            }
        }
        if (!guides.empty()) {
            std::vector<KnownPoint> all = points;
            all.insert(all.end(), guides.begin(), guides.end());
            ratioAt = makeRatio(all);
        }
        const auto keepOrder = OrderKeeper(row, slot);

        if (unknowns == 0) {
            curves_[{row, slot}] = GivenCurve(row, slot);
            return true;
        }

        // Rows of the least-squares problem: value or slope of piece i at t, as
        // (coefficients on the unknowns, constant part from a given piece).
        auto valueRow = [&](std::size_t i, double t, std::vector<double>& rowOut) {
            rowOut.assign(unknowns, 0.0);
            const Piece& p = pieces[i];
            if (p.given) return EvaluateCoefficients(p.given->c, t);
            const double x = (t - p.centre) / p.halfWidth;
            double power = 1;
            for (int j = 0; j <= p.degree; ++j) {
                rowOut[p.offset + j] = power;
                power *= x;
            }
            return 0.0;
        };
        auto slopeRow = [&](std::size_t i, double t, std::vector<double>& rowOut) {
            rowOut.assign(unknowns, 0.0);
            const Piece& p = pieces[i];
            if (p.given) {
                const auto& c = p.given->c;
                return c[1] + 2 * c[2] * t + 3 * c[3] * t * t + 4 * c[4] * t * t * t;
            }
            const double x = (t - p.centre) / p.halfWidth;
            double power = 1;
            for (int j = 1; j <= p.degree; ++j) {
                rowOut[p.offset + j] = j * power / p.halfWidth;
                power *= x;
            }
            return 0.0;
        };
        auto hasUnknowns = [](const std::vector<double>& r) {
            return std::any_of(r.begin(), r.end(), [](double v) { return v != 0; });
        };

        LeastSquaresProblem problem(unknowns);
        std::vector<double> a, b;
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            const Piece& p = pieces[i];
            if (p.given) continue;
            const int steps = static_cast<int>(std::ceil((p.hi - p.lo) / kSampleStepC - 1e-9));
            for (int n = 0; n <= steps; ++n) {
                const double t = std::min(p.lo + n * kSampleStepC, p.hi);
                valueRow(i, t, a);
                // Where the order or a stated range moved the target, the fit follows it closely.
                auto [wanted, held] = keepOrder(t, prior(t) * ratioAt(t));
                for (const RangeRule* range : ranges) {
                    // A little inside the bounds, so that the fit stays within them; a piece
                    // fitted below the span keeps the bounds of the span's cold end.
                    const double inset = RangeInset(*range);
                    const double low = range->minValue + inset, high = range->maxValue - inset;
                    if (t <= range->to.Resolve(row) && (wanted < low || wanted > high)) {
                        wanted = std::clamp(wanted, low, high);
                        held = true;
                    }
                }
                problem.AddObservation(a, wanted, held ? kOrderWeight : 1.0);
            }
        }
        std::vector<std::string> conditions;  // what each exact condition is, for messages
        for (std::size_t i = 1; i < pieces.size(); ++i) {
            const double bp = pieces[i].start;
            if (pieces[i].given && pieces[i - 1].given) continue;
            const double cu = slopeRow(i, bp, a);
            const double cl = slopeRow(i - 1, bp, b);
            for (std::size_t j = 0; j < unknowns; ++j) a[j] -= b[j];
            problem.AddObservation(a, cl - cu, kSlopeJumpWeight);

            bool bothSided = false, below = false, above = false;
            for (const ReferenceValue& v : ref_.values) {
                if (v.rowFt != row || v.slot != slot || v.approximate || v.temperature.Resolve(row) != bp) continue;
                (v.justBelow ? below : above) = true;
            }
            bothSided = below && above;
            if (bothSided) continue;
            const StatedStep* step = ref_.FindStep(row, slot, bp);
            const double vu = valueRow(i, bp, a);
            const double vl = valueRow(i - 1, bp, b);
            for (std::size_t j = 0; j < unknowns; ++j) a[j] -= b[j];
            if (!hasUnknowns(a)) continue;
            problem.AddConstraint(a, (step ? step->size : 0.0) - (vu - vl));
            conditions.push_back("meeting at " + Num(bp));
        }
        std::map<std::pair<std::size_t, double>, const ReferenceValue*> fixedValues;
        for (const ReferenceValue& v : ref_.values) {
            if (v.rowFt != row || v.slot != slot) continue;
            const double t = v.temperature.Resolve(row);
            const std::size_t i = pieceAt(t, v.justBelow);
            if (!v.approximate) {
                // The same value may be stated in several tables; state it once.
                const auto [it, fresh] = fixedValues.emplace(std::pair{i, t}, &v);
                if (!fresh) {
                    if (it->second->value == v.value) continue;
                    errors.push_back(where + ": lines " + std::to_string(it->second->line) + " and " +
                                     std::to_string(v.line) + " give different values at " + Num(t));
                    return false;
                }
            }
            const double constant = valueRow(i, t, a);
            if (!hasUnknowns(a)) continue;
            if (v.approximate) {
                problem.AddObservation(a, v.value - constant, kApproximateWeight);
            } else {
                problem.AddConstraint(a, v.value - constant);
                conditions.push_back("the value " + Num(v.value) + " at " + Num(t) + " (line " + std::to_string(v.line) +
                                     ")");
                // A value on a bound of a stated range, inside a piece and well inside the
                // range's span (not at its end), is the curve's lowest or highest there: it
                // is level.
                const bool inside = i == 0 ? pieces.size() == 1 || t < pieces[1].start
                                           : t > pieces[i].start && (i + 1 == pieces.size() || t < pieces[i + 1].start);
                for (const RangeRule* range : ranges) {
                    const bool within =
                        t > range->from.Resolve(row) + kSampleStepC && t < range->to.Resolve(row) - kSampleStepC;
                    if (!inside || !within) continue;
                    if (v.value != range->minValue && v.value != range->maxValue) continue;
                    slopeRow(i, t, a);
                    if (!hasUnknowns(a)) continue;
                    problem.AddConstraint(a, 0);
                    conditions.push_back("a level curve at the range bound " + Num(v.value) + " at " + Num(t));
                    break;
                }
            }
        }
        for (const KnownPoint& g : guides) {
            const std::size_t i = pieceAt(g.t, false);
            const double constant = valueRow(i, g.t, a);
            if (hasUnknowns(a)) problem.AddObservation(a, g.value - constant, kApproximateWeight);
        }
        // First and last slopes outside their stated range are pinned to the nearer end of
        // it and the curve is fitted again.
        // So are values outside a stated range: the piece is pinned to the range where it
        // strays furthest, and fitted again.
        std::map<std::size_t, double> pinnedSlopes;
        std::map<std::pair<std::size_t, double>, double> pinnedValues;
        LeastSquaresProblem::Solution solution;
        for (int attempt = 0; attempt < kPinAttempts; ++attempt) {
            LeastSquaresProblem pinned = problem;
            for (const auto& [i, slope] : pinnedSlopes) {
                const double at = i == 0 ? pieces[0].hi : pieces[i].lo;
                slopeRow(i, at, a);
                pinned.AddConstraint(a, slope);
            }
            for (const auto& [at, value] : pinnedValues) {
                valueRow(at.first, at.second, a);
                pinned.AddConstraint(a, value);
            }
            solution = pinned.Solve();
            if (!solution.x) break;
            bool again = false;
            for (std::size_t i = 0; i < pieces.size() && !ranges.empty(); ++i) {
                if (pieces[i].given) continue;
                double worstBy = 0, worstT = 0, pinTo = 0;
                for (double t = pieces[i].lo; t <= pieces[i].hi + 1e-9; t += kSampleStepC) {
                    valueRow(i, t, a);
                    double value = 0;
                    for (std::size_t j = 0; j < unknowns; ++j) value += a[j] * (*solution.x)[j];
                    for (const RangeRule* range : ranges) {
                        if (t > range->to.Resolve(row)) continue;
                        const double inset = RangeInset(*range);
                        const double below = range->minValue - value, above = value - range->maxValue;
                        if (std::max(below, above) > worstBy) {
                            worstBy = std::max(below, above);
                            worstT = t;
                            pinTo = below > above ? range->minValue + inset : range->maxValue - inset;
                        }
                    }
                }
                // Rounding aside: a value given on the bound itself is not pinned again.
                if (worstBy > kRangeSlack * std::abs(pinTo) && !pinnedValues.count({i, worstT}) &&
                    !fixedValues.count({i, worstT})) {
                    pinnedValues[{i, worstT}] = pinTo;
                    conditions.push_back("the value pinned to " + Num(pinTo) + " at " + Num(worstT) +
                                         " to keep the stated range");
                    again = true;
                }
            }
            for (bool last : {false, true}) {
                const std::size_t i = last ? pieces.size() - 1 : 0;
                const auto range = ref_.SlopeRangeFor(row, slot, last);
                if (!range || pieces[i].given || pinnedSlopes.count(i)) continue;
                const double at = i == 0 ? pieces[0].hi : pieces[i].lo;
                slopeRow(i, at, a);
                double slope = 0;
                for (std::size_t j = 0; j < unknowns; ++j) slope += a[j] * (*solution.x)[j];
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
            std::string list;
            for (const std::string& c : conditions) list += "\n    " + c;
            errors.push_back(where + ": cannot fit the pieces: " + solution.error +
                             "; give a higher degree or fewer values. Exact conditions:" + list);
            return false;
        }
        BuiltCurve curve;
        for (const Piece& p : pieces) {
            if (p.given) {
                curve.push_back({p.start, p.given->c, true});
            } else {
                const std::vector<double> local(solution.x->begin() + static_cast<std::ptrdiff_t>(p.offset),
                                                solution.x->begin() + static_cast<std::ptrdiff_t>(p.offset + p.degree + 1));
                curve.push_back({p.start, ToPowersOfT(local, p.centre, p.halfWidth), false});
            }
        }
        (void)primary;
        curves_[{row, slot}] = std::move(curve);
        return true;
    }

    const Reference& ref_;
    std::map<std::pair<double, int>, BuiltCurve> curves_;
    std::map<std::pair<double, int>, int> known_;
    std::map<int, double> proportion_;
};

std::vector<BuiltTable> MakeTables(const Reference& ref, const std::map<std::pair<double, int>, BuiltCurve>& curves,
                                   int significantDigits) {
    std::vector<BuiltTable> tables;
    for (const OutputTable& out : ref.tables) {
        BuiltTable t;
        t.name = out.name;
        t.quantity = ref.quantity;
        t.directory = out.directory;
        t.slotSet = ref.slotSet;
        for (double row : ref.rows) {
            if (row < out.firstRowFt || row > out.lastRowFt) continue;
            t.rows.push_back({row, static_cast<std::uint32_t>(t.curves.size())});
            for (int s = 1; s <= ref.slotCount; ++s) {
                const BuiltCurve& curve = curves.at({row, s});
                t.curves.push_back({static_cast<std::uint32_t>(t.pieces.size()), static_cast<std::uint32_t>(curve.size())});
                for (const BuiltPiece& p : curve) {
                    charts::CurvePiece piece{p.startC, {p.c[0], p.c[1], p.c[2], p.c[3], p.c[4]}};
                    if (!p.given && significantDigits > 0) {
                        for (double& c : piece.c) c = RoundSignificant(c, significantDigits);
                    }
                    if (p.startC == kMinusInfinity) piece.startC = charts::kFirstPieceStart;
                    t.pieces.push_back(piece);
                }
            }
        }
        tables.push_back(std::move(t));
    }
    return tables;
}

std::vector<std::string> CheckAll(const Reference& ref, const std::vector<BuiltTable>& tables) {
    std::vector<std::string> problems;
    for (const BuiltTable& t : tables) {
        const charts::ChartTable view = t.View();
        for (auto* check : {&CheckReferenceValues, &CheckFeatures}) {
            const auto found = (*check)(ref, view);
            problems.insert(problems.end(), found.begin(), found.end());
        }
        const auto structure = CheckStructure(view);
        problems.insert(problems.end(), structure.begin(), structure.end());
    }
    return problems;
}

}  // namespace

GenerateResult Generate(const Reference& ref) {
    GenerateResult result;
    ChartBuilder builder(ref);
    if (!builder.Build(result.errors)) return result;
    // Fitted coefficients are kept to 8 significant digits, as the chart data write theirs,
    // unless that loses a stated value or feature.
    for (int digits : {8, 10, 12, 0}) {
        auto tables = MakeTables(ref, builder.Curves(), digits);
        auto problems = CheckAll(ref, tables);
        if (problems.empty()) {
            result.tables = std::move(tables);
            return result;
        }
        if (digits == 0) result.errors = std::move(problems);
    }
    return result;
}

}  // namespace rv5::chartgen
