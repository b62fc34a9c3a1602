/*
 * Turns weights and centre-of-gravity arms into twips positions for the envelope picture and
 * returns them by value, keeping no state between calls. DrawCgEnvelope builds the scale first,
 * because the edges, weight lines and loading points all go through its X and Y. Markers are then
 * placed around their points, while the legend takes its place from the frame's height and the
 * font scheme and its texts from the results. `fresh` changes only those texts.
 */
#include "wb/CgEnvelope.h"

#include <cmath>

#include "engine/Numbers.h"
#include "engine/PanelColors.h"

namespace rv5 {
namespace {

// These arms fix the horizontal scale. The corner table in EnvelopeEdges repeats them as literals,
// so a changed limit has to be entered in both places.
constexpr double kAftLimitIn = 283.72;
constexpr double kFlatForwardLimitIn = 273.33;
constexpr double kLowestFrameWeightLb = 7000;

// Halves go up: 279.36 becomes floor(2794.1) / 10 = 279.4. Legend and points share this rounding,
// so a plotted CG agrees with the printed one.
double RoundToTenth(double value) { return std::floor(value * 10 + 0.5) / 10; }

std::string LegendText(const char* name, double cgIn, double forwardIn, double aftIn, bool fresh) {
    std::string text = name;
    if (fresh) return text + " - " + " in.";
    return text + FormatGeneral(RoundToTenth(cgIn)) + " in." + "        (" + FormatGeneral(RoundToTenth(forwardIn)) +
           " , " + FormatGeneral(RoundToTenth(aftIn)) + ")";
}

WeightLineDrawing WeightLine(const EnvelopeScale& scale, double frameWidthTwips, double weightLb, const char* caption,
                             double captionWidthTwips, bool captionAbove) {
    WeightLineDrawing drawing;
    const double y = scale.Y(weightLb);
    drawing.line = {{0, y}, {frameWidthTwips, y}};
    drawing.caption = caption;
    // Y grows downwards, so subtracting 270 lifts the caption above the line and adding 50 drops
    // it below.
    drawing.captionBox = {50, captionAbove ? y - 270 : y + 50, captionWidthTwips, 0};
    return drawing;
}

}  // namespace

EnvelopeScale MakeEnvelopeScale(double frameWidthTwips, double frameHeightTwips, double maxRampWeightLb) {
    EnvelopeScale scale;
    // In a frame 10390 twips wide the 10.39 in between the limits take 6234 twips, 600 to the
    // inch; X then gives 3117 for 273.33 in and 9351 for 283.72 in.
    scale.twipsPerInch = frameWidthTwips * 0.6 / (kAftLimitIn - kFlatForwardLimitIn);
    scale.x0Twips = frameWidthTwips * 0.9 - scale.twipsPerInch * kAftLimitIn;
    scale.twipsPerLb = frameHeightTwips * 0.75 / (maxRampWeightLb - kLowestFrameWeightLb);
    // With R = 12500 and a height of 5500, twipsPerLb is 0.75 and y0Twips is 9600 + 550 = 10150,
    // so Y gives 775 for R and 4900 for 7000 lb.
    scale.y0Twips = (maxRampWeightLb + 300) * scale.twipsPerLb + frameHeightTwips * 0.1;
    return scale;
}

OneBased<TwipsLine, 6> EnvelopeEdges(const EnvelopeScale& scale, double maxRampWeightLb) {
    struct Corner {
        double armIn;
        double weightLb;
    };
    // The forward limit's lines reach 277.99 in at 7500 lb and 277.03 in at 12500 lb.
    const Corner corners[] = {
        {277.03, maxRampWeightLb},
        {283.72, maxRampWeightLb},
        {283.72, 7500},
        {277.99, 7500},
        {273.33, 8500},
        {273.33, 9200},
        {277.03, maxRampWeightLb},
    };
    OneBased<TwipsLine, 6> edges;
    // Seven corners give six edges, the last corner repeating the first to close the outline. Edge
    // 4 runs from corners[3] (277.99 in, 7500 lb) to corners[4] (273.33 in, 8500 lb).
    for (int i = 1; i <= 6; ++i) {
        const Corner& from = corners[i - 1];
        const Corner& to = corners[i];
        edges[i] = {{scale.X(from.armIn), scale.Y(from.weightLb)}, {scale.X(to.armIn), scale.Y(to.weightLb)}};
    }
    return edges;
}

std::string TakeoffLegendText(const WeightBalanceResults& r, bool fresh) {
    return LegendText("Takoff Weight        ", r.TakeoffCg, r.TakeoffForwardLimit, r.TakeoffAftLimit, fresh);
}

std::string LandingLegendText(const WeightBalanceResults& r, bool fresh) {
    return LegendText("Landing Weight      ", r.LandingCg, r.LandingForwardLimit, r.LandingAftLimit, fresh);
}

std::string ZeroFuelLegendText(const WeightBalanceResults& r, bool fresh) {
    return LegendText("Zero Fuel Weight    ", r.ZeroFuelCg, r.ZeroFuelForwardLimit, r.ZeroFuelAftLimit, fresh);
}

EnvelopeDrawing DrawCgEnvelope(double frameWidthTwips, double frameHeightTwips, const WeightLimits& limits,
                               const WeightBalanceResults& results, const DisplayScheme& scheme, bool fresh) {
    EnvelopeDrawing d;
    const double w = frameWidthTwips;
    const double h = frameHeightTwips;
    d.scale = MakeEnvelopeScale(w, h, limits.MaxRampWeight);
    d.edges = EnvelopeEdges(d.scale, limits.MaxRampWeight);

    d.maxRampWeight = WeightLine(d.scale, w, limits.MaxRampWeight, "Max. Ramp Weight", 3000, true);
    d.maxRampWeight.visible = false;
    d.maxTakeoffWeight = WeightLine(d.scale, w, limits.MaxTakeoffWeight, "Max. T.O. Weight", 3000, false);
    d.maxLandingWeight = WeightLine(d.scale, w, limits.MaxLandingWeight, "Max. Land. Weight", 3000, false);
    d.maxZeroFuelWeight = WeightLine(d.scale, w, limits.MaxZeroFuelWeight, "Max. Zero Fuel Weight", 1500, false);
    d.maxZeroFuelWeight.captionBox.height = 400;
    d.captionColor = scheme.NightView != 0 ? kSystemColorHighlightText : kColorBlack;

    // Reads d.scale, so it may be called only once the scale is set. 279.36 and 279.44 in land on
    // the same x, while weights keep their fractions.
    auto point = [&](double cgIn, double weightLb) {
        return TwipsPoint{d.scale.X(RoundToTenth(cgIn)), d.scale.Y(weightLb)};
    };
    d.rampPoint = point(results.RampCg, results.RampWeight);
    d.takeoffPoint = point(results.TakeoffCg, results.TakeoffWeight);
    d.landingPoint = point(results.LandingCg, results.LandingWeight);
    d.zeroFuelPoint = point(results.ZeroFuelCg, results.ZeroFuelWeight);
    d.takeoffMarker = {d.takeoffPoint.x - 220, d.takeoffPoint.y - 220, 480, 480};
    // Half of 110 is 55, so the circle is centred on its point: x = 3000 gives a box from 2945 to
    // 3055.
    d.landingMarker = {d.landingPoint.x - 55, d.landingPoint.y - 55, 110, 110};
    d.zeroFuelMarker = {d.zeroFuelPoint.x - 55, d.zeroFuelPoint.y - 55, 110, 110};

    // The two smallest type sizes take a tighter legend in a smaller font.
    const int fontScheme = scheme.FontScheme;
    const bool compact = fontScheme == 0 || fontScheme == 1 || fontScheme == 10 || fontScheme == 11;
    // Tops are measured up from the frame's foot and work together with the text offsets below.
    // With h = 5000 the three texts start at 4220, 4480 and 4740, a step of 260; the compact ones
    // start at 4370, 4570 and 4770, a step of 200.
    const double takeoffTop = compact ? h - 750 : h - 900;
    const double landingTop = compact ? h - 370 : h - 460;
    const double zeroFuelTop = compact ? h - 180 : h - 210;
    const double textHeight = compact ? 250 : 270;
    const int fontSize = compact ? 8 : 10;
    const bool bold = !compact;
    // A left of -90 puts the centre of the 480-wide picture at 150, close to the circles' centre
    // at 142.5.
    d.takeoffLegend = {{-90, takeoffTop, 480, 480},
                       {250, takeoffTop + 120, 0, textHeight},
                       fontSize,
                       bold,
                       TakeoffLegendText(results, fresh)};
    d.landingLegend = {{90, landingTop, 105, 105},
                       {250, landingTop - 60, 0, textHeight},
                       fontSize,
                       bold,
                       LandingLegendText(results, fresh)};
    d.zeroFuelLegend = {{90, zeroFuelTop, 105, 105},
                        {250, zeroFuelTop - 50, 0, textHeight},
                        fontSize,
                        bold,
                        ZeroFuelLegendText(results, fresh)};
    return d;
}

}  // namespace rv5
