// The layout pass's arithmetic.
#include "shell/layout.h"

#include <algorithm>
#include <cmath>

namespace vz {

namespace {

// A screen too small for the fixed parts would give negative sizes; the
// regions then shrink to nothing instead.
void ClampSize(PixelRect& rect) {
  rect.Width = std::max(0, rect.Width);
  rect.Height = std::max(0, rect.Height);
}

}  // namespace

MainLayout ComputeLayout(int screenWidthPx, int screenHeightPx, float screenRatio,
                         int animationFrameWidth) {
  const int w = std::max(0, screenWidthPx);
  const int h = std::max(0, screenHeightPx);
  const int m = kLayoutMargin;
  MainLayout layout;
  layout.ScreenWidthPx = w;
  layout.ScreenHeightPx = h;
  layout.ScreenRatio = screenRatio;
  layout.AspectFactor = ComputeAspectFactor(w, h, screenRatio);

  const int columnWidth = w / 4;
  layout.Text2 = {w - m - columnWidth, 0, columnWidth, (h - kBottomReserve) - 0 - m};
  layout.Frame5 = {w - m - columnWidth, 0, columnWidth, 0};

  const int rowTop = h - kBottomReserve - kBottomRowHeight;
  PixelRect* row[] = {&layout.Frame2, &layout.Frame1, &layout.Frame4, &layout.Frame3,
                      &layout.Frame6};
  std::array<int, 5> widths = kBottomRowWidths;
  widths[4] = std::max(widths[4], animationFrameWidth);
  int left = m;
  for (std::size_t i = 0; i < std::size(row); ++i) {
    *row[i] = {left, rowTop, widths[i], kBottomRowHeight};
    // Neighbouring frames share their borders.
    left = row[i]->Right() - 2;
  }

  const int helpLeft = layout.Frame6.Right();
  layout.Text1 = {helpLeft, rowTop, w - helpLeft - layout.Text2.Width, kBottomRowHeight - m};

  layout.Frame7 = {layout.Text2.Left + m, h - kMeasureTableHeight - kBottomReserve - m,
                   layout.Text2.Width - 21, kMeasureTableHeight};
  layout.MeasureLabelWidth = std::max(0, layout.Frame7.Width - 10);

  layout.Picture1 = {m, 0, layout.Text2.Left, rowTop - kScrollBarThickness};
  ClampSize(layout.Picture1);
  const PixelRect& canvas = layout.Picture1;
  layout.HScroll4 = {canvas.Left, canvas.Bottom(), canvas.Width - kScrollBarThickness - m,
                     kScrollBarThickness};
  layout.VScroll4 = {canvas.Width - kScrollBarThickness, canvas.Top, kScrollBarThickness,
                     canvas.Height + kScrollBarThickness};

  layout.Command8 = {layout.VScroll4.Left - kAutoButtonWidth - m,
                     canvas.Height - kPageButtonHeight - m, kAutoButtonWidth, kPageButtonHeight};
  layout.Command4 = {layout.Command8.Left - kPageButtonWidth, layout.Command8.Top, kPageButtonWidth,
                     kPageButtonHeight};
  layout.Command5 = {layout.Command4.Left - kPageButtonWidth, layout.Command8.Top, kPageButtonWidth,
                     kPageButtonHeight};

  const int previewWidth = layout.Frame5.Width - 2 * m;
  const int previewHeight =
      canvas.Width > 0
          ? static_cast<int>(std::lround(double(previewWidth) * canvas.Height / canvas.Width))
          : 0;
  layout.Picture2 = {m, kLibraryPreviewTop, previewWidth, previewHeight};
  ClampSize(layout.Picture2);
  const int buttonTop = layout.Picture2.Bottom() + 3;
  for (int i = 0; i < 3; ++i) {
    layout.Command3[i] = {m + i * kLibraryButtonWidth, buttonTop, kLibraryButtonWidth,
                          kLibraryButtonHeight};
  }
  const int barLeft = layout.Command3[2].Right();
  layout.HScroll1 = {barLeft, buttonTop, layout.Picture2.Right() - barLeft, kLibraryButtonHeight};
  layout.Frame5.Height = buttonTop + kLibraryButtonHeight;

  for (PixelRect* rect : {&layout.Text2, &layout.Text1, &layout.Frame7, &layout.HScroll4,
                          &layout.VScroll4, &layout.HScroll1}) {
    ClampSize(*rect);
  }

  layout.View = StartView(layout.AspectFactor, canvas.Width, canvas.Height);
  return layout;
}

std::optional<MenuItem> CheckedRatioItem(float screenRatio) {
  for (const RatioMenuItem& item : kRatioMenuItems) {
    if (std::fabs(item.Ratio - screenRatio) < 0.00001f) return item.Item;
  }
  return std::nullopt;
}

}  // namespace vz
