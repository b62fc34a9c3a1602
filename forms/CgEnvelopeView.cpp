/*
 * Paints a stored envelope drawing, given in twips, onto a widget measured in pixels. The setters
 * keep the drawing and its colours and ask for a repaint; paintEvent then reads that state and
 * changes none of it. It scales the painter once, so lines and markers are given in twips, while
 * texts step out of that scale and convert their own position. Later items cover earlier ones:
 * edges, weight lines with captions, markers, then the legend.
 */
#include "forms/CgEnvelopeView.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include "forms/WindowUnits.h"

namespace rv5 {

namespace {

// Twips to pixels as a factor, so that the painter can work in the drawing's own units.
double PixelsPerTwip() { return TwipsToPixels(144000) / 144000.0; }

QRectF RectOf(const TwipsRect& r) { return QRectF(r.left, r.top, r.width, r.height); }

// The takeoff marker: a diamond 9 pixels across on its point.
void PaintDiamond(QPainter& painter, QPointF centre, double halfTwips, const QColor& colour) {
    QPainterPath path;
    path.moveTo(centre.x(), centre.y() - halfTwips);
    path.lineTo(centre.x() + halfTwips, centre.y());
    path.lineTo(centre.x(), centre.y() + halfTwips);
    path.lineTo(centre.x() - halfTwips, centre.y());
    path.closeSubpath();
    painter.fillPath(path, colour);
}

void PaintDisc(QPainter& painter, const TwipsRect& box, const QColor& fill) {
    // Width 0 makes a cosmetic pen: the outline stays one pixel wide whatever the painter's scale.
    painter.setPen(QPen(Qt::black, 0));
    painter.setBrush(fill);
    painter.drawEllipse(RectOf(box));
}

// Texts are laid out in pixels with a point-size font, at their box's top left.
void PaintText(QPainter& painter, const TwipsRect& box, const std::string& text, int pointSize, bool bold,
               const QColor& colour) {
    // Leaves the scaled twips space, since the font would otherwise be scaled by the same factor
    // as the drawing. restore() brings back the scale, font and pen for the caller.
    painter.save();
    painter.resetTransform();
    QFont font = painter.font();
    font.setPointSize(pointSize);
    font.setBold(bold);
    painter.setFont(font);
    painter.setPen(colour);
    const double k = PixelsPerTwip();
    // drawText takes the baseline, not the top, so the ascent is added: a box top at pixel 20 with
    // an ascent of 11 puts the baseline at 31.
    painter.drawText(QPointF(box.left * k, box.top * k + QFontMetricsF(font).ascent()), QString::fromStdString(text));
    painter.restore();
}

}  // namespace

CgEnvelopeView::CgEnvelopeView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("CgEnvelopeView"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void CgEnvelopeView::SetDrawing(const EnvelopeDrawing& drawing) {
    drawing_ = drawing;
    // update() only queues a repaint, so several setters called in a row usually end in one
    // paintEvent.
    update();
}

void CgEnvelopeView::SetColours(long edgeColour, long weightLineColour, long captionColour) {
    edgeColour_ = edgeColour;
    weightLineColour_ = weightLineColour;
    captionColour_ = captionColour;
    update();
}

void CgEnvelopeView::SetLegendColours(long takeoff, long landing, long zeroFuel) {
    takeoffLegendColour_ = takeoff;
    landingLegendColour_ = landing;
    zeroFuelLegendColour_ = zeroFuel;
    update();
}

// Uses the factor paintEvent scales by, so the result matches where the point is painted. With 15
// twips to a pixel, (3000, 1500) gives (200, 100).
QPointF CgEnvelopeView::PixelsOf(const TwipsPoint& point) const {
    const double k = PixelsPerTwip();
    return {point.x * k, point.y * k};
}

void CgEnvelopeView::paintEvent(QPaintEvent*) {
    // The frame behind paints the back colour and its caption.
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, false);
    const double k = PixelsPerTwip();
    painter.scale(k, k);

    // The pen width is in twips here, so dividing by k gives one pixel: with 15 twips to a pixel,
    // 1.0 / k is 15.
    painter.setPen(QPen(ColorFromBgr(edgeColour_), 1.0 / k));
    for (const TwipsLine& edge : drawing_.edges) {
        painter.drawLine(QPointF(edge.from.x, edge.from.y), QPointF(edge.to.x, edge.to.y));
    }

    QPen dotted(ColorFromBgr(weightLineColour_), 1.0 / k, Qt::DotLine);
    for (const WeightLineDrawing* line : {&drawing_.maxRampWeight, &drawing_.maxTakeoffWeight,
                                          &drawing_.maxLandingWeight, &drawing_.maxZeroFuelWeight}) {
        if (!line->visible) continue;
        painter.setPen(dotted);
        painter.drawLine(QPointF(line->line.from.x, line->line.from.y), QPointF(line->line.to.x, line->line.to.y));
        PaintText(painter, line->captionBox, line->caption, 8, true, ColorFromBgr(captionColour_));
    }

    // The markers stand where their values put them, inside the envelope or not.
    const double diamondHalf = 4.5 / k;
    PaintDiamond(painter, QPointF(drawing_.takeoffPoint.x, drawing_.takeoffPoint.y), diamondHalf,
                 ColorFromBgr(kTakeoffMarkerColour));
    PaintDisc(painter, drawing_.landingMarker, ColorFromBgr(kLandingMarkerColour));
    PaintDisc(painter, drawing_.zeroFuelMarker, ColorFromBgr(kZeroFuelMarkerColour));

    const TwipsRect& takeoffCopy = drawing_.takeoffLegend.marker;
    // The legend's box gives only the centre; the size comes from diamondHalf, so this copy
    // matches the marker in the envelope.
    PaintDiamond(painter, QPointF(takeoffCopy.left + takeoffCopy.width / 2, takeoffCopy.top + takeoffCopy.height / 2),
                 diamondHalf, ColorFromBgr(kTakeoffMarkerColour));
    PaintDisc(painter, drawing_.landingLegend.marker, ColorFromBgr(kLandingMarkerColour));
    PaintDisc(painter, drawing_.zeroFuelLegend.marker, ColorFromBgr(kZeroFuelMarkerColour));

    // These colours are for the legend's words; the marker copies keep the fixed marker colours.
    const std::pair<const LegendEntry*, long> legends[] = {{&drawing_.takeoffLegend, takeoffLegendColour_},
                                                           {&drawing_.landingLegend, landingLegendColour_},
                                                           {&drawing_.zeroFuelLegend, zeroFuelLegendColour_}};
    for (const auto& [legend, colour] : legends) {
        PaintText(painter, legend->textBox, legend->text, legend->fontSize, legend->bold, ColorFromBgr(colour));
    }
}

}  // namespace rv5
