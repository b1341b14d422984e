/*
 * Draws figures pixel for pixel into an in-memory 0xFFRRGGBB image. Each Draw call drops
 * non-finite or far-off input, converts window units to pixels and takes a pen and brush Paint
 * from pen_. Between BeginFigure and EndFigure it turns the figure into spans or pixels with the
 * scan converter, the thin or wide stroker or the midpoint ellipse, writing through target_. In
 * copy mode target_ is the image; in the XOR and mask modes it is the layer, which EndFigure folds
 * into the image over the touched box. Text, pictures and pixel blocks write to the image
 * directly.
 */
#include "web/pixel_surface.h"

#include <algorithm>
#include <cmath>

#include "model/style_codes.h"
#include "web/hatch_patterns.h"
#include "web/midpoint_ellipse.h"
#include "web/picture_scaling.h"
#include "web/thin_stroker.h"
#include "web/wide_stroker.h"

namespace vz {
namespace {

// kMaxSide is the largest side for the image and for a picture. kFarPixels bounds the pixel
// coordinates a figure or picture may reach before it is dropped.
constexpr int kMaxSide = 16384;
constexpr double kFarPixels = 1e6;
constexpr std::uint32_t kOpaque = 0xFF000000;

std::uint32_t ToPixel(Color c) {
  return kOpaque | (std::uint32_t(RedOf(c)) << 16) | (std::uint32_t(GreenOf(c)) << 8) |
         std::uint32_t(BlueOf(c));
}

Color FromPixel(std::uint32_t p) {
  return MakeColor(int((p >> 16) & 0xFF), int((p >> 8) & 0xFF), int(p & 0xFF));
}

std::vector<PathPoint> ToPath(const std::vector<PixelPoint>& points) {
  std::vector<PathPoint> path;
  path.reserve(points.size());
  for (const PixelPoint& p : points) path.push_back({double(p.X), double(p.Y)});
  return path;
}

OutlinePath PolygonPath(const std::vector<PathPoint>& points) {
  OutlinePath path;
  path.MoveTo(points.front());
  for (std::size_t i = 1; i < points.size(); ++i) path.LineTo(points[i]);
  return path;
}

// Integer conversion toward zero, as the engine tests an ellipse's box with.
int Truncate(double v) { return static_cast<int>(std::clamp(v, -2e9, 2e9)); }

// Two values count as equal when they differ by at most one part in 10^12 of the smaller
// magnitude, or by at most 10^-12 when either is zero. So 10 and 10.0000000001 are not the same,
// because 10^-10 × 10^12 = 100 exceeds 10.
bool FuzzySame(double a, double b) {
  if (a == 0 || b == 0) return std::abs(a - b) <= 0.000000000001;
  return std::abs(a - b) * 1000000000000. <= std::min(std::abs(a), std::abs(b));
}

}  // namespace

// scan_ is a one-pixel placeholder until Resize builds the real one. The initial window has top 0
// and bottom -height, so a unit is a pixel and y = -5 falls on row 5.
PixelSurface::PixelSurface(int widthPixels, int heightPixels, TextPainter* text)
    : scan_(1, 1) {
  if (text != nullptr) text_ = text;
  Resize(widthPixels, heightPixels);
  window_ = {0, 0, float(width_), float(-height_)};
}

// A null painter restores noText_, so text_ is never null.
void PixelSurface::SetTextPainter(TextPainter* text) { text_ = text != nullptr ? text : &noText_; }

// Sides are clamped to 1..16384. The layer is dropped and rebuilt by the next BeginFigure. The
// background snapshot keeps its own size and is clipped when Clear paints it.
void PixelSurface::Resize(int widthPixels, int heightPixels) {
  width_ = std::clamp(widthPixels, 1, kMaxSide);
  height_ = std::clamp(heightPixels, 1, kMaxSide);
  image_.assign(std::size_t(width_) * height_, ToPixel(pen_.Back));
  layer_.clear();
  scan_ = ScanConverter(width_, height_);
}

// A window that UsableWindow refuses leaves the old one in place.
void PixelSurface::SetWindow(float left, float top, float right, float bottom) {
  if (UsableWindow(left, top, right, bottom)) window_ = {left, top, right, bottom};
}

void PixelSurface::SetBackColor(Color color) {
  pen_.Back = color;
  Clear();
}

// The snapshot goes back at pixel (0, 0), over the background colour.
void PixelSurface::Clear() {
  std::fill(image_.begin(), image_.end(), ToPixel(pen_.Back));
  if (!background_.empty()) {
    PaintPixels(background_.data(), backgroundWidth_, backgroundHeight_, 0, 0);
  }
}

void PixelSurface::SetLineWidth(int pixels) { pen_.LineWidth = UsableLineWidth(pixels); }

void PixelSurface::SetDrawMode(int mode) { pen_.Mode = UsableDrawMode(mode); }

double PixelSurface::PixelsPerUnitX() const {
  return width_ / (double(window_.Right) - window_.Left);
}

double PixelSurface::PixelsPerUnitY() const {
  return height_ / (double(window_.Top) - window_.Bottom);
}

// Pixel y grows downward from the window's top edge.
PathPoint PixelSurface::ToPixelF(float x, float y) const {
  return {(double(x) - window_.Left) * PixelsPerUnitX(),
          (double(window_.Top) - y) * PixelsPerUnitY()};
}

PixelSurface::Paint PixelSurface::Pen(Color colour) const {
  if (pen_.LineStyle == kLineInvisible) return {};
  return {true, ToPixel(colour), nullptr};
}

// A fill style that is neither solid nor has a hatch pattern leaves the brush unused, so nothing
// is filled.
PixelSurface::Paint PixelSurface::Brush() const {
  if (pen_.FillStyle == kFillSolid) return {true, ToPixel(pen_.Fill), nullptr};
  if (const std::uint8_t* hatch = HatchRows(pen_.FillStyle))
    return {true, ToPixel(pen_.Fill), hatch};
  return {};
}

std::vector<double> PixelSurface::Dashes() const {
  // Only one-pixel pens are dashed; wide ones draw solid, as they always did.
  if (pen_.LineWidth > 1) return {};
  switch (pen_.LineStyle) {
    case kLineDash:
      return {18, 6};
    case kLineDot:
      return {3, 3};
    case kLineDashDot:
      return {9, 6, 3, 6};
    case kLineDashDotDot:
      return {9, 3, 3, 3, 3, 3};
    default:
      return {};
  }
}

// The touched box starts empty, with right below left, so a figure that paints nothing makes
// EndFigure skip the merge.
void PixelSurface::BeginFigure() {
  touchedLeft_ = width_;
  touchedTop_ = height_;
  touchedRight_ = -1;
  touchedBottom_ = -1;
  if (pen_.Mode == kDrawCopy) {
    target_ = image_.data();
    return;
  }
  // The layer stays in the operation's neutral colour between figures.
  const std::uint32_t neutral = pen_.Mode == kDrawXor ? kOpaque : 0xFFFFFFFF;
  if (layer_.size() != image_.size() || neutral != layerNeutral_) {
    layer_.assign(image_.size(), neutral);
    layerNeutral_ = neutral;
  }
  target_ = layer_.data();
}

// Only the touched box is merged, and only its colour bits, so the image stays opaque. XOR of
// 0xFF123456 with a layer pixel 0xFFFFFFFF gives 0xFFEDCBA9, and drawing the same figure again
// restores it. Each merged layer pixel is set back to neutral, which keeps the whole layer neutral
// for the next figure.
void PixelSurface::EndFigure() {
  if (target_ == layer_.data() && touchedRight_ >= touchedLeft_) {
    for (int y = touchedTop_; y <= touchedBottom_; ++y) {
      std::uint32_t* out = image_.data() + std::size_t(y) * width_;
      std::uint32_t* in = layer_.data() + std::size_t(y) * width_;
      for (int x = touchedLeft_; x <= touchedRight_; ++x) {
        if (pen_.Mode == kDrawXor) {
          out[x] ^= in[x] & ~kOpaque;
        } else {
          out[x] &= in[x] | kOpaque;
        }
        in[x] = layerNeutral_;
      }
    }
  }
  target_ = nullptr;
}

void PixelSurface::Touch(int left, int top, int right, int bottom) {
  touchedLeft_ = std::min(touchedLeft_, left);
  touchedTop_ = std::min(touchedTop_, top);
  touchedRight_ = std::max(touchedRight_, right);
  touchedBottom_ = std::max(touchedBottom_, bottom);
}

// Hatched paint tests each pixel by its surface coordinates, so the 8x8 tiles line up across
// figures. Spans of zero or negative length are skipped.
void PixelSurface::FillSpans(const std::vector<PixelSpan>& spans, const Paint& paint) {
  if (!paint.Used) return;
  for (const PixelSpan& s : spans) {
    if (s.Length <= 0) continue;
    std::uint32_t* row = target_ + std::size_t(s.Y) * width_;
    if (paint.Hatch == nullptr) {
      std::fill(row + s.X, row + s.X + s.Length, paint.Colour);
    } else {
      // The gaps keep what lies below; on the layer that is its neutral
      // colour, which is what the desktop's opaque tile puts there.
      for (int x = s.X; x < s.X + s.Length; ++x) {
        if (HatchInked(paint.Hatch, x, s.Y)) row[x] = paint.Colour;
      }
    }
    Touch(s.X, s.Y, s.X + s.Length - 1, s.Y);
  }
}

void PixelSurface::PlotPixels(const std::vector<PixelPoint>& pixels, const Paint& paint) {
  if (!paint.Used) return;
  for (const PixelPoint& p : pixels) {
    target_[std::size_t(p.Y) * width_ + p.X] = paint.Colour;
    Touch(p.X, p.Y, p.X, p.Y);
  }
}

// One-pixel pens plot the stroker's pixels. Wider pens fill the pen's outline by the winding rule,
// so where the outline overlaps itself it stays filled instead of cancelling.
void PixelSurface::StrokePolyline(const std::vector<PathPoint>& points, bool closed,
                                  const Paint& pen) {
  if (!pen.Used) return;
  if (pen_.LineWidth <= 1) {
    pixels_.clear();
    ThinStroker stroker(width_, height_, Dashes(), pixels_);
    stroker.StrokePolygon(points, closed);
    PlotPixels(pixels_, pen);
    return;
  }
  const OutlinePath outline =
      WideStrokeOutline(points, closed ? StrokeEnds::Closed : StrokeEnds::Open, pen_.LineWidth);
  scan_.Fill(outline, FillRule::Winding, spans_);
  FillSpans(spans_, pen);
}

void PixelSurface::StrokeOutline(const OutlinePath& path, const Paint& pen) {
  if (!pen.Used) return;
  if (pen_.LineWidth <= 1) {
    pixels_.clear();
    ThinStroker stroker(width_, height_, Dashes(), pixels_);
    stroker.StrokePath(path);
    PlotPixels(pixels_, pen);
    return;
  }
  // A wide pen around a curve: the curves flattened as the fill flattens them.
  std::vector<PathPoint> points;
  for (std::size_t i = 0; i < path.Points.size(); ++i) {
    // A curve is flattened only when a point precedes it and all three of its points exist;
    // otherwise its points are taken as plain points.
    if (path.Steps[i] == PathStep::Curve && !points.empty() && i + 2 < path.Points.size()) {
      const PathPoint a = points.back();
      const PathPoint &c1 = path.Points[i], &c2 = path.Points[i + 1], &e = path.Points[i + 2];
      // Each curve becomes sixteen chords from the cubic's Bernstein form. At t = 0.5 the four
      // points weigh 1/8, 3/8, 3/8 and 1/8.
      for (int k = 1; k <= 16; ++k) {
        const double t = k / 16.0, u = 1 - t;
        points.push_back({u * u * u * a.X + 3 * u * u * t * c1.X + 3 * u * t * t * c2.X + t * t * t * e.X,
                          u * u * u * a.Y + 3 * u * u * t * c1.Y + 3 * u * t * t * c2.Y + t * t * t * e.Y});
      }
      i += 2;
    } else {
      points.push_back(path.Points[i]);
    }
  }
  scan_.Fill(WideStrokeOutline(points, StrokeEnds::MeetIfSame, pen_.LineWidth), FillRule::Winding,
             spans_);
  FillSpans(spans_, pen);
}

// The fill uses the even-odd rule, so a self-crossing polygon leaves holes. Fill and outline share
// one figure, so in XOR mode each pixel they cover is combined once.
void PixelSurface::DrawPolygonPixels(const std::vector<PixelPoint>& points) {
  if (points.size() < 2) return;
  const std::vector<PathPoint> path = ToPath(points);
  const Paint brush = Brush();
  const Paint pen = Pen(pen_.Pen);
  BeginFigure();
  if (brush.Used) {
    scan_.Fill(PolygonPath(path), FillRule::EvenOdd, spans_);
    FillSpans(spans_, brush);
  }
  StrokePolyline(path, true, pen);
  EndFigure();
}

void PixelSurface::DrawPolylinePixels(const std::vector<PixelPoint>& points) {
  // An invisible pen returns before BeginFigure, so the layer is left untouched.
  if (points.size() < 2 || pen_.LineStyle == kLineInvisible) return;
  BeginFigure();
  StrokePolyline(ToPath(points), false, Pen(pen_.Pen));
  EndFigure();
}

void PixelSurface::DrawLine(float x1, float y1, float x2, float y2, Color color) {
  if (!(std::isfinite(x1) && std::isfinite(y1) && std::isfinite(x2) && std::isfinite(y2))) {
    return;
  }
  const PixelPoint a = UnitsToPixel(window_, width_, height_, x1, y1);
  const PixelPoint b = UnitsToPixel(window_, width_, height_, x2, y2);
  if (pen_.LineStyle == kLineInvisible) return;
  const Paint pen = Pen(color);
  BeginFigure();
  if (pen_.LineWidth <= 1) {
    pixels_.clear();
    ThinStroker stroker(width_, height_, Dashes(), pixels_);
    stroker.StrokeLine({double(a.X), double(a.Y)}, {double(b.X), double(b.Y)});
    PlotPixels(pixels_, pen);
  } else {
    StrokePolyline({{double(a.X), double(a.Y)}, {double(b.X), double(b.Y)}}, false, pen);
  }
  EndFigure();
}

// Only the outline through the four corners is drawn, never a fill.
void PixelSurface::DrawBox(float x1, float y1, float x2, float y2, Color color) {
  if (!(std::isfinite(x1) && std::isfinite(y1) && std::isfinite(x2) && std::isfinite(y2))) {
    return;
  }
  const PixelPoint a = UnitsToPixel(window_, width_, height_, x1, y1);
  const PixelPoint b = UnitsToPixel(window_, width_, height_, x2, y2);
  if (pen_.LineStyle == kLineInvisible) return;
  BeginFigure();
  StrokePolyline({{double(a.X), double(a.Y)},
                  {double(b.X), double(a.Y)},
                  {double(b.X), double(b.Y)},
                  {double(a.X), double(b.Y)}},
                 true, Pen(color));
  EndFigure();
}

void PixelSurface::DrawEllipse(float cx, float cy, float radius, Color color, float aspect) {
  if (!(std::isfinite(cx) && std::isfinite(cy) && std::isfinite(radius) && std::isfinite(aspect) &&
        aspect > 0)) {
    return;
  }
  // aspect = vertical ÷ horizontal radius in pixels; the radius is measured
  // in x units along the longer of the two.
  double rx, ry;
  // A radius of 10 units at 2 pixels a unit gives rx 20 and ry 10 for aspect 0.5, and ry 20 and rx
  // 10 for aspect 2.
  if (aspect <= 1) {
    rx = std::abs(radius) * PixelsPerUnitX();
    ry = rx * aspect;
  } else {
    ry = std::abs(radius) * PixelsPerUnitX();
    rx = ry / aspect;
  }
  const PathPoint centre = ToPixelF(cx, cy);
  if (!(rx < kFarPixels && ry < kFarPixels && std::abs(centre.X) < kFarPixels &&
        std::abs(centre.Y) < kFarPixels)) {
    return;
  }
  const double x = centre.X - rx, y = centre.Y - ry, w = 2 * rx, h = 2 * ry;
  if (!(w > 0 && h > 0)) return;
  const Paint pen = Pen(color);
  const Paint brush = Brush();
  BeginFigure();
  // A box on whole pixels with a solid one-pixel pen (or none) takes the
  // midpoint algorithm; any other ellipse is four curves.
  const bool solidThin = pen_.LineWidth <= 1 && Dashes().empty();
  // A box at x 10.0 with width 40.0 passes the test below and goes to the midpoint algorithm. At x
  // 10.5 it truncates to 10, fails FuzzySame and is drawn as curves.
  const int left = Truncate(x), top = Truncate(y);
  const int width = Truncate(x + w) - left, height = Truncate(y + h) - top;
  if ((!pen.Used || solidThin) && std::max(w, h) < 32767 && FuzzySame(left, x) &&
      FuzzySame(top, y) && FuzzySame(width, w) && FuzzySame(height, h)) {
    spans_.clear();
    outlineSpans_.clear();
    MidpointEllipse(left, top, width, height, width_, height_, outlineSpans_, spans_);
    // The fill goes first and the outline second, so the outline covers the pixel by which the
    // fill overlaps it.
    FillSpans(spans_, brush);
    FillSpans(outlineSpans_, pen);
  } else {
    // Curves take the fill by the winding rule, then the outline, thin or wide, within the same
    // figure.
    const OutlinePath path = EllipsePath(x, y, w, h);
    if (brush.Used) {
      scan_.Fill(path, FillRule::Winding, spans_);
      FillSpans(spans_, brush);
    }
    StrokeOutline(path, pen);
  }
  EndFigure();
}

// Carriage returns are dropped. Text is painted straight onto the image, not through a figure, so
// the draw mode does not apply to it.
void PixelSurface::DrawText(const std::string& utf8) {
  if (utf8.empty()) return;
  std::string text;
  text.reserve(utf8.size());
  for (const char c : utf8)
    if (c != '\r') text += c;
  const PathPoint at = ToPixelF(pen_.TextX, pen_.TextY);
  if (!(std::abs(at.X) < kFarPixels && std::abs(at.Y) < kFarPixels)) return;
  // Points on the 96-dpi screen the patterns were made on.
  const int points = std::clamp(pen_.FontSize, 1, 400);
  // The size is clamped to 1..400 points first; 12 points then give 16 pixels.
  const int pixels = std::max(1, int(std::lround(points * 96.0 / 72.0)));
  text_->DrawText({image_.data(), width_, height_}, int(std::round(at.X)), int(std::round(at.Y)),
                  text, pen_.Pen, {face_, pixels, pen_.Bold});
}

int PixelSurface::TextWidthPixels(const std::string& utf8) const { return text_->MeasureText(utf8); }

Color PixelSurface::ReadPixel(float x, float y) const {
  const PixelPoint p = UnitsToPixel(window_, width_, height_, x, y);
  if (p.X < 0 || p.Y < 0 || p.X >= width_ || p.Y >= height_) return -1;
  return FromPixel(image_[std::size_t(p.Y) * width_ + p.X]);
}

void PixelSurface::PaintPicture(const RasterImage& picture, float left, float top, float width,
                                float height) {
  // A picture is refused unless both sides lie in 1..16384 and the pixel count matches them.
  if (picture.Width <= 0 || picture.Height <= 0 || picture.Width > kMaxSide ||
      picture.Height > kMaxSide ||
      picture.Pixels.size() != std::size_t(picture.Width) * std::size_t(picture.Height)) {
    return;
  }
  const PathPoint a = ToPixelF(left, top);
  // Both corners go through ToPixelF, so a corner that lands left of or above the other mirrors
  // the picture.
  const PathPoint b = ToPixelF(left + width, top + height);
  if (!(std::abs(a.X) < kFarPixels && std::abs(a.Y) < kFarPixels && std::abs(b.X) < kFarPixels &&
        std::abs(b.Y) < kFarPixels)) {
    return;
  }
  PaintScaledPicture(image_.data(), width_, height_, picture, a.X, a.Y, b.X, b.Y);
}

// Copies the image together with its size; Clear paints it back.
void PixelSurface::SnapshotAsBackground() {
  background_ = image_;
  backgroundWidth_ = width_;
  backgroundHeight_ = height_;
}

void PixelSurface::ClearBackgroundImage() {
  background_.clear();
  backgroundWidth_ = backgroundHeight_ = 0;
}

void PixelSurface::PaintPixels(const std::uint32_t* rows, int width, int height, int leftPixels,
                               int topPixels) {
  // Rows and columns are clipped on every side: a block 10 wide at leftPixels -3 copies its
  // columns 3..9 to x 0..6. The column range is the same for every row, so an empty range ends the
  // loop.
  for (int y = std::max(0, -topPixels); y < height && y + topPixels < height_; ++y) {
    const int from = std::max(0, -leftPixels);
    const int to = std::min(width, width_ - leftPixels);
    if (to <= from) return;
    std::copy(rows + std::size_t(y) * width + from, rows + std::size_t(y) * width + to,
              image_.data() + std::size_t(y + topPixels) * width_ + leftPixels + from);
  }
}

void PixelSurface::CopyPixels(DrawingSurface& destination, int leftPixels, int topPixels,
                              int widthPixels, int heightPixels) const {
  const int left = std::max(leftPixels, 0), top = std::max(topPixels, 0);
  // The sum is taken in long long so that a large left plus width cannot overflow int.
  const int right = std::min<long long>(width_, (long long)leftPixels + widthPixels);
  const int bottom = std::min<long long>(height_, (long long)topPixels + heightPixels);
  if (right <= left || bottom <= top) return;
  std::vector<std::uint32_t> block;
  block.reserve(std::size_t(right - left) * (bottom - top));
  for (int y = top; y < bottom; ++y) {
    const std::uint32_t* row = image_.data() + std::size_t(y) * width_;
    block.insert(block.end(), row + left, row + right);
  }
  // Another PixelSurface takes the block at its pixel (0, 0).
  if (auto* pixels = dynamic_cast<PixelSurface*>(&destination)) {
    pixels->PaintPixels(block.data(), right - left, bottom - top, 0, 0);
    return;
  }
  // Another kind of surface takes the block as a picture at its top-left
  // corner, one pixel for one pixel.
  RasterImage raster;
  raster.Width = right - left;
  raster.Height = bottom - top;
  raster.Pixels.resize(block.size());
  for (std::size_t i = 0; i < block.size(); ++i) raster.Pixels[i] = block[i] & 0xFFFFFF;
  const SurfaceWindow w = destination.Window();
  // Units per destination pixel, so each block pixel covers one destination pixel. The y sign
  // follows the direction of the destination's window.
  const double unitsX = (double(w.Right) - w.Left) / std::max(1, destination.WidthPixels());
  const double unitsY = (double(w.Bottom) - w.Top) / std::max(1, destination.HeightPixels());
  destination.PaintPicture(raster, w.Left, w.Top, float(raster.Width * unitsX),
                           float(raster.Height * unitsY));
}

}  // namespace vz
