// The Polygon of the drawing routines: the surface's mapping and drawing
// through it.
#include "render/polygon.h"

#include <gtest/gtest.h>

#include "recording_surface.h"

namespace vz {
namespace {

TEST(Polygon, DeviceCapturesTheSurfaceMapping) {
  test::RecordingSurface surface(400, 200);
  surface.SetWindow(-8, 4, 8, -4);  // 25 pixels per unit, y up
  Polygon outline;
  outline.Device(surface);
  EXPECT_FLOAT_EQ(outline.Mapping().ScaleLeft, -8);
  EXPECT_FLOAT_EQ(outline.Mapping().ScaleTop, 4);
  EXPECT_FLOAT_EQ(outline.Mapping().XFactor, 25);
  EXPECT_FLOAT_EQ(outline.Mapping().YFactor, -25);
  // The same pixel the surface itself maps the point to.
  outline.AddPoint(1.3f, -0.7f);
  const PixelPoint expected = UnitsToPixel(surface.Window(), 400, 200, 1.3f, -0.7f);
  EXPECT_EQ(outline.Points()[0], expected);
}

TEST(Polygon, DrawAndBoundForwardThenEmpty) {
  test::RecordingSurface surface(400, 200);
  surface.SetWindow(-8, 4, 8, -4);
  Polygon outline;
  outline.Device(surface);
  outline.AddPoint(0, 0);
  outline.AddPoint(1, 0);
  outline.AddPoint(1, 1);
  EXPECT_TRUE(outline.isIn(0.5f, 0.2f));
  EXPECT_EQ(outline.Points().size(), 3u);  // isIn keeps the outline
  outline.Draw();
  EXPECT_TRUE(outline.Points().empty());
  outline.AddPoint(0, 0);
  outline.AddPoint(2, 0);
  outline.Bound();
  ASSERT_EQ(surface.CallsOf(test::Op::Polygon).size(), 1u);
  EXPECT_EQ(surface.CallsOf(test::Op::Polygon)[0].Pixels,
            (std::vector<PixelPoint>{{200, 100}, {225, 100}, {225, 75}}));
  ASSERT_EQ(surface.CallsOf(test::Op::Polyline).size(), 1u);
  EXPECT_EQ(surface.CallsOf(test::Op::Polyline)[0].Pixels.size(), 2u);

  Polygon unbound;
  unbound.AddPoint(1, 1);
  unbound.Draw();  // nothing to draw on, and no crash
  EXPECT_TRUE(unbound.Points().empty());
}

}  // namespace
}  // namespace vz
