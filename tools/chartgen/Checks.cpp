#include "tools/chartgen/Checks.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "charts/ChartRegistry.h"

namespace rv5::chartgen {
namespace {

std::string Num(double v) {
    std::ostringstream out;
    out.precision(10);
    out << v;
    return out.str();
}

std::string Where(const charts::ChartTable& table, double row, int slot) {
    return std::string(table.name) + " row " + Num(row) + " slot " + std::to_string(slot);
}

std::string PieceName(const charts::CurvePiece* first, std::uint32_t i) {
    return "piece " + std::to_string(i) + (i == 0 ? " (first)" : " (from " + Num(first[i].startC) + ")");
}

double Value(const charts::CurvePiece& p, double t) { return charts::EvaluatePiece(p, t); }

double SlopeAt(const charts::CurvePiece& p, double t) {
    return p.c[1] + 2 * p.c[2] * t + 3 * p.c[3] * t * t + 4 * p.c[4] * t * t * t;
}

Coefficients CoefficientsOf(const charts::CurvePiece& p) { return {p.c[0], p.c[1], p.c[2], p.c[3], p.c[4]}; }

bool HasBothSidedValues(const Reference& ref, double row, int slot, double at) {
    bool below = false, above = false;
    for (const ReferenceValue& v : ref.values) {
        if (v.rowFt != row || v.slot != slot || v.temperature.Resolve(row) != at) continue;
        (v.justBelow ? below : above) = true;
    }
    return below && above;
}

}  // namespace

std::vector<std::string> CheckStructure(const charts::ChartTable& table) {
    std::vector<std::string> problems;
    const std::size_t slotCount = charts::SlotWeights(table.slotSet).size();
    if (table.rows.empty()) problems.push_back(std::string(table.name) + ": holds no row");
    for (std::size_t r = 0; r < table.rows.size(); ++r) {
        const charts::ChartRow& row = table.rows[r];
        if (r > 0 && !(row.altitudeFt > table.rows[r - 1].altitudeFt)) {
            problems.push_back(std::string(table.name) + " row " + Num(row.altitudeFt) +
                               ": rows are not unique and ascending");
        }
        if (row.firstCurve + slotCount > table.curves.size()) {
            problems.push_back(std::string(table.name) + " row " + Num(row.altitudeFt) + ": fewer curves than slots");
            continue;
        }
        const std::uint32_t nextFirst =
            r + 1 < table.rows.size() ? table.rows[r + 1].firstCurve : static_cast<std::uint32_t>(table.curves.size());
        if (nextFirst - row.firstCurve != slotCount) {
            problems.push_back(std::string(table.name) + " row " + Num(row.altitudeFt) + ": holds " +
                               std::to_string(nextFirst - row.firstCurve) + " curves for " +
                               std::to_string(slotCount) + " slots");
        }
        for (std::size_t k = 0; k < slotCount; ++k) {
            const charts::SlotCurve& curve = table.curves[row.firstCurve + k];
            const int slot = static_cast<int>(k) + 1;
            if (curve.pieceCount == 0 || curve.firstPiece + curve.pieceCount > table.pieces.size()) {
                problems.push_back(Where(table, row.altitudeFt, slot) + ": no pieces or pieces out of range");
                continue;
            }
            const charts::CurvePiece* first = &table.pieces[curve.firstPiece];
            if (first[0].startC != charts::kFirstPieceStart) {
                problems.push_back(Where(table, row.altitudeFt, slot) + " piece 0: the first piece has a start");
            }
            for (std::uint32_t i = 0; i < curve.pieceCount; ++i) {
                if (i > 0 && !(first[i].startC > first[i - 1].startC && std::isfinite(first[i].startC))) {
                    problems.push_back(Where(table, row.altitudeFt, slot) + " " + PieceName(first, i) +
                                       ": piece starts do not ascend");
                }
                for (double c : first[i].c) {
                    if (!std::isfinite(c)) {
                        problems.push_back(Where(table, row.altitudeFt, slot) + " " + PieceName(first, i) +
                                           ": a coefficient is not finite");
                        break;
                    }
                }
            }
        }
    }
    return problems;
}

std::vector<std::string> CheckReferenceValues(const Reference& ref, const charts::ChartTable& table) {
    std::vector<std::string> problems;
    const std::size_t slotCount = charts::SlotWeights(table.slotSet).size();
    std::vector<double> slots(slotCount);
    for (const ReferenceValue& v : ref.values) {
        if (charts::FindRow(table, v.rowFt) == nullptr) continue;
        const double t = v.temperature.Resolve(v.rowFt);
        double got = 0;
        std::string what;
        if (v.slot > 0) {
            const double at = v.justBelow ? std::nextafter(t, -1e300) : t;
            charts::FillChartSlots(table, v.rowFt, at, slots);
            got = slots[v.slot - 1];
            what = Where(table, v.rowFt, v.slot);
        } else {
            got = EvaluateChartTable(table, v.rowFt, t, v.weightLb);
            what = std::string(table.name) + " row " + Num(v.rowFt) + " at " + Num(v.weightLb) + " lb";
        }
        if (!(std::abs(got - v.value) <= v.tolerance * (1 + 1e-9))) {
            problems.push_back(what + (v.justBelow ? " just below " : " at ") + v.temperature.Text() + " (" + Num(t) +
                               " C): gives " + Num(got) + ", the data say " + Num(v.value) + " within " +
                               Num(v.tolerance) + " (reference line " + std::to_string(v.line) + ")");
        }
    }
    return problems;
}

std::vector<std::string> CheckFeatures(const Reference& ref, const charts::ChartTable& table) {
    std::vector<std::string> problems;
    const std::size_t slotCount = charts::SlotWeights(table.slotSet).size();
    for (const charts::ChartRow& row : table.rows) {
        const double r = row.altitudeFt;
        if (std::find(ref.rows.begin(), ref.rows.end(), r) == ref.rows.end()) {
            problems.push_back(std::string(table.name) + " row " + Num(r) + ": not a row of " + ref.path);
            continue;
        }
        for (std::size_t k = 0; k < slotCount && row.firstCurve + k < table.curves.size(); ++k) {
            const int slot = static_cast<int>(k) + 1;
            const charts::SlotCurve& curve = table.curves[row.firstCurve + k];
            const charts::CurvePiece* first = &table.pieces[curve.firstPiece];
            const std::string where = Where(table, r, slot);
            const auto& bps = ref.Breakpoints(r, slot);
            bool sameStarts = bps.size() + 1 == curve.pieceCount;
            for (std::size_t i = 0; sameStarts && i < bps.size(); ++i) sameStarts = first[i + 1].startC == bps[i];
            if (!sameStarts) {
                problems.push_back(where + ": breakpoints differ from the reference file");
                continue;
            }
            for (std::uint32_t i = 0; i < curve.pieceCount; ++i) {
                const int degree = DegreeOf(CoefficientsOf(first[i]));
                const int allowed = ref.DegreeFor(r, slot, i);
                if (degree > allowed) {
                    problems.push_back(where + " " + PieceName(first, i) + ": degree " + std::to_string(degree) +
                                       " above the stated " + std::to_string(allowed));
                }
                if (i == 0) continue;
                const double b = first[i].startC;
                const double step = Value(first[i], b) - Value(first[i - 1], b);
                if (const StatedStep* stated = ref.FindStep(r, slot, b)) {
                    if (!(std::abs(step - stated->size) <= stated->tolerance * (1 + 1e-9))) {
                        problems.push_back(where + " " + PieceName(first, i) + ": steps " + Num(step) +
                                           " at its start, the data say " + Num(stated->size));
                    }
                } else if (!HasBothSidedValues(ref, r, slot, b) &&
                           !(std::abs(step) <= ref.continuityTolerance * (1 + 1e-12))) {
                    problems.push_back(where + " " + PieceName(first, i) + ": steps " + Num(step) +
                                       " at its start, more than the continuity tolerance " +
                                       Num(ref.continuityTolerance));
                }
            }
            for (bool last : {false, true}) {
                const auto range = ref.SlopeRangeFor(r, slot, last);
                if (!range) continue;
                const std::uint32_t i = last ? curve.pieceCount - 1 : 0;
                const double at = last ? first[i].startC : (curve.pieceCount > 1 ? first[1].startC : 0.0);
                const double slope = SlopeAt(first[i], std::isfinite(at) ? at : 0.0);
                if (!(slope >= range->first - 1e-9 && slope <= range->second + 1e-9)) {
                    problems.push_back(where + " " + PieceName(first, i) + ": slope " + Num(slope) + " outside the " +
                                       (last ? "last" : "first") + "-piece range " + Num(range->first) + " to " +
                                       Num(range->second));
                }
            }
        }
        const OrderRule* order = ref.OrderFor(r);
        if (order == nullptr || order->direction == 0) continue;
        const double from = order->from.Resolve(r);
        const double to = order->to.Resolve(r);
        std::vector<double> values(slotCount);
        std::vector<std::string> rowProblems;
        for (int n = 0;; ++n) {
            double t = from + 0.5 * n;
            if (t > to) {
                if (from + 0.5 * (n - 1) >= to) break;
                t = to;
            }
            charts::FillChartSlots(table, r, t, values);
            for (std::size_t i = 0; i < slotCount; ++i) {
                for (std::size_t j = i + 1; j < slotCount; ++j) {
                    const double lead = order->direction * (values[i] - values[j]);
                    if (lead >= order->margin - 1e-9) continue;
                    const int hi = static_cast<int>(i) + 1, lo = static_cast<int>(j) + 1;
                    if (ref.OrderExempt(r, hi, lo, t)) continue;
                    if (rowProblems.size() < 3) {
                        rowProblems.push_back(std::string(table.name) + " row " + Num(r) + " at " + Num(t) +
                                              " C: slot " + std::to_string(hi) + " gives " + Num(values[i]) +
                                              ", lighter slot " + std::to_string(lo) + " gives " + Num(values[j]) +
                                              " (order by weight with margin " + Num(order->margin) +
                                              " and no stated exception)");
                    }
                }
            }
            if (t == to) break;
        }
        problems.insert(problems.end(), rowProblems.begin(), rowProblems.end());
    }
    return problems;
}

}  // namespace rv5::chartgen
