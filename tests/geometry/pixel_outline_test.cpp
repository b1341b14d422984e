// Pixel outlines: the mapping of their points and the whole-pixel even-odd
// test.
#include "geometry/pixel_outline.h"

#include <gtest/gtest.h>

#include <cmath>

namespace vz {
namespace {

// Pixel rows and columns are half-open: for the 10 by 10 square, 0 to 9 are inside and 10 is
// outside on both axes.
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
  // Reversing the point order must not change the result of the even-odd count.
  for (const Case& c : cases) EXPECT_EQ(PixelInOutline(reversed, c.X, c.Y), c.Inside);
}

TEST(PixelInOutline, VertexOnTheTestedRowIsCountedOnce) {
  // A diamond whose left and right corners lie on row 5.
  const std::vector<PixelPoint> diamond = {{5, 0}, {10, 5}, {5, 10}, {0, 5}};
  EXPECT_TRUE(PixelInOutline(diamond, 5, 5));
  EXPECT_TRUE(PixelInOutline(diamond, 1, 5));
  EXPECT_FALSE(PixelInOutline(diamond, -3, 5));
  EXPECT_FALSE(PixelInOutline(diamond, 12, 5));
  // An empty outline contains no pixel.
  EXPECT_FALSE(PixelInOutline({}, 0, 0));
  // An outline that goes out and back along one line encloses nothing.
  EXPECT_FALSE(PixelInOutline({{0, 0}, {10, 10}, {0, 0}}, 5, 5));
}

TEST(PixelOutline, AddPointRoundsHalvesToEven) {
  PixelOutline outline(PixelMapping{0, 0, 1, 1});
  // With the identity mapping, halves go to the even neighbour: 0.5 to 0, 1.5 to 2, 2.5 to 2 and
  // -0.5 to 0.
  outline.AddPoint(0.5f, 1.5f);
  outline.AddPoint(2.5f, -0.5f);
  EXPECT_EQ(outline.Points(), (std::vector<PixelPoint>{{0, 2}, {2, 0}}));
}

TEST(PixelOutline, AbsurdCoordinatesAreClampedNotUndefined) {
  PixelOutline outline(CanvasMapping(800, 600));
  outline.AddPoint(3e38f, -3e38f);
  outline.AddPoint(std::nanf(""), 0);
  // Both coordinates end at 2 to the 27th, so the large negative y maps to the positive limit.
  EXPECT_EQ(outline.Points()[0].X, 1 << 27);
  EXPECT_EQ(outline.Points()[0].Y, 1 << 27);
  // The test on the clamped outline still runs and reports the origin as outside.
  EXPECT_FALSE(outline.isIn(0, 0));
}

}  // namespace
}  // namespace vz
