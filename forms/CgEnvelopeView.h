#pragma once

// The centre-of-gravity envelope as it shows in the weight-and-balance form's envelope frame:
// edges, dotted maximum-weight lines with captions, the takeoff, landing and zero-fuel
// markers and the legend, painted from the numbers wb/CgEnvelope gives (twips from the
// frame's top left). The view computes nothing of its own.

#include <QWidget>

#include "wb/CgEnvelope.h"

namespace rv5 {

class CgEnvelopeView : public QWidget {
    Q_OBJECT

  public:
    explicit CgEnvelopeView(QWidget* parent);

    // What to paint; the colours are blue-green-red numbers as the forms keep them. The view
    // is transparent: the envelope frame behind it shows its back colour and caption.
    void SetDrawing(const EnvelopeDrawing& drawing);
    void SetColours(long edgeColour, long weightLineColour, long captionColour);
    void SetLegendColours(long takeoff, long landing, long zeroFuel);

    const EnvelopeDrawing& drawing() const { return drawing_; }
    long captionColour() const { return captionColour_; }
    long takeoffLegendColour() const { return takeoffLegendColour_; }
    long landingLegendColour() const { return landingLegendColour_; }
    long zeroFuelLegendColour() const { return zeroFuelLegendColour_; }

    // Where a point of the drawing (twips in the frame) lands in the view, in pixels.
    QPointF PixelsOf(const TwipsPoint& point) const;

    static constexpr long kTakeoffMarkerColour = 0x2424FF;
    static constexpr long kLandingMarkerColour = 0xFF0000;
    static constexpr long kZeroFuelMarkerColour = 0x80FFFF;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    EnvelopeDrawing drawing_;
    long edgeColour_ = 0x000000;
    long weightLineColour_ = 0x0000FF;
    long captionColour_ = 0x000000;
    long takeoffLegendColour_ = 0x000000;
    long landingLegendColour_ = 0x000000;
    long zeroFuelLegendColour_ = 0x000000;
};

}  // namespace rv5
