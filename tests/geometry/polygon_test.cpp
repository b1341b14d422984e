// The Polygon outline: pixel mapping, drawing through the surface and the
// whole-pixel even-odd test.
#include "geometry/polygon.h"

#include <gtest/gtest.h>

#include <cmath>

#include "../render/recording_surface.h"

namespace vz {
namespace {

// The same whole-pixel cases as for the pixel outline: 0 to 9 inside and 10 outside on each axis.
TEST(PixelInOutline, LeftAndTopBoundariesInsideRightAndBottomOutside) {
  const std::vector<PixelPoint> square = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
  struct Case {
    int X, Y;
    bool Inside;
  } cases[] = {
      {0, 0, true},   {9, 9, true},    {5, 0, true},   {0, 5, true},   {10, 5, false},
      {5, 10, false}, {10, 10, false}, {-1, 5, false}, {5, -1, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(PixelInOutline(square, c.X, c.Y), c.Inside) << c.X << "," << c.Y;
  // The same region whichever way the outline runs.
  const std::vector<PixelPoint> reversed = {{0, 10}, {10, 10}, {10, 0}, {0, 0}};
  for (const Case& c : cases) EXPECT_EQ(PixelInOutline(reversed, c.X, c.Y), c.Inside);
}

// Each corner of the diamond on row 5 is counted once, so pixels between the corners are inside
// and those beyond them are outside.
TEST(PixelInOutline, VertexOnTheTestedRowIsCountedOnce) {
  // A diamond whose left and right corners lie on row 5.
  const std::vector<PixelPoint> diamond = {{5, 0}, {10, 5}, {5, 10}, {0, 5}};
  EXPECT_TRUE(PixelInOutline(diamond, 5, 5));
  EXPECT_TRUE(PixelInOutline(diamond, 1, 5));
  EXPECT_FALSE(PixelInOutline(diamond, -3, 5));
  EXPECT_FALSE(PixelInOutline(diamond, 12, 5));
  EXPECT_FALSE(PixelInOutline({}, 0, 0));
  EXPECT_FALSE(PixelInOutline({{0, 0}, {10, 10}, {0, 0}}, 5, 5));
}

TEST(Polygon, AddPointRoundsHalvesToEven) {
  Polygon outline;
  // With a raw mapping of origin (0,0) and factor 1, coordinates keep their values, so only the
  // rounding shows.
  outline.Device(PixelMapping{0, 0, 1, 1});
  outline.AddPoint(0.5f, 1.5f);
  outline.AddPoint(2.5f, -0.5f);
  EXPECT_EQ(outline.Points(), (std::vector<PixelPoint>{{0, 2}, {2, 0}}));
}

TEST(Polygon, AbsurdCoordinatesAreClampedNotUndefined) {
  Polygon outline;
  outline.Device(CanvasMapping(800, 600));
  outline.AddPoint(3e38f, -3e38f);
  outline.AddPoint(std::nanf(""), 0);
  EXPECT_EQ(outline.Points()[0].X, 1 << 27);
  EXPECT_EQ(outline.Points()[0].Y, 1 << 27);
  EXPECT_FALSE(outline.isIn(0, 0));
}

TEST(Polygon, DeviceCapturesTheSurfaceMapping) {
  test::RecordingSurface surface(400, 200);
  surface.SetWindow(-8, 4, 8, -4);  // 25 pixels per unit, y up
  Polygon outline;
  outline.Device(surface);
  // The mapping is taken from the surface when Device is called: left -8, top 4, 16 units over 400
  // pixels, and 8 units over 200 with y falling.
  EXPECT_FLOAT_EQ(outline.Mapping().ScaleLeft, -8);
  EXPECT_FLOAT_EQ(outline.Mapping().ScaleTop, 4);
  EXPECT_FLOAT_EQ(outline.Mapping().XFactor, 25);
  EXPECT_FLOAT_EQ(outline.Mapping().YFactor, -25);
  // The same pixel the surface itself maps the point to.
  outline.AddPoint(1.3f, -0.7f);
  // UnitsToPixel is the surface's own conversion, so the outline and the surface agree on the
  // pixel for the same point.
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
  // (0.5,0.2) maps to pixel (212,95), inside the triangle whose pixels are checked below; 212.5
  // rounds to the even 212.
  EXPECT_TRUE(outline.isIn(0.5f, 0.2f));
  EXPECT_EQ(outline.Points().size(), 3u);  // isIn keeps the outline
  // Draw sends the points to the surface as a polygon and then empties the outline.
  outline.Draw();
  EXPECT_TRUE(outline.Points().empty());
  outline.AddPoint(0, 0);
  outline.AddPoint(2, 0);
  // Bound sends its two points as a polyline, not a polygon, as the call counts below show.
  outline.Bound();
  ASSERT_EQ(surface.CallsOf(test::Op::Polygon).size(), 1u);
  EXPECT_EQ(surface.CallsOf(test::Op::Polygon)[0].Pixels,
            (std::vector<PixelPoint>{{200, 100}, {225, 100}, {225, 75}}));
  ASSERT_EQ(surface.CallsOf(test::Op::Polyline).size(), 1u);
  EXPECT_EQ(surface.CallsOf(test::Op::Polyline)[0].Pixels.size(), 2u);

  Polygon unbound;
  unbound.AddPoint(1, 1);
  unbound.Draw();  // nothing to draw on, and no crash
  // The points are cleared even when there is no surface.
  EXPECT_TRUE(unbound.Points().empty());
}

}  // namespace
}  // namespace vz
