// Where the canvas column and the note column meet, for both panel states.
#include "shell/side_panel.h"

#include <algorithm>

namespace vz {

SidePanel ToggleNoteBox(SidePanel panel) {
  panel.NoteShown = !panel.NoteShown;
  return panel;
}

SidePanel ToggleLibraryPane(SidePanel panel) {
  if (panel.NoteShown) panel.LibraryShown = !panel.LibraryShown;
  return panel;
}

MainLayout PlaceSidePanel(const MainLayout& start, const SidePanel& panel) {
  // Showing the column again gives back exactly the layout pass's regions.
  if (panel.NoteShown && !panel.LibraryShown) return start;
  MainLayout l = start;
  const int w = l.ScreenWidthPx;
  const int h = l.ScreenHeightPx;
  const int m = kLayoutMargin;

  if (panel.NoteShown) {
    // The note box starts under the open library pane.
    l.Text2.Top = start.Frame5.Height + m;
    l.Text2.Height = std::max(0, h - kBottomReserve - l.Text2.Top - m);
    l.Picture1.Width = l.Text2.Left;
    l.Text1.Width = std::max(0, w - l.Text1.Left - l.Text2.Width - m);
    l.Frame7.Top = h - kBottomReserve - m - l.Frame7.Height;
  } else {
    l.Picture1.Width = std::max(0, w - m);
    l.Text1.Width = std::max(0, w - l.Text1.Left - m);
  }

  const PixelRect& canvas = l.Picture1;
  l.HScroll4.Width = std::max(0, canvas.Width - l.VScroll4.Width - m);
  l.VScroll4.Left = canvas.Width - l.VScroll4.Width;
  l.Command8.Left = l.VScroll4.Left - l.Command8.Width - m;
  l.Command4.Left = l.Command8.Left - l.Command4.Width;
  l.Command5.Left = l.Command4.Left - l.Command5.Width;
  // Without its column the measurement table lies over the canvas, above
  // the page buttons and the horizontal scroll bar, so it covers neither.
  if (!panel.NoteShown) l.Frame7.Top = std::max(0, l.Command5.Top - m - l.Frame7.Height);
  l.View = StartView(l.AspectFactor, canvas.Width, canvas.Height);
  return l;
}

}  // namespace vz
