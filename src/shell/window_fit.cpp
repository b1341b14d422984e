#include "shell/window_fit.h"

#include <algorithm>

namespace vz {

namespace {

// The width and height the layout pass assumed for the client area.
int LaidOutWidth(const MainLayout& l) { return l.ScreenWidthPx; }
int LaidOutHeight(const MainLayout& l) { return l.Frame3.Bottom(); }

}  // namespace

MainLayout FitToClient(const MainLayout& placed, bool noteShown, int clientWidth,
                       int clientHeight) {
  MainLayout l = placed;
  const PixelSize minimum = MinimumClientSize(placed, noteShown);
  const int dx = std::min(0, std::max(clientWidth, minimum.Width) - LaidOutWidth(placed));
  const int dy = std::min(0, std::max(clientHeight, minimum.Height) - LaidOutHeight(placed));
  if (dx == 0 && dy == 0) return l;

  // The bottom row and the help box move up; the canvas and what lies over
  // it give up the height.
  for (PixelRect* rect : {&l.Frame2, &l.Frame1, &l.Frame4, &l.Frame3, &l.Frame6, &l.Text1})
    rect->Top += dy;
  l.Picture1.Height = std::max(0, l.Picture1.Height + dy);
  l.HScroll4.Top += dy;
  l.VScroll4.Height = std::max(0, l.VScroll4.Height + dy);
  for (PixelRect* rect : {&l.Command8, &l.Command4, &l.Command5, &l.ParameterList}) rect->Top += dy;
  l.Text2.Height = std::max(0, l.Text2.Height + dy);
  l.Frame7.Top = std::max(0, l.Frame7.Top + dy);

  // The right column moves in; the canvas and the help box give up the width.
  for (PixelRect* rect : {&l.Text2, &l.Frame5, &l.Frame7}) rect->Left += dx;
  l.Picture1.Width = std::max(0, l.Picture1.Width + dx);
  l.HScroll4.Width = std::max(0, l.HScroll4.Width + dx);
  l.VScroll4.Left += dx;
  for (PixelRect* rect : {&l.Command8, &l.Command4, &l.Command5}) rect->Left += dx;
  l.Text1.Width = std::max(0, l.Text1.Width + dx);

  l.View = StartView(l.AspectFactor, l.Picture1.Width, l.Picture1.Height);
  return l;
}

PixelSize MinimumClientSize(const MainLayout& placed, bool noteShown) {
  const int column = noteShown ? placed.Text2.Width + kLayoutMargin : kLayoutMargin;
  const int width = std::min(LaidOutWidth(placed), placed.Text1.Left + kMinimumHelpWidth + column);
  const int height = std::min(LaidOutHeight(placed),
                              kMinimumCanvasHeight + kScrollBarThickness + placed.Frame3.Height);
  return {width, height};
}

}  // namespace vz
