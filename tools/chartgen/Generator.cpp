#include "tools/chartgen/Generator.h"

#include <algorithm>
#include <cmath>
#include <functional>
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
            if (static_cast<int>(slots.size()) == ref_.slotCount) {
                for (const auto& [slot, value] : slots) proportion_[slot] = value;
                return;
            }
        }
        const auto weights = charts::SlotWeights(ref_.slotSet);
        for (int s = 1; s <= ref_.slotCount; ++s) proportion_[s] = weights[s - 1];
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
        std::size_t unknowns = 0;
        for (std::size_t i = 0; i <= bps.size(); ++i) {
            Piece p{};
            p.start = i == 0 ? kMinusInfinity : bps[i - 1];
            const double end = i < bps.size() ? bps[i] : std::numeric_limits<double>::infinity();
            p.lo = i == 0 ? (bps.empty() ? -35.0 : std::min(-35.0, bps[0] - 5)) : p.start;
            p.hi = i < bps.size() ? end : std::max(hot, p.start + 5);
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
        std::sort(points.begin(), points.end(), [](const KnownPoint& a, const KnownPoint& b) { return a.t < b.t; });

        // Scale factor through the known points (1 where nothing is known).
        std::vector<KnownPoint> ratios;
        for (const KnownPoint& k : points) {
            const double base = prior(k.t);
            // A value of 0, or of the other sign than the shape, marks where the curve crosses
            // 0 rather than how far to scale it (a factor of 0 would flatten the whole hot
            // end); its exact condition still holds the curve there.
            if (std::isfinite(base) && k.value * base > 0) ratios.push_back({k.t, k.value / base});
        }
        const double isa = IsaTemperature(row);
        const bool coldUnknown = !ratios.empty() && ratios.front().t > isa + 10;
        auto ratioAt = [ratios, coldUnknown](double t) {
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
        auto target = [&](double t) { return prior(t) * ratioAt(t); };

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
                problem.AddObservation(a, target(t));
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
            }
        }
        // First and last slopes outside their stated range are pinned to the nearer end of
        // it and the curve is fitted again.
        std::map<std::size_t, double> pinnedSlopes;
        LeastSquaresProblem::Solution solution;
        for (int attempt = 0; attempt < 3; ++attempt) {
            LeastSquaresProblem pinned = problem;
            for (const auto& [i, slope] : pinnedSlopes) {
                const double at = i == 0 ? pieces[0].hi : pieces[i].lo;
                slopeRow(i, at, a);
                pinned.AddConstraint(a, slope);
            }
            solution = pinned.Solve();
            if (!solution.x) break;
            bool again = false;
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
