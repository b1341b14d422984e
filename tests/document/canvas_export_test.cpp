// The clipboard's and the printer's rectangles, and the empty drawing that
// prints nothing.
#include "document/canvas_export.h"
#include "document_fixture.h"
#include "render/canvas_zoom.h"

namespace vz::test {
namespace {

// An ExportDesk that keeps every rectangle asked of it in order and answers each print with
// PrintAnswer, so a test can check both the rectangles and a cancelled print.
class RecordingExport : public ExportDesk {
 public:
  std::vector<PixelRect> Copied;
  std::vector<PixelRect> Printed;
  bool PrintAnswer = true;
  void CopyPixelsToClipboard(const PixelRect& source) override { Copied.push_back(source); }
  bool PrintPixels(const PixelRect& source) override {
    Printed.push_back(source);
    return PrintAnswer;
  }
};

Vertex At(float x, float y) {
  Vertex v;
  v.X = x;
  v.Y = y;
  return v;
}

class ExportTest : public DocumentTest {
 protected:
  RecordingExport exports;
};

TEST_F(ExportTest, ClipboardTakesTheSelectionOrTheWholeView) {
  struct Case {
    const char* Name;
    Vertex Start, Last;
    PixelRect Expected;
  };
  // Traced for "box": the view's middle is pixel (400, 300), so x = -2 lands at 350 and y = 1 at
  // 275, and one pixel up and left gives 349, 274; "too thin" is 0.4 units, 10 pixels, and falls
  // back to the whole view.
  const Case cases[] = {
      // 4 x 3 units at 25 pixels per unit; the copy starts a pixel up and left.
      {"box", At(-2, 1), At(2, -2), {349, 274, 100, 75}},
      {"box drawn upwards", At(2, -2), At(-2, 1), {349, 274, 100, 75}},
      {"no box", At(0, 0), At(0, 0), {-1, -1, 800, 600}},
      {"too thin", At(-2, 1), At(-1.6f, -2), {-1, -1, 800, 600}},
  };
  for (const Case& c : cases) {
    exports.Copied.clear();
    session.State.DragStart = c.Start;
    session.State.DragLast = c.Last;
    CopyToClipboard(session, exports);
    ASSERT_EQ(exports.Copied.size(), 1u) << c.Name;
    EXPECT_EQ(exports.Copied[0], c.Expected) << c.Name;
    // The export ends the selection.
    EXPECT_EQ(session.State.DragStart.X, 0) << c.Name;
  }
}

TEST_F(ExportTest, ClipboardAndPrinterTakeTheCanvasAt100WhateverTheZoom) {
  for (const float zoom : {0.25f, 4.0f}) {
    // The same 349, 274, 100, 75 must come out at a quarter and at four times zoom.
    ZoomAbout(session.View, {800, 600}, zoom, 0, 0);
    ApplyView(session.View, surface);
    const CanvasView zoomed = session.View;
    exports.Copied.clear();
    session.State.DragStart = At(-2, 1);
    session.State.DragLast = At(2, -2);
    CopyToClipboard(session, exports);
    ASSERT_EQ(exports.Copied.size(), 1u) << zoom;
    EXPECT_EQ(exports.Copied[0], (PixelRect{349, 274, 100, 75})) << zoom;
    // The window shows its zoom again.
    EXPECT_EQ(session.View.Zoom, zoom);
    EXPECT_EQ(surface.Window().Right, zoomed.ViewRight);
  }
}

TEST_F(ExportTest, AnEmptyDrawingPrintsNothing) {
  // With no shapes PrintCanvas returns false before asking the desk for anything.
  EXPECT_FALSE(PrintCanvas(session, exports));
  EXPECT_TRUE(exports.Printed.empty());
}

TEST_F(ExportTest, PrintingTakesTheCanvasOrTheGroupsBox) {
  Draw(Square(0, 0, 2));
  EXPECT_TRUE(PrintCanvas(session, exports));
  session.State.TempGroupActive = true;
  session.State.DragStart = At(-2, 1);
  session.State.DragLast = At(2, -2);
  exports.PrintAnswer = false;  // cancelled
  EXPECT_FALSE(PrintCanvas(session, exports));
  ASSERT_EQ(exports.Printed.size(), 2u);
  // The whole canvas prints two pixels larger each way than the copy's view; with a temporary
  // group the drag box is printed instead, the cancelled print makes PrintCanvas return false, and
  // the group is ended.
  EXPECT_EQ(exports.Printed[0], (PixelRect{-1, -1, 802, 602}));
  EXPECT_EQ(exports.Printed[1], (PixelRect{349, 274, 100, 75}));
  EXPECT_FALSE(session.State.TempGroupActive);
}

}  // namespace
}  // namespace vz::test
