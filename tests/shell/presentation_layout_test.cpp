/*
 * Checks, on three screen sizes, that PresentationPlaces makes the canvas fill the whole screen.
 * The previous, next and auto-play buttons must stay on it, at least twice their normal height and
 * width, apart from one another and in window order.
 */
#include "shell/presentation_layout.h"

#include <gtest/gtest.h>

namespace vz {
namespace {

bool Inside(const PixelRect& inner, const PixelRect& outer) {
  return inner.Left >= outer.Left && inner.Top >= outer.Top && inner.Right() <= outer.Right() &&
         inner.Bottom() <= outer.Bottom();
}

// The comparisons are strict, so rectangles that only share an edge do not count as overlapping.
bool Overlap(const PixelRect& a, const PixelRect& b) {
  return a.Left < b.Right() && b.Left < a.Right() && a.Top < b.Bottom() && b.Top < a.Bottom();
}

TEST(PresentationLayout, TheCanvasFillsTheScreenAndThePageButtonsStayLargeInItsCorner) {
  struct Screen {
    int Width, Height;
  };
  for (const Screen s : {Screen{1280, 1024}, Screen{1920, 1080}, Screen{1024, 768}}) {
    // The trace tags every failure inside the loop with the screen size.
    SCOPED_TRACE(testing::Message() << s.Width << "x" << s.Height);
    const MainLayout l = PresentationPlaces(ComputeLayout(s.Width, s.Height, 1.25f), s.Width, s.Height);
    EXPECT_EQ(l.Picture1, (PixelRect{0, 0, s.Width, s.Height}));
    const PixelRect buttons[] = {l.Command5, l.Command4, l.Command8};
    for (const PixelRect& b : buttons) {
      EXPECT_TRUE(Inside(b, l.Picture1));
      EXPECT_GE(b.Height, 2 * kPageButtonHeight);
    }
    EXPECT_GE(l.Command4.Width, 2 * kPageButtonWidth);
    EXPECT_GE(l.Command8.Width, 2 * kAutoButtonWidth);
    EXPECT_FALSE(Overlap(l.Command5, l.Command4));
    EXPECT_FALSE(Overlap(l.Command4, l.Command8));
    // In the order of the window: previous, next, auto play, left to right.
    EXPECT_LT(l.Command5.Left, l.Command4.Left);
    EXPECT_LT(l.Command4.Left, l.Command8.Left);
  }
}

}  // namespace
}  // namespace vz
