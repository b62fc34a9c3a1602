#include "charts/ChartTable.h"

#include <cassert>

namespace rv5::charts {

double EvaluatePiece(const CurvePiece& piece, double t) {
    const double t2 = t * t;
    const double t3 = t2 * t;
    const double t4 = t3 * t;
    return piece.c[4] * t4 + piece.c[3] * t3 + piece.c[2] * t2 + piece.c[1] * t + piece.c[0];
}

const CurvePiece& SelectPiece(const ChartTable& table, const SlotCurve& curve, double temperatureC) {
    assert(curve.pieceCount >= 1);
    const CurvePiece* first = &table.pieces[curve.firstPiece];
    for (std::uint32_t i = 1; i < curve.pieceCount; ++i) {
        if (temperatureC < first[i].startC) return first[i - 1];
    }
    return first[curve.pieceCount - 1];
}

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
        const SlotCurve& curve = table.curves[row->firstCurve + k];
        slotsOut[k] = EvaluatePiece(SelectPiece(table, curve, temperatureC), temperatureC);
    }
    return true;
}

}  // namespace rv5::charts
