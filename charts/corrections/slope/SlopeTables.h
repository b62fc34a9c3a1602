#pragma once

// The two table shapes of the runway-slope data and the evaluators they share.
//
// Boundary temperature chart: up to five wind columns (10 kt tailwind, calm, 10, 20 and
// 30 kt headwind), each of fifteen altitude rows 0..14000 ft. A row's cell is a piecewise
// function of the working weight W; its pieces are tested from the heaviest breakpoint
// down with W > b, and a weight that passes none takes the cell's lowest piece (the
// constant 200, "no boundary", in nearly every cell).
//
//     Cell({{11000, Power({-0.3875, 4462.5})},                   // W > 11000
//           {11400, Through({{11400, 45}, {11600, 40}, {11800, 30}})}})  // W > 11400
//
// Slope line: the field length on one tabulated runway slope as a piecewise function of
// the level field length x. Pieces hold from their breakpoint (x >= b, tested as x < b in
// ascending order) to the next; the first piece also holds below everything.
//
//     {{kFromBelow, Power({1, 200})}, {2000, Power({1.25, -300})}, ...}
//
// A piece is either a polynomial with the chart's own coefficients (highest power first,
// summed in that order, the powers of x taken as x^n), or the polynomial of lowest degree
// through listed points, where the chart gives a piece by its values.

#include <array>
#include <initializer_list>
#include <limits>
#include <vector>

namespace rv5::slope {

struct Node {
    double x;
    double y;
};

class Curve {
  public:
    // c_n x^n + ... + c_1 x + c_0, coefficients from the highest power down.
    static Curve Power(std::initializer_list<double> highestFirst);
    // The polynomial of degree n - 1 through n points (2 to 5).
    static Curve Through(std::initializer_list<Node> nodes);

    double operator()(double x) const;

  private:
    enum class Form { Power, Through };
    Form form_ = Form::Power;
    int count_ = 0;
    std::array<double, 5> coefficients_{};  // Power: highest power first
    std::array<Node, 5> nodes_{};           // Through
};

inline Curve Power(std::initializer_list<double> highestFirst) { return Curve::Power(highestFirst); }
inline Curve Constant(double value) { return Curve::Power({value}); }
inline Curve Through(std::initializer_list<Node> nodes) { return Curve::Through(nodes); }

// ----- boundary temperature charts

struct WeightPiece {
    double aboveLb;  // the piece holds for W > aboveLb
    Curve curve;
};

struct BoundaryCell {
    Curve lowest;                     // W at or below every breakpoint
    std::vector<WeightPiece> pieces;  // breakpoints ascending
};

BoundaryCell Cell(std::initializer_list<WeightPiece> pieces);
BoundaryCell Cell(const Curve& lowest, std::initializer_list<WeightPiece> pieces);
BoundaryCell NoBoundary();

double EvaluateCell(const BoundaryCell& cell, double weightLb);

inline constexpr int kBoundaryRowCount = 15;  // 0, 1000, ..., 14000 ft

struct BoundaryColumn {
    bool charted = false;                              // an uncharted column is the exact value 200, never rounded
    std::array<BoundaryCell, kBoundaryRowCount> rows;  // 0, 1000, ..., 14000 ft
};

BoundaryColumn Charted(std::array<BoundaryCell, kBoundaryRowCount> rows);

// A charted column's rows at one working weight, 0 ft first.
std::array<double, kBoundaryRowCount> EvaluateColumn(const BoundaryColumn& column, double weightLb);
BoundaryColumn Uncharted();

// Wind columns in the order 10 kt tailwind, calm, 10, 20 and 30 kt headwind.
using BoundaryChart = std::array<BoundaryColumn, 5>;

// ----- field-length slope lines

inline constexpr double kFromBelow = -std::numeric_limits<double>::infinity();

struct LinePiece {
    double fromFt;  // the piece holds for x >= fromFt up to the next piece
    Curve curve;
};

using SlopeLine = std::vector<LinePiece>;

double EvaluateLine(const SlopeLine& line, double levelFt);

// Six lines per set, for slopes of +2, +1.5, +1, +0.5, -1 and -2 %.
using SlopeLineSet = std::array<SlopeLine, 6>;

struct SlopeLines {
    SlopeLineSet belowBoundary;      // outside air temperature below the boundary
    SlopeLineSet atOrAboveBoundary;  // at or above it
};

// The six lines of a set at the level length, +2 % first.
std::array<double, 6> EvaluateLineSet(const SlopeLineSet& set, double levelFt);

// The field length on the runway's slope (percent) from the six line values at the level
// length: linear in the slope between neighbouring lines, the level length standing at 0 %.
double InterpolateOverSlopes(const std::array<double, 6>& lineValuesFt, double levelFt, double slopePercent);

}  // namespace rv5::slope
