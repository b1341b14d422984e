/*
 * Works out how much of the canvas plane a drawing covers and the pixel frame and view an exported
 * image is drawn with. DrawingExtent feeds vertices, vertex names and label boxes into Extent,
 * which drops non-finite or far-off points; text sizes come from the caller's MeasureText.
 * FrameForExport widens the start view to that extent plus a margin, gives it the image's
 * proportions and caps its pixel count, keeping the start view bit for bit when nothing changed.
 * SameFrame compares two frames.
 */
#include "render/export_frame.h"

#include <algorithm>
#include <cmath>

#include "render/drawing_surface.h"
#include "render/label_drawing.h"

namespace vz {
namespace {

// Far beyond any screen (25,000 pixels from the origin): such a point comes
// from a damaged file, and widening to it would shrink the page to nothing.
constexpr double kFarthestUnits = 1000;
// Room around the outermost figure for its line width and vertex marks.
constexpr double kMarginPixels = 12;
// A frame larger than this draws at a smaller scale instead (about 48 MB).
constexpr double kMostFramePixels = 12'000'000;
constexpr int kVertexNamePoints = 10;  // a name without its own size

// Both coordinates must be finite and within 1000 units of the origin.
bool Usable(double x, double y) {
  return std::isfinite(x) && std::isfinite(y) && std::abs(x) <= kFarthestUnits &&
         std::abs(y) <= kFarthestUnits;
}

class Extent {
 public:
  // The first usable point becomes a zero-size rectangle, and each later one widens it.
  void Add(double x, double y) {
    if (!Usable(x, y)) return;
    const UnitRect point{x, y, x, y};
    rect_ = rect_ ? Union(*rect_, point) : point;
  }
  // A text's box from its top-left corner, right and down.
  void AddText(double left, double top, const TextPixels& size, const CanvasView& view) {
    // Sizes are converted at the 100 % scale, so the extent does not depend on zoom: a
    // 50-pixel-wide text at 25 pixels per unit adds 2 units to the right.
    if (!Usable(left, top)) return;
    Add(left, top);
    Add(left + size.Width / view.PixelsPerUnitX, top - size.Height / view.PixelsPerUnitY);
  }
  const std::optional<UnitRect>& Rect() const { return rect_; }

 private:
  std::optional<UnitRect> rect_;
};

// An empty string also counts as blank, since find_first_not_of returns npos.
bool BlankText(const std::string& text) { return text.find_first_not_of(' ') == std::string::npos; }

}  // namespace

// Y grows upward, so Top takes the larger value and Bottom the smaller.
UnitRect Union(const UnitRect& a, const UnitRect& b) {
  return {std::min(a.Left, b.Left), std::max(a.Top, b.Top), std::max(a.Right, b.Right),
          std::min(a.Bottom, b.Bottom)};
}

TextPixels EstimateTextPixels(const std::string& utf8, int points, bool) {
  int lines = 1, column = 0, widest = 0;
  for (const char c : utf8) {
    if (c == '\n') {
      ++lines;
      column = 0;
    } else if ((static_cast<unsigned char>(c) & 0xC0) != 0x80 && c != '\r') {
      widest = std::max(widest, ++column);
    }
  }
  // Each character is taken as one em wide and each line as 1.5 em high; "AB\nC" at 12 points
  // gives em 16, hence 32 by 48 pixels.
  const double em = FontPixels(points);
  return {widest * em, lines * em * 1.5};
}

std::optional<UnitRect> DrawingExtent(const Drawing& drawing, const CanvasView& view,
                                      const MeasureText& measure) {
  Extent extent;
  const int shapes = ItemCount(drawing.ShapeCount, drawing.Shapes);
  for (int i = 1; i <= shapes; ++i) {
    const Shape& shape = drawing.Shapes[i];
    const int points = PointCount(shape);
    for (int v = 1; v <= points; ++v) {
      const Vertex& vertex = shape.Vertices[v];
      extent.Add(vertex.X, vertex.Y);
      VertexNameParts name;
      // A vertex still widens the extent when its name is missing, fails to split or has empty
      // text; only the name box is skipped.
      if (vertex.Name.empty() || !SplitVertexName(vertex.Name, name) || name.Text.empty()) continue;
      // A name with Aux 0 is measured at 10 points.
      const int size = vertex.Aux != 0 ? vertex.Aux : kVertexNamePoints;
      extent.AddText(vertex.X + name.Dx, vertex.Y + name.Dy, measure(name.Text, size, false), view);
    }
  }
  const int labels = ItemCount(drawing.LabelCount, drawing.Labels);
  for (int i = 1; i <= labels; ++i) {
    const TextLabel& label = drawing.Labels[i];
    if (BlankText(label.Text)) continue;
    extent.AddText(label.Left, label.Top, measure(label.Text, label.FontSize, true), view);
  }
  return extent.Rect();
}

ExportFrame FrameForExport(const CanvasView& start, const std::optional<UnitRect>& extent,
                           int imageWidth, int imageHeight) {
  CanvasView view = start;
  // The frame starts from the start view, so it never shows less than the canvas at start-up.
  UnitRect needed{start.ViewLeft, start.ViewTop, start.ViewRight, start.ViewBottom};
  if (extent) {
    const double mx = kMarginPixels / view.PixelsPerUnitX;
    const double my = kMarginPixels / view.PixelsPerUnitY;
    needed = Union(needed,
                   {extent->Left - mx, extent->Top + my, extent->Right + mx, extent->Bottom - my});
  }
  const double startWidth = (double(start.ViewRight) - start.ViewLeft) * start.PixelsPerUnitX;
  const double startHeight = (double(start.ViewTop) - start.ViewBottom) * start.PixelsPerUnitY;
  // In pixels of the canvas's scale, then in the image's proportions.
  double width = needed.Width() * view.PixelsPerUnitX;
  double height = needed.Height() * view.PixelsPerUnitY;
  const double aspect = double(std::max(1, imageWidth)) / std::max(1, imageHeight);
  // The shorter side is widened to the image's proportions: a need of 800 by 400 for a square
  // image becomes 800 by 800.
  if (width / height < aspect) {
    width = height * aspect;
  } else {
    height = width / aspect;
  }
  // A frame narrower than the image takes the image's size exactly, keeping the canvas scale.
  if (width < imageWidth) {
    width = imageWidth;
    height = imageHeight;
  } else if (width * height > kMostFramePixels) {
    // The scale shrinks until the area is at most 12,000,000 pixels, but never below the image's
    // width: 6000 by 4000 shrinks by about 0.707 to about 4243 by 2828.
    const double shrink =
        std::max(std::sqrt(kMostFramePixels / (width * height)), double(imageWidth) / width);
    view.PixelsPerUnitX = float(view.PixelsPerUnitX * shrink);
    view.PixelsPerUnitY = float(view.PixelsPerUnitY * shrink);
    width *= shrink;
    height *= shrink;
  }
  ExportFrame frame;
  frame.WidthPixels = std::max(1, int(std::lround(width)));
  frame.HeightPixels = std::max(1, int(std::lround(height)));
  const bool grown = needed.Left < start.ViewLeft || needed.Right > start.ViewRight ||
                     needed.Top > start.ViewTop || needed.Bottom < start.ViewBottom;
  // An unchanged start view returns the start values as they are, so rounding never moves an edge.
  if (!grown && frame.WidthPixels == std::lround(startWidth) &&
      frame.HeightPixels == std::lround(startHeight)) {
    frame.View = start;  // bit for bit the canvas at start-up
    return frame;
  }
  // The exact pixel size sets the window, so the scale stays the canvas's.
  const double halfWidth = frame.WidthPixels / double(view.PixelsPerUnitX) / 2;
  const double halfHeight = frame.HeightPixels / double(view.PixelsPerUnitY) / 2;
  const double centreX = (needed.Left + needed.Right) / 2;
  const double centreY = (needed.Top + needed.Bottom) / 2;
  view.ViewLeft = float(centreX - halfWidth);
  view.ViewRight = float(centreX + halfWidth);
  view.ViewTop = float(centreY + halfHeight);
  view.ViewBottom = float(centreY - halfHeight);
  frame.View = view;
  return frame;
}

bool SameFrame(const ExportFrame& a, const ExportFrame& b) {
  // Two frames count as the same when their pixel size, window top-left corner and horizontal
  // scale are equal.
  return a.WidthPixels == b.WidthPixels && a.HeightPixels == b.HeightPixels &&
         a.View.ViewLeft == b.View.ViewLeft && a.View.ViewTop == b.View.ViewTop &&
         a.View.PixelsPerUnitX == b.View.PixelsPerUnitX;
}

}  // namespace vz
