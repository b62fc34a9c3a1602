#pragma once

// Fitting one curve of a chart: its pieces on their breakpoints and degrees, least squares
// to a target with exact conditions (see Generator.h for where the target comes from).

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "tools/chartgen/Generator.h"
#include "tools/chartgen/Reference.h"

namespace rv5::chartgen {

using Shape = std::function<double(double)>;  // a value as a function of T

struct KnownPoint {
    double t;
    double value;
};

// The pieces of one curve as the fit sees them.
struct CurveLayout {
    struct Piece {
        double start;             // -infinity for the first piece
        double lo, hi;            // span sampled by the fit (the outer pieces reach beyond the breakpoints)
        const GivenPiece* given;  // written out by the data, or null
        int degree;
        std::size_t offset;        // its first unknown
        double centre, halfWidth;  // the fit's local variable is (T - centre) / halfWidth
    };
    std::vector<Piece> pieces;
    std::size_t unknowns = 0;

    // The piece that serves T (or that ends at T, just below it).
    std::size_t PieceAt(double t, bool justBelow) const;
};

// hotEndC: the hottest temperature at which the row is used.
CurveLayout LayoutCurve(const Reference& ref, double row, int slot, double hotEndC);

// The value the data fix at T on a given piece, and the ends of the given pieces.
std::vector<KnownPoint> KnownPointsOf(const Reference& ref, double row, int slot, const CurveLayout& layout,
                                      double hotEndC);

// The target carried through the known points: between two of them along the shape's own value
// (so its rise and bends carry over, and a rising pair of values gives a rising target wherever
// the shape rises), beyond them the shape scaled to meet them (shifted for a quantity that
// reaches zero or below). Known only well above the standard temperature isaC, it fades back to
// the plain shape towards the cold end. With onChordWhereTurning, between two points where the
// shape turns (it runs beyond its own values at the two points), the target is the straight
// line between the two values plus the shape's own bend off its chord, in proportion: carried
// along its own value, such a shape would be stretched into a spike or turned over.
Shape ThroughKnownPoints(const Shape& shape, std::vector<KnownPoint> points, double isaC,
                         bool onChordWhereTurning = false);

// Least squares to the target, with every reference value of the curve exact, the pieces
// meeting at their breakpoints (or by the stated step) and meeting the given pieces; guide
// points fitted closely; first and last slopes outside their stated range pinned to it.
// Returns the curve, or an empty one with the reason in error.
// heldAt, when given, says where a neighbouring slot held the target back; the fit follows
// it closely there. With holdRanges the stated ranges are held inside the fit: the target a
// little inside them, a piece that strays pinned to them where it strays furthest, and a value
// given on a bound well inside a range's span taken as the curve's level extreme.
// derivedValues are exact values of this curve that follow from a value at a working weight
// and the slots already built (see SlotValuesForWeightValues).
BuiltCurve FitCurve(const Reference& ref, double row, int slot, const CurveLayout& layout, const Shape& target,
                    const std::vector<KnownPoint>& guides, std::string& error,
                    const std::function<bool(double)>& heldAt = nullptr, bool holdRanges = false,
                    const std::vector<ReferenceValue>& derivedValues = {});

}  // namespace rv5::chartgen
