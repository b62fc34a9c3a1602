#pragma once

// The two conversions between the forms' own units and Qt's: positions and sizes in twips
// (1440 to the inch, so 15 to a pixel at 96 dpi) and colours as blue-green-red long
// integers (&H00BBGGRR, or &H800000nn for the system colour nn). Nothing else converts.

#include <QColor>

#include "engine/PanelColors.h"

namespace rv5 {

int TwipsToPixels(double twips);
double PixelsToTwips(int pixels);

// A system colour reference (bit 31 set, whether stored as a negative 32-bit long or as a
// positive wider one) maps to the matching role of the application's palette; any other
// value is read as 0x00BBGGRR.
QColor ColorFromBgr(long bgr);


}  // namespace rv5
