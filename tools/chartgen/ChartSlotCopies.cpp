/*
 * Takes whole slot curves from another chart's table and later confirms that a table still holds
 * them. ApplyChartSlotCopies runs on the reference before a table is built from it: it turns each
 * source curve into given pieces and breakpoints, and stops at the first error.
 * CheckChartSlotCopies takes a finished table and compares its curves with the sources, collecting
 * a message for each mismatch. Both find curves through CurveOf and compare numbers exactly,
 * without a tolerance.
 */
#include "tools/chartgen/ChartSlotCopies.h"

#include <cstddef>

#include "charts/ChartRegistry.h"
#include "tools/chartgen/Reference.h"

namespace rv5::chartgen {
namespace {

// std::to_string writes six decimals, so the trailing zeros go first and then a point left bare:
// 2000.000000 becomes 2000, and 12.500000 becomes 12.5.
std::string Num(double v) {
    std::string s = std::to_string(v);
    s.erase(s.find_last_not_of('0') + 1);
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s;
}

// Slots count from 1 while curves are indexed from the row's firstCurve, so slot 1 is the curve at
// firstCurve itself. A row the table does not hold, or a slot outside its slot set, gives null,
// which both callers test for.
const charts::SlotCurve* CurveOf(const charts::ChartTable& table, double rowFt, int slot) {
    const charts::ChartRow* row = charts::FindRow(table, rowFt);
    if (row == nullptr) return nullptr;
    const int slots = static_cast<int>(charts::SlotWeights(table.slotSet).size());
    if (slot < 1 || slot > slots) return nullptr;
    return &table.curves[row->firstCurve + static_cast<std::size_t>(slot - 1)];
}

}  // namespace

std::string ApplyChartSlotCopies(Reference& ref, std::map<std::pair<double, int>, std::vector<double>>& curveBreakpoints) {
    for (const ChartSlotCopy& copy : ref.chartSlotCopies) {
        const std::string at = "line " + std::to_string(copy.line) + ": same-as-chart: ";
        const charts::ChartTable* source = rv5::FindChartTable(copy.table);
        if (source == nullptr) return at + "the program holds no table " + copy.table + " (generate that chart first)";
        for (double row : copy.rows) {
            const std::string where = "row " + Num(row) + " slot " + std::to_string(copy.slot);
            // A slot that already repeats another slot of its row takes its curve from there, so a
            // copy into it would give it two sources.
            if (ref.SameAs(row, copy.slot) != 0) return at + where + " repeats another slot; copy into that one";
            const charts::SlotCurve* curve = CurveOf(*source, row, copy.sourceSlot);
            if (curve == nullptr) {
                return at + copy.table + " holds no row " + Num(row) + " slot " + std::to_string(copy.sourceSlot);
            }
            std::vector<GivenPiece> pieces;
            std::vector<double> breakpoints;
            for (std::uint32_t i = 0; i < curve->pieceCount; ++i) {
                const charts::CurvePiece& p = source->pieces[curve->firstPiece + i];
                pieces.push_back({p.startC, p.c, copy.line});
                // The first piece has no breakpoint below it, so a curve of three pieces yields
                // two breakpoints.
                if (i > 0) breakpoints.push_back(p.startC);
            }
            // What the file writes out for the slot must be part of the copy.
            const auto own = ref.givenPieces.find({row, copy.slot});
            if (own != ref.givenPieces.end()) {
                for (const GivenPiece& g : own->second) {
                    bool found = false;
                    for (const GivenPiece& p : pieces) found = found || (p.startC == g.startC && p.c == g.c);
                    if (!found) {
                        return at + where + ": the piece of line " + std::to_string(g.line) + " is not in " +
                               copy.table + " row " + Num(row) + " slot " + std::to_string(copy.sourceSlot);
                    }
                }
            }
            // The copy replaces the pieces the file wrote for the slot; the test above has shown
            // each of them to be among the copied ones. Copies made before a later error stay in
            // ref, so a caller that gets an error text should not go on with it.
            ref.givenPieces[{row, copy.slot}] = pieces;
            curveBreakpoints[{row, copy.slot}] = breakpoints;
        }
    }
    return {};
}

std::vector<std::string> CheckChartSlotCopies(const Reference& ref, const charts::ChartTable& table) {
    std::vector<std::string> problems;
    for (const ChartSlotCopy& copy : ref.chartSlotCopies) {
        const charts::ChartTable* source = rv5::FindChartTable(copy.table);
        if (source == nullptr) {
            problems.push_back(std::string(table.name) + ": the program holds no table " + copy.table);
            continue;
        }
        for (double row : copy.rows) {
            const charts::SlotCurve* mine = CurveOf(table, row, copy.slot);
            if (mine == nullptr) continue;  // a row of the chart's other half
            const std::string where = std::string(table.name) + " row " + Num(row) + " slot " + std::to_string(copy.slot);
            const charts::SlotCurve* theirs = CurveOf(*source, row, copy.sourceSlot);
            // A missing source curve makes same false at once, which also keeps the loop below
            // from following the null pointer, and the slot is reported as differing.
            bool same = theirs != nullptr && theirs->pieceCount == mine->pieceCount;
            for (std::uint32_t i = 0; same && i < mine->pieceCount; ++i) {
                const charts::CurvePiece& a = table.pieces[mine->firstPiece + i];
                const charts::CurvePiece& b = source->pieces[theirs->firstPiece + i];
                same = a.startC == b.startC && a.c == b.c;
            }
            if (!same) {
                problems.push_back(where + " differs from " + copy.table + " row " + Num(row) + " slot " +
                                   std::to_string(copy.sourceSlot) + ", which the data say it repeats");
            }
        }
    }
    return problems;
}

}  // namespace rv5::chartgen
