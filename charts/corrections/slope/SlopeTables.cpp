/*
 * Builds the pieces of the slope tables and reads them at a weight or a level field length. A
 * boundary lookup goes from EvaluateColumn through EvaluateCell to one Curve per row; a
 * field-length lookup goes from EvaluateLineSet through EvaluateLine to one Curve per line, and
 * its six values then feed InterpolateOverSlopes in the same order. The two paths treat
 * breakpoints in opposite ways: a weight on one takes the lighter piece, a length on one the piece
 * that starts there. No function keeps state between calls.
 */
#include "charts/corrections/slope/SlopeTables.h"

#include <cassert>
#include <cmath>
#include <cstddef>

namespace rv5::slope {

Curve Curve::Power(std::initializer_list<double> highestFirst) {
    assert(highestFirst.size() >= 1 && highestFirst.size() <= 5);
    Curve c;
    c.form_ = Form::Power;
    c.count_ = static_cast<int>(highestFirst.size());
    std::size_t i = 0;
    for (double v : highestFirst) c.coefficients_[i++] = v;
    return c;
}

// The nodes need distinct x values, since evaluation divides by their differences; their order
// does not change the curve beyond rounding.
Curve Curve::Through(std::initializer_list<Node> nodes) {
    assert(nodes.size() >= 2 && nodes.size() <= 5);
    Curve c;
    c.form_ = Form::Through;
    c.count_ = static_cast<int>(nodes.size());
    std::size_t i = 0;
    for (const Node& n : nodes) c.nodes_[i++] = n;
    return c;
}

double Curve::operator()(double x) const {
    if (form_ == Form::Power) {
        // Summed from the highest power down, as the chart writes its polynomials.
        const int degree = count_ - 1;
        double sum = 0;
        for (int i = 0; i < count_; ++i) {
            const int power = degree - i;
            const double c = coefficients_[static_cast<std::size_t>(i)];
            const double term = power == 0 ? c : power == 1 ? c * x : c * std::pow(x, power);
            sum = i == 0 ? term : sum + term;
        }
        return sum;
    }
    if (count_ == 2) {
        // A straight piece from its first value to its second.
        const Node& a = nodes_[0];
        const Node& b = nodes_[1];
        return a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x);
    }
    // Lagrange form through the listed values; exact at every node.
    double sum = 0;
    for (int i = 0; i < count_; ++i) {
        const Node& ni = nodes_[static_cast<std::size_t>(i)];
        double basis = 1;
        for (int j = 0; j < count_; ++j) {
            if (j == i) continue;
            const Node& nj = nodes_[static_cast<std::size_t>(j)];
            basis *= (x - nj.x) / (ni.x - nj.x);
        }
        sum += ni.y * basis;
    }
    return sum;
}

BoundaryCell Cell(std::initializer_list<WeightPiece> pieces) { return Cell(Constant(200), pieces); }

BoundaryCell Cell(const Curve& lowest, std::initializer_list<WeightPiece> pieces) {
    BoundaryCell cell{lowest, std::vector<WeightPiece>(pieces)};
    // EvaluateCell scans from the back and stops at the first match, so an unsorted list would
    // hide heavier pieces. Builds with NDEBUG skip this check.
    for (std::size_t i = 1; i < cell.pieces.size(); ++i) assert(cell.pieces[i - 1].aboveLb < cell.pieces[i].aboveLb);
    return cell;
}

BoundaryCell NoBoundary() { return Cell({}); }

double EvaluateCell(const BoundaryCell& cell, double weightLb) {
    // Heaviest breakpoint first, strict: a weight on a breakpoint takes the lighter piece.
    for (auto it = cell.pieces.rbegin(); it != cell.pieces.rend(); ++it) {
        if (weightLb > it->aboveLb) return it->curve(weightLb);
    }
    return cell.lowest(weightLb);
}

BoundaryColumn Charted(std::array<BoundaryCell, kBoundaryRowCount> rows) {
    return BoundaryColumn{true, std::move(rows)};
}

BoundaryColumn Uncharted() { return BoundaryColumn{}; }

// The charted flag is not looked at here: an uncharted column's default rows evaluate to 0, not
// 200, so the caller has to test the flag first.
std::array<double, kBoundaryRowCount> EvaluateColumn(const BoundaryColumn& column, double weightLb) {
    std::array<double, kBoundaryRowCount> rows{};
    for (std::size_t k = 0; k < rows.size(); ++k) rows[k] = EvaluateCell(column.rows[k], weightLb);
    return rows;
}

double EvaluateLine(const SlopeLine& line, double levelFt) {
    assert(!line.empty());
    // Ascending strict tests: a length on a breakpoint takes the piece that starts there.
    std::size_t piece = 0;
    while (piece + 1 < line.size() && !(levelFt < line[piece + 1].fromFt)) ++piece;
    // The first piece's fromFt is never compared; kFromBelow only marks it as the piece for every
    // length under the second breakpoint.
    return line[piece].curve(levelFt);
}

std::array<double, 6> EvaluateLineSet(const SlopeLineSet& set, double levelFt) {
    std::array<double, 6> values{};
    for (std::size_t k = 0; k < values.size(); ++k) values[k] = EvaluateLine(set[k], levelFt);
    return values;
}

double InterpolateOverSlopes(const std::array<double, 6>& lineValuesFt, double levelFt, double slopePercent) {
    const double x = levelFt;
    const auto& v = lineValuesFt;
    const double up2 = v[0], up15 = v[1], up1 = v[2], up05 = v[3], down1 = v[4], down2 = v[5];
    const double s = slopePercent;
    // A slope on a tabulated value belongs to the band below it; the end bands extend.
    if (s > 1.5) return up2 - (up2 - up15) * (2 - s) / 0.5;
    if (s > 1) return up15 - (up15 - up1) * (1.5 - s) / 0.5;
    if (s > 0.5) return up1 - (up1 - up05) * (1 - s) / 0.5;
    if (s > 0) return up05 - (up05 - x) * (0.5 - s) / 0.5;
    // There is no -0.5 % line, so this band spans a full percent. With level 5000 and down1 5300,
    // -0.5 % gives 5150; a slope of 0 returns the level length exactly.
    if (s > -1) return x - (x - down1) * (-s) / 1;
    // With down1 5300 and down2 5500, -1.5 % gives 5400 and -2.5 % extends to 5600.
    return down1 - (down1 - down2) * (-1 - s) / 1;
}

}  // namespace rv5::slope
