/*
 * Checks how stored colour numbers become Qt colours, both plain ones and system ones looked up in
 * the application's palette, and how twips convert to pixels and back at the primary screen's
 * logical resolution.
 */
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QPalette>
#include <QScreen>
#include <cmath>

#include "forms/WindowUnits.h"
#include "tests/app/WindowTestSupport.h"

namespace rv5 {
namespace {

TEST(WindowUnitsTest, ColoursAndTwips) {
    testing::EnsureApplication();
    const struct {
        // Red sits in the lowest byte and blue in the third, so 0x00B3C8C5 must give red C5, green
        // C8 and blue B3.
        long bgr;
        QColor colour;
        const char* covers;
    } colours[] = {
        {0x000000FFL, QColor(255, 0, 0), "red is the low byte"},
        {0x00FF0000L, QColor(0, 0, 255), "blue is the third byte"},
        {0x00008000L, QColor(0, 128, 0), "the verdict's dark green"},
        {0x00B3C8C5L, QColor(0xC5, 0xC8, 0xB3), "the panels' original background"},
    };
    for (const auto& c : colours) EXPECT_EQ(ColorFromBgr(c.bgr), c.colour) << c.covers;
    const QPalette palette = QGuiApplication::palette();
    const struct {
        long bgr;
        QPalette::ColorRole role;
        const char* covers;
    } systemColours[] = {
        {0x80000012L, QPalette::ButtonText, "button text, written as a positive long"},
        {kSystemColorWindowBackground, QPalette::Base, "window background as the runs store it: negative"},
        {0x80000005L, QPalette::Base, "window background as a positive long"},
        {kSystemColorFlag | 8, QPalette::Text, "window text"},
    };
    for (const auto& c : systemColours) EXPECT_EQ(ColorFromBgr(c.bgr), palette.color(c.role)) << c.covers;
    const double dpi = QGuiApplication::primaryScreen()->logicalDotsPerInch();
    EXPECT_EQ(TwipsToPixels(1440), static_cast<int>(std::lround(dpi)));
    // Pixels are whole numbers, so the way back starts from the rounded value: at 96 dpi, 1440
    // twips give 96 pixels and those give 1440 again.
    EXPECT_EQ(PixelsToTwips(TwipsToPixels(1440)), std::round(std::lround(dpi) * 1440.0 / dpi));
}

}  // namespace
}  // namespace rv5
