/*
 * Converts lengths between twips and pixels at the primary screen's logical dpi, and turns colour
 * longs into QColor, going through the palette for system colours. Both length conversions round.
 */
#include "forms/WindowUnits.h"

#include <QGuiApplication>
#include <QPalette>
#include <QScreen>
#include <cmath>

namespace rv5 {

namespace {

double LogicalDpi() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double dpi = screen != nullptr ? screen->logicalDotsPerInch() : 96.0;
    // A zero dpi would make PixelsToTwips divide by zero.
    return dpi > 0 ? dpi : 96.0;
}

}  // namespace

// At 96 dpi, 1000 twips give 66.67, so 67 pixels; converting back gives 1005, so a round trip need
// not return the starting value.
int TwipsToPixels(double twips) { return static_cast<int>(std::lround(twips * LogicalDpi() / 1440.0)); }

double PixelsToTwips(int pixels) { return std::round(pixels * 1440.0 / LogicalDpi()); }

QColor ColorFromBgr(long bgr) {
    // Tested first because the low bits of a system reference are an index, not a red value.
    if (IsSystemColor(bgr)) {
        const QPalette palette = QGuiApplication::palette();
        switch (SystemColorIndex(bgr)) {
            case 5:
                return palette.color(QPalette::Base);  // window background
            case 8:
                return palette.color(QPalette::Text);  // window text
            case 15:
                return palette.color(QPalette::Button);  // button face
            case 18:
                return palette.color(QPalette::ButtonText);  // button text
            case 14:
                return palette.color(QPalette::HighlightedText);  // highlighted text
            case 13:
                return palette.color(QPalette::Highlight);  // highlight
            default:
                return palette.color(QPalette::WindowText);
        }
    }
    const int red = static_cast<int>(bgr & 0xFF);
    const int green = static_cast<int>((bgr >> 8) & 0xFF);
    const int blue = static_cast<int>((bgr >> 16) & 0xFF);
    return QColor(red, green, blue);
}

}  // namespace rv5
