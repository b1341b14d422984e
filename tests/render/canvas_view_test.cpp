/*
 * Checks the canvas view-window maths. StartView centres the origin in a window of the canvas's
 * pixels at 25 pixels per unit, and the aspect factor scales only the vertical scale. The scroll
 * bars slide that window across an area twice its size. ResetView, InView, ClampToView,
 * PixelsToUnits and ShadeColor are checked at their edge cases.
 */
#include "render/canvas_view.h"

#include <gtest/gtest.h>

#include "model/color.h"

namespace vz {
namespace {

TEST(CanvasView, StartViewCentresTheOrigin) {
  // 876 / 25 = 35.04 units wide and 700 / 25 = 28 high, half on each side of 0, so the origin sits
  // at pixel (438, 350).
  const CanvasView view = StartView(1, 876, 700);
  EXPECT_FLOAT_EQ(view.ViewRight, 17.52f);
  EXPECT_FLOAT_EQ(view.ViewLeft, -17.52f);
  EXPECT_FLOAT_EQ(view.ViewTop, 14);
  EXPECT_FLOAT_EQ(view.ViewBottom, -14);
  const PixelPosition origin = ToPixels(view, 0, 0);
  EXPECT_NEAR(origin.X, 438, 1e-4);
  EXPECT_NEAR(origin.Y, 350, 1e-4);
}

TEST(CanvasView, AspectFactorFollowsScreenAndRatio) {
  struct Case {
    int Width, Height;
    float Ratio, Factor;
  };
  // The factor is the ratio over the screen's width/height: 1024x768 is 4/3, so 16/9 divided by
  // 4/3 gives 4/3, while screens matching the ratio give 1.
  const Case cases[] = {
      {1280, 1024, 1.25f, 1},
      {1024, 768, 16.0f / 9, 4.0f / 3},
      {1920, 1080, 16.0f / 9, 1},
      {0, 768, 1.25f, 1},  // a screen without size must not divide by zero
  };
  for (const Case& c : cases) {
    const float factor = ComputeAspectFactor(c.Width, c.Height, c.Ratio);
    EXPECT_NEAR(factor, c.Factor, 1e-5) << c.Width << "x" << c.Height;
    const CanvasView view = StartView(factor, 800, 600);
    EXPECT_FLOAT_EQ(view.PixelsPerUnitX, 25);
    // Only the vertical scale follows the factor; the horizontal one stays 25.
    EXPECT_NEAR(view.PixelsPerUnitY, 25 * c.Factor, 1e-4);
  }
}

TEST(CanvasView, ScrollBarsMoveTheWindowAndKeepItsSize) {
  struct Case {
    int Horizontal, Vertical;
    float Left, Right, Bottom, Top;
  };
  const float w = 35.04f, h = 28;
  // The left edge moves as -w + value/100 * w, so 50 gives -17.52; vertically 0 puts the window's
  // bottom at the origin and 100 its top.
  const Case cases[] = {
      {50, 50, -w / 2, w / 2, -h / 2, h / 2},
      {0, 0, -w, 0, 0, h},
      {100, 100, 0, w, -h, 0},
      {-5, 130, -w, 0, -h, 0},  // out-of-range values stop at the ends
  };
  for (const Case& c : cases) {
    CanvasView view = StartView(1, 876, 700);
    ScrollHorizontal(view, c.Horizontal);
    ScrollVertical(view, c.Vertical);
    EXPECT_NEAR(view.ViewLeft, c.Left, 1e-5) << c.Horizontal;
    EXPECT_NEAR(view.ViewRight, c.Right, 1e-5) << c.Horizontal;
    EXPECT_NEAR(view.ViewBottom, c.Bottom, 1e-5) << c.Vertical;
    EXPECT_NEAR(view.ViewTop, c.Top, 1e-5) << c.Vertical;
  }
}

TEST(CanvasView, ResetAfterScrollingCentresAgain) {
  CanvasView view = StartView(1, 876, 700);
  ScrollHorizontal(view, 0);
  ScrollVertical(view, 100);
  // ResetView centres on the new size, 600 / 25 = 24 units wide, whatever the scrolling had done.
  ResetView(view, 600, 700);  // the side panel narrowed the canvas
  EXPECT_FLOAT_EQ(view.ViewRight, 12);
  EXPECT_FLOAT_EQ(view.ViewLeft, -12);
  EXPECT_FLOAT_EQ(view.ViewTop, 14);
  // The next scroll computes from the bar's value, not from the old window.
  ScrollHorizontal(view, 0);
  // Bar value 0 puts the left edge one full new width, 24 units, left of the origin.
  EXPECT_FLOAT_EQ(view.ViewLeft, -24);
}

TEST(CanvasView, InViewAllowsAHundredthOfAUnit) {
  const CanvasView view = StartView(1, 876, 700);
  // The right edge is 17.52: being 0.005 past it still counts as in view, 0.02 past does not.
  EXPECT_TRUE(InView(view, 17.525f, 0));
  EXPECT_TRUE(InView(view, 0, -14.005f));
  EXPECT_FALSE(InView(view, 17.54f, 0));
  EXPECT_FALSE(InView(view, 0, 14.02f));
  const UnitPoint clamped = ClampToView(view, 30, -20);
  EXPECT_FLOAT_EQ(clamped.X, 17.52f);
  EXPECT_FLOAT_EQ(clamped.Y, -14);
  EXPECT_FLOAT_EQ(PixelsToUnits(view, 5), 0.2f);
}

TEST(ShadeColor, MovesChannelsTowardsWhiteOrBlack) {
  struct Case {
    Color In;
    double F;
    Color Out;
  };
  // Factors below 1 scale each channel down (0xFF * 0.8 = 0xCC); above 1 they move it towards 255
  // (128 + 127 * 0.4 gives 179); 0 is black, 2 white, and outside 0..2 the result is 0.
  const Case cases[] = {
      {0x00FF80, 0.8, 0x00CC66},
      {0x808080, 1.4, MakeColor(179, 179, 179)},
      {0x808080, 0.9, MakeColor(115, 115, 115)},
      {0x88FF88, 0.7, MakeColor(95, 178, 95)},
      {0x123456, 1, 0x123456},
      {0x123456, 2, 0xFFFFFF},
      {0x123456, 0, 0},
      {0x123456, 2.01, 0},
      {0x123456, -0.1, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ShadeColor(c.In, c.F), c.Out) << std::hex << c.In << " f=" << c.F;
  }
}

}  // namespace
}  // namespace vz
