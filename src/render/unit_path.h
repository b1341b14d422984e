// Outlines given in canvas units, converted to whole pixels of one surface
// and handed to its pixel polygon drawing. A path with a coordinate that is
// not a number is dropped whole: one bad vertex must not smear a figure across
// the canvas.
#pragma once

#include <vector>

#include "render/drawing_surface.h"

namespace vz {

class UnitPath {
 public:
  // Captures the surface's current window; clears the points.
  void Begin(const DrawingSurface& surface);
  void Add(float x, float y);
  // Fill and outline with the surface's pen, brush and draw mode.
  void DrawPolygon(DrawingSurface& surface);
  // Open polyline; close it by adding the first point again.
  void DrawPolyline(DrawingSurface& surface);
  int Size() const { return static_cast<int>(points_.size()); }

 private:
  UnitMapping mapping_;
  bool broken_ = false;
  std::vector<PixelPoint> points_;
};

}  // namespace vz
