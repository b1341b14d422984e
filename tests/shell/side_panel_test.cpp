#include "shell/side_panel.h"

#include <gtest/gtest.h>

namespace vz {
namespace {

TEST(SidePanelTest, TogglesFollowTheNoteBox) {
  SidePanel panel;
  panel = ToggleLibraryPane(panel);
  EXPECT_TRUE(panel.LibraryShown);
  panel = ToggleNoteBox(panel);
  EXPECT_FALSE(panel.NoteShown);
  // The library button does nothing while the column is hidden.
  EXPECT_TRUE(ToggleLibraryPane(panel).LibraryShown);
  // Showing the column again brings the open library pane with it.
  panel = ToggleNoteBox(panel);
  EXPECT_TRUE(panel.NoteShown);
  EXPECT_TRUE(panel.LibraryShown);
}

TEST(SidePanelTest, HiddenColumnGivesItsWidthToTheCanvas) {
  const MainLayout start = ComputeLayout(1280, 1024, 1.25f);
  const MainLayout l = PlaceSidePanel(start, {.NoteShown = false});
  EXPECT_EQ(l.Picture1, (PixelRect{3, 0, 1277, start.Picture1.Height}));
  EXPECT_EQ(l.Text1.Right(), 1277);
  EXPECT_EQ(l.Frame7.Bottom(), l.Command5.Top - 3);  // clear of the page buttons
  EXPECT_EQ(l.VScroll4.Left, 1277 - kScrollBarThickness);
  EXPECT_EQ(l.HScroll4.Width, 1277 - kScrollBarThickness - 3);
  EXPECT_EQ(l.Command8.Right(), l.VScroll4.Left - 3);
  EXPECT_EQ(l.Command5.Right(), l.Command4.Left);
  // The scale stays, the window is centred on the wider canvas.
  EXPECT_FLOAT_EQ(l.View.PixelsPerUnitX, 25);
  EXPECT_NEAR(l.View.ViewRight, 1277 / 25.0 / 2, 1e-4);
  EXPECT_NEAR(l.View.ViewLeft, -l.View.ViewRight, 1e-4);
}

TEST(SidePanelTest, OpenLibraryPushesTheNoteBoxDown) {
  const MainLayout start = ComputeLayout(1280, 1024, 1.25f);
  const MainLayout l = PlaceSidePanel(start, {.NoteShown = true, .LibraryShown = true});
  EXPECT_EQ(l.Text2.Top, start.Frame5.Height + 3);
  EXPECT_EQ(l.Text2.Bottom(), 1024 - 90 - 3);
  EXPECT_EQ(l.Picture1, start.Picture1);
  EXPECT_EQ(l.Frame7.Bottom(), 1024 - 93);
}

TEST(SidePanelTest, ShownAgainIsTheLayoutPassItself) {
  const MainLayout start = ComputeLayout(1280, 1024, 1.7777778f);
  const MainLayout l = PlaceSidePanel(start, SidePanel{});
  EXPECT_EQ(l.Picture1, start.Picture1);
  EXPECT_EQ(l.Text1, start.Text1);
  EXPECT_EQ(l.Text2, start.Text2);
  EXPECT_EQ(l.Frame7, start.Frame7);
  EXPECT_EQ(l.VScroll4, start.VScroll4);
}

}  // namespace
}  // namespace vz
