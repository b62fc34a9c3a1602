#pragma once

// Neighbouring pieces that are one curve in all but name. A fitted curve gets a piece for every
// breakpoint its row holds, and where the fit made two neighbours the same polynomial (to
// within a tolerance over the temperatures a chart is read) they are held as one piece, so a
// table holds no more pieces than its curves need. Pieces the data write out stay as written.

#include "tools/chartgen/Generator.h"

namespace rv5::chartgen {

// The curve with each run of neighbouring fitted pieces that a single polynomial, of no higher
// degree than the highest among them, reproduces to within `tolerance` from -35 to 55.3 C
// replaced by that polynomial. A run that takes in the first or last piece takes no higher
// degree than that piece, so the curve keeps its shape below its first and above its last
// breakpoint.
BuiltCurve MergedPieces(const BuiltCurve& curve, double tolerance);

}  // namespace rv5::chartgen
