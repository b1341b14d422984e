// Pixel outlines on a drawing surface: drawing them, and the point-in-outline
// test that hit testing shares with the renderer.
//
// isIn answers on whole pixels, as the platform's region test does: the
// outline and the tested point are rounded to pixels with the same mapping
// and the pixel is tested by the even-odd rule in exact integer arithmetic.
// A pixel on the outline counts as inside on the outline's left and top
// boundaries and as outside on its right and bottom ones, so a rectangle with
// pixel corners (0, 0) and (10, 10) holds the pixels 0..9 in both directions,
// as a filled region of it would.
#pragma once

#include <cstdint>
#include <vector>

#include "render/drawing_surface.h"

namespace vz {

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

PixelMapping MappingOf(const DrawingSurface& surface);

// Rounds one user coordinate to its pixel, halves to even. Values beyond the
// range any surface can show are clamped so that the integer test stays exact.
std::int32_t ToPixelCoordinate(double units, float scaleOrigin, float factor);

// Even-odd test of pixel (x, y) against a closed pixel outline.
bool PixelInOutline(const std::vector<PixelPoint>& outline, std::int32_t x, std::int32_t y);

class Polygon {
 public:
  // Binds the surface and captures its mapping.
  void Device(DrawingSurface& surface);
  // Uses a mapping without a surface; Draw and Bound then draw nothing.
  void Device(const PixelMapping& mapping);

  void AddPoint(float x, float y);
  void Draw();
  void Bound();
  bool isIn(float x, float y) const;

  const std::vector<PixelPoint>& Points() const { return points_; }
  const PixelMapping& Mapping() const { return mapping_; }

 private:
  DrawingSurface* surface_ = nullptr;
  PixelMapping mapping_;
  std::vector<PixelPoint> points_;
};

}  // namespace vz
