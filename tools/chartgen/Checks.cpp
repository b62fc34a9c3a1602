/*
 * Tests a finished chart table against its own layout rules and against the statements in a
 * reference, and returns readable messages instead of stopping at the first fault. CheckStructure
 * looks at the table alone; the other checks index curves and pieces directly, so they need a
 * table whose structure it finds in order. CheckReferenceValues compares single values,
 * CheckFeatures goes row by row through the stated shapes, ranges and orders, and CheckRowOrder
 * compares neighbouring rows, which may lie in different tables. The remaining functions give
 * counts, temperatures and stretches that a caller can use to judge a curve.
 */
#include "tools/chartgen/Checks.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <sstream>

#include "charts/ChartRegistry.h"

namespace rv5::chartgen {
namespace {

// Ten significant digits keep messages short, but two values that differ only beyond them print
// alike, so a message about an exact comparison can show equal numbers.
std::string Num(double v) {
    std::ostringstream out;
    out.precision(10);
    out << v;
    return out.str();
}

std::string Where(const charts::ChartTable& table, double row, int slot) {
    return std::string(table.name) + " row " + Num(row) + " slot " + std::to_string(slot);
}

// The index counts from 0 within the curve, not within the table's pieces, so first must point at
// the curve's own first piece. That piece has no breakpoint to print.
std::string PieceName(const charts::CurvePiece* first, std::uint32_t i) {
    return "piece " + std::to_string(i) + (i == 0 ? " (first)" : " (from " + Num(first[i].startC) + ")");
}

double Value(const charts::CurvePiece& p, double t) { return charts::EvaluatePiece(p, t); }

// The derivative of the piece's polynomial of up to fourth degree. With c = {0, 1, 0.5, 0, 0}, the
// slope at t = 2 is 1 + 2 * 0.5 * 2 = 3.
double SlopeAt(const charts::CurvePiece& p, double t) {
    return p.c[1] + 2 * p.c[2] * t + 3 * p.c[3] * t * t + 4 * p.c[4] * t * t * t;
}

Coefficients CoefficientsOf(const charts::CurvePiece& p) { return {p.c[0], p.c[1], p.c[2], p.c[3], p.c[4]}; }

// True when the data give one value just below the temperature and another at it. The pair then
// fixes the step there, so CheckFeatures leaves the continuity tolerance aside, and
// CheckReferenceValues tests each of the two values. The temperature must match the breakpoint
// exactly.
bool HasBothSidedValues(const Reference& ref, double row, int slot, double at) {
    bool below = false, above = false;
    for (const ReferenceValue& v : ref.values) {
        if (v.rowFt != row || v.slot != slot || v.temperature.Resolve(row) != at) continue;
        (v.justBelow ? below : above) = true;
    }
    return below && above;
}

// A range stated as reached: the row's lowest and highest value over the span, any slot, are
// the stated ones to their printed precision. The row is read on a 0.01-degree grid, at both
// ends of the span and on both sides of every breakpoint inside it, so a value at an end or at
// a breakpoint is read exactly; between grid points a curve's own turn is missed by at most
// |f''| * 0.005^2 / 2, under 0.001 for any bend up to 80 per degree squared (the V-speed
// charts bend at most 10, the climb gradients 0.8), hence the 0.001 beyond the printed
// precision.
std::vector<std::string> RangeNotReached(const charts::ChartTable& table, double r, const charts::ChartRow& row,
                                         std::size_t slotCount, const RangeRule& range) {
    constexpr double kReadSlack = 0.001;
    const double from = range.from.Resolve(r);
    const double to = range.to.Resolve(r);
    std::vector<double> temperatures;
    // Each temperature is computed from n instead of by repeated addition, so rounding does not
    // build up along the span. The end is added separately, because a span need not be a whole
    // number of steps.
    for (int n = 0; from + 0.01 * n < to; ++n) temperatures.push_back(from + 0.01 * n);
    temperatures.push_back(to);
    for (std::size_t k = 0; k < slotCount; ++k) {
        const charts::SlotCurve& curve = table.curves[row.firstCurve + k];
        for (std::uint32_t i = 1; i < curve.pieceCount; ++i) {
            const double b = table.pieces[curve.firstPiece + i].startC;
            // A breakpoint at the start of the span is already read as a grid point, and its lower
            // side lies outside. One at the end is kept, since the piece that ends there still
            // belongs to the span.
            if (b <= from || b > to) continue;
            temperatures.push_back(b);
            // Since b lies above from, this is the nearest double below the breakpoint, where the
            // piece that ends there still applies.
            temperatures.push_back(std::nextafter(b, from));
        }
    }
    double lowest = std::numeric_limits<double>::infinity(), highest = -lowest;
    double lowestAt = from, highestAt = from;
    std::vector<double> values(slotCount);
    for (double t : temperatures) {
        charts::FillChartSlots(table, r, t, values);
        for (double v : values) {
            if (v < lowest) lowest = v, lowestAt = t;
            if (v > highest) highest = v, highestAt = t;
        }
    }
    std::vector<std::string> misses;
    const std::string where = " (reference line " + std::to_string(range.line) + ")";
    // Only falling short is a miss here: with a stated lowest value of 100 and a tolerance of 0.5,
    // a lowest of 100.6 is reported and 98 is not. A value beyond the stated range is caught by
    // the slot-by-slot range test in CheckFeatures.
    if (lowest > range.minValue + range.minTolerance + kReadSlack) {
        misses.push_back("lowest value " + Num(lowest) + " (at " + Num(lowestAt) + " C) does not reach the stated " +
                         Num(range.minValue) + where);
    }
    if (highest < range.maxValue - range.maxTolerance - kReadSlack) {
        misses.push_back("highest value " + Num(highest) + " (at " + Num(highestAt) + " C) does not reach the stated " +
                         Num(range.maxValue) + where);
    }
    return misses;
}

}  // namespace

// Checks that indexing by row, slot and piece stays inside the arrays, and that rows and piece
// starts ascend. Where an index would leave its array the row or curve is reported and skipped, so
// the later tests in the loop do not read through it.
std::vector<std::string> CheckStructure(const charts::ChartTable& table) {
    std::vector<std::string> problems;
    const std::size_t slotCount = charts::SlotWeights(table.slotSet).size();
    if (table.rows.empty()) problems.push_back(std::string(table.name) + ": holds no row");
    for (std::size_t r = 0; r < table.rows.size(); ++r) {
        const charts::ChartRow& row = table.rows[r];
        // Written as a negated comparison so that equal altitudes, and one that is not a number,
        // are reported along with descending ones.
        if (r > 0 && !(row.altitudeFt > table.rows[r - 1].altitudeFt)) {
            problems.push_back(std::string(table.name) + " row " + Num(row.altitudeFt) +
                               ": rows are not unique and ascending");
        }
        if (row.firstCurve + slotCount > table.curves.size()) {
            problems.push_back(std::string(table.name) + " row " + Num(row.altitudeFt) + ": fewer curves than slots");
            continue;
        }
        // Curves must lie row after row without gaps or overlap. The last row is measured against
        // the end of the curve array, so surplus curves there show up too: with 6 slots, a last
        // row starting at 12 in an array of 20 is reported as holding 8.
        const std::uint32_t nextFirst =
            r + 1 < table.rows.size() ? table.rows[r + 1].firstCurve : static_cast<std::uint32_t>(table.curves.size());
        if (nextFirst - row.firstCurve != slotCount) {
            problems.push_back(std::string(table.name) + " row " + Num(row.altitudeFt) + ": holds " +
                               std::to_string(nextFirst - row.firstCurve) + " curves for " + std::to_string(slotCount) +
                               " slots");
        }
        for (std::size_t k = 0; k < slotCount; ++k) {
            const charts::SlotCurve& curve = table.curves[row.firstCurve + k];
            const int slot = static_cast<int>(k) + 1;
            if (curve.pieceCount == 0 || curve.firstPiece + curve.pieceCount > table.pieces.size()) {
                problems.push_back(Where(table, row.altitudeFt, slot) + ": no pieces or pieces out of range");
                continue;
            }
            const charts::CurvePiece* first = &table.pieces[curve.firstPiece];
            // The first piece carries a fixed marker in place of a start, because nothing lies
            // below it. The other functions here rely on this when they treat the first piece
            // apart from those that begin at a breakpoint.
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
                        // One message per piece is enough, even when several of its coefficients
                        // are not finite.
                        break;
                    }
                }
            }
        }
    }
    return problems;
}

// Evaluates the table at each value the reference gives and reports those outside their tolerance.
// Values are read through the chart evaluation functions rather than from the pieces, so the
// choice of piece and the weight interpolation are tested as well.
std::vector<std::string> CheckReferenceValues(const Reference& ref, const charts::ChartTable& table) {
    std::vector<std::string> problems;
    const std::size_t slotCount = charts::SlotWeights(table.slotSet).size();
    std::vector<double> slots(slotCount);
    for (const ReferenceValue& v : ref.values) {
        // The reference may cover rows that another table holds, so a row missing here is passed
        // over without a message.
        if (charts::FindRow(table, v.rowFt) == nullptr) continue;
        const double t = v.temperature.Resolve(v.rowFt);
        double got = 0;
        std::string what;
        // Just below a breakpoint: the nearest double below it, which the piece ending there serves.
        const double at = v.justBelow ? std::nextafter(t, -1e300) : t;
        // A weight of 0 marks a value given for a slot, which is read straight from that slot. Any
        // other weight goes through the table's evaluation at a weight.
        if (v.weightLb == 0) {
            charts::FillChartSlots(table, v.rowFt, at, slots);
            got = slots[v.slot - 1];
            what = Where(table, v.rowFt, v.slot);
        } else {
            got = EvaluateChartTable(table, v.rowFt, at, v.weightLb);
            what = std::string(table.name) + " row " + Num(v.rowFt) + " at " + Num(v.weightLb) + " lb";
        }
        // The small relative allowance lets a difference equal to the tolerance pass despite
        // rounding, while a tolerance of 0 still demands an exact match. The negated form also
        // reports a result that is not a number.
        if (!(std::abs(got - v.value) <= v.tolerance * (1 + 1e-9))) {
            problems.push_back(what + (v.justBelow ? " just below " : " at ") + v.temperature.Text() + " (" + Num(t) +
                               " C): gives " + Num(got) + ", the data say " + Num(v.value) + " within " +
                               Num(v.tolerance) + " (reference line " + std::to_string(v.line) + ")");
        }
    }
    return problems;
}

// Collects, sorted and without duplicates, the temperatures at which the data pin down this slot,
// with -35 and hotC as the ends. Values marked as shaping are left out, so they do not split a
// stretch. StretchesToCheck takes the intervals between neighbours in this list.
std::vector<double> KnownTemperatures(const Reference& ref, double rowFt, int slot, double hotC) {
    std::vector<double> known = {-35.0, hotC};
    // Drops temperatures at or beyond either end, since both ends are in the list from the start.
    const auto add = [&](double t) {
        if (t > -35 && t < hotC) known.push_back(t);
    };
    for (const ReferenceValue& v : ref.values) {
        if (v.rowFt != rowFt || v.slot != slot || v.shaping) continue;
        add(v.temperature.Resolve(rowFt));
    }
    for (const StatedReversal& r : ref.reversals) {
        // A reversal concerns both slots of its pair, so its temperatures count for the heavier
        // slot and for the lighter one.
        if (r.rowFt != rowFt || (r.heavierSlot != slot && r.lighterSlot != slot)) continue;
        add(r.fromC);
        add(r.toC);
        if (r.atC) add(*r.atC);
    }
    // A piece the data write out is known from its breakpoint to the next.
    if (const auto given = ref.givenPieces.find({rowFt, slot}); given != ref.givenPieces.end()) {
        const std::vector<double>& breakpoints = ref.Breakpoints(rowFt, slot);
        for (const GivenPiece& piece : given->second) {
            // The first breakpoint above the piece's start is where the piece ends. The first
            // piece has no finite start and adds only this end; the last has no further
            // breakpoint, so hotC closes it.
            const auto next = std::upper_bound(breakpoints.begin(), breakpoints.end(), piece.startC);
            if (std::isfinite(piece.startC)) add(piece.startC);
            if (next != breakpoints.end()) add(*next);
        }
    }
    std::sort(known.begin(), known.end());
    known.erase(std::unique(known.begin(), known.end()), known.end());
    return known;
}

// Gives the intervals between known temperatures in which the curve was not written out by the
// data. With known temperatures -35, 0, 20 and 50 and a given piece from 0 to 20, it returns -35
// to 0 and 20 to 50.
std::vector<std::pair<double, double>> StretchesToCheck(const Reference& ref, double rowFt, int slot, double hotC) {
    const std::vector<double> known = KnownTemperatures(ref, rowFt, slot, hotC);
    const auto given = ref.givenPieces.find({rowFt, slot});
    const std::vector<double>* breakpoints = given != ref.givenPieces.end() ? &ref.Breakpoints(rowFt, slot) : nullptr;
    std::vector<std::pair<double, double>> stretches;
    for (std::size_t k = 0; k + 1 < known.size(); ++k) {
        if (breakpoints != nullptr) {
            // The piece that holds the middle of the stretch: written out, it is data.
            const double middle = 0.5 * (known[k] + known[k + 1]);
            // Both ends of a given piece are among the known temperatures, so a stretch lies
            // wholly inside such a piece or wholly outside it, and testing its middle is enough.
            // For breakpoints 0 and 20 and a middle of 10, the search stops at 20 and the piece
            // starts at 0. A middle below the first breakpoint belongs to the first piece, which
            // is looked up by minus infinity.
            const auto above = std::upper_bound(breakpoints->begin(), breakpoints->end(), middle);
            const double start =
                above == breakpoints->begin() ? -std::numeric_limits<double>::infinity() : *(above - 1);
            if (ref.FindGivenPiece(rowFt, slot, start) != nullptr) continue;
        }
        stretches.emplace_back(known[k], known[k + 1]);
    }
    return stretches;
}

// Counts how often a run of values changes direction by at least turnKt; smaller wiggles are
// ignored. With a threshold of 2, the run 100, 103, 101, 104 has two turns; with 3 it has none,
// because the dip to 101 is too small. The run must not be empty, and the threshold must be above
// 0, or even a flat run would count turns.
int Turns(const std::vector<double>& run, double turnKt) {
    int turns = 0, direction = 0;
    double high = run.front(), low = run.front();
    for (double v : run) {
        high = std::max(high, v);
        low = std::min(low, v);
        if (direction >= 0 && v <= high - turnKt) {
            // The first move only sets the direction; a turn needs an earlier move the other way.
            if (direction > 0) ++turns;
            direction = -1;
            // Both extremes restart at the value that confirmed the new direction, so the next
            // turn is measured from the extreme reached after this point and not from an older
            // one.
            high = low = v;
        } else if (direction <= 0 && v >= low + turnKt) {
            if (direction < 0) ++turns;
            direction = 1;
            high = low = v;
        }
    }
    return turns;
}

// Counts the messages CheckFeatures would give for ranges stated as reached, using the same
// conditions on rows and ranges. One range can add two for a row, one for its lowest value and one
// for its highest.
std::size_t CountRangesNotReached(const Reference& ref, const charts::ChartTable& table) {
    std::size_t count = 0;
    const std::size_t slotCount = charts::SlotWeights(table.slotSet).size();
    for (const charts::ChartRow& row : table.rows) {
        const double r = row.altitudeFt;
        if (std::find(ref.rows.begin(), ref.rows.end(), r) == ref.rows.end()) continue;
        for (const RangeRule& range : ref.ranges) {
            if (!range.reached || std::find(range.rows.begin(), range.rows.end(), r) == range.rows.end()) continue;
            count += RangeNotReached(table, r, row, slotCount, range).size();
        }
    }
    return count;
}

namespace {

// Adds up the curves' own counts instead of taking the size of the piece array, so pieces that no
// curve refers to are left out.
std::size_t HeldPieces(const charts::ChartTable& table) {
    std::size_t held = 0;
    for (const charts::SlotCurve& curve : table.curves) held += curve.pieceCount;
    return held;
}

}  // namespace

// The distance between the pieces held and the number stated for this table, in either direction:
// 40 held against 42 stated gives 2. A table with no stated count gives 0. The larger is placed
// first because the subtraction is unsigned and would wrap below zero.
std::size_t PieceCountOff(const Reference& ref, const charts::ChartTable& table) {
    const auto count = ref.pieceCounts.find(std::string(table.name));
    if (count == ref.pieceCounts.end()) return 0;
    const std::size_t held = HeldPieces(table);
    const auto stated = static_cast<std::size_t>(count->second);
    return held > stated ? held - stated : stated - held;
}

// Compares each row of the table with the statements the reference makes about it, one kind of
// statement after another. Most loops stop at the first breach for a slot, so one fault does not
// flood the result. Tests that depend on a weight order come last, because a row without one
// leaves the loop there.
std::vector<std::string> CheckFeatures(const Reference& ref, const charts::ChartTable& table) {
    std::vector<std::string> problems;
    // A difference other than 0 implies that a count is stated for this table, so the lookup with
    // at() in the message finds its entry.
    if (PieceCountOff(ref, table) != 0) {
        problems.push_back(std::string(table.name) + ": holds " + std::to_string(HeldPieces(table)) +
                           " pieces, the data say " + std::to_string(ref.pieceCounts.at(std::string(table.name))) +
                           " (check the breakpoints)");
    }
    const std::size_t slotCount = charts::SlotWeights(table.slotSet).size();
    for (const charts::ChartRow& row : table.rows) {
        const double r = row.altitudeFt;
        // The reference says nothing about such a row, so the tests that follow would have no
        // basis.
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
            // Where the file lets neighbouring pieces that are one polynomial merge, a curve
            // holds some of its breakpoints, in order; piece i stands for the file's pieces
            // origin[i] up to origin[i + 1].
            std::vector<std::size_t> origin{0};
            // With no merging allowed, the number of pieces must match the breakpoints exactly.
            // With merging, a shorter curve may pass, provided each of its starts is one of the
            // file's breakpoints.
            bool sameStarts = ref.mergeTolerance > 0 || bps.size() + 1 == curve.pieceCount;
            for (std::uint32_t i = 1; sameStarts && i < curve.pieceCount; ++i) {
                const auto at = std::find(bps.begin(), bps.end(), first[i].startC);
                // The index has to grow from piece to piece, which rules out a repeated or
                // misplaced start. For breakpoints 0, 10 and 20 and a curve with starts at 0 and
                // 20, origin becomes 0, 1, 3, and the closing entry is 4: piece 1 stands for the
                // file's pieces 1 and 2.
                sameStarts = at != bps.end() && static_cast<std::size_t>(at - bps.begin()) + 1 > origin.back();
                origin.push_back(static_cast<std::size_t>(at - bps.begin()) + 1);
            }
            if (!sameStarts) {
                problems.push_back(where + ": breakpoints differ from the reference file");
                continue;
            }
            origin.push_back(bps.size() + 1);
            for (std::uint32_t i = 0; i < curve.pieceCount; ++i) {
                const int degree = DegreeOf(CoefficientsOf(first[i]));
                int allowed = ref.DegreeFor(r, slot, origin[i]);
                // A merged piece has to satisfy every piece it stands for, so the lowest of their
                // allowed degrees applies.
                for (std::size_t k = origin[i] + 1; k < origin[i + 1]; ++k) {
                    allowed = std::min(allowed, ref.DegreeFor(r, slot, k));
                }
                if (degree > allowed) {
                    problems.push_back(where + " " + PieceName(first, i) + ": degree " + std::to_string(degree) +
                                       " above the stated " + std::to_string(allowed));
                }
                if (i == 0) continue;
                const double b = first[i].startC;
                // The comparison is exact: two polynomials that merely agree closely near the
                // breakpoint are still reported.
                if (ref.SamePolynomialAt(r, slot, b) && CoefficientsOf(first[i]) != CoefficientsOf(first[i - 1])) {
                    problems.push_back(where + " " + PieceName(first, i) +
                                       ": not the same polynomial as the piece below, as the data say");
                }
                // Both polynomials are evaluated at the breakpoint itself, so the step is the
                // piece above minus the piece below and is positive when the curve jumps up. A
                // stated step is held to its own size and tolerance. Otherwise the join must be
                // continuous, unless values on both sides already fix the step.
                const double step = Value(first[i], b) - Value(first[i - 1], b);
                if (const StatedStep* stated = ref.FindStep(r, slot, b)) {
                    if (!(std::abs(step - stated->size) <= stated->tolerance * (1 + 1e-9))) {
                        problems.push_back(where + " " + PieceName(first, i) + ": steps " + Num(step) +
                                           " at its start, the data say " + Num(stated->size));
                    }
                } else if (!HasBothSidedValues(ref, r, slot, b) &&
                           !(std::abs(step) <= ref.ContinuityTolerance(r) * (1 + 1e-12))) {
                    problems.push_back(where + " " + PieceName(first, i) + ": steps " + Num(step) +
                                       " at its start, more than the continuity tolerance " +
                                       Num(ref.ContinuityTolerance(r)));
                }
            }
            for (bool last : {false, true}) {
                const auto range = ref.SlopeRangeFor(r, slot, last);
                if (!range) continue;
                const std::uint32_t i = last ? curve.pieceCount - 1 : 0;
                // The first piece's slope is taken where it ends and the last piece's where it
                // starts, at the joins to the rest of the curve. A single piece has no join, and
                // its slope is taken at 0 degrees.
                const double at = last ? first[i].startC : (curve.pieceCount > 1 ? first[1].startC : 0.0);
                const double slope = SlopeAt(first[i], std::isfinite(at) ? at : 0.0);
                if (!(slope >= range->first - 1e-9 && slope <= range->second + 1e-9)) {
                    problems.push_back(where + " " + PieceName(first, i) + ": slope " + Num(slope) + " outside the " +
                                       (last ? "last" : "first") + "-piece range " + Num(range->first) + " to " +
                                       Num(range->second));
                }
            }
        }
        for (const StatedFall& fall : ref.falls) {
            if (fall.rowFt != r) continue;
            std::vector<double> at(slotCount), later(slotCount);
            charts::FillChartSlots(table, r, fall.fromC, at);
            // When the fall is stated to just below its end, a step at that temperature must not
            // count, so the value is read on the lower side.
            charts::FillChartSlots(table, r, fall.toJustBelow ? std::nextafter(fall.toC, -1e300) : fall.toC, later);
            const double change = later[fall.slot - 1] - at[fall.slot - 1];
            // A fall is a negative change, so change plus size is the error: from 140.0 to 137.5
            // the change is -2.5, and a stated fall of 2.5 leaves 0.
            if (!(std::abs(change + fall.size) <= fall.tolerance * (1 + 1e-9))) {
                problems.push_back(Where(table, r, fall.slot) + ": changes by " + Num(change) + " from " +
                                   Num(fall.fromC) + " to " + Num(fall.toC) + (fall.toJustBelow ? "-" : "") +
                                   " C, the data say it falls by " + Num(fall.size) + " (reference line " +
                                   std::to_string(fall.line) + ")");
            }
        }
        for (const RiseRule& rise : ref.riseRules) {
            if (std::find(rise.rows.begin(), rise.rows.end(), r) == rise.rows.end()) continue;
            std::vector<double> before(slotCount), after(slotCount);
            for (int slot : rise.slots) {
                if (static_cast<std::size_t>(slot) > slotCount) continue;
                // A join written to few decimals may step down by less than 0.01.
                for (double t = rise.fromC; t + 0.25 <= rise.toC + 1e-9; t += 0.25) {
                    charts::FillChartSlots(table, r, t, before);
                    charts::FillChartSlots(table, r, t + 0.25, after);
                    // Multiplying by sense lets one comparison serve both directions. With sense
                    // 1, going from 120.00 to 119.98 is reported and to 119.995 is not; with sense
                    // -1 the same holds for rises.
                    if (rise.sense * after[slot - 1] < rise.sense * before[slot - 1] - 0.01) {
                        const char* way = rise.sense > 0 ? "falls" : "rises";
                        problems.push_back(Where(table, r, slot) + ": " + way + " from " + Num(before[slot - 1]) +
                                           " at " + Num(t) + " to " + Num(after[slot - 1]) + " at " + Num(t + 0.25) +
                                           " C, the data say it never " + way + " there (reference line " +
                                           std::to_string(rise.line) + ")");
                        break;
                    }
                }
            }
        }
        // Limits how steeply a curve may rise per degree. It uses each piece's derivative instead
        // of differences between values, so a jump at a join does not look like an extremely steep
        // slope.
        for (const MaxRiseRule& rise : ref.maxRiseRules) {
            if (std::find(rise.rows.begin(), rise.rows.end(), r) == rise.rows.end()) continue;
            for (int slot : rise.slots) {
                if (static_cast<std::size_t>(slot) > slotCount || row.firstCurve + slot - 1 >= table.curves.size()) {
                    continue;
                }
                const charts::SlotCurve& curve = table.curves[row.firstCurve + static_cast<std::size_t>(slot) - 1];
                const charts::CurvePiece* first = &table.pieces[curve.firstPiece];
                // Each piece's own slope over its share of the span (a join's step is no rise).
                for (std::uint32_t i = 0; i < curve.pieceCount; ++i) {
                    // The first piece has no usable start, so the span's own start stands in for
                    // it; the last piece likewise ends with the span. A piece that has no share of
                    // the span is skipped.
                    const double from = std::max(rise.fromC, i == 0 ? rise.fromC : first[i].startC);
                    const double to = std::min(rise.toC, i + 1 < curve.pieceCount ? first[i + 1].startC : rise.toC);
                    if (!(to > from)) continue;
                    double steepest = -std::numeric_limits<double>::infinity(), at = from;
                    // The last step is shortened so that the end of the share is read too: from 10
                    // to 10.6 the slope is taken at 10, 10.25, 10.5 and 10.6.
                    for (double t = from;; t = std::min(t + 0.25, to)) {
                        const double slope = SlopeAt(first[i], t);
                        if (slope > steepest) {
                            steepest = slope;
                            at = t;
                        }
                        if (t >= to) break;
                    }
                    if (steepest > rise.perDegree + 0.01) {
                        problems.push_back(Where(table, r, slot) + " " + PieceName(first, i) + ": rises " +
                                           Num(steepest) + " per degree at " + Num(at) + " C, the data say at most " +
                                           Num(rise.perDegree) + " (reference line " + std::to_string(rise.line) + ")");
                        break;
                    }
                }
            }
        }
        for (std::size_t k = 0; k < slotCount && row.firstCurve + k < table.curves.size(); ++k) {
            const int slot = static_cast<int>(k) + 1;
            const int source = ref.SameAs(r, slot);
            // A source of 0 means that the slot repeats no other. Otherwise the two curves must
            // agree exactly in the number of pieces, their starts and their coefficients; agreeing
            // values alone would not be enough.
            if (source == 0 || static_cast<std::size_t>(source) > slotCount) continue;
            const charts::SlotCurve& copy = table.curves[row.firstCurve + k];
            const charts::SlotCurve& original = table.curves[row.firstCurve + static_cast<std::size_t>(source) - 1];
            bool same = copy.pieceCount == original.pieceCount;
            for (std::uint32_t i = 0; same && i < copy.pieceCount; ++i) {
                const charts::CurvePiece& a = table.pieces[copy.firstPiece + i];
                const charts::CurvePiece& b = table.pieces[original.firstPiece + i];
                same = a.startC == b.startC && a.c == b.c;
            }
            if (!same) problems.push_back(Where(table, r, slot) + ": differs from slot " + std::to_string(source));
        }
        for (const RangeRule& range : ref.ranges) {
            if (std::find(range.rows.begin(), range.rows.end(), r) == range.rows.end()) continue;
            std::vector<double> slotValue(1);
            for (std::size_t k = 0; k < slotCount; ++k) {
                const int slot = static_cast<int>(k) + 1;
                const charts::SlotCurve& curve = table.curves[row.firstCurve + k];
                const double from = range.from.Resolve(r);
                const double lastStart = table.pieces[curve.firstPiece + curve.pieceCount - 1].startC;
                // A range stated up to the last piece ends at that slot's own last breakpoint, so
                // its length can differ between slots of one row. A curve of one piece has no such
                // breakpoint, and only the start of the range is read.
                const double to = range.toLast ? (curve.pieceCount > 1 ? lastStart : from) : range.to.Resolve(r);
                std::vector<double> values(slotCount);
                for (int n = 0;; ++n) {
                    // Clamping to the end makes sure that the end itself is read even if the span
                    // is not a multiple of 0.5, and the test on t below then closes the loop.
                    const double t = std::min(from + 0.5 * n, to);
                    charts::FillChartSlots(table, r, t, values);
                    const double v = values[k];
                    if (v < range.minValue - range.Tolerance() || v > range.maxValue + range.Tolerance()) {
                        problems.push_back(Where(table, r, slot) + " at " + Num(t) + " C: gives " + Num(v) +
                                           ", outside the stated range " + Num(range.minValue) + " to " +
                                           Num(range.maxValue) + " (reference line " + std::to_string(range.line) +
                                           ")");
                        break;
                    }
                    if (t >= to) break;
                }
            }
            // The loop above proves only that no slot leaves the range. This asks in addition that
            // the row as a whole comes up to both limits, whichever slot does so.
            if (range.reached) {
                for (const std::string& miss : RangeNotReached(table, r, row, slotCount, range)) {
                    problems.push_back(std::string(table.name) + " row " + Num(r) + ": " + miss);
                }
            }
        }
        for (const Reference::StatedShortest& stated : ref.shortests) {
            if (std::find(stated.rows.begin(), stated.rows.end(), r) == stated.rows.end()) continue;
            if (static_cast<std::size_t>(stated.slot) > slotCount) continue;
            using Kind = Reference::StatedShortest::Kind;
            std::vector<double> values(slotCount);
            for (int n = 0;; ++n) {
                const double t = std::min(stated.fromC + 0.1 * n, stated.toC);
                charts::FillChartSlots(table, r, t, values);
                const double mine = values[static_cast<std::size_t>(stated.slot) - 1];
                // Starting from infinity means that in a table with a single slot the stated slot
                // counts as the shortest.
                double others = std::numeric_limits<double>::infinity();
                for (std::size_t k = 0; k < slotCount; ++k) {
                    if (static_cast<int>(k) + 1 != stated.slot) others = std::min(others, values[k]);
                }
                const double shortest = std::min(mine, others);
                std::string wrong;
                // The tie allowance works in opposite directions: a slot stated as shortest may
                // lie above the others by up to the tie, while one stated never to be shortest
                // must lie above them by more than the tie. For the third kind, 5230 against a
                // shortest of 5200 is 30 over and fails a stated limit of 25.
                if (stated.kind == Kind::Is && mine > others + Reference::StatedShortest::kTieFt) {
                    wrong = "gives " + Num(mine) + ", over the row's shortest " + Num(others) +
                            "; the data say it is the shortest";
                } else if (stated.kind == Kind::Never && mine <= others + Reference::StatedShortest::kTieFt) {
                    wrong = "gives " + Num(mine) + ", the row's shortest (the others from " + Num(others) +
                            "); the data say it never is";
                } else if (stated.kind == Kind::Within && mine > shortest + stated.within) {
                    wrong = "gives " + Num(mine) + ", " + Num(mine - shortest) + " over the row's shortest " +
                            Num(shortest) + "; the data say at most " + Num(stated.within);
                }
                if (!wrong.empty()) {
                    problems.push_back(Where(table, r, stated.slot) + " at " + Num(t) + " C: " + wrong +
                                       " (reference line " + std::to_string(stated.line) + ")");
                    break;
                }
                if (t >= stated.toC) break;
            }
        }
        // Checks which slots share the row's highest value at one temperature, in both directions:
        // each listed slot must come within the tie of the top, and each unlisted slot must stay
        // at least the tie below the lowest listed one. The second part is what finds a slot
        // missing from the list.
        for (const Reference::StatedHighest& high : ref.highests) {
            if (std::find(high.rows.begin(), high.rows.end(), r) == high.rows.end()) continue;
            const double t = high.at.Resolve(r);
            std::vector<double> values(slotCount);
            charts::FillChartSlots(table, r, t, values);
            const double top = *std::max_element(values.begin(), values.end());
            double lowestListed = top;
            for (int slot : high.slots) lowestListed = std::min(lowestListed, values[slot - 1]);
            const std::string where = std::string(table.name) + " row " + Num(r) + " at " + Num(t) + " C";
            const std::string line = " (reference line " + std::to_string(high.line) + ")";
            for (int slot : high.slots) {
                if (values[slot - 1] < top - Reference::StatedHighest::kTieKt) {
                    problems.push_back(where + ": slot " + std::to_string(slot) + " gives " + Num(values[slot - 1]) +
                                       ", below the row's highest " + Num(top) + line);
                }
            }
            for (std::size_t k = 0; k < slotCount; ++k) {
                const int slot = static_cast<int>(k) + 1;
                if (std::find(high.slots.begin(), high.slots.end(), slot) != high.slots.end()) continue;
                if (values[k] > lowestListed - Reference::StatedHighest::kTieKt) {
                    problems.push_back(where + ": slot " + std::to_string(slot) + " gives " + Num(values[k]) +
                                       ", as high as the stated highest slots (" + Num(lowestListed) + ")" + line);
                }
            }
        }
        if (const auto copy = ref.rowCopies.find(r); copy != ref.rowCopies.end()) {
            // The row being repeated may be held by another table; this check compares rows only
            // within the table at hand.
            if (const charts::ChartRow* source = charts::FindRow(table, copy->second)) {
                for (std::size_t k = 0; k < slotCount; ++k) {
                    const charts::SlotCurve& mine = table.curves[row.firstCurve + k];
                    const charts::SlotCurve& theirs = table.curves[source->firstCurve + k];
                    bool same = mine.pieceCount == theirs.pieceCount;
                    for (std::uint32_t i = 0; same && i < mine.pieceCount; ++i) {
                        const charts::CurvePiece& a = table.pieces[mine.firstPiece + i];
                        const charts::CurvePiece& b = table.pieces[theirs.firstPiece + i];
                        same = a.startC == b.startC && CoefficientsOf(a) == CoefficientsOf(b);
                    }
                    if (!same) {
                        problems.push_back(Where(table, r, static_cast<int>(k) + 1) + ": differs from row " +
                                           Num(copy->second) + ", which the data say it repeats");
                    }
                }
            }
        }
        // The order rule is fetched before the reversals because its direction gives their depth a
        // sign. Slots run from heavier to lighter, and a direction of 1 means that the heavier
        // slot gives the larger value.
        const OrderRule* order = ref.OrderFor(r);
        for (const StatedReversal& rev : ref.reversals) {
            if (rev.rowFt != r) continue;
            const std::string where = Where(table, r, rev.heavierSlot) + " against slot " +
                                      std::to_string(rev.lighterSlot) + " (reference line " + std::to_string(rev.line) +
                                      ")";
            if (order == nullptr || order->direction == 0) {
                problems.push_back(where + ": a stretch out of weight order in a row with no order stated");
                continue;
            }
            std::vector<double> values(slotCount);
            // How far the heavier slot lies on the wrong side of the lighter one at T.
            auto reversal = [&](double t) {
                charts::FillChartSlots(table, r, t, values);
                // The sign is turned so that a positive result means out of order: with direction
                // 1, a heavier slot at 138 against a lighter one at 139 gives 1. The buffer is
                // filled anew for each call, so nothing is carried over between temperatures.
                return -order->direction * (values[rev.heavierSlot - 1] - values[rev.lighterSlot - 1]);
            };
            // Strictly inside the stretch the pair is out of order.
            const double inFrom = rev.InsideFrom(), inTo = rev.InsideTo();
            double largest = -std::numeric_limits<double>::infinity(), largestAt = rev.fromC;
            std::optional<double> inOrderAt;
            for (int n = 0;; ++n) {
                const double t = std::min(rev.fromC + 0.1 * n, rev.toC);
                const double d = reversal(t);
                if (d > largest) {
                    largest = d;
                    largestAt = t;
                }
                // Only the inside of the stretch has to be out of order, whereas the largest depth
                // above is sought over the whole of it, ends included. Equal values count as being
                // in order. Just the first such temperature is kept for the message.
                if (!inOrderAt && t >= inFrom - 1e-9 && t <= inTo + 1e-9 && d <= 0) inOrderAt = t;
                if (t >= rev.toC) break;
            }
            if (inOrderAt) {
                problems.push_back(where + ": in weight order at " + Num(*inOrderAt) +
                                   " C, the data put it out of order from " + Num(rev.fromC) + " to " + Num(rev.toC));
            }
            if (rev.atC) {
                const double there = reversal(*rev.atC);
                if (!(std::abs(there - rev.depth) <= rev.tolerance + 1e-9)) {
                    problems.push_back(where + ": out of order by " + Num(there) + " at " + Num(*rev.atC) +
                                       " C, the data say " + Num(rev.depth));
                }
            }
            // The largest depth has a limit on both sides: it must come up to the stated depth
            // less its tolerance, and it may not pass what the reversal allows at most.
            if (!(largest >= rev.depth - rev.tolerance - 1e-9 && largest <= rev.MostAllowed() + 1e-9)) {
                problems.push_back(where + ": out of order by " + Num(largest) + " at the most (at " + Num(largestAt) +
                                   " C), the data say " + Num(rev.depth));
            }
        }
        // The pairwise test needs a direction, and nothing else follows for this row.
        if (order == nullptr || order->direction == 0) continue;
        const double from = order->from.Resolve(r);
        const double to = order->to.Resolve(r);
        std::vector<double> values(slotCount);
        // One message per pair of slots: where it first goes out of order, and how far.
        struct Breach {
            double firstT, lastT, heavier, lighter;
            int count = 0;
        };
        // The key is the heavier slot, then the lighter one, so messages come out in slot order
        // whatever the temperature at which each pair first failed.
        std::map<std::pair<int, int>, Breach> breaches;
        for (int n = 0;; ++n) {
            double t = from + 0.5 * n;
            if (t > to) {
                // A step past the end is pulled back to the end, unless the step before had
                // already reached it: a span from 0 to 1.2 is read at 0, 0.5, 1 and 1.2.
                if (from + 0.5 * (n - 1) >= to) break;
                t = to;
            }
            charts::FillChartSlots(table, r, t, values);
            for (std::size_t i = 0; i < slotCount; ++i) {
                // With neighboursOnly, each slot is compared just with the next lighter one;
                // otherwise it is compared with all lighter slots.
                const std::size_t end = order->neighboursOnly ? std::min(i + 2, slotCount) : slotCount;
                for (std::size_t j = i + 1; j < end; ++j) {
                    const double lead = order->direction * (values[i] - values[j]);
                    const int hi = static_cast<int>(i) + 1, lo = static_cast<int>(j) + 1;
                    // The heavier slot has to lead by the margin less the tolerance. With a margin
                    // of 1 and a tolerance of 0.1, a lead of 0.9 passes and one of 0.8 is a
                    // breach, even though the order itself still holds.
                    if (lead >= ref.OrderMargin(r, hi) - order->tolerance - 1e-9) continue;
                    if (ref.OrderExempt(r, hi, lo, t)) continue;
                    // An existing entry is left as it is, so the message shows the values of the
                    // first breach, while the last temperature and the count go on being updated.
                    auto [it, fresh] = breaches.try_emplace({hi, lo}, Breach{t, t, values[i], values[j]});
                    it->second.lastT = t;
                    ++it->second.count;
                }
            }
            if (t == to) break;
        }
        std::vector<std::string> rowProblems;
        for (const auto& [pair, b] : breaches) {
            rowProblems.push_back(std::string(table.name) + " row " + Num(r) + " at " + Num(b.firstT) + " C: slot " +
                                  std::to_string(pair.first) + " gives " + Num(b.heavier) + ", lighter slot " +
                                  std::to_string(pair.second) + " gives " + Num(b.lighter) +
                                  " (out of weight order with margin " + Num(ref.OrderMargin(r, pair.first)) + " at " +
                                  std::to_string(b.count) + " temperatures up to " + Num(b.lastT) +
                                  " C; no stated exception)");
        }
        problems.insert(problems.end(), rowProblems.begin(), rowProblems.end());
    }
    return problems;
}

// Compares each row with the next one up, slot by slot, over the temperatures where an order
// between rows is stated. It takes all the chart's tables together, since the pair that spans two
// tables could not be checked from either one alone.
std::vector<std::string> CheckRowOrder(const Reference& ref, const std::vector<const charts::ChartTable*>& tables) {
    std::vector<std::string> problems;
    auto holding = [&](double row) -> const charts::ChartTable* {
        for (const charts::ChartTable* t : tables) {
            if (charts::FindRow(*t, row) != nullptr) return t;
        }
        return nullptr;
    };
    for (double lower : ref.rows) {
        const auto upper = ref.NextRow(lower);
        if (!upper) continue;
        const charts::ChartTable* lowerTable = holding(lower);
        const charts::ChartTable* upperTable = holding(*upper);
        // A pair is compared only if both of its rows are held by the tables passed in.
        if (lowerTable == nullptr || upperTable == nullptr) continue;
        // The lower row's slot count sizes both buffers, so the two tables must share one slot
        // set.
        const std::size_t slotCount = charts::SlotWeights(lowerTable->slotSet).size();
        std::vector<double> below(slotCount), above(slotCount);
        for (std::size_t k = 0; k < slotCount; ++k) {
            const int slot = static_cast<int>(k) + 1;
            const auto span = ref.RowOrderSpan(lower, slot);
            if (!span) continue;
            const double from = span->first, to = span->second;
            for (int n = 0;; ++n) {
                const double t = std::min(from + 0.5 * n, to);
                // The rule is looked up again at each temperature, because the span found above
                // can include temperatures that no rule covers or that are exempt.
                const RowOrderRule* rule = ref.RowOrderFor(lower, slot, t);
                if (rule == nullptr || ref.RowOrderExempt(lower, slot, t)) {
                    // The end must be tested here as well; a bare continue at the last temperature
                    // would repeat it forever, since t stays clamped to the end.
                    if (t >= to) break;
                    continue;
                }
                charts::FillChartSlots(*lowerTable, lower, t, below);
                charts::FillChartSlots(*upperTable, *upper, t, above);
                // With direction -1 and a margin of 0.1, an upper row at 2.3 over a lower row at
                // 2.5 gives 0.2 and passes, while 2.45 gives 0.05 and is reported. Only the first
                // breach of each slot and pair of rows is kept.
                if (rule->direction * (above[k] - below[k]) < rule->margin - 1e-9) {
                    problems.push_back(std::string(upperTable->name) + " row " + Num(*upper) + " slot " +
                                       std::to_string(k + 1) + " at " + Num(t) + " C: gives " + Num(above[k]) +
                                       ", row " + Num(lower) + " gives " + Num(below[k]) +
                                       " (rows in order with margin " + Num(rule->margin) + ", reference line " +
                                       std::to_string(rule->line) + ")");
                    break;
                }
                if (t >= to) break;
            }
        }
    }
    return problems;
}

}  // namespace rv5::chartgen
