// Where a background picture lands on the canvas.
#include <gtest/gtest.h>

#include "render/picture_fit.h"

namespace vz {
namespace {

TEST(PictureFit, CanvasKeepsSmallPicturesAndShrinksLargeOnes) {
  // 800 x 600 pixels at 25 per unit: 32 x 24 units, left -16, top 12.
  const CanvasView view = StartView(1.0f, 800, 600);
  // Each case gives a picture size in pixels and its expected place in units as left, top, width
  // and height.
  struct Case {
    const char* Name;
    int Width, Height;
    PictureRect Expected;
  };
  // A 1600 x 200 picture is halved to 800 x 100 pixels, 32 x 4 units; a 100 x 1200 one is halved
  // to 50 x 600, 2 x 24 units.
  const Case cases[] = {
      {"small, centred at natural size", 200, 100, {-4, 2, 8, 4}},
      {"twice as wide: canvas width, centred vertically", 1600, 200, {-16, 2, 32, 4}},
      {"too tall: canvas height, centred horizontally", 100, 1200, {-1, 12, 2, 24}},
      {"exactly the canvas", 800, 600, {-16, 12, 32, 24}},
  };
  for (const Case& c : cases) {
    const PictureRect r = FitPictureOnCanvas(c.Width, c.Height, view);
    EXPECT_DOUBLE_EQ(r.Left, c.Expected.Left) << c.Name;
    EXPECT_DOUBLE_EQ(r.Top, c.Expected.Top) << c.Name;
    EXPECT_DOUBLE_EQ(r.Width, c.Expected.Width) << c.Name;
    EXPECT_DOUBLE_EQ(r.Height, c.Expected.Height) << c.Name;
  }
  EXPECT_EQ(FitPictureOnCanvas(0, 10, view).Width, 0);
}

}  // namespace
}  // namespace vz
