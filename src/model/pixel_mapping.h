// How canvas units become whole pixels of a surface. The surface, the
// renderer and the hit tests must agree on the very pixel of every point, so
// the mapping lives below all of them.
//
// Two mappings exist on purpose. UnitMapping (double factors) is what the
// surface draws with. PixelMapping (float factors, as the platform's region
// test was given them) is what the point-in-shape test rounds with; hit
// tests and cuts depend on its exact rounding.
#pragma once

#include <cmath>
#include <cstdint>

namespace vz {

struct PixelPoint {
  int X = 0;
  int Y = 0;
  bool operator==(const PixelPoint&) const = default;
};

// The unit rectangle mapped onto a whole surface; Top > Bottom means y up.
struct SurfaceWindow {
  float Left = 0;
  float Top = 0;
  float Right = 1;
  float Bottom = 0;
};

// The unit-to-pixel mapping of a surface of the given pixel size showing the
// given window, worked out once for a run of points.
struct UnitMapping {
  double Left = 0;
  double Top = 0;
  double PixelsPerUnitX = 1;
  double PixelsPerUnitY = 1;
};

inline UnitMapping MappingFor(const SurfaceWindow& window, int widthPixels, int heightPixels) {
  return {window.Left, window.Top, widthPixels / (double(window.Right) - window.Left),
          heightPixels / (double(window.Top) - window.Bottom)};
}

// The nearest pixel of a canvas-unit point, halves to even (nearbyint
// follows the default rounding mode). Values far off the surface are pinned
// so the integer conversion stays defined; NaN lands off the surface too.
inline PixelPoint MapToPixel(const UnitMapping& m, double x, double y) {
  auto pixel = [](double v) {
    constexpr double kFar = 1e7;
    if (!(v > -kFar)) return static_cast<int>(-kFar);
    if (!(v < kFar)) return static_cast<int>(kFar);
    return static_cast<int>(std::nearbyint(v));
  };
  return {pixel((x - m.Left) * m.PixelsPerUnitX), pixel((m.Top - y) * m.PixelsPerUnitY)};
}

inline PixelPoint UnitsToPixel(const SurfaceWindow& window, int widthPixels, int heightPixels,
                               double x, double y) {
  return MapToPixel(MappingFor(window, widthPixels, heightPixels), x, y);
}

// User units to pixels: pixel = (unit − ScaleLeft or ScaleTop) × factor.
struct PixelMapping {
  float ScaleLeft = 0;
  float ScaleTop = 0;
  float XFactor = 1;
  float YFactor = -1;  // negative when y grows upward
};

// The canvas at start-up: 25 pixels per unit both ways, origin at the given
// pixel. Tests and command-line tools use it when no surface exists.
PixelMapping CanvasMapping(int widthPixels, int heightPixels, float pixelsPerUnitX = 25,
                           float pixelsPerUnitY = 25);

// The mapping of a surface of the given pixel size showing the window.
PixelMapping WindowMapping(const SurfaceWindow& window, int widthPixels, int heightPixels);

// Rounds one user coordinate to its pixel, halves to even. Values beyond the
// range any surface can show are clamped so that integer tests stay exact.
std::int32_t ToPixelCoordinate(double units, float scaleOrigin, float factor);

}  // namespace vz
