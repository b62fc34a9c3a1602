#include "tools/chartgen/Generator.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <span>
#include <tuple>

#include "charts/ChartRegistry.h"
#include "charts/WeightSlots.h"
#include "tools/chartgen/ChartGaps.h"
#include "tools/chartgen/Checks.h"
#include "tools/chartgen/CurveFit.h"
#include "tools/chartgen/PieceMerge.h"
#include "tools/chartgen/ShapePreserving.h"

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

double EvaluateCurve(const BuiltCurve& curve, double t) {
    std::size_t i = 0;
    while (i + 1 < curve.size() && !(t < curve[i + 1].startC)) ++i;
    const charts::CurvePiece piece{curve[i].startC,
                                   {curve[i].c[0], curve[i].c[1], curve[i].c[2], curve[i].c[3], curve[i].c[4]}};
    return charts::EvaluatePiece(piece, t);
}

namespace {

constexpr double kMinusInfinity = -std::numeric_limits<double>::infinity();
constexpr int kOrderRepairPasses = 4;    // rebuilds of the slots still out of a pair-by-pair order
constexpr int kRateHeldBandPasses = 8;   // band rebuilds in a chart whose slots are held to a max-rise
constexpr int kRowBandRounds = 6;        // repairs of the order by altitude after a band rebuild
constexpr double kCrossingBlendC = 3;    // a stated crossing draws two curves together over this span
constexpr double kReversalApproachC = 5;     // two slots close in over this span before a stated stretch out of order
constexpr double kReversalAimC = 0.5;        // a drawn crossing of two lines lies this far before the stated start
constexpr double kReversalSideShare = 0.25;  // between two such stretches, at least this share of each depth
constexpr double kCrossingStepC = 0.25;  // the search step for the end of such a stretch

std::string Num(double v) {
    std::ostringstream out;
    out.precision(10);
    out << v;
    return out.str();
}


double EvaluateCoefficients(const Coefficients& c, double t) {
    const charts::CurvePiece piece{0, {c[0], c[1], c[2], c[3], c[4]}};
    return charts::EvaluatePiece(piece, t);
}

// The hottest temperature at which a row is used: the hot limit of the row below (a row
// serves as the upper row of the altitude interpolation), and at least its own.
double HotEnd(double row) { return std::max(HotLimit(row), HotLimitOfRowBelow(row)); }

// A shape carried over from other rows keeps its general trend but none of its local
// reversals: a dip that the data state for one row is that row's own, not a pattern to copy.
// The shape is sampled every 0.25 C and made monotonic in the direction it runs overall.
Shape WithoutReversals(const Shape& shape) {
    constexpr double kFrom = -60, kTo = 80, kStep = 0.25;
    const int n = static_cast<int>((kTo - kFrom) / kStep) + 1;
    std::vector<double> samples(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) samples[i] = shape(kFrom + i * kStep);
    const bool rising = shape(40) >= shape(-35);
    for (int i = 1; i < n; ++i) {
        samples[i] = rising ? std::max(samples[i], samples[i - 1]) : std::min(samples[i], samples[i - 1]);
    }
    return [samples, shape, n](double t) {
        const double x = (t - kFrom) / kStep;
        if (x < 0 || x >= n - 1) return shape(t);
        const int i = static_cast<int>(std::floor(x));
        const double f = x - i;
        return samples[i] + f * (samples[i + 1] - samples[i]);
    };
}

// A value on a level piece after the first (a plateau the curve settles on, such as a speed
// that stops rising) fixes the level the curve reaches where the plateau starts; the shape is
// carried to it there. Scaling the shape to meet it at its own temperature, where the shape
// may have run on far beyond the plateau, would lift or sink the curve well before it.
std::vector<KnownPoint> OnPlateausAtTheirStart(std::vector<KnownPoint> points, const CurveLayout& layout) {
    for (KnownPoint& k : points) {
        const std::size_t i = layout.PieceAt(k.t, false);
        const CurveLayout::Piece& p = layout.pieces[i];
        if (i > 0 && p.degree == 0 && p.given == nullptr) k.t = p.start;
    }
    return points;
}

class ChartBuilder {
  public:
    explicit ChartBuilder(const Reference& ref) : ref_(ref) {}

    // The hottest temperature a curve of the row is fitted to: the row's hot end, or the
    // hottest temperature the chart is read at when that is lower.
    double Hot(double row) const { return std::min(HotEnd(row), ref_.readToC); }

    bool Build(std::vector<std::string>& errors) {
        for (const std::string& name : ref_.shapeTables) {
            const charts::ChartTable* table = FindChartTable(name);
            if (table == nullptr || table->slotSet != ref_.slotSet) {
                errors.push_back(ref_.path + ": shape-from: the program holds no table " + name +
                                 " of this chart's weight slots (generate that chart first)");
                return false;
            }
            shapeTables_.push_back(table);
        }
        for (const BandNeighbour& band : ref_.bandNeighbours) {
            Band held{ref_.BandSide(band), {}};
            for (const std::string& name : band.tables) {
                const charts::ChartTable* table = FindChartTable(name);
                if (table == nullptr || table->slotSet != ref_.slotSet) {
                    errors.push_back(ref_.path + ": band-against: the program holds no table " + name +
                                     " of this chart's weight slots (generate that chart first)");
                    return false;
                }
                held.tables.push_back(table);
            }
            if (held.side != 0) bands_.push_back(held);
        }
        for (const ChartGap& gap : ref_.chartGaps) {
            Band held{gap.side, {}, gap.minGap, gap.fromC, gap.toC, true, gap.tables};
            for (const std::string& name : gap.tables) {
                const charts::ChartTable* table = FindChartTable(name);
                if (table == nullptr) {
                    errors.push_back(ref_.path + (gap.side < 0 ? ": gap-below" : ": gap-above") +
                                     ": the program holds no table " + name + " (generate that chart first)");
                    return false;
                }
                held.tables.push_back(table);
            }
            bands_.push_back(held);
        }
        FindProportionRow();
        CountKnowledge();
        // 1. Curves written out whole. An off-chart cell is held apart until the end, so that
        //    no other curve is shaped from it or placed against it.
        for (double row : ref_.rows) {
            for (int s = 1; s <= ref_.slotCount; ++s) {
                if (ref_.IsOffChart(row, s)) {
                    if (!FullyGiven(row, s)) {
                        errors.push_back(Where(row, s) + ": an off-chart cell must be written out whole");
                        return false;
                    }
                    offChart_[{row, s}] = GivenCurve(row, s);
                    continue;
                }
                if (!ref_.rowCopies.count(row) && ref_.SameAs(row, s) == 0 && FullyGiven(row, s))
                    curves_[{row, s}] = GivenCurve(row, s);
            }
        }
        // 2. Curves with known values or pieces, the slots with the most data first. In a chart
        //    whose values do not scale with weight, a curve with no built neighbours on both
        //    sides and no built row of its own slot waits for step 3 rather than take another
        //    weight's curve in proportion.
        for (int slot : SlotOrder()) {
            std::vector<double> rows;
            for (double row : ref_.rows) {
                // Where the order is stated pair by pair, the slots between the heaviest and
                // the lightest are built in weight order below, each against the one before.
                const bool inner = slot != 1 && slot != ref_.slotCount;
                if (inner && PairwiseOrder(row)) continue;
                if (!curves_.count({row, slot}) && !ref_.IsOffChart(row, slot) && !ref_.rowCopies.count(row) &&
                    ref_.SameAs(row, slot) == 0 && known_[{row, slot}] > 0) {
                    rows.push_back(row);
                }
            }
            std::stable_sort(rows.begin(), rows.end(), [&](double a, double b) {
                return known_[{a, slot}] > known_[{b, slot}];
            });
            for (double row : rows) {
                if (ref_.notProportional && !Prior(row, slot, false)) continue;
                if (!BuildCurve(row, slot, errors)) return false;
            }
        }
        // 3. The rest, between their built neighbours; rows the data say nothing of come last,
        //    once the same slot of the rows around them is built to carry over. A repeated row
        //    copies its source.
        for (const bool dataLessRows : {false, true}) {
            for (int slot = 1; slot <= ref_.slotCount; ++slot) {
                for (double row : ref_.rows) {
                    if (curves_.count({row, slot}) || ref_.IsOffChart(row, slot) ||
                        RowKnowsNothing(row) != dataLessRows) {
                        continue;
                    }
                    if (ref_.SameAs(row, slot) != 0) continue;  // copied from its source below
                    const auto copy = ref_.rowCopies.find(row);
                    const double source = copy == ref_.rowCopies.end() ? row : copy->second;
                    if (!curves_.count({source, slot}) && !BuildCurve(source, slot, errors)) return false;
                    curves_[{row, slot}] = curves_.at({source, slot});
                }
            }
        }
        // 4. Slots that repeat another slot's piece list.
        CopyRepeatedSlots();
        // 5. Where the order is stated pair by pair, a curve built before its neighbours
        // may still cross one where no crossing is stated: rebuild it between them. A
        // repeated row or slot is never rebuilt itself; it takes its rebuilt source again.
        for (int pass = 0; pass < kOrderRepairPasses; ++pass) {
            bool rebuilt = false;
            for (double row : ref_.rows) {
                if (ref_.rowCopies.count(row)) continue;
                for (int slot = 1; slot < ref_.slotCount; ++slot) {
                    if (!NeighboursOutOfOrder(row, slot)) continue;
                    // Rebuild the one the data fix least (never a curve written out).
                    int redo = known_[{row, slot}] <= known_[{row, slot + 1}] ? slot : slot + 1;
                    if (FullyGiven(row, redo) || ref_.SameAs(row, redo) != 0) redo = redo == slot ? slot + 1 : slot;
                    if (FullyGiven(row, redo) || ref_.SameAs(row, redo) != 0) continue;
                    curves_.erase({row, redo});
                    if (!BuildCurve(row, redo, errors)) return false;
                    rebuilt = true;
                }
            }
            if (!rebuilt) break;
            CopyRepeatedSlots();
            for (const auto& [copy, source] : ref_.rowCopies) {
                for (int s = 1; s <= ref_.slotCount; ++s) curves_[{copy, s}] = curves_.at({source, s});
            }
        }
        // 5. A curve built before the rows on both sides of it may still leave a stated order
        // by altitude against one built later: rebuild it between them. The same slot of the
        // rows next to a rebuilt curve was built against the old one and is built again too.
        if (ref_.rebuildForRowOrder && !RebuildForRowOrder(errors)) return false;
        // 6. A curve on the wrong side of the family's built band is built again, held to its
        // side, against the rest of its chart as built.
        if (!bands_.empty() && !RebuildAgainstBands(errors)) return false;
        // 6b. With "row-order rebuild after bands": a band rebuild may lift a curve over the same
        // slot of the row above, which was built before it; the order by altitude is repaired
        // again, held to the bands, until neither moves a curve.
        const bool repairAfterBands = ref_.rebuildForRowOrderAfterBands && !bands_.empty();
        for (int round = 0; round < kRowBandRounds && repairAfterBands; ++round) {
            bool moved = false;
            if (!RebuildForRowOrder(errors, &moved)) return false;
            if (!moved) break;
            if (!RebuildAgainstBands(errors)) return false;
        }
        // 7. The off-chart cells, as written.
        for (const auto& [key, curve] : offChart_) curves_[key] = curve;
        return true;
    }

    const std::map<std::pair<double, int>, BuiltCurve>& Curves() const { return curves_; }

  private:
    // Rebuilds the curves out of the stated order by altitude (see step 5); *anyMoved says
    // whether any curve was built again.
    bool RebuildForRowOrder(std::vector<std::string>& errors, bool* anyMoved = nullptr) {
        rowOrderHeld_ = true;
        // A change may have to travel from one end of the chart to the other, a row a pass.
        std::set<std::pair<double, int>> movedBefore;
        for (std::size_t pass = 0; pass <= ref_.rows.size(); ++pass) {
            std::set<std::pair<double, int>> moved;
            for (std::size_t r = 0; r < ref_.rows.size(); ++r) {
                const double row = ref_.rows[r];
                for (int slot = 1; slot <= ref_.slotCount; ++slot) {
                    const BuiltCurve* curve = Built(row, slot);
                    if (curve == nullptr || FullyGiven(row, slot) || ref_.rowCopies.count(row) ||
                        ref_.SameAs(row, slot) != 0) {
                        continue;
                    }
                    const bool besideMoved =
                        (r > 0 && movedBefore.count({ref_.rows[r - 1], slot})) ||
                        (r + 1 < ref_.rows.size() && movedBefore.count({ref_.rows[r + 1], slot}));
                    // Held one way, a curve moves only for its own breaches: the row on the
                    // held side of a moved one keeps its curve.
                    if (!besideMoved || ref_.RowOrderOneWay()) {
                        const CurveLayout layout = LayoutCurve(ref_, row, slot, Hot(row));
                        const std::vector<KnownPoint> points = KnownPointsOf(ref_, row, slot, layout, Hot(row));
                        if (RowOrderBreaches(row, slot, *curve, points).empty()) continue;
                    }
                    curves_.erase({row, slot});
                    if (!BuildCurve(row, slot, errors)) return false;
                    moved.insert({row, slot});
                }
            }
            if (moved.empty()) break;
            if (anyMoved != nullptr) *anyMoved = true;
            movedBefore = std::move(moved);
        }
        return true;
    }

    // Builds again each curve on the wrong side of a built band or stated gap (see step 6).
    bool RebuildAgainstBands(std::vector<std::string>& errors) {
        bandActive_ = true;
        // Slots held to a rate run as lines between their knees and take more passes to
        // settle under a band that bends there.
        const int passes = ref_.maxRiseRules.empty() ? kOrderRepairPasses : kRateHeldBandPasses;
        for (int pass = 0; pass < passes; ++pass) {
            bool rebuilt = false;
            for (double row : ref_.rows) {
                if (ref_.rowCopies.count(row)) continue;
                for (int slot = 1; slot <= ref_.slotCount; ++slot) {
                    const BuiltCurve* curve = Built(row, slot);
                    if (curve == nullptr || FullyGiven(row, slot) || ref_.SameAs(row, slot) != 0) continue;
                    const CurveLayout layout = LayoutCurve(ref_, row, slot, Hot(row));
                    const std::vector<KnownPoint> points = KnownPointsOf(ref_, row, slot, layout, Hot(row));
                    if (BandBreaches(row, slot, *curve, points).empty()) continue;
                    // Built again from its own shape, so that it moves only where it must.
                    const BuiltCurve before = *curve;
                    curves_.erase({row, slot});
                    if (!BuildCurve(row, slot, errors, &before)) return false;
                    rebuilt = true;
                }
            }
            if (!rebuilt) break;
            CopyRepeatedSlots();
            for (const auto& [copy, source] : ref_.rowCopies) {
                for (int s = 1; s <= ref_.slotCount; ++s) curves_[{copy, s}] = curves_.at({source, s});
            }
        }
        return true;
    }

    // A chart this one is held against: a band of its family (the same slot), or a chart of
    // another configuration (gap-below, gap-above).
    struct Band {
        int side;
        std::vector<const charts::ChartTable*> tables;
        double gap = 0;  // a stated gap: how far to its side the curve keeps, over [fromC, toC]
        double fromC = -35, toC = 1e9;
        bool byWeight = false;  // another configuration's chart, read at each slot's weight
        std::vector<std::string> names = {};  // a stated gap's tables, by name
    };

    void CopyRepeatedSlots() {
        for (double row : ref_.rows) {
            for (int s = 1; s <= ref_.slotCount; ++s) {
                if (const int source = ref_.SameAs(row, s)) curves_[{row, s}] = curves_.at({row, source});
            }
        }
    }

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
        // A row the data write out whole, named for it, shows the proportions at its
        // standard-atmosphere temperature.
        if (ref_.proportionRowFt) {
            const double row = *ref_.proportionRowFt;
            for (int s = 1; s <= ref_.slotCount; ++s) {
                proportion_[s] = EvaluateCurve(GivenCurve(row, s), IsaTemperature(row));
            }
            return;
        }
        std::map<std::pair<double, double>, std::map<int, double>> groups;
        for (const ReferenceValue& v : ref_.values) {
            if (v.slot == 0 || v.justBelow || v.approximate) continue;
            groups[{v.rowFt, v.temperature.Resolve(v.rowFt)}][v.slot] = v.value;
        }
        for (const auto& [key, slots] : groups) {
            // Only slots strictly in order there show proportions (slots that share one value
            // would divide by zero).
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

    // How far beyond the stated margin a slot is moved to keep it in order: a thousandth of
    // the chart's typical value (1 to 4 ft on a field length, 0.01 on a gradient). Off-chart
    // cells, and values at working weights that read them, are no chart value.
    double OrderNudge() const {
        double scale = 0;
        for (const ReferenceValue& v : ref_.values) {
            if (!ref_.ReadsOffChart(v)) scale = std::max(scale, std::abs(v.value));
        }
        for (const auto& [key, pieces] : ref_.givenPieces) {
            if (ref_.IsOffChart(key.first, key.second)) continue;
            for (const GivenPiece& p : pieces) scale = std::max(scale, std::abs(p.c[0]));
        }
        return 1e-3 * scale;
    }

    // How much the data fix each curve, which decides the order of building. A node is not
    // data: it holds the curve where it is built but does not bring the curve forward.
    void CountKnowledge() {
        for (const ReferenceValue& v : ref_.values) {
            if (v.slot > 0 && !v.shaping) known_[{v.rowFt, v.slot}] += 1;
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

    bool RowKnowsNothing(double row) const {
        for (int s = 1; s <= ref_.slotCount; ++s) {
            const auto it = known_.find({row, s});
            if (it != known_.end() && it->second > 0) return false;
        }
        return true;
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
        // A stated stretch out of order that the pair misses (one of the two was built before
        // the other could be drawn against it).
        for (const StatedReversal& r : ref_.reversals) {
            if (r.rowFt != row || r.heavierSlot != slot) continue;
            auto depth = [&](double t) { return -order->direction * (EvaluateCurve(*h, t) - EvaluateCurve(*l, t)); };
            if (r.atC && std::abs(depth(*r.atC) - r.depth) > r.tolerance) return true;
            const double inFrom = r.InsideFrom(), inTo = r.InsideTo();
            for (double t = inFrom; t <= inTo + 1e-9; t += 0.5) {
                const double d = depth(std::min(t, inTo));
                if (d <= 0 || d > r.MostAllowed()) return true;
            }
        }
        const double from = order->from.Resolve(row), to = order->to.Resolve(row);
        for (double t = from; t <= to + 1e-9; t += 0.5) {
            const double at = std::min(t, to);
            if (ref_.OrderExempt(row, slot, slot + 1, at)) continue;
            if (order->direction * (EvaluateCurve(*h, at) - EvaluateCurve(*l, at)) < ref_.OrderMargin(row, slot)) {
                return true;
            }
        }
        return false;
    }

    // Where the data state the order pair by pair of neighbours, a shape taken from other
    // slots or rows can still cross a built slot where no crossing is stated. The keeper
    // moves a target value to the right side of the nearest built slot on either side
    // wherever every neighbouring pair between the two must be in order, by a small gap per
    // pair, and says whether it did; elsewhere the target stays as it is. Towards the ends of
    // a stretch where a pair may be out of order, it draws the two together, as they cross.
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
        const double direction = order->direction;
        // The margins of the pairs between this slot and its built neighbours, each with a nudge.
        double upperGap = 0, lowerGap = 0;
        for (int s = heavier; heavier != 0 && s < slot; ++s) upperGap += ref_.OrderMargin(row, s) + OrderNudge();
        for (int s = slot; lighter != 0 && s < lighter; ++s) lowerGap += ref_.OrderMargin(row, s) + OrderNudge();
        auto chainOrdered = [this, row](int a, int b, double t) {
            for (int s = a; s < b; ++s) {
                if (ref_.OrderExempt(row, s, s + 1, t)) return false;
            }
            return true;
        };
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
        const BuiltCurve* h = heavier != 0 ? Built(row, heavier) : nullptr;
        const BuiltCurve* l = lighter != 0 ? Built(row, lighter) : nullptr;
        return [=](double t, double value) {
            // A piece fitted beyond the span keeps the order of the span's end.
            const double at = std::clamp(t, from, std::max(from, to));
            double v = direction * value;
            std::optional<double> upper, lower;
            if (h) {
                const double bound = direction * EvaluateCurve(*h, t) - upperGap;
                if (chainOrdered(heavier, slot, at)) {
                    upper = bound;
                } else if (v > bound) {
                    v = bound + (v - bound) * distanceToOrdered(heavier, slot, at) / kCrossingBlendC;
                }
            }
            if (l) {
                const double bound = direction * EvaluateCurve(*l, t) + lowerGap;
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

    // The stated stretches out of weight order that pair this slot with a built neighbour: the
    // neighbour, and the sign that puts this slot on the stated side (+1: above it).
    struct ReversedPair {
        const StatedReversal* stated;
        const BuiltCurve* other;
        double sign;
    };
    std::vector<ReversedPair> ReversedPairs(double row, int slot) const {
        std::vector<ReversedPair> pairs;
        const OrderRule* order = ref_.OrderFor(row);
        if (order == nullptr || order->direction == 0) return pairs;
        for (const StatedReversal& r : ref_.reversals) {
            if (r.rowFt != row || (r.heavierSlot != slot && r.lighterSlot != slot)) continue;
            const BuiltCurve* other = Built(row, r.PartnerOf(slot));
            if (other == nullptr) continue;
            const double sign = r.SideOf(slot, order->direction);
            pairs.push_back({&r, other, sign});
        }
        return pairs;
    }

    // Where a stretch out of order starts at a stated temperature and grows to its depth at a
    // stated place, two lines crossing: the drawn depth (negative before the crossing) grows
    // evenly from a crossing drawn a little before the stated start, as a fit lags its target,
    // over as far again before it as it runs to the place. None elsewhere.
    static std::optional<double> LinearDepthAt(const StatedReversal& r, double t) {
        if (!r.atC || !(*r.atC > r.fromC + 1) || r.fromC <= -35 + 1e-9) return std::nullopt;
        const double aim = r.fromC - kReversalAimC, span = *r.atC - aim;
        if (t <= aim - span || t > *r.atC) return std::nullopt;
        return r.depth * (t - aim) / span;
    }

    // Over a stated stretch out of order, the target lies the drawn depth on the stated side of
    // the built neighbour (between two such neighbours, midway), and says whether it was moved.
    std::function<std::pair<double, bool>(double, double)> ReversalKeeper(double row, int slot) const {
        std::vector<ReversedPair> pairs = ReversedPairs(row, slot);
        return [pairs](double t, double value) {
            double sum = 0;
            int count = 0;
            double least = -std::numeric_limits<double>::infinity(), most = std::numeric_limits<double>::infinity();
            for (const ReversedPair& p : pairs) {
                const StatedReversal& r = *p.stated;
                const double other = EvaluateCurve(*p.other, t);
                // Towards a stated end the two close in, so that they cross there and not in a jump.
                double before = r.fromC - t;
                if (r.fromC <= -35 + 1e-9) before = -1;
                double after = r.openEnd ? -1 : t - r.toC;
                const double near = before > 0 ? before : after;
                // Where the depth grows to a stated place, the pair closes in before the stretch
                // as it parts inside it: one crossing of two lines.
                if (const auto d = LinearDepthAt(r, t)) {
                    sum += other + p.sign * *d;
                    ++count;
                    if (*d > 0) {
                        const double side = other + p.sign * std::min(*d, kReversalSideShare * r.depth);
                        if (p.sign > 0) least = std::max(least, side);
                        else most = std::min(most, side);
                    }
                    continue;
                }
                if (near > 0 && near < kReversalApproachC) {
                    // Only a pair far apart is drawn in; a close one meets on its own course.
                    if (std::abs(value - other) > 2 * r.depth) {
                        sum += other + (value - other) * near / kReversalApproachC;
                        ++count;
                    }
                    continue;
                }
                if (t < r.fromC || t > r.toC) continue;
                const double depth = r.DrawnDepthAt(t);
                sum += other + p.sign * depth;
                ++count;
                // Whatever the other pair asks, this one stays on its stated side.
                const double side = other + p.sign * std::min(depth, kReversalSideShare * r.depth);
                if (p.sign > 0) least = std::max(least, side);
                else most = std::min(most, side);
            }
            if (count == 0) return std::pair{value, false};
            double drawn = sum / count;
            if (least <= most) drawn = std::clamp(drawn, least, most);
            else drawn = (least + most) / 2;
            return std::pair{drawn, true};
        };
    }

    // Where a built curve misses a stated stretch out of order (on the usual side inside it,
    // or off the stated depth at its place), a point at the drawn depth: one per miss.
    std::vector<KnownPoint> ReversalBreaches(double row, int slot, const BuiltCurve& curve,
                                             const std::vector<KnownPoint>& fixed) const {
        std::vector<KnownPoint> found;
        auto isFixed = [&fixed](double t) {
            return std::any_of(fixed.begin(), fixed.end(), [t](const KnownPoint& k) { return std::abs(k.t - t) < 0.25; });
        };
        for (const ReversedPair& p : ReversedPairs(row, slot)) {
            const StatedReversal& r = *p.stated;
            auto drawnAt = [&r](double t) { return LinearDepthAt(r, t).value_or(r.DrawnDepthAt(t)); };
            auto wanted = [&](double t) { return EvaluateCurve(*p.other, t) + p.sign * drawnAt(t); };
            auto depth = [&](double t) { return p.sign * (EvaluateCurve(curve, t) - EvaluateCurve(*p.other, t)); };
            if (r.atC && !isFixed(*r.atC) && std::abs(depth(*r.atC) - r.depth) > r.tolerance / 2) {
                found.push_back({*r.atC, wanted(*r.atC)});
            }
            const double inFrom = r.InsideFrom(), inTo = r.InsideTo();
            std::optional<KnownPoint> worst;
            double worstShort = 0;
            for (double t = inFrom; t <= inTo + 1e-9; t += 0.5) {
                const double at = std::min(t, inTo);
                const double drawn = drawnAt(at);
                const double shortBy = drawn - depth(at);
                const bool miss = (depth(at) <= 0 || depth(at) > r.MostAllowed()) && !isFixed(at);
                if (miss && std::abs(shortBy) > worstShort) {
                    worstShort = std::abs(shortBy);
                    worst = KnownPoint{at, wanted(at)};
                }
                if ((!miss || at >= inTo) && worst) {
                    found.push_back(*worst);
                    worst.reset();
                    worstShort = 0;
                }
            }
        }
        return found;
    }

    // The same row and slot of a built band of the family at T, when it holds the row.
    // The band's value at this row, slot and temperature: the same slot of a band of this
    // family; for a chart of another configuration, its value at this slot's weight.
    std::optional<double> BandValue(const Band& band, double row, int slot, double t) const {
        if (band.byWeight) {
            const double weight = charts::SlotWeights(ref_.slotSet)[static_cast<std::size_t>(slot) - 1];
            return OtherChartValue(band.tables, row, weight, t);
        }
        for (const charts::ChartTable* table : band.tables) {
            const charts::ChartRow* held = charts::FindRow(*table, row);
            if (held == nullptr) continue;
            const charts::SlotCurve& curve = table->curves[held->firstCurve + static_cast<std::size_t>(slot) - 1];
            return charts::EvaluatePiece(charts::SelectPiece(*table, curve, t), t);
        }
        return std::nullopt;
    }

    // The value a slot is held to at T against a band: the band's own, unless a stated exception
    // frees the slot there; with gap-through-order, for a gap also what the weight order carries
    // over from the neighbour on the side it binds (a heavier slot needs at least what a lighter
    // one held above the other chart needs, less the pair's margin).
    std::optional<double> HeldValue(const Band& band, double row, int slot, double t) const {
        if (!band.byWeight) {
            if (ref_.BandExempt(row, slot, t)) return std::nullopt;
            return BandValue(band, row, slot, t);
        }
        std::optional<double> held;
        if (!ref_.GapExempt(row, slot, t, band.names)) held = BandValue(band, row, slot, t);
        if (!ref_.gapThroughOrder) return held;
        const OrderRule* order = ref_.OrderFor(row);
        if (order == nullptr || order->direction == 0) return held;
        if (t < order->from.Resolve(row) || t > order->to.Resolve(row)) return held;
        // The neighbour whose hold binds this slot, then the one after it, and so on.
        const int step = band.side * order->direction > 0 ? 1 : -1;
        double carried = 0;  // the margins summed along the chain
        for (int from = slot, next = slot + step; next >= 1 && next <= ref_.slotCount; from = next, next += step) {
            const int heavier = std::min(from, next), lighter = std::max(from, next);
            if (ref_.IsOffChart(row, next) || ref_.OrderExempt(row, heavier, lighter, t)) break;
            carried += ref_.OrderMargin(row, heavier);
            if (ref_.GapExempt(row, next, t, band.names)) continue;
            const auto other = BandValue(band, row, next, t);
            if (!other) break;
            const double value = *other + band.side * carried;
            if (!held || band.side * (value - *held) > 0) held = value;
        }
        return held;
    }

    // Whether a max-rise rule holds this slot at T.
    bool HeldToRate(double row, int slot, double t) const {
        return std::any_of(ref_.maxRiseRules.begin(), ref_.maxRiseRules.end(), [&](const MaxRiseRule& rise) {
            return std::find(rise.rows.begin(), rise.rows.end(), row) != rise.rows.end() &&
                   std::find(rise.slots.begin(), rise.slots.end(), slot) != rise.slots.end() && t >= rise.fromC &&
                   t <= rise.toC;
        });
    }

    // The band's value as a curve held to its side can follow it where a max-rise rule holds the
    // slot: below a band (side -1) a curve that rises at most R per degree is at most
    // band(T') + R (T - T') for every colder T', so where the band climbs faster than R the
    // bound runs on as a line of that rate; above a band (side +1) the bound runs back from
    // warmer temperatures the same way. Temperatures where the band is not held are skipped.
    std::optional<double> HeldBandValue(const Band& band, double row, int slot, double t) const {
        std::optional<double> value = HeldValue(band, row, slot, t);
        if (!value) return value;
        const auto exempt = [&](double at) {
            return band.byWeight ? ref_.GapExempt(row, slot, at, band.names) : ref_.BandExempt(row, slot, at);
        };
        constexpr double kStep = 0.25;
        for (const MaxRiseRule& rise : ref_.maxRiseRules) {
            if (std::find(rise.rows.begin(), rise.rows.end(), row) == rise.rows.end() ||
                std::find(rise.slots.begin(), rise.slots.end(), slot) == rise.slots.end() || t < rise.fromC ||
                t > rise.toC) {
                continue;
            }
            const double from = std::max(rise.fromC, band.fromC), to = std::min(rise.toC, band.toC);
            if (band.side < 0) {
                for (double at = t - kStep; at >= from - 1e-9; at -= kStep) {
                    if (exempt(at)) continue;
                    if (const auto other = BandValue(band, row, slot, at)) {
                        value = std::min(*value, *other + rise.perDegree * (t - at));
                    }
                }
            } else {
                for (double at = t + kStep; at <= to + 1e-9; at += kStep) {
                    if (exempt(at)) continue;
                    if (const auto other = BandValue(band, row, slot, at)) {
                        value = std::max(*value, *other - rise.perDegree * (at - t));
                    }
                }
            }
        }
        return value;
    }

    // How far inside its side of a built band a curve is drawn: far less than the order
    // nudge, since neighbouring bands may run within a few feet of each other where the weight
    // order asks for a margin between slots.
    double BandNudge() const { return ref_.bandHold > 0 ? ref_.bandHold / 2 : OrderNudge() / 20; }

    // The values the weight order leaves this slot at T between the built slots next to it in
    // its row: the order by weight wins over the order of the bands.
    std::pair<double, double> WeightRoom(double row, int slot, double t) const {
        constexpr double kOpen = std::numeric_limits<double>::infinity();
        std::pair<double, double> room{-kOpen, kOpen};
        const OrderRule* order = ref_.OrderFor(row);
        if (order == nullptr || order->direction == 0) return room;
        if (t < order->from.Resolve(row) || t > order->to.Resolve(row)) return room;
        // Every built slot of the row, or its neighbours alone where the order is stated pair by pair.
        for (int other = 1; other <= ref_.slotCount; ++other) {
            if (other == slot || (order->neighboursOnly && std::abs(other - slot) != 1)) continue;
            const BuiltCurve* c = Built(row, other);
            if (c == nullptr || ref_.OrderExempt(row, std::min(slot, other), std::max(slot, other), t)) continue;
            // +1: this slot must give more than the other
            const double sign = order->direction * (slot < other ? 1.0 : -1.0);
            const double bound = EvaluateCurve(*c, t) + sign * ref_.OrderMargin(row, std::min(slot, other));
            if (sign > 0)
                room.first = std::max(room.first, bound);
            else
                room.second = std::min(room.second, bound);
        }
        return room;
    }

    // The values the stated ranges of the row leave at T: they also win over the band order.
    std::pair<double, double> RangeRoom(double row, double t) const {
        constexpr double kOpen = std::numeric_limits<double>::infinity();
        std::pair<double, double> room{-kOpen, kOpen};
        for (const RangeRule& range : ref_.ranges) {
            if (std::find(range.rows.begin(), range.rows.end(), row) == range.rows.end()) continue;
            if (t < range.from.Resolve(row) || (!range.toLast && t > range.to.Resolve(row))) continue;
            room.first = std::max(room.first, range.minValue);
            room.second = std::min(room.second, range.maxValue);
        }
        return room;
    }

    // Where the band's side lies: as near to it as the weight order and the stated ranges let.
    double WithinRoom(double row, int slot, double t, double value) const {
        const auto [low, high] = WeightRoom(row, slot, t);
        if (low <= high) value = std::clamp(value, low, high);
        const auto [least, most] = RangeRoom(row, t);
        if (least <= most) value = std::clamp(value, least, most);
        return value;
    }

    // A value moved to its side of every built band it is held against (by a little more than
    // nothing), and whether it had to move.
    std::function<std::pair<double, bool>(double, double)> BandKeeper(double row, int slot) const {
        if (!bandActive_) return [](double, double value) { return std::pair{value, false}; };
        const double nudge = BandNudge();
        return [this, row, slot, nudge](double t, double value) {
            bool held = false;
            for (const Band& band : bands_) {
                if (t < band.fromC || t > band.toC) continue;
                const auto other = HeldBandValue(band, row, slot, t);
                if (!other || band.side * (value - *other) >= band.gap + nudge) continue;
                value = *other + band.side * (band.gap + nudge);
                held = true;
            }
            if (held) value = WithinRoom(row, slot, t, value);
            return std::pair{value, held};
        };
    }

    // Where a fitted curve lies on the wrong side of a built band of its family (no stated
    // exception there), the value it should have: the band's, moved a little to the right side.
    // One point per band and stretch, at the worst temperature, over every temperature the row
    // is read.
    std::vector<KnownPoint> BandBreaches(double row, int slot, const BuiltCurve& curve,
                                         const std::vector<KnownPoint>& fixed) const {
        std::vector<KnownPoint> found;
        if (!bandActive_) return found;
        const double wanted = 2 * BandNudge();
        for (const Band& band : bands_) {
            if (!BandValue(band, row, slot, 0)) continue;
            const double to = std::min(Hot(row), band.toC);
            std::optional<KnownPoint> worst;
            double worstShort = 0;
            for (int n = 0;; ++n) {
                const double t = std::min(band.fromC + 0.5 * n, to);
                const auto held = HeldValue(band, row, slot, t);
                const double other = held ? *held : *BandValue(band, row, slot, t);
                const double lead = band.side * (EvaluateCurve(curve, t) - other) - band.gap;
                const bool breach =
                    lead < 0 && held &&
                    std::none_of(fixed.begin(), fixed.end(), [t](const KnownPoint& k) { return k.t == t; });
                // Where the band's side lies beyond what the weight order leaves, as near as it allows.
                // A slot held to a rate runs as lines of that rate: a guide on the band itself
                // leaves the line across it, so the guide reaches past the band by the breach
                // and a quarter of the order nudge.
                const double past = HeldToRate(row, slot, t) ? std::max(0.0, -lead) + OrderNudge() / 4 : 0.0;
                const auto rated = breach ? HeldBandValue(band, row, slot, t) : std::nullopt;
                const double aim =
                    rated ? WithinRoom(row, slot, t, *rated + band.side * (band.gap + wanted + past)) : 0.0;
                if (rated && wanted - lead > worstShort && std::abs(aim - EvaluateCurve(curve, t)) > 1e-9) {
                    worstShort = wanted - lead;
                    worst = KnownPoint{t, aim};
                }
                if ((!breach || t >= to) && worst) {
                    found.push_back(*worst);
                    worst.reset();
                    worstShort = 0;
                }
                if (t >= to) break;
            }
        }
        return found;
    }

    const BuiltCurve* Built(double row, int slot) const {
        const auto it = curves_.find({row, slot});
        return it == curves_.end() ? nullptr : &it->second;
    }

    // The same row and slot of the chart named by shape-from, in the proportion of the two
    // charts in the lowest row this chart writes out whole for the slot (at its standard
    // temperature). A chart that differs from another by a wind or a setting keeps that
    // chart's run with temperature, altitude and weight, and its crossings of 0.
    Shape Borrowed(double row, int slot) const {
        // The first of the named tables (the halves of one chart) that holds the row.
        auto find = [this](double r) -> std::pair<const charts::ChartTable*, const charts::ChartRow*> {
            for (const charts::ChartTable* t : shapeTables_) {
                if (const charts::ChartRow* held = charts::FindRow(*t, r)) return {t, held};
            }
            return {nullptr, nullptr};
        };
        const auto held = find(row);
        if (held.second == nullptr) return nullptr;
        auto at = [](const std::pair<const charts::ChartTable*, const charts::ChartRow*>& r, int s, double t) {
            const charts::SlotCurve& curve = r.first->curves[r.second->firstCurve + static_cast<std::size_t>(s) - 1];
            return charts::EvaluatePiece(charts::SelectPiece(*r.first, curve, t), t);
        };
        double factor = 1;
        if (ref_.shapeBetweenSlots) {
            // In the lowest row written out whole for the slot, the mean proportion over the
            // temperatures the chart is read at; a slot written out in no row takes it between
            // the nearest slots that have one, in the chart's proportions of the slots.
            auto own = [&](int s) -> std::optional<double> {
                for (double r : ref_.rows) {
                    const auto other = find(r);
                    if (other.second == nullptr || !FullyGiven(r, s) || ref_.IsOffChart(r, s)) continue;
                    const BuiltCurve given = GivenCurve(r, s);
                    double sum = 0;
                    int count = 0;
                    for (double t = -35; t <= Hot(r) + 1e-9; t += 1) {
                        const double ours = EvaluateCurve(given, t), theirs = at(other, s, t);
                        if (ours <= 0 || theirs <= 0) continue;
                        sum += std::log(ours / theirs);
                        ++count;
                    }
                    if (count > 0) return std::exp(sum / count);
                }
                return std::nullopt;
            };
            if (const auto mine = own(slot)) {
                factor = *mine;
            } else {
                int heavier = 0, lighter = 0;
                std::optional<double> fh, fl;
                for (int s = slot - 1; s >= 1 && !fh; --s) {
                    if ((fh = own(s))) heavier = s;
                }
                for (int s = slot + 1; s <= ref_.slotCount && !fl; ++s) {
                    if ((fl = own(s))) lighter = s;
                }
                if (fh && fl) {
                    const double share = (proportion_.at(slot) - proportion_.at(lighter)) /
                                         (proportion_.at(heavier) - proportion_.at(lighter));
                    factor = *fl + share * (*fh - *fl);
                } else if (fh || fl) {
                    factor = fh ? *fh : *fl;
                }
            }
        } else if (!ref_.shapeBlended) {
            for (double r : ref_.rows) {
                const auto other = find(r);
                if (other.second == nullptr || !FullyGiven(r, slot) || ref_.IsOffChart(r, slot)) continue;
                const double isa = IsaTemperature(r);
                const double theirs = at(other, slot, isa);
                if (theirs != 0) factor = EvaluateCurve(GivenCurve(r, slot), isa) / theirs;
                break;
            }
        } else {
            // Rows written out whole show the proportion exactly; without any, the rows holding
            // values show it as the geometric mean of theirs. Blended linearly in altitude (the
            // nearest such row beyond them), the open rows neither copy the other chart nor jump
            // to the proportion of one row.
            std::map<double, std::pair<double, int>> logs;  // row -> sum of log proportions, count
            for (double r : ref_.rows) {
                const auto other = find(r);
                if (other.second == nullptr || ref_.IsOffChart(r, slot)) continue;
                const double isa = IsaTemperature(r);
                // The curve written out whole, or the written-out piece that serves the row's
                // standard atmosphere.
                std::optional<double> ours;
                if (FullyGiven(r, slot)) {
                    ours = EvaluateCurve(GivenCurve(r, slot), isa);
                } else {
                    const std::vector<double>& breaks = ref_.Breakpoints(r, slot);
                    double start = kMinusInfinity;
                    for (double b : breaks) {
                        if (isa >= b) start = b;
                    }
                    if (const GivenPiece* piece = ref_.FindGivenPiece(r, slot, start)) {
                        double value = 0, power = 1;
                        for (double c : piece->c) {
                            value += c * power;
                            power *= isa;
                        }
                        ours = value;
                    }
                }
                const double theirs = at(other, slot, isa);
                if (ours && theirs > 0 && *ours > 0) logs[r] = {std::log(*ours / theirs), 1};
            }
            // With by-slot, only the slot's own values speak for it, where it has any.
            const bool ownValuesOnly =
                ref_.shapeBlendedBySlot &&
                std::any_of(ref_.values.begin(), ref_.values.end(), [&](const ReferenceValue& v) {
                    return v.slot == slot && !v.approximate && !v.justBelow && !ref_.IsOffChart(v.rowFt, slot);
                });
            if (ref_.shiftByWeightValues) {
                // Values at working weights show the proportion too, through the same weight
                // interpolation of the other chart; "about" values (a sign, a bound) do not.
                std::map<double, std::pair<double, int>> shown;
                for (const ReferenceValue& v : ref_.values) {
                    if (v.approximate || v.justBelow || logs.count(v.rowFt)) continue;
                    if (ownValuesOnly && v.slot != slot) continue;
                    const auto other = find(v.rowFt);
                    if (other.second == nullptr) continue;
                    const double t = v.temperature.Resolve(v.rowFt);
                    double theirs = 0;
                    if (v.slot != 0) {
                        theirs = at(other, v.slot, t);
                    } else {
                        std::vector<double> slots(static_cast<std::size_t>(ref_.slotCount));
                        for (int s = 1; s <= ref_.slotCount; ++s) slots[s - 1] = at(other, s, t);
                        theirs = charts::InterpolateSlotSet(ref_.slotSet, slots, v.weightLb);
                    }
                    if (theirs <= 0 || v.value <= 0) continue;
                    auto& [sum, count] = shown[v.rowFt];
                    sum += std::log(v.value / theirs);
                    ++count;
                }
                logs.insert(shown.begin(), shown.end());
            }
            if (logs.empty()) {
                for (const ReferenceValue& v : ref_.values) {
                    if (v.slot == 0 || ref_.IsOffChart(v.rowFt, v.slot)) continue;
                    if (ownValuesOnly && v.slot != slot) continue;
                    const auto other = find(v.rowFt);
                    if (other.second == nullptr) continue;
                    const double theirs = at(other, v.slot, v.temperature.Resolve(v.rowFt));
                    if (theirs <= 0 || v.value <= 0) continue;
                    auto& [sum, count] = logs[v.rowFt];
                    sum += std::log(v.value / theirs);
                    ++count;
                }
            }
            if (!logs.empty()) {
                auto mean = [](const std::pair<double, int>& p) { return std::exp(p.first / p.second); };
                auto above = logs.lower_bound(row);
                if (above == logs.end()) {
                    factor = mean(std::prev(above)->second);
                } else if (above->first == row || above == logs.begin()) {
                    factor = mean(above->second);
                } else {
                    auto below = std::prev(above);
                    const double share = (row - below->first) / (above->first - below->first);
                    factor = mean(below->second) + share * (mean(above->second) - mean(below->second));
                }
            }
        }
        return [at, held, slot, factor](double t) { return factor * at(held, slot, t); };
    }

    // The shape a curve starts from (see Generator.h).
    Shape Prior(double row, int slot, bool fromOtherWeights = true) const {
        if (Shape borrowed = Borrowed(row, slot)) return borrowed;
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
        // The heaviest or lightest slot next to a curve the data write out whole takes that
        // curve's shape: neighbouring slots of one row run alike, more than one slot does
        // across rows, and so the two keep their order.
        const int nearest = heavier != 0 ? heavier : lighter;
        const bool endSlot = slot == 1 || slot == ref_.slotCount;
        if (endSlot && std::abs(nearest - slot) == 1 && FullyGiven(row, nearest)) {
            const BuiltCurve* c = Built(row, nearest);
            double factor = proportion_.at(slot) / proportion_.at(nearest);
            if (!std::isfinite(factor) || factor <= 0) factor = 1;  // keys that can be 0 (wind slots)
            return [=](double t) { return factor * EvaluateCurve(*c, t); };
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
        if (below || above) {
            Shape carried;
            if (below && above) {
                const double w = (row - rowBelow) / (rowAbove - rowBelow);
                const double shiftBelow = IsaTemperature(rowBelow) - isa, shiftAbove = IsaTemperature(rowAbove) - isa;
                carried = [=](double t) {
                    return (1 - w) * EvaluateCurve(*below, t + shiftBelow) + w * EvaluateCurve(*above, t + shiftAbove);
                };
            } else {
                const BuiltCurve* c = below ? below : above;
                const double shift = IsaTemperature(below ? rowBelow : rowAbove) - isa;
                carried = [=](double t) { return EvaluateCurve(*c, t + shift); };
            }
            return ref_.keepReversals ? carried : WithoutReversals(carried);
        }
        // Nothing of this slot built yet: the nearest built slot of the row, in proportion.
        if (!fromOtherWeights) return nullptr;
        if (nearest != 0) {
            const BuiltCurve* c = Built(row, nearest);
            // A slot set keyed by something that can be 0 (the wind slots: calm is 0 kt) has no
            // ratio to its neighbour: the neighbour's shape is taken as it is.
            double factor = proportion_.at(slot) / proportion_.at(nearest);
            if (!std::isfinite(factor) || factor <= 0) factor = 1;
            return [=](double t) { return factor * EvaluateCurve(*c, t); };
        }
        // The first curve of a chart with no curve written out: straight lines between its own
        // values and given pieces, level beyond them.
        std::vector<KnownPoint> own;
        for (const ReferenceValue& v : ref_.values) {
            if (v.rowFt == row && v.slot == slot) own.push_back({v.temperature.Resolve(row), v.value});
        }
        if (const auto it = ref_.givenPieces.find({row, slot}); it != ref_.givenPieces.end()) {
            const auto& bps = ref_.Breakpoints(row, slot);
            for (const GivenPiece& p : it->second) {
                const double at = std::isfinite(p.startC) ? p.startC : (bps.empty() ? 0.0 : bps.front() - 5);
                own.push_back({at, EvaluateCoefficients(p.c, at)});
            }
        }
        if (own.empty()) return nullptr;
        std::sort(own.begin(), own.end(), [](const KnownPoint& a, const KnownPoint& b) { return a.t < b.t; });
        return [own](double t) {
            if (t <= own.front().t) return own.front().value;
            for (std::size_t i = 1; i < own.size(); ++i) {
                if (t <= own[i].t) {
                    if (own[i].t == own[i - 1].t) return own[i].value;
                    return own[i - 1].value +
                           (t - own[i - 1].t) / (own[i].t - own[i - 1].t) * (own[i].value - own[i - 1].value);
                }
            }
            return own.back().value;
        };
    }

    // shapes last-line: where values lie on a fitted last line (beyond the curve's last
    // breakpoint), the curve at that breakpoint is where the values before it carry the shape
    // (the shape itself, when there are none); that point joins the anchors, so that those
    // values move the last line alone.
    void HoldTheCurveBeforeItsLastLine(double row, int slot, const CurveLayout& layout, const Shape& prior,
                                       double isa, std::vector<KnownPoint>& anchors) const {
        const CurveLayout::Piece& last = layout.pieces.back();
        if (layout.pieces.size() < 2 || last.given || last.degree != 1) return;
        std::vector<KnownPoint> before;
        bool beyond = false;
        for (const KnownPoint& k : anchors) {
            if (k.t > last.start) {
                beyond = true;
            } else {
                before.push_back(k);
            }
        }
        const auto anchored = [&anchors](double t) {
            return std::any_of(anchors.begin(), anchors.end(), [t](const KnownPoint& k) { return k.t == t; });
        };
        if (anchored(last.start)) return;
        // A slot stated to cross its built partner on the last line, by a depth at a stated
        // place: two lines, so the line starts where the crossing puts it against the partner.
        // With no value before it, the shape holds from the breakpoint before, and the piece
        // between bends to meet the line.
        for (const ReversedPair& p : ReversedPairs(row, slot)) {
            const StatedReversal& r = *p.stated;
            if (!(r.fromC > last.start) || !r.atC || !(*r.atC > r.fromC)) continue;
            const double other = EvaluateCurve(*p.other, last.start);
            anchors.push_back({last.start, other - p.sign * r.depth * (r.fromC - last.start) / (*r.atC - r.fromC)});
            const double previous = layout.pieces[layout.pieces.size() - 2].start;
            if (before.empty() && std::isfinite(previous) && !anchored(previous)) {
                anchors.push_back({previous, prior(previous)});
            }
            return;
        }
        if (!beyond) return;
        const Shape carried = before.empty() ? prior : ThroughKnownPoints(prior, before, isa, ref_.chordWhereTurning);
        anchors.push_back({last.start, carried(last.start)});
    }

    // startFrom: a curve built before, whose shape the new one takes instead of the usual prior.
    bool BuildCurve(double row, int slot, std::vector<std::string>& errors, const BuiltCurve* startFrom = nullptr) {
        const std::string where = Where(row, slot);
        const Shape prior =
            startFrom ? Shape([start = *startFrom](double t) { return EvaluateCurve(start, t); }) : Prior(row, slot);
        if (!prior) {
            errors.push_back(where +
                             ": nothing to shape this curve from; give a value or piece of this slot, "
                             "or a curve of a heavier or lighter slot in this row");
            return false;
        }
        const double hot = Hot(row);
        const CurveLayout layout = LayoutCurve(ref_, row, slot, hot);
        if (layout.unknowns == 0) {
            curves_[{row, slot}] = GivenCurve(row, slot);
            return true;
        }
        std::vector<KnownPoint> points = KnownPointsOf(ref_, row, slot, layout, hot);
        const std::vector<ReferenceValue> derived = ValuesFromWeightValues(row, slot);
        for (const ReferenceValue& d : derived) points.push_back({d.temperature.Resolve(row), d.value});
        const double isa = IsaTemperature(row);
        std::vector<KnownPoint> anchors = OnPlateausAtTheirStart(points, layout);
        if (ref_.lastLineAlone) HoldTheCurveBeforeItsLastLine(row, slot, layout, prior, isa, anchors);
        const Shape throughAnchors = ThroughKnownPoints(prior, anchors, isa, ref_.chordWhereTurning);
        std::vector<KnownPoint> guides = GuidePoints(row, slot, points, throughAnchors);
        const std::vector<KnownPoint> shifted = ShiftedByWeightValues(row, slot, throughAnchors, points);
        guides.insert(guides.end(), shifted.begin(), shifted.end());
        // Fitted, then checked against the built slots of the row and the stated ranges: where
        // it falls out of weight order without a stated exception, or out of range, guide
        // points move it back and it is fitted again.
        for (int round = 0;; ++round) {
            std::vector<KnownPoint> all = anchors;
            all.insert(all.end(), guides.begin(), guides.end());
            std::string error;
            // Where the order is stated pair by pair, the target keeps to the right side of
            // the built neighbours.
            const Shape carried = ThroughKnownPoints(prior, all, isa, ref_.chordWhereTurning);
            const auto keepOrder = OrderKeeper(row, slot);
            // Over a stated stretch out of weight order it lies that far on the wrong side of
            // its built neighbour.
            const auto keepReversed = ReversalKeeper(row, slot);
            // The target also keeps to its side of the family's built band.
            const auto keepBand = BandKeeper(row, slot);
            const Shape target = [carried, keepReversed, keepOrder, keepBand](double t) {
                return keepBand(t, keepOrder(t, keepReversed(t, carried(t)).first).first).first;
            };
            const auto heldAt = [carried, keepReversed, keepOrder, keepBand](double t) {
                const auto [reversed, drawn] = keepReversed(t, carried(t));
                const auto [value, held] = keepOrder(t, reversed);
                return drawn || held || keepBand(t, value).second;
            };
            // A chart stated pair by pair also holds its ranges inside the fit: its values stand
            // close to their bounds (a lightest slot on the lowest value of the row).
            BuiltCurve curve =
                FitCurve(ref_, row, slot, layout, target, guides, error, heldAt, PairwiseOrder(row), derived);
            if (curve.empty()) {
                errors.push_back(where + ": " + error);
                return false;
            }
            std::vector<KnownPoint> breaches = OrderBreaches(row, slot, curve, points);
            const std::vector<KnownPoint> rowBreaches = RowOrderBreaches(row, slot, curve, points);
            breaches.insert(breaches.end(), rowBreaches.begin(), rowBreaches.end());
            const std::vector<KnownPoint> reversals = ReversalBreaches(row, slot, curve, points);
            breaches.insert(breaches.end(), reversals.begin(), reversals.end());
            const std::vector<KnownPoint> bandBreaches = BandBreaches(row, slot, curve, points);
            breaches.insert(breaches.end(), bandBreaches.begin(), bandBreaches.end());
            const std::vector<KnownPoint> outside = RangeBreaches(row, curve, layout, points, target);
            breaches.insert(breaches.end(), outside.begin(), outside.end());
            if (ref_.curvesFall) {
                const std::vector<KnownPoint> rises = RiseBreaches(curve, layout, points, hot);
                breaches.insert(breaches.end(), rises.begin(), rises.end());
            }
            const std::vector<KnownPoint> falls = FallBreaches(row, slot, curve, layout, points, hot);
            breaches.insert(breaches.end(), falls.begin(), falls.end());
            const std::vector<KnownPoint> steep = SteepBreaches(row, slot, curve, layout, points, hot);
            breaches.insert(breaches.end(), steep.begin(), steep.end());
            const std::vector<KnownPoint> highs = HighestBreaches(row, slot, curve);
            breaches.insert(breaches.end(), highs.begin(), highs.end());
            // Each round adds a point where the curve is worst; nearly parallel hot-end lines
            // of neighbouring slots can take several.
            if (breaches.empty() || round == 8) {
                curves_[{row, slot}] = std::move(curve);
                return true;
            }
            guides.insert(guides.end(), breaches.begin(), breaches.end());
        }
    }

    // A stated highest slot of the row at T: a listed slot under a built slot that is not
    // listed is guided above it, one that is not listed over a built listed slot below it, and
    // a listed slot off a built listed one (a tie) onto it.
    std::vector<KnownPoint> HighestBreaches(double row, int slot, const BuiltCurve& curve) const {
        constexpr double kClearKt = 1.0;
        std::vector<KnownPoint> guides;
        for (const Reference::StatedHighest& high : ref_.highests) {
            if (std::find(high.rows.begin(), high.rows.end(), row) == high.rows.end()) continue;
            const double t = high.at.Resolve(row);
            const double mine = EvaluateCurve(curve, t);
            const bool listed = std::find(high.slots.begin(), high.slots.end(), slot) != high.slots.end();
            std::optional<double> want;
            for (int s = 1; s <= ref_.slotCount; ++s) {
                const BuiltCurve* other = s == slot ? nullptr : Built(row, s);
                if (other == nullptr) continue;
                const double v = EvaluateCurve(*other, t);
                const bool otherListed = std::find(high.slots.begin(), high.slots.end(), s) != high.slots.end();
                if (listed && otherListed && std::abs(mine - v) > Reference::StatedHighest::kTieKt) {
                    want = want ? std::max(*want, v) : v;
                } else if (listed && !otherListed && mine < v + kClearKt) {
                    want = want ? std::max(*want, v + kClearKt) : v + kClearKt;
                } else if (!listed && otherListed && mine > v - kClearKt) {
                    want = want ? std::min(*want, v - kClearKt) : v - kClearKt;
                }
            }
            if (want) guides.push_back({t, *want});
        }
        return guides;
    }

    // With weight-values fitted, the values at a working weight off the slot weights that this
    // curve completes: the last of the slots that the weight interpolation reads there to be
    // built takes the value that makes the interpolation give the stated one. A slot with a
    // value of its own at that temperature keeps it.
    std::vector<ReferenceValue> ValuesFromWeightValues(double row, int slot) const {
        std::vector<ReferenceValue> derived;
        if (!ref_.fitWeightValues) return derived;
        for (const ReferenceValue& v : ref_.values) {
            if (v.rowFt != row || v.slot != 0 || v.approximate || v.justBelow) continue;
            const double t = v.temperature.Resolve(row);
            const bool ownValue = std::any_of(ref_.values.begin(), ref_.values.end(), [&](const ReferenceValue& o) {
                return o.rowFt == row && o.slot == slot && !o.approximate && o.temperature.Resolve(row) == t;
            });
            if (ownValue) continue;
            // The other slots as built, or, before they are, as their own values there fix them.
            std::vector<std::optional<double>> others(static_cast<std::size_t>(ref_.slotCount));
            for (int s = 1; s <= ref_.slotCount; ++s) {
                if (s == slot) continue;
                if (const BuiltCurve* c = Built(row, s)) {
                    others[s - 1] = EvaluateCurve(*c, t);
                    continue;
                }
                for (const ReferenceValue& o : ref_.values) {
                    if (o.rowFt == row && o.slot == s && !o.approximate && !o.justBelow &&
                        o.temperature.Resolve(row) == t) {
                        others[s - 1] = o.value;
                    }
                }
            }
            const auto needed = SlotValueForWeightValue(ref_.slotSet, v.weightLb, v.value, slot, others);
            if (!needed) continue;
            ReferenceValue d = v;
            d.slot = slot;
            d.weightLb = 0;
            d.value = *needed;
            derived.push_back(d);
        }
        return derived;
    }

    // Whether the weight lies strictly between this slot's weight and that of a neighbouring slot.
    static bool BetweenNeighbours(std::span<const double> weights, double weightLb, int slot) {
        const auto k = static_cast<std::size_t>(slot) - 1;
        const auto between = [&](std::size_t other) {
            return std::min(weights[k], weights[other]) < weightLb && weightLb < std::max(weights[k], weights[other]);
        };
        return (k > 0 && between(k - 1)) || (k + 1 < weights.size() && between(k + 1));
    }

    // With weight-values fitted shifting: a value at a working weight that this curve does not
    // complete still says how far the row lies from its shapes at that temperature. The
    // curve is guided to its own shape moved by that much: the stated value less what the
    // weight interpolation gives over the curves as built (those not built yet as shaped).
    // Of the values at one temperature, the one nearest in weight to this slot counts.
    std::vector<KnownPoint> ShiftedByWeightValues(double row, int slot, const Shape& own,
                                                  const std::vector<KnownPoint>& points) const {
        std::vector<KnownPoint> guides;
        if (!ref_.shiftByWeightValues) return guides;
        const auto weights = charts::SlotWeights(ref_.slotSet);
        const double slotWeight = weights[static_cast<std::size_t>(slot) - 1];
        std::map<double, std::pair<double, double>> nearest;  // temperature -> weight distance, shift
        for (const ReferenceValue& v : ref_.values) {
            if (v.rowFt != row || v.slot != 0 || v.approximate || v.justBelow) continue;
            const double t = v.temperature.Resolve(row);
            if (std::any_of(points.begin(), points.end(), [t](const KnownPoint& k) { return k.t == t; })) continue;
            if (ref_.shiftPairsOnly && !BetweenNeighbours(weights, v.weightLb, slot)) continue;
            std::vector<double> values(weights.size());
            bool complete = true;
            for (int s = 1; s <= ref_.slotCount && complete; ++s) {
                if (s == slot) {
                    values[s - 1] = own(t);
                } else if (const BuiltCurve* c = Built(row, s)) {
                    values[s - 1] = EvaluateCurve(*c, t);
                } else if (const Shape shape = Prior(row, s)) {
                    values[s - 1] = shape(t);
                } else {
                    complete = false;
                }
            }
            if (!complete) continue;
            const double shift = v.value - charts::InterpolateSlotSet(ref_.slotSet, values, v.weightLb);
            const double distance = std::abs(v.weightLb - slotWeight);
            const auto it = nearest.find(t);
            if (it == nearest.end() || distance < it->second.first) nearest[t] = {distance, shift};
        }
        for (const auto& [t, found] : nearest) guides.push_back({t, own(t) + found.second});
        return guides;
    }

    // Where a fitted curve gives less than the same slot of the row below it, or more than
    // that of the row above, against a stated row order: the value it should have, one point
    // per neighbouring row and stretch, at the worst temperature (as for the weight order).
    std::vector<KnownPoint> RowOrderBreaches(double row, int slot, const BuiltCurve& curve,
                                             const std::vector<KnownPoint>& fixed) const {
        std::vector<KnownPoint> found;
        // Held one way, the first build of the heaviest and lightest slots leaves the order to
        // the rebuild: a lightest slot lifted over the row below would carry the slots built
        // between it and the heaviest along.
        const bool outer = slot == 1 || slot == ref_.slotCount;
        if (ref_.RowOrderOneWay() && !rowOrderHeld_ && outer) return found;
        const auto at = std::find(ref_.rows.begin(), ref_.rows.end(), row);
        struct Pair {
            double lowerRow;
            const BuiltCurve* other;
            double sign;  // +1: this curve is the upper one (and must give more, or less)
        };
        std::vector<Pair> pairs;
        if (at != ref_.rows.begin() && (!ref_.rowOrderDownward || FullyGiven(*(at - 1), slot))) {
            pairs.push_back({*(at - 1), Built(*(at - 1), slot), 1.0});
        }
        if (const auto next = ref_.NextRow(row); next && (!ref_.rowOrderUpward || FullyGiven(*next, slot))) {
            pairs.push_back({row, Built(*next, slot), -1.0});
        }
        for (const Pair& p : pairs) {
            const auto span = ref_.RowOrderSpan(p.lowerRow, slot);
            if (!span || p.other == nullptr) continue;
            const double from = span->first, to = span->second;
            std::optional<KnownPoint> worst;
            double worstShort = 0;
            for (int n = 0;; ++n) {
                const double t = std::min(from + 0.5 * n, to);
                const RowOrderRule* rule = ref_.RowOrderFor(p.lowerRow, slot, t);
                bool breach = false;
                if (rule != nullptr) {
                    const double sign = p.sign * rule->direction;  // +1: this curve must give more
                    const double wanted = rule->margin + 2 * OrderNudge();
                    const double ov = EvaluateCurve(*p.other, t);
                    const double lead = sign * (EvaluateCurve(curve, t) - ov);
                    breach = lead < rule->margin && !ref_.RowOrderExempt(p.lowerRow, slot, t) &&
                             std::none_of(fixed.begin(), fixed.end(),
                                                                 [t](const KnownPoint& k) { return k.t == t; });
                    if (breach && wanted - lead > worstShort) {
                        worstShort = wanted - lead;
                        worst = KnownPoint{t, ov + sign * wanted};
                    }
                }
                if ((!breach || t >= to) && worst) {
                    found.push_back(*worst);
                    worst.reset();
                    worstShort = 0;
                }
                if (t >= to) break;
            }
        }
        return found;
    }

    // Guide points, fitted closely but not exactly: where the data state that two slots
    // cross, the curve meets the built one there (in its usual proportion to it a little
    // colder, the other way round a little warmer); where a value of another slot of the row would put this one out of
    // weight order, the curve keeps that slot's proportion to it instead.
    std::vector<KnownPoint> GuidePoints(double row, int slot, const std::vector<KnownPoint>& points,
                                        const Shape& target) const {
        std::vector<KnownPoint> guides;
        for (const StatedCrossing& c : ref_.crossings) {
            if (c.rowFt != row || (c.heavierSlot != slot && c.lighterSlot != slot)) continue;
            const int otherSlot = c.heavierSlot == slot ? c.lighterSlot : c.heavierSlot;
            const BuiltCurve* other = Built(row, otherSlot);
            if (!other) continue;
            // In the usual proportion below, equal at the crossing, a quarter of the usual gap
            // the other way round above it.
            const double share = proportion_.at(slot) / proportion_.at(otherSlot);
            guides.push_back({c.atC, EvaluateCurve(*other, c.atC)});
            const double colder = std::max(-35.0, c.atC - 8);
            if (colder < c.atC - 1) guides.push_back({colder, EvaluateCurve(*other, colder) * share});
            const double warmer = std::min(Hot(row), c.atC + 5);
            if (warmer > c.atC + 1) {
                const double o = EvaluateCurve(*other, warmer);
                guides.push_back({warmer, o - 0.25 * (o * share - o)});
            }
        }
        const OrderRule* order = ref_.OrderFor(row);
        if (order == nullptr || order->direction == 0) return guides;
        for (const ReferenceValue& v : ref_.values) {
            if (v.rowFt != row || v.slot == 0 || v.slot == slot || v.justBelow || v.approximate) continue;
            if (order->neighboursOnly && std::abs(v.slot - slot) != 1) continue;
            const double t = v.temperature.Resolve(row);
            if (t < order->from.Resolve(row) || t > order->to.Resolve(row)) continue;
            if (std::any_of(points.begin(), points.end(), [t](const KnownPoint& k) { return k.t == t; })) continue;
            if (ref_.OrderExempt(row, std::min(slot, v.slot), std::max(slot, v.slot), t)) continue;
            const double sign = order->direction * (slot < v.slot ? 1.0 : -1.0);
            const double needed = ref_.OrderMargin(row, std::min(slot, v.slot)) + OrderNudge();
            if (sign * (target(t) - v.value) >= needed) continue;
            double implied = v.value * proportion_.at(slot) / proportion_.at(v.slot);
            if (sign * (implied - v.value) < needed) implied = v.value + sign * needed;
            guides.push_back({t, implied});
        }
        return guides;
    }

    // Where a fitted curve that should fall rises with the temperature, the level it rose
    // from, at the top of the rise: one point per stretch, in the pieces the fit made.
    std::vector<KnownPoint> RiseBreaches(const BuiltCurve& curve, const CurveLayout& layout,
                                         const std::vector<KnownPoint>& fixed, double hot) const {
        std::vector<KnownPoint> found;
        const double tolerance = OrderNudge() / 10;
        bool rising = false;     // inside a rise
        KnownPoint start{0, 0};  // where the current rise began
        double top = 0, topT = 0;
        for (double t = -35; t <= hot + 1e-9; t += 0.5) {
            const double v = EvaluateCurve(curve, t);
            const bool ownPiece = layout.pieces[layout.PieceAt(t, false)].given == nullptr;
            const bool fixedHere =
                std::any_of(fixed.begin(), fixed.end(), [t](const KnownPoint& k) { return std::abs(k.t - t) < 0.25; });
            if (rising && v > top) {
                top = v;
                topT = t;
            } else if (rising) {
                if (top > start.value + tolerance) found.push_back({topT, start.value});
                rising = false;
            }
            if (!rising && ownPiece && !fixedHere) {
                const double next = EvaluateCurve(curve, t + 0.5);
                if (next > v + tolerance) {
                    start = KnownPoint{t, v};
                    rising = true;
                    top = v;
                    topT = t;
                }
            }
        }
        if (rising && top > start.value + tolerance) found.push_back({topT, start.value});
        return found;
    }

    // Where a curve stated to rise no faster than a rate (max-rise) rises faster, the levels
    // that hold the stretch to the rate: a line of that rate through the stretch's middle, or
    // from its end that a known point fixes.
    std::vector<KnownPoint> SteepBreaches(double row, int slot, const BuiltCurve& curve, const CurveLayout& layout,
                                          const std::vector<KnownPoint>& fixed, double hot) const {
        std::vector<KnownPoint> found;
        constexpr double kStep = 0.5;
        const auto isFixed = [&fixed](double t) {
            return std::any_of(fixed.begin(), fixed.end(),
                               [t](const KnownPoint& k) { return std::abs(k.t - t) < 0.25; });
        };
        for (const MaxRiseRule& rise : ref_.maxRiseRules) {
            if (std::find(rise.rows.begin(), rise.rows.end(), row) == rise.rows.end() ||
                std::find(rise.slots.begin(), rise.slots.end(), slot) == rise.slots.end()) {
                continue;
            }
            const auto hold = [&](double a, double b) {
                const double va = EvaluateCurve(curve, a), vb = EvaluateCurve(curve, b);
                // A little under the rate: the pieces bend between the points that hold them.
                const double allowed = 0.95 * rise.perDegree * (b - a);
                const bool fixedA = isFixed(a), fixedB = isFixed(b);
                if (fixedA && fixedB) return;
                if (fixedB) {
                    found.push_back({a, vb - allowed});
                } else if (fixedA) {
                    found.push_back({b, va + allowed});
                } else {
                    const double middle = (va + vb) / 2;
                    found.push_back({a, middle - allowed / 2});
                    found.push_back({b, middle + allowed / 2});
                }
            };
            const double to = std::min(rise.toC, hot);
            bool steep = false;
            double start = 0, t = rise.fromC;
            for (; t + kStep <= to + 1e-9; t += kStep) {
                const bool ownPiece = layout.pieces[layout.PieceAt(t, false)].given == nullptr;
                const double slope = (EvaluateCurve(curve, t + kStep) - EvaluateCurve(curve, t)) / kStep;
                // A mean over the step a little under the rate, or the end of the step rising
                // faster than the rate (a piece is steepest at one of its ends).
                const double end = t + kStep - 0.01;
                const double endSlope = (EvaluateCurve(curve, end) - EvaluateCurve(curve, end - 0.01)) / 0.01;
                const bool over = ownPiece && (slope > 0.95 * rise.perDegree || endSlope > rise.perDegree);
                if (over && !steep) {
                    start = t;
                    steep = true;
                } else if (!over && steep) {
                    hold(start, t);
                    steep = false;
                }
            }
            if (steep) hold(start, t);
        }
        return found;
    }

    // Where a curve stated to keep rising (rising) falls, the level it should hold: halfway
    // between the top and the bottom of the fall, at both ends of it (a fall forced by a bound
    // or another chart further on then draws the curve down before it, round by round). A curve
    // stated falling is held the same way, the other way up.
    std::vector<KnownPoint> FallBreaches(double row, int slot, const BuiltCurve& curve, const CurveLayout& layout,
                                         const std::vector<KnownPoint>& fixed, double hot) const {
        std::vector<KnownPoint> found;
        const double tolerance = OrderNudge() / 10;
        for (const RiseRule& rise : ref_.riseRules) {
            if (std::find(rise.rows.begin(), rise.rows.end(), row) == rise.rows.end() ||
                std::find(rise.slots.begin(), rise.slots.end(), slot) == rise.slots.end()) {
                continue;
            }
            bool falling = false;
            KnownPoint start{0, 0};
            double bottom = 0, bottomT = 0;
            const double to = std::min(rise.toC, hot);
            for (double t = rise.fromC; t <= to + 1e-9; t += 0.5) {
                const double v = rise.sense * EvaluateCurve(curve, t);
                const bool ownPiece = layout.pieces[layout.PieceAt(t, false)].given == nullptr;
                const bool fixedHere = std::any_of(fixed.begin(), fixed.end(),
                                                   [t](const KnownPoint& k) { return std::abs(k.t - t) < 0.25; });
                if (falling && v < bottom) {
                    bottom = v;
                    bottomT = t;
                } else if (falling) {
                    if (bottom < start.value - tolerance) {
                        found.push_back({start.t, rise.sense * (start.value + bottom) / 2});
                        found.push_back({bottomT, rise.sense * (start.value + bottom) / 2});
                    }
                    falling = false;
                }
                if (!falling && ownPiece && !fixedHere && t + 0.5 <= to + 1e-9) {
                    if (rise.sense * EvaluateCurve(curve, t + 0.5) < v - tolerance) {
                        start = KnownPoint{t, v};
                        falling = true;
                        bottom = v;
                        bottomT = t;
                    }
                }
            }
            if (falling && bottom < start.value - tolerance) {
                found.push_back({start.t, rise.sense * (start.value + bottom) / 2});
                found.push_back({bottomT, rise.sense * (start.value + bottom) / 2});
            }
        }
        return found;
    }

    // Where a fitted curve leaves a stated range of values, the value it should have: its
    // target there when that lies inside the range (the fit overshot between its guide
    // points), else the bound moved inside by a little. One point per stretch outside, at
    // the worst temperature.
    std::vector<KnownPoint> RangeBreaches(double row, const BuiltCurve& curve, const CurveLayout& layout,
                                          const std::vector<KnownPoint>& fixed, const Shape& target) const {
        std::vector<KnownPoint> found;
        for (const RangeRule& range : ref_.ranges) {
            if (std::find(range.rows.begin(), range.rows.end(), row) == range.rows.end()) continue;
            const double from = range.from.Resolve(row);
            const double to =
                range.toLast ? (layout.pieces.size() > 1 ? layout.pieces.back().start : from) : range.to.Resolve(row);
            std::optional<KnownPoint> worst;
            double worstBy = 0;
            for (int n = 0;; ++n) {
                const double t = std::min(from + 0.5 * n, to);
                const double v = EvaluateCurve(curve, t);
                const double by = std::max(range.minValue - v, v - range.maxValue);
                const bool out =
                    by > 0 && std::none_of(fixed.begin(), fixed.end(), [t](const KnownPoint& k) { return k.t == t; });
                if (out && by > worstBy) {
                    worstBy = by;
                    const double inside = OrderNudge();
                    const double low = range.minValue + inside, high = range.maxValue - inside;
                    // Where the slots are built pair by pair, the curve is drawn back towards
                    // its target, held inside the range: a fit that overshot between the guide
                    // points that keep it in order would otherwise run along the bound.
                    const double bound = v < range.minValue ? low : high;
                    worst = KnownPoint{t, PairwiseOrder(row) && low < high ? std::clamp(target(t), low, high) : bound};
                }
                if ((!out || t >= to) && worst) {
                    found.push_back(*worst);
                    worst.reset();
                    worstBy = 0;
                }
                if (t >= to) break;
            }
        }
        return found;
    }

    // Where a fitted curve lies out of weight order against the built slots of its row (no
    // stated exception there), the value it should have: its neighbour's, moved by the margin
    // and a little more. One point per neighbour and stretch, at the worst temperature.
    std::vector<KnownPoint> OrderBreaches(double row, int slot, const BuiltCurve& curve,
                                          const std::vector<KnownPoint>& fixed) const {
        std::vector<KnownPoint> found;
        const OrderRule* order = ref_.OrderFor(row);
        if (order == nullptr || order->direction == 0) return found;
        const double from = order->from.Resolve(row), to = order->to.Resolve(row);
        for (int other = 1; other <= ref_.slotCount; ++other) {
            const BuiltCurve* o = other == slot ? nullptr : Built(row, other);
            if (!o || (order->neighboursOnly && std::abs(other - slot) != 1)) continue;
            const double sign = order->direction * (slot < other ? 1.0 : -1.0);
            const double margin = ref_.OrderMargin(row, std::min(slot, other));
            const double wanted = margin + 2 * OrderNudge();
            std::optional<KnownPoint> worst;
            double worstShort = 0;
            for (int n = 0;; ++n) {
                const double t = std::min(from + 0.5 * n, to);
                const double ov = EvaluateCurve(*o, t);
                const double shortBy = wanted - sign * (EvaluateCurve(curve, t) - ov);
                const bool breach =
                    sign * (EvaluateCurve(curve, t) - ov) < margin &&
                    !ref_.OrderExempt(row, std::min(slot, other), std::max(slot, other), t) &&
                    std::none_of(fixed.begin(), fixed.end(), [t](const KnownPoint& k) { return k.t == t; });
                if (breach && shortBy > worstShort) {
                    worstShort = shortBy;
                    worst = KnownPoint{t, ov + sign * wanted};
                }
                if ((!breach || t >= to) && worst) {
                    found.push_back(*worst);
                    worst.reset();
                    worstShort = 0;
                }
                if (t >= to) break;
            }
        }
        return found;
    }

    const Reference& ref_;
    std::vector<const charts::ChartTable*> shapeTables_;  // shape-from
    // band-against: the built bands of the family, each with the side this chart keeps to.
    std::vector<Band> bands_;
    bool bandActive_ = false;  // curves are held to their side of the band
    std::map<std::pair<double, int>, BuiltCurve> curves_;
    std::map<std::pair<double, int>, BuiltCurve> offChart_;  // held apart until the end
    std::map<std::pair<double, int>, int> known_;
    // Whether the rebuild for the stated order by altitude has begun (see RowOrderBreaches).
    bool rowOrderHeld_ = false;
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
                t.curves.push_back(
                    {static_cast<std::uint32_t>(t.pieces.size()), static_cast<std::uint32_t>(curve.size())});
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
    std::vector<charts::ChartTable> views;
    for (const BuiltTable& t : tables) views.push_back(t.View());
    std::vector<const charts::ChartTable*> all;
    for (const charts::ChartTable& v : views) all.push_back(&v);
    const auto rowOrder = CheckRowOrder(ref, all);
    problems.insert(problems.end(), rowOrder.begin(), rowOrder.end());
    // The stated gaps to other charts too, so that no later rebuild (fit monotone) undoes
    // what the fit held to its side.
    const auto gaps = CheckChartGaps(ref, all);
    problems.insert(problems.end(), gaps.begin(), gaps.end());
    return problems;
}

}  // namespace

std::optional<double> SlotValueForWeightValue(charts::WeightSlotSet set, double weightLb, double value, int slot,
                                              const std::vector<std::optional<double>>& others) {
    // The interpolation is linear in the slot values: each slot's share is what it gives
    // with that slot at 1 and every other at 0.
    std::vector<double> unit(others.size(), 0.0);
    double own = 0, rest = value;
    for (std::size_t k = 0; k < others.size(); ++k) {
        unit[k] = 1;
        const double share = charts::InterpolateSlotSet(set, unit, weightLb);
        unit[k] = 0;
        if (share == 0) continue;
        if (static_cast<int>(k) + 1 == slot) {
            own = share;
        } else if (!others[k]) {
            return std::nullopt;
        } else {
            rest -= share * *others[k];
        }
    }
    if (own == 0) return std::nullopt;
    return rest / own;
}

namespace {

// The curves (row and slot) of built tables that leave the family's order against a built band
// they are held against, over the temperatures a row admits, outside the stated exceptions.
std::size_t BandBreachCount(const Reference& ref, const std::vector<BuiltTable>& tables) {
    std::set<std::pair<double, int>> breaching;
    for (const BandNeighbour& band : ref.bandNeighbours) {
        const int side = ref.BandSide(band);
        if (side == 0) continue;
        for (const BuiltTable& built : tables) {
            const charts::ChartTable mine = built.View();
            for (const charts::ChartRow& row : mine.rows) {
                const charts::ChartTable* other = nullptr;
                for (const std::string& name : band.tables) {
                    const charts::ChartTable* t = rv5::FindChartTable(name);
                    if (t != nullptr && charts::FindRow(*t, row.altitudeFt) != nullptr) other = t;
                }
                if (other == nullptr || other->slotSet != mine.slotSet) continue;
                const std::size_t n = charts::SlotWeights(mine.slotSet).size();
                std::vector<double> here(n), there(n);
                for (double t = ref.family.readFromC; t <= HotEnd(row.altitudeFt); t += 1) {
                    charts::FillChartSlots(mine, row.altitudeFt, t, here);
                    charts::FillChartSlots(*other, row.altitudeFt, t, there);
                    for (std::size_t k = 0; k < n; ++k) {
                        const int slot = static_cast<int>(k) + 1;
                        if (side * (here[k] - there[k]) >= -1e-9 || ref.BandExempt(row.altitudeFt, slot, t)) continue;
                        breaching.insert({row.altitudeFt, slot});
                    }
                }
            }
        }
    }
    return breaching.size();
}

// How far the tables lie on the wrong side of the bands of their family they are held against
// (band-against, outside stated exceptions) and of the charts of other configurations
// (gap-below, gap-above, outside gap-unordered), summed over a 0.5 C grid of every temperature
// a row is read at: a curve rebuilt for its shape may not leave them further.
double SideShortfall(const Reference& ref, const std::vector<BuiltTable>& tables) {
    double shortfall = 0;
    std::vector<charts::ChartTable> views;
    for (const BuiltTable& t : tables) views.push_back(t.View());
    for (const charts::ChartTable& view : views) {
        for (const charts::ChartRow& row : view.rows) {
            const double r = row.altitudeFt;
            for (int slot = 1; slot <= ref.slotCount; ++slot) {
                if (ref.IsOffChart(r, slot)) continue;
                const charts::SlotCurve& curve = view.curves[row.firstCurve + static_cast<std::size_t>(slot) - 1];
                auto mine = [&](double t) { return charts::EvaluatePiece(charts::SelectPiece(view, curve, t), t); };
                for (const BandNeighbour& band : ref.bandNeighbours) {
                    const int side = ref.BandSide(band);
                    if (side == 0) continue;
                    for (const std::string& name : band.tables) {
                        const charts::ChartTable* other = FindChartTable(name);
                        const charts::ChartRow* held = other ? charts::FindRow(*other, r) : nullptr;
                        if (held == nullptr || other->slotSet != ref.slotSet) continue;
                        const charts::SlotCurve& theirs =
                            other->curves[held->firstCurve + static_cast<std::size_t>(slot) - 1];
                        for (double t = ref.family.readFromC; t <= HotEnd(r) + 1e-9; t += 0.5) {
                            if (ref.BandExempt(r, slot, t)) continue;
                            const double lead =
                                side * (mine(t) - charts::EvaluatePiece(charts::SelectPiece(*other, theirs, t), t));
                            if (lead < 0) shortfall -= lead;
                        }
                        break;
                    }
                }
                for (const ChartGap& gap : ref.chartGaps) {
                    std::vector<const charts::ChartTable*> others;
                    for (const std::string& name : gap.tables) {
                        if (const charts::ChartTable* t = FindChartTable(name)) others.push_back(t);
                    }
                    const double weight = charts::SlotWeights(ref.slotSet)[static_cast<std::size_t>(slot) - 1];
                    for (double t = gap.fromC; t <= gap.toC + 1e-9; t += 0.5) {
                        if (ref.GapExempt(r, slot, t, gap.tables)) continue;
                        const std::optional<double> other = OtherChartValue(others, r, weight, t);
                        if (!other) break;
                        const double lead = gap.side * (mine(t) - *other) - gap.minGap;
                        if (lead < 0) shortfall -= lead;
                    }
                }
            }
        }
    }
    return shortfall;
}

// How many fitted curves turn more than once by a quarter knot or more between two
// neighbouring known values (-35 C, the warmest temperature the row is read at, the values the
// data give, and the stated ends and deepest places of stretches out of weight order): a speed
// read off a chart does not swing between them.
std::size_t SwingCount(const Reference& ref, const CurveMap& curves) {
    constexpr double kTurn = 0.25, kStep = 0.05;
    std::size_t swings = 0;
    for (const auto& [key, curve] : curves) {
        const auto [row, slot] = key;
        if (ref.givenPieces.count(key) != 0) continue;
        const double hot = std::min({55.0, HotEnd(row), ref.readToC});
        for (const auto& [from, to] : StretchesToCheck(ref, row, slot, hot)) {
            std::vector<double> run;
            for (double t = from; t <= to + 1e-9; t += kStep) run.push_back(EvaluateCurve(curve, t));
            if (Turns(run, kTurn) > 1) {
                ++swings;
                break;
            }
        }
    }
    return swings;
}

// The tables that hold another count of pieces than the data state, and by how many in all.
std::pair<std::size_t, std::size_t> PieceCountMisses(const Reference& ref, const std::vector<BuiltTable>& tables) {
    std::size_t misses = 0, off = 0;
    for (const BuiltTable& t : tables) {
        const std::size_t tableOff = PieceCountOff(ref, t.View());
        misses += tableOff != 0 ? 1 : 0;
        off += tableOff;
    }
    return {misses, off};
}

// Each curve with its neighbouring pieces that are one polynomial held as one, where the table
// still meets everything it met and lies no further out of its family's order. Each join is
// weighed against the table as the joins before it left it: a join that mends one problem (a
// stated count of pieces reached) leaves no room for the next to bring in another. Nor may
// the join that reaches the count bring one in: a count of pieces missed is weighed apart from
// the other problems, by how far off it is, so that no join trades it for a step, a value or
// an order the table met before.
CurveMap MergeNeighbouringPieces(const Reference& ref, CurveMap curves) {
    const auto standing = [&ref](const CurveMap& trial) {
        const auto tables = MakeTables(ref, trial, 0);
        const auto [countMisses, countOff] = PieceCountMisses(ref, tables);
        return std::tuple{CheckAll(ref, tables).size() - countMisses, countOff, BandBreachCount(ref, tables),
                          SideShortfall(ref, tables)};
    };
    auto before = standing(curves);
    // Looser first where the file allows it between the knots, then to the tolerance alone.
    std::vector<double> looseness{0};
    if (ref.mergeBetweenKnots > 0) looseness.insert(looseness.begin(), ref.mergeBetweenKnots);
    for (auto& [key, curve] : curves) {
        const auto [row, slot] = key;
        // The degree the file allows every piece a run replaces.
        const auto allowed = [&ref, row, slot](std::size_t first, std::size_t last) {
            int degree = 4;
            for (std::size_t k = first; k <= last; ++k) degree = std::min(degree, ref.DegreeFor(row, slot, k));
            return degree;
        };
        for (double between : looseness) {
            BuiltCurve merged = MergedPieces(curve, ref.mergeTolerance, between, allowed);
            if (merged.size() == curve.size()) continue;
            std::swap(curve, merged);
            const auto after = standing(curves);
            if (std::get<0>(after) <= std::get<0>(before) && std::get<1>(after) <= std::get<1>(before) &&
                std::get<2>(after) <= std::get<2>(before) && std::get<3>(after) <= std::get<3>(before) + 1e-6) {
                before = after;
                break;
            }
            std::swap(curve, merged);
        }
    }
    return curves;
}

}  // namespace

GenerateResult Generate(const Reference& ref) {
    GenerateResult result;
    ChartBuilder builder(ref);
    if (!builder.Build(result.errors)) return result;
    CurveMap curves = builder.Curves();
    if (ref.fitMonotone) {
        // A rebuilt curve is kept when the table still meets everything; with every-piece, when
        // it leaves no more problems than there were (the fitted curves of a chart may still
        // miss a weight order by a hair that the rebuilt ones keep).
        // The curves out of the family's order against a built band count as problems too.
        // Where the data put slots out of weight order, a rebuilt curve is also kept when it
        // leaves no more problems and fewer curves that swing between their known values.
        constexpr std::size_t kProblemWeight = 1000000;
        const auto count = [&ref](const CurveMap& trial) {
            const auto tables = MakeTables(ref, trial, 0);
            const std::size_t problems = CheckAll(ref, tables).size() + BandBreachCount(ref, tables);
            if (ref.reversals.empty()) return problems;
            return problems * kProblemWeight + SwingCount(ref, trial);
        };
        // So too where the data put slots out of order against each other: a curve rebuilt
        // alone may leave its still-fitted neighbour a hair off, which the neighbour's own
        // rebuild mends.
        const bool byCount = ref.fitEveryPiece || !ref.reversals.empty();
        std::size_t allowed = byCount ? count(curves) : 0;
        // Nor may a rebuilt curve leave the table further on the wrong side of its bands and gaps.
        const double shortfall = SideShortfall(ref, MakeTables(ref, curves, 0));
        // A row's stated extremes may wait for the rebuild of the curve that reaches them: a
        // rebuilt curve may leave ranges stated as reached unreached, no more than before.
        const auto unreached = [&ref](const std::vector<BuiltTable>& tables) {
            std::size_t misses = 0;
            for (const BuiltTable& t : tables) misses += CountRangesNotReached(ref, t.View());
            return misses;
        };
        std::size_t allowedUnreached = byCount ? 0 : unreached(MakeTables(ref, curves, 0));
        curves = RebuildShapePreserving(ref, std::move(curves), [&ref, &allowed, &count, byCount, shortfall, &unreached,
                                                                  &allowedUnreached](const CurveMap& trial) {
            if (!byCount) {
                const auto tables = MakeTables(ref, trial, 0);
                const std::size_t misses = unreached(tables);
                if (CheckAll(ref, tables).size() != misses || misses > allowedUnreached ||
                    SideShortfall(ref, tables) > shortfall + 1e-6) {
                    return false;
                }
                allowedUnreached = misses;
                return true;
            }
            const std::size_t problems = count(trial);
            if (problems > allowed) return false;
            allowed = problems;
            return true;
        }, count);
    }
    if (ref.mergeTolerance > 0) curves = MergeNeighbouringPieces(ref, std::move(curves));
    // Fitted coefficients are kept to 8 significant digits, as the chart data write theirs,
    // unless that loses a stated value or feature.
    for (int digits : {8, 10, 12, 0}) {
        auto tables = MakeTables(ref, curves, digits);
        auto problems = CheckAll(ref, tables);
        if (problems.empty()) {
            result.tables = std::move(tables);
            return result;
        }
        if (digits == 0) {
            result.errors = std::move(problems);
            result.tables = std::move(tables);  // for a look at what failed
        }
    }
    return result;
}

}  // namespace rv5::chartgen
