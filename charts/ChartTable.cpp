/*
 * Finds a table's row by exact altitude and fills the caller's buffer with that row's slot values
 * at one temperature. The row is looked up first, so a miss leaves the buffer untouched.
 */
#include "charts/ChartTable.h"

#include <cassert>

namespace rv5::charts {

const ChartRow* FindRow(const ChartTable& table, double rowFt) {
    for (const ChartRow& row : table.rows) {
        if (row.altitudeFt == rowFt) return &row;
    }
    return nullptr;
}

bool FillChartSlots(const ChartTable& table, double rowFt, double temperatureC, std::span<double> slotsOut) {
    const ChartRow* row = FindRow(table, rowFt);
    if (row == nullptr) return false;
    const std::size_t slotCount = SlotWeights(table.slotSet).size();
    assert(slotsOut.size() >= slotCount);
    for (std::size_t k = 0; k < slotCount; ++k) {
        // A row's curves lie together: firstCurve 18 and k 2 read curve 20.
        const SlotCurve& curve = table.curves[row->firstCurve + k];
        slotsOut[k] = EvaluatePiece(SelectPiece(table, curve, temperatureC), temperatureC);
    }
    return true;
}

}  // namespace rv5::charts
