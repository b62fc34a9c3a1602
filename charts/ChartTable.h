#pragma once

// A temperature-polynomial performance chart held as data.
//
// A ChartTable is one chart (or one altitude half of a chart): for each pressure-altitude
// row it holds one curve per weight slot, heaviest slot first, and each curve is a list of
// polynomial pieces in the outside air temperature T (deg C). A short real example, the
// 0-ft row of ChartFieldLengthFlaps0CalmLow, slot 1 (12375 lb):
//
//     row 0, slot 1:   12*T + 3770                 (below -20, the first piece has no start)
//                      from -20: 12*T + 3770
//                      from -10: 0.2*T^2 + 13*T + 3760
//                      ...
//                      from  53: 150*T - 1160
//
// Evaluation rule (one evaluator serves every table): the row argument must equal a held
// row exactly, else the chart yields 0 and writes nothing. For each slot, T is compared
// with the piece starts in ascending order; the first start that T is below ends the
// piece that applies, and when there is none the last piece applies. So a temperature on
// a breakpoint takes the piece that begins there, and the first and last pieces continue
// without limit on either side. Each slot's piece is evaluated at T, and the weight
// interpolator of the table's slot set gives the value at the working weight.
//
// The data themselves live in generated files under charts/takeoff/ and charts/landing/,
// made by tools/chartgen from the reference files in charts/reference/ (charts/README.md).

#include <array>
#include <cassert>
#include <cstdint>
#include <limits>
#include <span>
#include <string_view>

#include "charts/WeightSlots.h"

namespace rv5::charts {

// The start of a curve's first piece: it applies to every temperature below the second.
inline constexpr double kFirstPieceStart = -std::numeric_limits<double>::infinity();

struct CurvePiece {
    double startC;                     // applies from this temperature (inclusive)
    std::array<double, 5> c;           // c0 + c1*T + c2*T^2 + c3*T^3 + c4*T^4
};

struct SlotCurve {
    std::uint32_t firstPiece;  // index into ChartTable::pieces
    std::uint32_t pieceCount;
};

struct ChartRow {
    double altitudeFt;
    std::uint32_t firstCurve;  // index into ChartTable::curves; one curve per slot follows
};

struct ChartTable {
    std::string_view name;
    std::string_view quantity;  // what the chart gives, with its unit ("takeoff field length, ft")
    WeightSlotSet slotSet;
    std::span<const ChartRow> rows;  // ascending, no two alike
    std::span<const SlotCurve> curves;
    std::span<const CurvePiece> pieces;
};

// The value of one piece at T, highest power first as the charts write their polynomials;
// the powers are true integer powers, so an odd power of a negative T is negative.
// Inline, with SelectPiece, because every chart row evaluates them once per slot.
inline double EvaluatePiece(const CurvePiece& piece, double t) {
    const double t2 = t * t;
    const double t3 = t2 * t;
    const double t4 = t3 * t;
    return piece.c[4] * t4 + piece.c[3] * t3 + piece.c[2] * t2 + piece.c[1] * t + piece.c[0];
}

// The piece of a curve that serves T (the rule above).
inline const CurvePiece& SelectPiece(const ChartTable& table, const SlotCurve& curve, double temperatureC) {
    assert(curve.pieceCount >= 1);
    const CurvePiece* first = &table.pieces[curve.firstPiece];
    for (std::uint32_t i = 1; i < curve.pieceCount; ++i) {
        if (temperatureC < first[i].startC) return first[i - 1];
    }
    return first[curve.pieceCount - 1];
}

// The held row equal to rowFt, or nullptr.
const ChartRow* FindRow(const ChartTable& table, double rowFt);

// Writes the slot values of the held row rowFt at T into slotsOut (slot 1 first) and
// returns true; returns false and writes nothing when the table does not hold the row.
bool FillChartSlots(const ChartTable& table, double rowFt, double temperatureC, std::span<double> slotsOut);

}  // namespace rv5::charts
