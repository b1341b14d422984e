// Every control stays on a window smaller than the screen the layout pass
// assumed, and a window as large as the layout changes nothing.
#include "shell/window_fit.h"

#include <gtest/gtest.h>

#include "shell/side_panel.h"

namespace vz {
namespace {

// True when the rectangle lies within 0..width by 0..height; its right and bottom edges may touch
// the limits.
bool Inside(const PixelRect& r, int width, int height) {
  return r.Left >= 0 && r.Top >= 0 && r.Right() <= width && r.Bottom() <= height;
}

TEST(WindowFitTest, ALargeEnoughClientKeepsTheLayout) {
  const MainLayout l = ComputeLayout(1280, 1024, 1.25f);
  // A 934-pixel-high client is still large enough, so the fitted layout equals the computed one.
  EXPECT_EQ(FitToClient(l, true, 1280, 934).Picture1, l.Picture1);
  EXPECT_EQ(FitToClient(l, true, 1400, 1000).Text1, l.Text1);
}

TEST(WindowFitTest, EveryControlStaysOnASmallerClient) {
  for (const bool noteShown : {true, false}) {
    SidePanel panel;
    panel.NoteShown = noteShown;
    const MainLayout placed = PlaceSidePanel(ComputeLayout(1280, 1024, 1.25f), panel);
    // Clients smaller than this are judged against the minimum instead, so the 300 x 200 client is
    // checked as if it had the minimum size.
    const PixelSize minimum = MinimumClientSize(placed, noteShown);
    const struct {
      int Width, Height;
    } clients[] = {{1280, 860}, {1100, 934}, {minimum.Width, minimum.Height}, {300, 200}};
    for (const auto& c : clients) {
      SCOPED_TRACE(testing::Message() << c.Width << "x" << c.Height << " note " << noteShown);
      const MainLayout l = FitToClient(placed, noteShown, c.Width, c.Height);
      const int width = std::max(c.Width, minimum.Width);
      const int height = std::max(c.Height, minimum.Height);
      for (const PixelRect& r : {l.Frame2, l.Frame1, l.Frame4, l.Frame3, l.Frame6, l.Text1,
                                 l.Picture1, l.HScroll4, l.VScroll4, l.Frame7})
        EXPECT_TRUE(Inside(r, width, height))
            << r.Left << "," << r.Top << " " << r.Width << "x" << r.Height;
      if (noteShown) {
        EXPECT_TRUE(Inside(l.Text2, width, height));
      }
      // The frames keep their size; the canvas and the help box give way.
      EXPECT_EQ(l.Frame3.Width, placed.Frame3.Width);
      EXPECT_EQ(l.Frame3.Height, placed.Frame3.Height);
      // Frame3 keeps its size and moves up only when its bottom would pass the client's height.
      EXPECT_EQ(l.Frame3.Bottom(), std::min(height, placed.Frame3.Bottom()));
      EXPECT_GE(l.Text1.Width, kMinimumHelpWidth);
      EXPECT_GE(l.Picture1.Height, kMinimumCanvasHeight);
      // The help box ends at the client's edge or, with the note shown, at most one margin past
      // the note's left edge.
      EXPECT_LE(l.Text1.Right(), noteShown ? l.Text2.Left + kLayoutMargin : width);
      EXPECT_EQ(l.HScroll4.Top, l.Picture1.Bottom());
      // Fitting moves controls but never changes the vertical scale.
      EXPECT_FLOAT_EQ(l.View.PixelsPerUnitY, placed.View.PixelsPerUnitY);
    }
  }
}

}  // namespace
}  // namespace vz
