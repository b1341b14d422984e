// The window's zoom changes what a pixel is worth, never what is stored:
// hit tolerances stay a few screen pixels live and the 100 % ones while a
// log replays, and sizes worked out from pixels are those of 100 %.
#include "interaction/view_zoom.h"

#include <gtest/gtest.h>

#include "canvas_fixture.h"
#include "geometry/coordinate.h"
#include "interaction/canvas_hit.h"
#include "interaction/figure_builders.h"

namespace vz::test {
namespace {

// Each test starts with one rectangle from (0, 0) to (4, 3) in the drawing and counts how often
// the ViewZoomed hook fires.
class ViewZoomTest : public CanvasTest {
 protected:
  ViewZoomTest() {
    AddShape(session.CurrentDrawing, MakeRectangle(MakePoint(0, 0), MakePoint(4, 3), 0xFF));
    session.Hooks.ViewZoomed = [this] { ++zoomedCalls; };
  }
  // ZoomByFactor takes a factor relative to the current zoom, so dividing the target by the
  // current zoom lands on the target: going from 4 to 0.25 passes 0.0625. The anchor is the point
  // (0, 0).
  void ZoomTo(float zoom) { ZoomByFactor(session, zoom / session.View.Zoom, 0, 0); }
  // A press `pixels` screen pixels out from the rectangle's corner (0, 0),
  // along the diagonal.
  HitResult PressOutFromCorner(float pixels) {
    // The pixel distance is converted to drawing units at the current zoom, then split over both
    // axes, so the pressed point lies exactly that many units from the corner.
    const float units = PixelsToUnits(session.View, pixels) / std::sqrt(2.0f);
    return HitTest(session, MakePoint(-units, -units));
  }
  int zoomedCalls = 0;
};

// At zoom 0.25, 1 and 4 alike, a press 4 pixels out must report the corner as vertex 1, and one 8
// pixels out must report ShapeIndex 0. The tolerance is therefore counted in screen pixels, not
// drawing units.
TEST_F(ViewZoomTest, HitToleranceStaysInScreenPixelsAtEveryZoom) {
  for (const float zoom : {0.25f, 1.0f, 4.0f}) {
    ZoomTo(zoom);
    ASSERT_FLOAT_EQ(session.View.Zoom, zoom);
    EXPECT_EQ(PressOutFromCorner(4).VertexIndex, 1) << zoom;
    EXPECT_EQ(PressOutFromCorner(8).ShapeIndex, 0) << zoom;
  }
}

TEST_F(ViewZoomTest, ReplayedPressesMeetTheToleranceTheyWereRecordedWith) {
  ZoomTo(4);
  // At 100 % a unit is 25 pixels, so 4/25 units is 4 pixels then. At zoom 4 the same point is 16
  // screen pixels from the corner.
  const Vertex fourPixelsAt100 = MakePoint(-4.0f / 25 / std::sqrt(2.0f), -4.0f / 25 / std::sqrt(2.0f));
  EXPECT_EQ(HitTest(session, fourPixelsAt100).ShapeIndex, 0);  // 16 pixels away on screen
  // While a replay is active, the 100 % tolerance applies, so the recorded 4-pixel press reaches
  // the corner again.
  session.Replay.Active = true;
  EXPECT_EQ(HitTest(session, fourPixelsAt100).VertexIndex, 1);
}

// The same drag at zoom 4 must give the same vertices, because sizes worked out from pixels use
// the 100 % scale. Vertices are read from index 1 through VertexCount.
TEST_F(ViewZoomTest, ACuboidDrawnZoomedIsTheOneDrawnAt100) {
  DragFigure(kCuboidButton, -3, 2, 1, -1);
  const Shape at100 = lastShape();
  ZoomTo(4);
  DragFigure(kCuboidButton, -3, 2, 1, -1);
  const Shape zoomed = lastShape();
  ASSERT_EQ(zoomed.VertexCount, at100.VertexCount);
  for (int i = 1; i <= at100.VertexCount; ++i) {
    EXPECT_EQ(zoomed.Vertices[i].X, at100.Vertices[i].X) << i;
    EXPECT_EQ(zoomed.Vertices[i].Y, at100.Vertices[i].Y) << i;
  }
}

// A far rectangle at (30, 20)–(34, 22) forces Fit below zoom 1 so the view covers (0, 0) to (34,
// 22). Start must restore the first view, and each command fires ViewZoomed once.
TEST_F(ViewZoomTest, FitShowsFarFiguresAndStartComesBackToTheStartView) {
  const CanvasView start = session.View;
  AddShape(session.CurrentDrawing, MakeRectangle(MakePoint(30, 20), MakePoint(34, 22), 0xFF));
  const int redrawsBefore = redraws;
  RunZoomCommand(session, ZoomCommand::kFit);
  EXPECT_LT(session.View.Zoom, 1);
  EXPECT_GE(session.View.ViewRight, 34);
  EXPECT_GE(session.View.ViewTop, 22);
  EXPECT_LE(session.View.ViewLeft, 0);
  EXPECT_LE(session.View.ViewBottom, 0);
  EXPECT_EQ(surface.Window().Right, session.View.ViewRight);
  EXPECT_GT(redraws, redrawsBefore);
  RunZoomCommand(session, ZoomCommand::kStart);
  EXPECT_EQ(session.View.ViewLeft, start.ViewLeft);
  EXPECT_EQ(session.View.ViewTop, start.ViewTop);
  EXPECT_EQ(session.View.Zoom, 1);
  EXPECT_EQ(zoomedCalls, 2);
}

// The wheel steps the zoom 1 → 1.25 → 1 → 0.75, and a delta of 0 leaves it alone. Point (2, 1)
// stays under the pointer at 450, 275 throughout.
TEST_F(ViewZoomTest, TheWheelStepsAboutThePointer) {
  ZoomAtPointer(session, 1, 2, 1);
  EXPECT_FLOAT_EQ(session.View.Zoom, 1.25f);
  ZoomAtPointer(session, -1, 2, 1);
  ZoomAtPointer(session, -1, 2, 1);
  EXPECT_FLOAT_EQ(session.View.Zoom, 0.75f);
  const PixelPosition p = ToPixels(session.View, 2, 1);
  // At 100 % the origin sits at pixel (400, 300) and a unit is 25 pixels. Y grows upward, so 1
  // unit up subtracts 25.
  EXPECT_NEAR(p.X, 400 + 50, 1e-2);  // where (2, 1) was at 100 %
  EXPECT_NEAR(p.Y, 300 - 25, 1e-2);
  ZoomAtPointer(session, 0, 2, 1);
  EXPECT_FLOAT_EQ(session.View.Zoom, 0.75f);
}

}  // namespace
}  // namespace vz::test
