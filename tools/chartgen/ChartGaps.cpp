#include "tools/chartgen/ChartGaps.h"

#include <cstddef>
#include <optional>
#include <sstream>

#include "charts/ChartRegistry.h"
#include "tools/chartgen/Reference.h"

namespace rv5::chartgen {
namespace {

std::optional<double> SlotValue(const charts::ChartTable& table, double rowFt, int slot, double t) {
    const charts::ChartRow* row = charts::FindRow(table, rowFt);
    if (row == nullptr) return std::nullopt;
    const charts::SlotCurve& curve = table.curves[row->firstCurve + static_cast<std::size_t>(slot) - 1];
    return charts::EvaluatePiece(charts::SelectPiece(table, curve, t), t);
}

}  // namespace

std::vector<std::string> CheckChartGaps(const Reference& ref, const std::vector<const charts::ChartTable*>& tables) {
    std::vector<std::string> problems;
    for (const ChartGap& gap : ref.chartGaps) {
        std::vector<const charts::ChartTable*> others;
        for (const std::string& name : gap.tables) {
            if (const charts::ChartTable* t = rv5::FindChartTable(name)) others.push_back(t);
            else problems.push_back(ref.chartName + ": the program holds no table " + name);
        }
        for (const charts::ChartTable* table : tables) {
            for (const charts::ChartRow& row : table->rows) {
                for (int slot = 1; slot <= ref.slotCount; ++slot) {
                    double least = 1e300, at = 0, mine = 0, theirs = 0;
                    for (double t = gap.fromC; t <= gap.toC + 1e-9; t += 0.5) {
                        std::optional<double> other;
                        for (const charts::ChartTable* o : others) {
                            if (!other) other = SlotValue(*o, row.altitudeFt, slot, t);
                        }
                        if (!other) break;
                        const double value = *SlotValue(*table, row.altitudeFt, slot, t);
                        if (*other - value < least) {
                            least = *other - value;
                            at = t;
                            mine = value;
                            theirs = *other;
                        }
                    }
                    // The printed precision of the stated gap (0.1) less half a unit.
                    if (least < gap.minGap - 0.05) {
                        std::ostringstream out;
                        out << table->name << " row " << row.altitudeFt << " slot " << slot << " at " << at << " C gives "
                            << mine << ", only " << least << " below " << theirs << " (stated gap at least "
                            << gap.minGap << ")";
                        problems.push_back(out.str());
                    }
                }
            }
        }
    }
    return problems;
}

}  // namespace rv5::chartgen
