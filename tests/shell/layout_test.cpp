/*
 * Checks the pixel regions ComputeLayout gives on a 1280x1024 screen: the note column, the bottom
 * row of frames, the canvas with its scroll bars and page buttons, and the world-unit view. It
 * also checks how the aspect ratio scales the vertical units, the shape of the piece preview,
 * clamping on tiny screens, and which ratio menu item counts as checked.
 */
#include "shell/layout.h"

#include <gtest/gtest.h>

namespace vz {
namespace {

// Each bottom-row frame starts 2 pixels before its neighbour ends: Frame2 spans 3 to 89 and Frame1
// starts at 87.
TEST(LayoutTest, FiveByFourOn1280x1024) {
  const MainLayout layout = ComputeLayout(1280, 1024, 1.25f);
  EXPECT_FLOAT_EQ(layout.AspectFactor, 1.0f);
  EXPECT_EQ(layout.Text2, (PixelRect{957, 0, 320, 931}));
  EXPECT_EQ(layout.Frame5.Left, 957);
  EXPECT_EQ(layout.Frame5.Width, 320);

  // The bottom row: frames overlap their neighbours by 2 pixels.
  EXPECT_EQ(layout.Frame2, (PixelRect{3, 861, 86, 73}));
  EXPECT_EQ(layout.Frame1, (PixelRect{87, 861, 94, 73}));
  EXPECT_EQ(layout.Frame4, (PixelRect{179, 861, 132, 73}));
  EXPECT_EQ(layout.Frame3, (PixelRect{309, 861, 207, 73}));
  EXPECT_EQ(layout.Frame6, (PixelRect{514, 861, 108, 73}));
  EXPECT_EQ(layout.Text1, (PixelRect{622, 861, 338, 70}));

  EXPECT_EQ(layout.Frame7.Left, 960);
  EXPECT_EQ(layout.Frame7.Width, 299);
  EXPECT_EQ(layout.Frame7.Bottom(), 1024 - 90 - 3);

  EXPECT_EQ(layout.Picture1, (PixelRect{3, 0, 957, 861 - kScrollBarThickness}));
  EXPECT_EQ(layout.HScroll4.Top, layout.Picture1.Bottom());
  EXPECT_EQ(layout.HScroll4.Width, 957 - kScrollBarThickness - 3);
  EXPECT_EQ(layout.VScroll4.Left, 957 - kScrollBarThickness);
  EXPECT_EQ(layout.VScroll4.Height, 861);
  EXPECT_EQ(layout.Command8.Right(), layout.VScroll4.Left - 3);
  EXPECT_EQ(layout.Command4.Right(), layout.Command8.Left);
  EXPECT_EQ(layout.Command5.Right(), layout.Command4.Left);

  // The view is centred on the canvas at 25 pixels per unit. For example, 957 / 25 / 2 = 19.14
  // units each side horizontally, and ViewTop is half of 844 / 25.
  EXPECT_FLOAT_EQ(layout.View.PixelsPerUnitX, 25);
  EXPECT_FLOAT_EQ(layout.View.PixelsPerUnitY, 25);
  EXPECT_NEAR(layout.View.ViewRight, 19.14, 1e-4);
  EXPECT_NEAR(layout.View.ViewLeft, -19.14, 1e-4);
  EXPECT_NEAR(layout.View.ViewTop, 844 / 25.0 / 2, 1e-4);
}

// The factor is the ratio over 1.25, so 1.7777778 / 1.25 = 1.4222222. PixelsPerUnitY is then 25 ×
// 1.4222222 ≈ 35.5556, while the X scale stays 25.
TEST(LayoutTest, SixteenByNineOnThe5x4ScreenStretchesTheVerticalScale) {
  const MainLayout layout = ComputeLayout(1280, 1024, 1.7777778f);
  EXPECT_NEAR(layout.AspectFactor, 1.4222222, 1e-5);
  EXPECT_FLOAT_EQ(layout.View.PixelsPerUnitX, 25);
  EXPECT_NEAR(layout.View.PixelsPerUnitY, 35.555555, 1e-4);
  // The regions do not depend on the ratio.
  EXPECT_EQ(layout.Picture1, ComputeLayout(1280, 1024, 1.25f).Picture1);
}

// The preview's height 314 × 844 / 957 ≈ 276.9 comes out as 277.
TEST(LayoutTest, PiecePreviewKeepsTheCanvasShapeAndTheFrameEndsAtItsButtons) {
  const MainLayout layout = ComputeLayout(1280, 1024, 1.25f);
  EXPECT_EQ(layout.Picture2.Width, 314);
  EXPECT_EQ(layout.Picture2.Height, 277);  // 314 × 844 / 957
  EXPECT_EQ(layout.Command3[0].Top, layout.Picture2.Bottom() + 3);
  EXPECT_EQ(layout.HScroll1.Right(), layout.Picture2.Right());
  EXPECT_EQ(layout.Frame5.Height, layout.Command3[2].Bottom());
}

// Zero, tiny and negative sizes clamp every region to zero width and height, yet still leave a
// view of positive width.
TEST(LayoutTest, TinyScreensGiveEmptyRegionsNotNegativeOnes) {
  for (const auto& [w, h] : {std::pair{0, 0}, {100, 80}, {-5, 600}}) {
    const MainLayout layout = ComputeLayout(w, h, 1.25f);
    for (const PixelRect& rect : {layout.Picture1, layout.Text1, layout.Text2, layout.HScroll4,
                                  layout.VScroll4, layout.Picture2, layout.HScroll1}) {
      EXPECT_GE(rect.Width, 0);
      EXPECT_GE(rect.Height, 0);
    }
    EXPECT_GT(layout.View.ViewRight, layout.View.ViewLeft);
  }
}

// 11.6f - 10 is not exactly 1.6 in float, yet it still matches R1610, while 1.5 lies near no
// listed ratio and gives nullopt.
TEST(LayoutTest, RatioItemMatchesWithinTolerance) {
  EXPECT_EQ(CheckedRatioItem(1.25f), MenuItem::R0504);
  EXPECT_EQ(CheckedRatioItem(11.6f - 10), MenuItem::R1610);
  EXPECT_EQ(CheckedRatioItem(4.0f / 3), MenuItem::R0403);
  EXPECT_EQ(CheckedRatioItem(16.0f / 9), MenuItem::R1609);
  EXPECT_EQ(CheckedRatioItem(1.5f), std::nullopt);
}

}  // namespace
}  // namespace vz
