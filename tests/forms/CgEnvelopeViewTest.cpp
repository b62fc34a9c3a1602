/*
 * Paints the CG envelope on a grey frame and looks for its edges in the picture, once with black
 * edges and once with white. DrawCgEnvelope computes the lines in twips, the view paints them, and
 * its PixelsOf says where each should appear. The grey ground differs from both edge colours, so
 * neither can be mistaken for it.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QWidget>

#include "engine/ProgramState.h"
#include "forms/CgEnvelopeView.h"
#include "forms/WindowUnits.h"
#include "tests/app/WindowTestSupport.h"
#include "wb/CgEnvelope.h"

namespace rv5 {
namespace {

// The envelope frame of the small form, 4215 by 5775 twips, with the aircraft's limits.
struct EdgeRow {
    const char* covers;
    long edgeColour;
};

class CgEnvelopeViewTest : public ::testing::TestWithParam<EdgeRow> {
  protected:
    void SetUp() override { testing::EnsureApplication(); }
};

// GoogleTest finds this by the argument's type and prints the caption instead of the raw bytes of
// the row.
void PrintTo(const EdgeRow& row, std::ostream* out) { *out << row.covers; }

TEST_P(CgEnvelopeViewTest, EdgesArePaintedWhereTheDrawingPutsThem) {
    QWidget frame;
    frame.setAutoFillBackground(true);
    QPalette palette = frame.palette();
    palette.setColor(QPalette::Window, ColorFromBgr(0x808080));
    frame.setPalette(palette);
    frame.resize(TwipsToPixels(4215), TwipsToPixels(5775));
    CgEnvelopeView view(&frame);
    view.setGeometry(frame.rect());

    ProgramState state;
    // With all three centres of gravity set to one value, both test rows draw the same envelope.
    state.wbResults.TakeoffCg = state.wbResults.LandingCg = state.wbResults.ZeroFuelCg = 35;
    const EnvelopeDrawing drawing =
        DrawCgEnvelope(4215, 5775, state.weightLimits, state.wbResults, state.displayScheme, true);
    view.SetDrawing(drawing);
    view.SetColours(GetParam().edgeColour, 0x0000FF, GetParam().edgeColour);
    const QImage image = frame.grab().toImage();
    const double scale = image.devicePixelRatio();

    for (int i = 1; i <= 6; ++i) {
        const TwipsLine& edge = drawing.edges[i];
        const TwipsPoint middle{(edge.from.x + edge.to.x) / 2, (edge.from.y + edge.to.y) / 2};
        // PixelsOf counts in logical pixels, while the grabbed image has devicePixelRatio times as
        // many. At a ratio of 2, point 100 is image pixel 200.
        const QPoint pixel = (view.PixelsOf(middle) * scale).toPoint();
        // The line may fall on either pixel next to the exact point.
        bool found = false;
        for (int dx = -1; dx <= 1 && !found; ++dx) {
            for (int dy = -1; dy <= 1 && !found; ++dy) {
                found = image.pixelColor(pixel + QPoint(dx, dy)) == ColorFromBgr(GetParam().edgeColour);
            }
        }
        EXPECT_TRUE(found) << GetParam().covers << ": Line" << i;
    }
    // Inside the envelope the frame's own ground shows through.
    const QPoint inside = (view.PixelsOf({(drawing.edges[1].from.x + drawing.edges[2].from.x) / 2,
                                          (drawing.edges[2].from.y + drawing.edges[2].to.y) / 2}) *
                           scale)
                              .toPoint();
    EXPECT_EQ(image.pixelColor(inside), ColorFromBgr(0x808080)) << GetParam().covers;
}

INSTANTIATE_TEST_SUITE_P(Schemes, CgEnvelopeViewTest,
                         ::testing::Values(EdgeRow{"day edges in black", kColorBlack},
                                           EdgeRow{"night edges in white", kColorWhite}));

}  // namespace
}  // namespace rv5
