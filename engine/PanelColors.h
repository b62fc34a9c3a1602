#pragma once

// The colours the runs give their texts, as blue-green-red long integers (red in the low
// byte). A value with bit 31 set names a colour of the windowing system instead; its low
// byte is the system colour's index. The windows convert both kinds in one place.

namespace rv5 {

constexpr long kColorBlack = 0;
constexpr long kColorRed = 255;
constexpr long kColorGreen = 32768;  // green 128
constexpr long kColorWhite = 0x00FFFFFFL;
constexpr long kColorPanelBack = 0x00B3C8C5L;  // the panels' original background

constexpr long kSystemColorFlag = 0x80000000L;

// The window-background colour (system colour 5), as the 32-bit long it has always been
// stored as: -2147483643.
constexpr long kSystemColorWindowBackground = static_cast<long>(static_cast<int>(0x80000005U));

// Box A's text colour for a computed run: black, or the window background in the night view
// (DisplayScheme.NightView not 0).
constexpr long ComputedTextColor(int nightView) { return nightView != 0 ? kSystemColorWindowBackground : kColorBlack; }

constexpr bool IsSystemColor(long color) { return (color & kSystemColorFlag) != 0; }
constexpr int SystemColorIndex(long color) { return static_cast<int>(color & 0xFF); }

}  // namespace rv5
