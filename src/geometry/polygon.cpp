// Pixel outlines: drawing through the surface and the whole-pixel even-odd
// test that stands in for the platform's region test.
#include "geometry/polygon.h"

#include <algorithm>
#include <cmath>

namespace vz {
namespace {

// Far beyond any surface, small enough that the products of coordinate
// differences stay exact in 64 bits.
constexpr double kPixelLimit = 1 << 27;

float FactorOf(double pixels, double units) {
  const double f = pixels / units;
  return std::isfinite(f) ? static_cast<float>(f) : 0.0f;
}

}  // namespace

PixelMapping CanvasMapping(int widthPixels, int heightPixels, float pixelsPerUnitX,
                           float pixelsPerUnitY) {
  PixelMapping m;
  m.ScaleLeft = static_cast<float>(-widthPixels / 2.0 / pixelsPerUnitX);
  m.ScaleTop = static_cast<float>(heightPixels / 2.0 / pixelsPerUnitY);
  m.XFactor = pixelsPerUnitX;
  m.YFactor = -pixelsPerUnitY;
  return m;
}

PixelMapping MappingOf(const DrawingSurface& surface) {
  const SurfaceWindow w = surface.Window();
  PixelMapping m;
  m.ScaleLeft = w.Left;
  m.ScaleTop = w.Top;
  m.XFactor = FactorOf(surface.WidthPixels(), double(w.Right) - w.Left);
  m.YFactor = FactorOf(surface.HeightPixels(), double(w.Bottom) - w.Top);
  return m;
}

std::int32_t ToPixelCoordinate(double units, float scaleOrigin, float factor) {
  double v = (units - scaleOrigin) * factor;
  if (std::isnan(v)) v = 0;
  v = std::clamp(v, -kPixelLimit, kPixelLimit);
  // nearbyint follows the default rounding mode: halves to even.
  return static_cast<std::int32_t>(std::nearbyint(v));
}

bool PixelInOutline(const std::vector<PixelPoint>& outline, std::int32_t x, std::int32_t y) {
  // The pixel's point is taken as nudged an infinitely small step right and
  // (much less) down, which puts it in general position: it never lies level
  // with a vertex or on an edge, every crossing is counted once, and points
  // on left and top boundaries come out inside while those on right and
  // bottom boundaries come out outside.
  const std::int64_t tx = x;
  const std::int64_t ty = y;
  const std::size_t n = outline.size();
  bool inside = false;
  for (std::size_t i = 0; i < n; ++i) {
    const PixelPoint& a = outline[i];
    const PixelPoint& b = outline[(i + 1) % n];
    if ((a.Y > ty) == (b.Y > ty)) continue;
    // Does the edge cross the point's row strictly to the right of it?
    const std::int64_t lhs = (tx - a.X) * (std::int64_t(b.Y) - a.Y);
    const std::int64_t rhs = (ty - a.Y) * (std::int64_t(b.X) - a.X);
    if (b.Y > a.Y ? lhs < rhs : lhs > rhs) inside = !inside;
  }
  return inside;
}

void Polygon::Device(DrawingSurface& surface) {
  surface_ = &surface;
  mapping_ = MappingOf(surface);
}

void Polygon::Device(const PixelMapping& mapping) {
  surface_ = nullptr;
  mapping_ = mapping;
}

void Polygon::AddPoint(float x, float y) {
  points_.push_back({ToPixelCoordinate(x, mapping_.ScaleLeft, mapping_.XFactor),
                     ToPixelCoordinate(y, mapping_.ScaleTop, mapping_.YFactor)});
}

void Polygon::Draw() {
  if (surface_ != nullptr && !points_.empty()) surface_->DrawPolygonPixels(points_);
  points_.clear();
}

void Polygon::Bound() {
  if (surface_ != nullptr && !points_.empty()) surface_->DrawPolylinePixels(points_);
  points_.clear();
}

bool Polygon::isIn(float x, float y) const {
  return PixelInOutline(points_, ToPixelCoordinate(x, mapping_.ScaleLeft, mapping_.XFactor),
                        ToPixelCoordinate(y, mapping_.ScaleTop, mapping_.YFactor));
}

}  // namespace vz
