/*
 * Checks that one chart keeps a stated distance from another over a span of temperatures.
 * CheckChartGaps walks the rows and slots of the given tables, reads its own value straight from
 * the slot's curve and asks OtherChartValue for the other chart's value at the same row and
 * weight. That lookup interpolates between weights, and between rows, where the other chart holds
 * no exact match. Breaches come back as messages and the tables are only read.
 */
#include "tools/chartgen/ChartGaps.h"

#include <cstddef>
#include <optional>
#include <span>
#include <sstream>

#include "charts/ChartRegistry.h"
#include "charts/WeightSlots.h"
#include "tools/chartgen/Reference.h"

namespace rv5::chartgen {
namespace {

double SlotValue(const charts::ChartTable& table, const charts::ChartRow& row, std::size_t slot, double t) {
    const charts::SlotCurve& curve = table.curves[row.firstCurve + slot];
    return charts::EvaluatePiece(charts::SelectPiece(table, curve, t), t);
}

// The table's value at a row it holds and a weight.
double AtWeight(const charts::ChartTable& table, const charts::ChartRow& row, double weightLb, double t) {
    const std::span<const double> weights = charts::SlotWeights(table.slotSet);
    // The comparison is exact: a weight that is one of the table's own slots is read from that
    // curve alone, and any other weight needs the values of all slots at t before it can be
    // interpolated.
    for (std::size_t k = 0; k < weights.size(); ++k) {
        if (weights[k] == weightLb) return SlotValue(table, row, k, t);
    }
    std::vector<double> values(weights.size());
    for (std::size_t k = 0; k < weights.size(); ++k) values[k] = SlotValue(table, row, k, t);
    return charts::InterpolateOverWeightSlots(weights, values, weightLb);
}

}  // namespace

std::optional<double> OtherChartValue(const std::vector<const charts::ChartTable*>& tables, double rowFt,
                                      double weightLb, double t) {
    for (const charts::ChartTable* table : tables) {
        if (const charts::ChartRow* row = charts::FindRow(*table, rowFt)) return AtWeight(*table, *row, weightLb, t);
    }
    // The nearest rows held below and above, from whichever table holds them.
    const charts::ChartTable* belowTable = nullptr;
    const charts::ChartTable* aboveTable = nullptr;
    const charts::ChartRow* below = nullptr;
    const charts::ChartRow* above = nullptr;
    for (const charts::ChartTable* table : tables) {
        for (const charts::ChartRow& row : table->rows) {
            // The strict comparison keeps the first table's row when two tables hold the same
            // altitude. The table is remembered with the row because firstCurve only has meaning
            // inside the table that holds it.
            if (row.altitudeFt < rowFt && (below == nullptr || row.altitudeFt > below->altitudeFt)) {
                below = &row;
                belowTable = table;
            }
            if (row.altitudeFt > rowFt && (above == nullptr || row.altitudeFt < above->altitudeFt)) {
                above = &row;
                aboveTable = table;
            }
        }
    }
    if (below == nullptr || above == nullptr) return std::nullopt;
    const double low = AtWeight(*belowTable, *below, weightLb, t);
    const double high = AtWeight(*aboveTable, *above, weightLb, t);
    // With rows 2000 and 4000 giving 3.0 and 2.0, row 2500 gives 3.0 + (-1.0) * 500 / 2000 = 2.75.
    return low + (high - low) * (rowFt - below->altitudeFt) / (above->altitudeFt - below->altitudeFt);
}

std::vector<std::string> CheckChartGaps(const Reference& ref, const std::vector<const charts::ChartTable*>& tables) {
    std::vector<std::string> problems;
    for (const ChartGap& gap : ref.chartGaps) {
        std::vector<const charts::ChartTable*> others;
        for (const std::string& name : gap.tables) {
            if (const charts::ChartTable* t = rv5::FindChartTable(name)) others.push_back(t);
            else problems.push_back(ref.chartName + ": the program holds no table " + name);
        }
        for (const charts::ChartTable* table : tables) {
            const std::span<const double> weights = charts::SlotWeights(table->slotSet);
            for (const charts::ChartRow& row : table->rows) {
                for (int slot = 1; slot <= ref.slotCount; ++slot) {
                    const std::size_t k = static_cast<std::size_t>(slot) - 1;
                    double least = 1e300, at = 0, mine = 0, theirs = 0;
                    for (double t = gap.fromC; t <= gap.toC + 1e-9; t += 0.5) {
                        const std::optional<double> other = OtherChartValue(others, row.altitudeFt, weights[k], t);
                        // Whether the other chart reaches this row does not depend on the
                        // temperature, so no later step could find a value either.
                        if (!other) break;
                        if (ref.GapExempt(row.altitudeFt, slot, t, gap.tables)) continue;
                        const double value = SlotValue(*table, row, k, t);
                        // Multiplying by side makes a gap in the stated direction positive: with
                        // side -1, a value of 2.0 against 2.6 counts as 0.6, and 2.8 against 2.6
                        // as -0.2.
                        if (gap.side * (value - *other) < least) {
                            least = gap.side * (value - *other);
                            at = t;
                            mine = value;
                            theirs = *other;
                        }
                    }
                    // The printed precision of the stated gap (0.1) less half a unit.
                    if (least < gap.minGap - 0.05) {
                        std::ostringstream out;
                        out << table->name << " row " << row.altitudeFt << " slot " << slot << " at " << at << " C gives "
                            << mine << ", only " << least << (gap.side < 0 ? " below " : " above ") << theirs
                            << " (stated gap at least " << gap.minGap << ")";
                        problems.push_back(out.str());
                    }
                }
            }
        }
    }
    return problems;
}

}  // namespace rv5::chartgen
