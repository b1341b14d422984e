// Every layout the screens of a classroom give stays usable at both control
// sizes: no two controls overlap, none leaves the window, and what lies over
// the canvas (page buttons, parameter lists, the measurement table without
// its note column) lies inside it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/control_scale.h"
#include "shell/layout.h"
#include "shell/side_panel.h"

namespace vz {
namespace {

bool Overlap(const PixelRect& a, const PixelRect& b) {
  return a.Width > 0 && a.Height > 0 && b.Width > 0 && b.Height > 0 && a.Left < b.Right() &&
         b.Left < a.Right() && a.Top < b.Bottom() && b.Top < a.Bottom();
}

bool Inside(const PixelRect& inner, const PixelRect& outer) {
  return outer.Left <= inner.Left && inner.Right() <= outer.Right() && outer.Top <= inner.Top &&
         inner.Bottom() <= outer.Bottom();
}

// Neighbouring frames of the bottom row share a 2-pixel border by design.
PixelRect WithoutSharedBorder(PixelRect r) { return {r.Left + 1, r.Top, r.Width - 2, r.Height}; }

struct Named {
  std::string Name;
  PixelRect Rect;
};

TEST(LargeControlsLayout, NoControlOverlapsAnotherOrLeavesTheWindow) {
  struct Screen {
    int Width, Height;
  };
  const Screen screens[] = {{1280, 1024}, {1366, 768}, {1920, 1080}, {2560, 1440}};
  const SidePanel panels[] = {{true, false}, {true, true}, {false, false}};
  for (const Screen& s : screens) {
    for (const bool large : {false, true}) {
      const float scale = ControlScale(large, s.Height);
      for (const SidePanel& panel : panels) {
        const MainLayout l = PlaceSidePanel(ComputeLayout(s.Width, s.Height, 1.25f,
                                                          kBottomRowWidths[4], scale),
                                            panel);
        const std::string where = std::to_string(s.Width) + "x" + std::to_string(s.Height) +
                                  " scale " + std::to_string(scale) +
                                  (panel.NoteShown ? panel.LibraryShown ? " library" : "" : " no note");
        const PixelRect canvas{l.Picture1.Left, l.Picture1.Top,
                               l.VScroll4.Left - l.Picture1.Left, l.Picture1.Height};
        std::vector<Named> tiles = {{"Frame2", WithoutSharedBorder(l.Frame2)},
                                    {"Frame1", WithoutSharedBorder(l.Frame1)},
                                    {"Frame4", WithoutSharedBorder(l.Frame4)},
                                    {"Frame3", WithoutSharedBorder(l.Frame3)},
                                    {"Frame6", WithoutSharedBorder(l.Frame6)},
                                    // The help box runs under the note box's
                                    // margin, as the window design has it.
                                    {"Text1", {l.Text1.Left + 1, l.Text1.Top,
                                               l.Text1.Width - 1 - kLayoutMargin, l.Text1.Height}},
                                    {"canvas", canvas},
                                    {"HScroll4", l.HScroll4},
                                    {"VScroll4", l.VScroll4}};
        if (panel.NoteShown) tiles.push_back({"Text2", l.Text2});
        if (panel.LibraryShown) tiles.push_back({"Frame5", l.Frame5});
        const PixelRect window{0, 0, s.Width, s.Height - kBottomReserve};
        for (std::size_t i = 0; i < tiles.size(); ++i) {
          EXPECT_TRUE(Inside(tiles[i].Rect, window)) << where << ": " << tiles[i].Name;
          for (std::size_t j = i + 1; j < tiles.size(); ++j)
            EXPECT_FALSE(Overlap(tiles[i].Rect, tiles[j].Rect))
                << where << ": " << tiles[i].Name << " and " << tiles[j].Name;
        }

        // What lies over the canvas stays on it, clear of its scroll bars and
        // of each other; the measurement table lies over the note box, or
        // over the canvas while the note column is hidden.
        std::vector<Named> overlays = {{"Command5", l.Command5},
                                       {"Command4", l.Command4},
                                       {"Command8", l.Command8},
                                       {"ParameterList", l.ParameterList}};
        if (!panel.NoteShown) overlays.push_back({"Frame7", l.Frame7});
        for (std::size_t i = 0; i < overlays.size(); ++i) {
          EXPECT_TRUE(Inside(overlays[i].Rect, canvas)) << where << ": " << overlays[i].Name;
          for (std::size_t j = i + 1; j < overlays.size(); ++j)
            EXPECT_FALSE(Overlap(overlays[i].Rect, overlays[j].Rect))
                << where << ": " << overlays[i].Name << " and " << overlays[j].Name;
        }
        if (panel.NoteShown) {
          EXPECT_TRUE(Inside(l.Frame7, l.Text2)) << where;
        }

        // The eleven columns and three rows of tool buttons fit their frame,
        // and the help box stays wide enough to read.
        const int toolsLeft = ScaledPixels(4, scale);
        EXPECT_LE(toolsLeft + 11 * l.ToolButtonSize, l.Frame3.Width) << where;
        EXPECT_LE(3 * l.ToolButtonSize, l.Frame3.Height - ScaledPixels(8, scale)) << where;
        EXPECT_GE(l.Text1.Width, kMinimumHelpWidth) << where;
        EXPECT_GE(l.ToolButtonSize, large ? 27 : 18) << where;
      }
    }
  }
}

// At the design size nothing moves: the regions are the layout pass's own.
TEST(LargeControlsLayout, ScaleOneIsTheDesignLayout) {
  const MainLayout design = ComputeLayout(1280, 1024, 1.25f);
  const MainLayout one = ComputeLayout(1280, 1024, 1.25f, kBottomRowWidths[4], 1);
  EXPECT_EQ(one.Picture1, design.Picture1);
  EXPECT_EQ(one.Text2, design.Text2);
  EXPECT_EQ(one.Frame3, (PixelRect{309, 861, 207, 73}));
  const MainLayout large = ComputeLayout(1920, 1080, 1.25f, kBottomRowWidths[4], 1.5f);
  EXPECT_EQ(large.Frame3.Height, 110);
  EXPECT_EQ(large.ToolButtonSize, 27);
  EXPECT_EQ(large.Picture1.Bottom(), large.Frame3.Top - kScrollBarThickness)
      << "the canvas takes the rest";
}

}  // namespace
}  // namespace vz
