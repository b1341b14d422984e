#include "shell/presentation_layout.h"

#include <algorithm>

namespace vz {

MainLayout PresentationPlaces(const MainLayout& layout, int width, int height) {
  MainLayout l = layout;
  l.Picture1 = {0, 0, std::max(1, width), std::max(1, height)};
  constexpr int k = kPresentationButtonScale;
  const int buttonHeight = kPageButtonHeight * k;
  const int top = l.Picture1.Bottom() - buttonHeight - kLayoutMargin * k;
  l.Command8 = {l.Picture1.Right() - kAutoButtonWidth * k - kLayoutMargin * k, top,
                kAutoButtonWidth * k, buttonHeight};
  l.Command4 = {l.Command8.Left - kPageButtonWidth * k - kLayoutMargin, top, kPageButtonWidth * k,
                buttonHeight};
  l.Command5 = {l.Command4.Left - kPageButtonWidth * k - kLayoutMargin, top, kPageButtonWidth * k,
                buttonHeight};
  // The scroll bars are hidden; the page label's corner is worked out from
  // the vertical one, so it goes to the canvas's right edge.
  l.VScroll4 = {l.Picture1.Right(), 0, kScrollBarThickness, l.Picture1.Height};
  l.HScroll4 = {0, l.Picture1.Bottom(), l.Picture1.Width, kScrollBarThickness};
  return l;
}

}  // namespace vz
