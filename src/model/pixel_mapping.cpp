#include "model/pixel_mapping.h"

#include <algorithm>

namespace vz {
namespace {

// Far beyond any surface, small enough that the products of coordinate
// differences in the outline test stay exact in 64 bits.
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

PixelMapping WindowMapping(const SurfaceWindow& w, int widthPixels, int heightPixels) {
  PixelMapping m;
  m.ScaleLeft = w.Left;
  m.ScaleTop = w.Top;
  m.XFactor = FactorOf(widthPixels, double(w.Right) - w.Left);
  m.YFactor = FactorOf(heightPixels, double(w.Bottom) - w.Top);
  return m;
}

std::int32_t ToPixelCoordinate(double units, float scaleOrigin, float factor) {
  double v = (units - scaleOrigin) * factor;
  if (std::isnan(v)) v = 0;
  v = std::clamp(v, -kPixelLimit, kPixelLimit);
  // nearbyint follows the default rounding mode: halves to even.
  return static_cast<std::int32_t>(std::nearbyint(v));
}

}  // namespace vz
