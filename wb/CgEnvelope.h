#pragma once

// The centre-of-gravity envelope of the weight-and-balance form as numbers: where its edges,
// weight lines, captions, markers and legend go inside the envelope's frame (twips, x to the
// right and y down from the frame's top left). The window only places its controls there;
// it sets the coordinates as single-precision values.
//
// CG arm runs across: the aft limit (283.72 in) at 0.9 of the frame's width, the flat forward
// limit (273.33 in) at 0.3. Weight runs up: the maximum ramp weight R at 0.1 of the height
// plus 300 lb, 7000 lb at 0.85 of the height plus 300 lb.

#include <string>

#include "common/OneBased.h"
#include "engine/ProgramState.h"

namespace rv5 {

struct EnvelopeScale {
    double twipsPerInch = 0;
    double x0Twips = 0;
    double twipsPerLb = 0;
    double y0Twips = 0;

    double X(double armIn) const { return x0Twips + twipsPerInch * armIn; }
    double Y(double weightLb) const { return y0Twips - twipsPerLb * weightLb; }
};

// The scale for a frame of the given size; recomputed for every drawing, since the form's
// size presets change the frame. The maximum ramp weight must be above 7000 lb.
EnvelopeScale MakeEnvelopeScale(double frameWidthTwips, double frameHeightTwips, double maxRampWeightLb);

struct TwipsPoint {
    double x = 0;
    double y = 0;
};

struct TwipsLine {
    TwipsPoint from;
    TwipsPoint to;
};

struct TwipsRect {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;  // a width or height of 0: as the control was designed
};

// The six edges of the envelope, Line1 to Line6: the top edge at R from 277.03 to 283.72 in,
// the aft limit down to 7500 lb, the bottom edge to 277.99 in, the sloping forward limit to
// 273.33 in at 8500 lb, the flat forward limit up to 9200 lb and the rising one back to the
// top edge.
OneBased<TwipsLine, 6> EnvelopeEdges(const EnvelopeScale& scale, double maxRampWeightLb);

// A dotted maximum-weight line across the frame with its caption (bold, size 8).
struct WeightLineDrawing {
    TwipsLine line;
    bool visible = true;
    std::string caption;
    TwipsRect captionBox;
};

// One entry of the legend at the frame's foot: a copy of the marker and its text.
struct LegendEntry {
    TwipsRect marker;
    TwipsRect textBox;
    int fontSize = 10;
    bool bold = true;
    std::string text;
};

struct EnvelopeDrawing {
    EnvelopeScale scale;
    OneBased<TwipsLine, 6> edges;
    WeightLineDrawing maxRampWeight;  // hidden: the top edge already stands there
    WeightLineDrawing maxTakeoffWeight;
    WeightLineDrawing maxLandingWeight;
    WeightLineDrawing maxZeroFuelWeight;
    long captionColor = 0;  // blue-green-red, or a system colour
    // The loading points: CG rounded to 0.1 in across, weight as computed up. They stand
    // where their values put them, inside the envelope or not, in the frame or beyond it.
    TwipsPoint rampPoint;
    TwipsPoint takeoffPoint;
    TwipsPoint landingPoint;
    TwipsPoint zeroFuelPoint;
    // The markers drawn on the takeoff, landing and zero-fuel points: a 480-twip picture with
    // a diamond at its centre, two 110-twip circles.
    TwipsRect takeoffMarker;
    TwipsRect landingMarker;
    TwipsRect zeroFuelMarker;
    LegendEntry takeoffLegend;
    LegendEntry landingLegend;
    LegendEntry zeroFuelLegend;
};

// The system's highlighted-text colour (system colour 14), as a 32-bit long.
constexpr long kSystemColorHighlightText = static_cast<long>(static_cast<int>(0x8000000EU));

// Everything the envelope shows, from the limits, the results as they stand (unrounded or
// rounded, the CGs are rounded here), the night view and font scheme. While `fresh` (the
// form was just loaded or cleared) the legend shows no values; the caller clears it after
// the drawing.
EnvelopeDrawing DrawCgEnvelope(double frameWidthTwips, double frameHeightTwips, const WeightLimits& limits,
                               const WeightBalanceResults& results, const DisplayScheme& scheme, bool fresh);

// The three legend texts, e.g. "Takoff Weight        279.4 in.        (275.7 , 283.7)".
std::string TakeoffLegendText(const WeightBalanceResults& results, bool fresh);
std::string LandingLegendText(const WeightBalanceResults& results, bool fresh);
std::string ZeroFuelLegendText(const WeightBalanceResults& results, bool fresh);

}  // namespace rv5
