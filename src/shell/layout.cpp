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
                         int animationFrameWidth, float controlScale) {
  // A non-positive scale falls back to 1, and negative screen sizes count as 0.
  const float k = controlScale > 0 ? controlScale : 1;
  auto scaled = [k](int designPixels) { return ScaledPixels(designPixels, k); };
  const int w = std::max(0, screenWidthPx);
  const int h = std::max(0, screenHeightPx);
  const int m = kLayoutMargin;
  MainLayout layout;
  layout.ScreenWidthPx = w;
  layout.ScreenHeightPx = h;
  layout.ScreenRatio = screenRatio;
  layout.AspectFactor = ComputeAspectFactor(w, h, screenRatio);
  layout.ControlScale = k;
  layout.ToolButtonSize = scaled(kToolButtonSize);
  const int rowHeight = scaled(kBottomRowHeight);

  // The bottom row sits just above the kBottomReserve pixels at the screen's foot.
  const int rowTop = h - kBottomReserve - rowHeight;
  // Frames left to right in this order, with widths taken from kBottomRowWidths in the same order.
  PixelRect* row[] = {&layout.Frame2, &layout.Frame1, &layout.Frame4, &layout.Frame3,
                      &layout.Frame6};
  std::array<int, 5> widths{};
  std::transform(kBottomRowWidths.begin(), kBottomRowWidths.end(), widths.begin(), scaled);
  // The animation frame is never narrower than animationFrameWidth, whatever the scale.
  widths[4] = std::max(widths[4], animationFrameWidth);
  int left = m;
  for (std::size_t i = 0; i < std::size(row); ++i) {
    *row[i] = {left, rowTop, widths[i], rowHeight};
    // Neighbouring frames share their borders.
    left = row[i]->Right() - 2;
  }

  const int helpLeft = layout.Frame6.Right();
  // Large controls widen the bottom row; the note column then narrows as far
  // as the help box needs to stay readable beside the row.
  int columnWidth = w / 4;
  // columnWidth is w/4 capped at w - m - helpLeft - kMinimumHelpWidth and never below 0; at scale
  // 1 or less it stays w/4.
  if (k > 1) columnWidth = std::max(0, std::min(columnWidth, w - m - helpLeft - kMinimumHelpWidth));
  // The note box fills the right column from the top down to one margin above the reserve; Frame5
  // takes the same column, its height set once the library buttons are placed.
  layout.Text2 = {w - m - columnWidth, 0, columnWidth, (h - kBottomReserve) - 0 - m};
  layout.Frame5 = {w - m - columnWidth, 0, columnWidth, 0};
  // The help box spans from the animation frame's right edge towards the note column, one margin
  // shorter than the row.
  layout.Text1 = {helpLeft, rowTop, w - helpLeft - layout.Text2.Width, rowHeight - m};

  const int tableHeight = scaled(kMeasureTableHeight);
  // The measurement table sits inside the note column, one margin in from its left and one margin
  // above the reserve.
  layout.Frame7 = {layout.Text2.Left + m, h - tableHeight - kBottomReserve - m,
                   layout.Text2.Width - 21, tableHeight};
  layout.MeasureLabelWidth = std::max(0, layout.Frame7.Width - 10);

  // The canvas width equals the note column's left coordinate, and its height stops one scroll bar
  // above the bottom row.
  layout.Picture1 = {m, 0, layout.Text2.Left, rowTop - kScrollBarThickness};
  ClampSize(layout.Picture1);
  const PixelRect& canvas = layout.Picture1;
  layout.HScroll4 = {canvas.Left, canvas.Bottom(), canvas.Width - kScrollBarThickness - m,
                     kScrollBarThickness};
  layout.VScroll4 = {canvas.Width - kScrollBarThickness, canvas.Top, kScrollBarThickness,
                     canvas.Height + kScrollBarThickness};

  const int pageButtonWidth = scaled(kPageButtonWidth);
  const int pageButtonHeight = scaled(kPageButtonHeight);
  const int autoButtonWidth = scaled(kAutoButtonWidth);
  layout.Command8 = {layout.VScroll4.Left - autoButtonWidth - m,
                     canvas.Height - pageButtonHeight - m, autoButtonWidth, pageButtonHeight};
  layout.Command4 = {layout.Command8.Left - pageButtonWidth, layout.Command8.Top, pageButtonWidth,
                     pageButtonHeight};
  layout.Command5 = {layout.Command4.Left - pageButtonWidth, layout.Command8.Top, pageButtonWidth,
                     pageButtonHeight};

  // The list lines up with the last five of the tool buttons' eleven columns.
  const int listHeight = scaled(kListRowHeight) + 2;
  // Starts six tool-button widths right of Frame3's left edge plus a scaled inset, and sits one
  // pixel above the horizontal scroll bar.
  layout.ParameterList = {layout.Frame3.Left + scaled(4) + 6 * layout.ToolButtonSize,
                          layout.HScroll4.Top - listHeight - 1,
                          kParameterListColumns * layout.ToolButtonSize, listHeight};

  const int previewWidth = layout.Frame5.Width - 2 * m;
  // The preview keeps the canvas's aspect: width 200 on a 1000 by 600 canvas gives height 120; a
  // zero-width canvas gives 0 instead of dividing by zero.
  const int previewHeight =
      canvas.Width > 0
          ? static_cast<int>(std::lround(double(previewWidth) * canvas.Height / canvas.Width))
          : 0;
  layout.Picture2 = {m, kLibraryPreviewTop, previewWidth, previewHeight};
  ClampSize(layout.Picture2);
  const int buttonTop = layout.Picture2.Bottom() + 3;
  const int libraryButtonWidth = scaled(kLibraryButtonWidth);
  const int libraryButtonHeight = scaled(kLibraryButtonHeight);
  for (int i = 0; i < 3; ++i) {
    layout.Command3[i] = {m + i * libraryButtonWidth, buttonTop, libraryButtonWidth,
                          libraryButtonHeight};
  }
  const int barLeft = layout.Command3[2].Right();
  layout.HScroll1 = {barLeft, buttonTop, layout.Picture2.Right() - barLeft, libraryButtonHeight};
  // Frame5 ends at the bottom of the library buttons.
  layout.Frame5.Height = buttonTop + libraryButtonHeight;

  // Clamped only now, after the positions that depend on them are computed; Picture1 and Picture2
  // were clamped earlier because later rectangles derive from them.
  for (PixelRect* rect : {&layout.Text2, &layout.Text1, &layout.Frame7, &layout.HScroll4,
                          &layout.VScroll4, &layout.HScroll1}) {
    ClampSize(*rect);
  }

  // The starting view uses the clamped canvas size.
  layout.View = StartView(layout.AspectFactor, canvas.Width, canvas.Height);
  return layout;
}

std::optional<MenuItem> CheckedRatioItem(float screenRatio) {
  for (const RatioMenuItem& item : kRatioMenuItems) {
    // Ratios match within 0.00001; when none matches, no ratio item is checked.
    if (std::fabs(item.Ratio - screenRatio) < 0.00001f) return item.Item;
  }
  return std::nullopt;
}

}  // namespace vz
