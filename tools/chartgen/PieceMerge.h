#pragma once

// Neighbouring pieces that are one curve in all but name. A fitted curve gets a piece for every
// breakpoint its row holds, and where the fit made two neighbours the same polynomial (to
// within a tolerance over the temperatures a chart is read) they are held as one piece, so a
// table holds no more pieces than its curves need. Pieces the data write out stay as written.

#include <cstddef>
#include <functional>

#include "tools/chartgen/Generator.h"

namespace rv5::chartgen {

// The curve with each run of neighbouring fitted pieces that a single polynomial, of no higher
// degree than the highest among them, reproduces to within `atKnots` from -35 to 55.3 C
// replaced by that polynomial. A run that takes in the first or last piece takes no higher
// degree than that piece, so the curve keeps its shape below its first and above its last
// breakpoint. With `betweenKnots` above `atKnots`, the polynomial need only hold the curve's
// values at its breakpoints and at every multiple of 5 C that closely, and the rest to within
// `betweenKnots`, without turning more often than the pieces it replaces; its degree is then
// at most what `allowedDegree` gives for the run of pieces first..last it replaces.
BuiltCurve MergedPieces(const BuiltCurve& curve, double atKnots, double betweenKnots = 0,
                        const std::function<int(std::size_t first, std::size_t last)>& allowedDegree = {});

}  // namespace rv5::chartgen
