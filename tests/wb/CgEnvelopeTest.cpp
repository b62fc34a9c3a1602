/*
 * Checks the geometry, captions and legend texts of a weight and balance envelope drawn in a frame
 * measured in twips. MakeEnvelopeScale turns frame size and maximum ramp weight into two linear
 * maps, arm to x and weight to y, and EnvelopeEdges uses them to place the six border lines.
 * DrawCgEnvelope takes the same inputs plus limits, results, display scheme and a fresh flag, and
 * returns the whole drawing as data, so the tests need no window. The scale and corner tests pin
 * plain numbers; several later tests then take their expected positions from the scale itself.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/PanelColors.h"
#include "engine/ProgramState.h"
#include "wb/CgEnvelope.h"

namespace rv5 {
namespace {

// The small form's frame: 4215 x 5775 twips, maximum ramp weight 12500 lb.
constexpr double kWidth = 4215;
constexpr double kHeight = 5775;
constexpr double kTwips = 0.05;  // the controls take single-precision twips

TEST(CgEnvelope, Scale) {
    // The slope in x is 0.6 of the width over the arms 273.33 to 283.72: 2529 / 10.39 = 243.407
    // twips per inch. The slope in y is 0.75 of the height over 7000 to 12500 lb: 4331.25 / 5500 =
    // 0.7875 twips per lb.
    const EnvelopeScale s = MakeEnvelopeScale(kWidth, kHeight, 12500);
    EXPECT_NEAR(s.twipsPerInch, 243.407, 5e-4);
    EXPECT_NEAR(s.x0Twips, -65265.97, 5e-3);
    EXPECT_DOUBLE_EQ(s.twipsPerLb, 0.7875);
    EXPECT_DOUBLE_EQ(s.y0Twips, 10657.5);
    EXPECT_NEAR(s.X(283.72), 0.9 * kWidth, 1e-9);
    EXPECT_NEAR(s.X(273.33), 0.3 * kWidth, 1e-9);
    // The 300 lb term moves the whole weight axis down by 236.25 twips, so 12500 lb lies at 577.5
    // + 236.25 = 813.75. Y grows downward, which is why heavier weights have the smaller y.
    EXPECT_NEAR(s.Y(12500), 0.1 * kHeight + 300 * 0.7875, 1e-9);
    EXPECT_NEAR(s.Y(7000), 0.85 * kHeight + 300 * 0.7875, 1e-9);
}

TEST(CgEnvelope, PolygonCorners) {
    const OneBased<TwipsLine, 6> edges = EnvelopeEdges(MakeEnvelopeScale(kWidth, kHeight, 12500), 12500);
    struct Case {
        const char* what;
        // Edges are numbered from 1, as OneBased indexes them. They form a closed ring: the end of
        // one edge is the start of the next, and edge 6 ends where edge 1 starts.
        int line;
        double fromX, fromY, toX, toY;
    };
    const Case cases[] = {
        {"top edge at the maximum ramp weight", 1, 2165.1, 813.75, 3793.5, 813.75},
        {"aft limit down to 7500 lb", 2, 3793.5, 813.75, 3793.5, 4751.25},
        {"bottom edge at 7500 lb", 3, 3793.5, 4751.25, 2398.8, 4751.25},
        {"sloping forward limit up to 8500 lb", 4, 2398.8, 4751.25, 1264.5, 3963.75},
        {"flat forward limit from 8500 to 9200 lb", 5, 1264.5, 3963.75, 1264.5, 3412.5},
        {"rising forward limit back to the top edge", 6, 1264.5, 3412.5, 2165.1, 813.75},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The listed corners are rounded to a tenth of a twip, which alone can use up the 0.05
        // tolerance. Example for y: 10657.5 - 0.7875 * 8500 = 3963.75.
        EXPECT_NEAR(edges[c.line].from.x, c.fromX, kTwips);
        EXPECT_NEAR(edges[c.line].from.y, c.fromY, kTwips);
        EXPECT_NEAR(edges[c.line].to.x, c.toX, kTwips);
        EXPECT_NEAR(edges[c.line].to.y, c.toY, kTwips);
    }
}

TEST(CgEnvelope, TopEdgeFollowsTheMaximumRampWeight) {
    const double rampLb = 13000;
    const EnvelopeScale s = MakeEnvelopeScale(kWidth, kHeight, rampLb);
    const OneBased<TwipsLine, 6> edges = EnvelopeEdges(s, rampLb);
    // With 13000 lb the top edge must still sit 300 lb below a tenth of the height, now measured
    // with the new slope. The bottom edge must stay at 7500 lb instead of moving with the ramp
    // weight.
    EXPECT_NEAR(edges[1].from.y, 0.1 * kHeight + 300 * s.twipsPerLb, 1e-9);
    EXPECT_NEAR(edges[1].from.x, s.X(277.03), 1e-9);  // the arms stay where they are
    EXPECT_NEAR(edges[3].to.y, s.Y(7500), 1e-9);
}

TEST(CgEnvelope, WeightLinesAndCaptions) {
    // Default results are enough here, because the four lines are expected at the aircraft's
    // weight limits and not at a computed loading.
    const EnvelopeDrawing d =
        DrawCgEnvelope(kWidth, kHeight, kAircraftWeightLimits, WeightBalanceResults{}, DisplayScheme{}, true);
    struct Case {
        const char* what;
        // This is a reference into d, so d has to outlive the table of cases.
        const WeightLineDrawing& line;
        double y;
        bool visible;
        const char* caption;
        // Three captions start 50 twips below their line, as in 912.1875 + 50 = 962.1875. The ramp
        // weight caption starts 270 above its line instead.
        double captionTop;
        double captionWidth;
    };
    const Case cases[] = {
        {"maximum ramp weight: hidden under the top edge", d.maxRampWeight, 813.75, false, "Max. Ramp Weight",
         813.75 - 270, 3000},
        {"maximum takeoff weight, 12375 lb", d.maxTakeoffWeight, 912.1875, true, "Max. T.O. Weight", 962.1875, 3000},
        {"maximum landing weight, 11500 lb", d.maxLandingWeight, 1601.25, true, "Max. Land. Weight", 1651.25, 3000},
        {"maximum zero-fuel weight, 9300 lb", d.maxZeroFuelWeight, 3333.75, true, "Max. Zero Fuel Weight", 3383.75,
         1500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_NEAR(c.line.line.from.y, c.y, 1e-9);
        EXPECT_NEAR(c.line.line.to.y, c.y, 1e-9);
        EXPECT_EQ(c.line.line.from.x, 0);
        EXPECT_EQ(c.line.line.to.x, kWidth);
        EXPECT_EQ(c.line.visible, c.visible);
        EXPECT_EQ(c.line.caption, c.caption);
        EXPECT_NEAR(c.line.captionBox.top, c.captionTop, 1e-9);
        EXPECT_EQ(c.line.captionBox.left, 50);
        EXPECT_EQ(c.line.captionBox.width, c.captionWidth);
    }
    EXPECT_EQ(d.maxZeroFuelWeight.captionBox.height, 400);
    EXPECT_EQ(d.captionColor, kColorBlack);

    DisplayScheme night;
    // A NightView of -1 changes the caption color from black to the system's highlight text color.
    night.NightView = -1;
    EXPECT_EQ(DrawCgEnvelope(kWidth, kHeight, kAircraftWeightLimits, {}, night, true).captionColor,
              kSystemColorHighlightText);
}

WeightBalanceResults WorkedResults() {
    // The worked loading after its Go: CGs and limits in tenths, weights as computed.
    WeightBalanceResults r;
    r.RampWeight = 11440;
    r.TakeoffWeight = 11340;
    r.LandingWeight = 9840;
    r.ZeroFuelWeight = 8440;
    r.RampCg = 279.5;
    r.TakeoffCg = 279.4;
    r.LandingCg = 278.2;
    r.ZeroFuelCg = 276.3;
    r.TakeoffForwardLimit = 275.7;
    // A whole number among the tenths shows the legend's number format: it appears there as 274,
    // without a decimal.
    r.LandingForwardLimit = 274;
    r.ZeroFuelForwardLimit = 273.6;
    r.TakeoffAftLimit = r.LandingAftLimit = r.ZeroFuelAftLimit = r.RampAftLimit = 283.7;
    return r;
}

TEST(CgEnvelope, LoadingPointsAndMarkers) {
    const WeightBalanceResults r = WorkedResults();
    const EnvelopeDrawing d = DrawCgEnvelope(kWidth, kHeight, kAircraftWeightLimits, r, DisplayScheme{}, false);
    const EnvelopeScale& s = d.scale;
    struct Case {
        const char* what;
        TwipsPoint point;
        double cgIn;
        double weightLb;
    };
    const Case cases[] = {
        {"ramp", d.rampPoint, 279.5, 11440},
        {"takeoff", d.takeoffPoint, 279.4, 11340},
        {"landing", d.landingPoint, 278.2, 9840},
        {"zero fuel", d.zeroFuelPoint, 276.3, 8440},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // These expectations use the drawing's own scale, so they prove only that a point uses the
        // right CG and weight. The fixed takeoff numbers after the loop would catch a wrong scale.
        EXPECT_NEAR(c.point.x, s.X(c.cgIn), 1e-9);
        EXPECT_NEAR(c.point.y, s.Y(c.weightLb), 1e-9);
    }
    // Takeoff: x = -65265.97 + 243.407 * 279.4, y = 10657.5 - 0.7875 * 11340.
    EXPECT_NEAR(d.takeoffPoint.x, 2741.98, 0.01);
    EXPECT_NEAR(d.takeoffPoint.y, 1727.25, 1e-9);
    // The takeoff marker starts 220 twips before its point and is 480 wide, so its middle lies 20
    // twips right of the point. The small markers start 55 before theirs and are 110 wide, which
    // centers them.
    EXPECT_NEAR(d.takeoffMarker.left, d.takeoffPoint.x - 220, 1e-9);
    EXPECT_NEAR(d.takeoffMarker.top, d.takeoffPoint.y - 220, 1e-9);
    EXPECT_EQ(d.takeoffMarker.width, 480);
    EXPECT_NEAR(d.landingMarker.left, d.landingPoint.x - 55, 1e-9);
    EXPECT_NEAR(d.landingMarker.top, d.landingPoint.y - 55, 1e-9);
    EXPECT_NEAR(d.zeroFuelMarker.left, d.zeroFuelPoint.x - 55, 1e-9);
    EXPECT_EQ(d.zeroFuelMarker.width, 110);
}

TEST(CgEnvelope, MarkersRoundTheCgButNotTheWeight) {
    WeightBalanceResults r = WorkedResults();
    // Rounding to tenths gives 279.4. Left unrounded, the point would lie about 12 twips further
    // right (0.04999 * 243.407), far outside the tolerance. The extra 0.4 lb must survive and
    // lifts the point by 0.315 twips.
    r.TakeoffCg = 279.44999;  // unrounded, as straight after the computation
    r.TakeoffWeight = 11340.4;
    const EnvelopeDrawing d = DrawCgEnvelope(kWidth, kHeight, kAircraftWeightLimits, r, DisplayScheme{}, false);
    EXPECT_NEAR(d.takeoffPoint.x, d.scale.X(279.4), 1e-9);
    EXPECT_NEAR(d.takeoffPoint.y, d.scale.Y(11340.4), 1e-9);
}

TEST(CgEnvelope, ParkedMarkersLieFarLeftOfTheFrame) {
    WeightBalanceResults r;
    r.TakeoffCg = r.LandingCg = r.ZeroFuelCg = 35.0;
    // This weight alone would put the marker inside the frame, at y = 912.19, so only the x
    // position keeps it out of sight. An arm of 35 gives x = -65265.97 + 243.407 * 35, about
    // -56747, while 13 frame widths are 54795.
    r.TakeoffWeight = 12375;
    const EnvelopeDrawing d = DrawCgEnvelope(kWidth, kHeight, kAircraftWeightLimits, r, DisplayScheme{}, true);
    EXPECT_LT(d.takeoffMarker.left + d.takeoffMarker.width, -13 * kWidth);
    EXPECT_LT(d.zeroFuelPoint.x, -13 * kWidth);
}

// The texts are compared whole, so the number of blanks counts too. The fresh flag wins over the
// results: with the same worked values, the legend shows a dash for the CG and leaves out the
// limits. Without the flag, untouched limits are printed as 0.
TEST(CgEnvelope, LegendTexts) {
    struct Case {
        const char* what;
        WeightBalanceResults results;
        bool fresh;
        const char* takeoff;
        const char* landing;
        const char* zeroFuel;
    };
    WeightBalanceResults parked;
    parked.TakeoffCg = parked.LandingCg = parked.ZeroFuelCg = 35.0;
    const Case cases[] = {
        {"after a Go", WorkedResults(), false, "Takoff Weight        279.4 in.        (275.7 , 283.7)",
         "Landing Weight      278.2 in.        (274 , 283.7)", "Zero Fuel Weight    276.3 in.        (273.6 , 283.7)"},
        {"first drawing after a load or Clear: no values", WorkedResults(), true, "Takoff Weight         -  in.",
         "Landing Weight       -  in.", "Zero Fuel Weight     -  in."},
        {"a later drawing before any Go", parked, false, "Takoff Weight        35 in.        (0 , 0)",
         "Landing Weight      35 in.        (0 , 0)", "Zero Fuel Weight    35 in.        (0 , 0)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const EnvelopeDrawing d =
            DrawCgEnvelope(kWidth, kHeight, kAircraftWeightLimits, c.results, DisplayScheme{}, c.fresh);
        EXPECT_EQ(d.takeoffLegend.text, c.takeoff);
        EXPECT_EQ(d.landingLegend.text, c.landing);
        EXPECT_EQ(d.zeroFuelLegend.text, c.zeroFuel);
    }
}

TEST(CgEnvelope, LegendLayoutByFontScheme) {
    struct Case {
        const char* what;
        int fontScheme;
        // The compact layout puts the markers at 5025, 5405 and 5595. With the offsets checked
        // below, the text boxes start at 5145, 5345 and 5545, an even 200 apart. The standard
        // layout spaces them 260 apart: 4995, 5255 and 5515.
        double takeoffTop, landingTop, zeroFuelTop;
        double textHeight;
        int fontSize;
        bool bold;
    };
    const Case cases[] = {
        {"original type: compact", 0, kHeight - 750, kHeight - 370, kHeight - 180, 250, 8, false},
        {"small bold type: compact", 11, kHeight - 750, kHeight - 370, kHeight - 180, 250, 8, false},
        {"medium type: standard", 2, kHeight - 900, kHeight - 460, kHeight - 210, 270, 10, true},
        {"large bold type: standard", 13, kHeight - 900, kHeight - 460, kHeight - 210, 270, 10, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DisplayScheme scheme;
        scheme.FontScheme = c.fontScheme;
        const EnvelopeDrawing d = DrawCgEnvelope(kWidth, kHeight, kAircraftWeightLimits, {}, scheme, true);
        EXPECT_EQ(d.takeoffLegend.marker.left, -90);
        EXPECT_EQ(d.takeoffLegend.marker.top, c.takeoffTop);
        EXPECT_EQ(d.landingLegend.marker.left, 90);
        EXPECT_EQ(d.landingLegend.marker.top, c.landingTop);
        EXPECT_EQ(d.zeroFuelLegend.marker.top, c.zeroFuelTop);
        EXPECT_EQ(d.takeoffLegend.textBox.top, c.takeoffTop + 120);
        EXPECT_EQ(d.landingLegend.textBox.top, c.landingTop - 60);
        EXPECT_EQ(d.zeroFuelLegend.textBox.top, c.zeroFuelTop - 50);
        // The loop goes over pointers, so the entries are checked in place and not copied.
        for (const LegendEntry* e : {&d.takeoffLegend, &d.landingLegend, &d.zeroFuelLegend}) {
            EXPECT_EQ(e->textBox.left, 250);
            EXPECT_EQ(e->textBox.height, c.textHeight);
            EXPECT_EQ(e->fontSize, c.fontSize);
            EXPECT_EQ(e->bold, c.bold);
        }
    }
}

}  // namespace
}  // namespace rv5
