#pragma once

// Shape-preserving reconstruction (opt-in per chart: `fit monotone`, optionally
// `fit monotone whole-knots` and `... every-piece`). A least-squares fit through a target can
// swing between its known values; a speed read off a chart must not. With the option, every
// fitted curve of free pieces is rebuilt between its breakpoints as monotone cubics (Fritsch
// and Carlson; quadratics on degree-2 pieces) through the fitted curve's values at the
// breakpoints, so it changes direction only at a breakpoint where those values do; the outer
// pieces keep their fitted degree and slope and meet the first and last breakpoint. With
// whole-knots the breakpoint values are rounded to whole knots first. With every-piece, inner
// constants and lines are rebuilt too (a constant holds its node, a line joins two nodes),
// written-out pieces stay as written and fix their end nodes, and a curve of one or two
// pieces is taken as well. A rebuilt curve is kept only when the table still meets every
// reference value and stated feature; otherwise the fitted curve stays.

#include <functional>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "tools/chartgen/Generator.h"
#include "tools/chartgen/Reference.h"

namespace rv5::chartgen {

using CurveMap = std::map<std::pair<double, int>, BuiltCurve>;

// The monotone rebuild of one curve, or nothing when the curve cannot be rebuilt this way
// (without every-piece: a written-out piece, an inner piece below degree 2, fewer than three
// pieces; always: a same-polynomial or repeated-slot rule, a stated step off a breakpoint).
// roundTowards (with whole knots): 0 rounds the nodes to the nearest whole knot, +1 up, -1 down.
// extra: values the curve must pass as if they were its own (where a stated stretch out of
// weight order puts it against its neighbour); nodeRoom: the least and most a free node at T
// may take (its side of the neighbouring slots), on whole knots inside it. An extra value inside a
// piece gives way where it would make the piece turn, unless it lies at one of firmAt (the
// places where the data state how far the pair lies out of order).
std::optional<BuiltCurve> MonotoneRebuild(const Reference& ref, double row, int slot, const BuiltCurve& fitted,
                                          bool wholeKnots, int roundTowards = 0,
                                          const std::vector<std::pair<double, double>>& extra = {},
                                          const std::function<std::pair<double, double>(double)>& nodeRoom = {},
                                          const std::vector<double>& firmAt = {});

// Rebuilds the curves one at a time, each kept when acceptable(curves with it) holds.
// problemCount (where the data put slots out of order): how many problems a table has, so
// that a row rebuilt as a whole can give back the curves that leave problems.
CurveMap RebuildShapePreserving(const Reference& ref, CurveMap curves,
                                const std::function<bool(const CurveMap&)>& acceptable,
                                const std::function<std::size_t(const CurveMap&)>& problemCount = {});

}  // namespace rv5::chartgen
