// The Polygon of the drawing routines: an outline collected in units,
// converted to whole pixels of the surface it is bound to, then filled or
// stroked there. Its isIn is the pixel outline test of the hit tests, so a
// point tests inside exactly where the polygon paints.
#pragma once

#include "geometry/pixel_outline.h"
#include "render/drawing_surface.h"

namespace vz {

// The mapping of the surface's current window.
PixelMapping MappingOf(const DrawingSurface& surface);

class Polygon {
 public:
  // Binds the surface and captures its mapping.
  void Device(DrawingSurface& surface);
  // Uses a mapping without a surface; Draw and Bound then draw nothing.
  void Device(const PixelMapping& mapping);

  void AddPoint(float x, float y) { outline_.AddPoint(x, y); }
  // Fill and outline with the surface's pen, brush and draw mode; the points
  // are used up.
  void Draw();
  // Open polyline through the points, which are used up.
  void Bound();
  bool isIn(float x, float y) const { return outline_.isIn(x, y); }

  const std::vector<PixelPoint>& Points() const { return outline_.Points(); }
  const PixelMapping& Mapping() const { return outline_.Mapping(); }

 private:
  DrawingSurface* surface_ = nullptr;
  PixelOutline outline_;
};

}  // namespace vz
