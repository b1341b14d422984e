/*
 * Converts canvas-unit points to pixels through the mapping that Begin captured, and draws them
 * only if no added point was non-finite; each draw clears the points but keeps the broken flag
 * until the next Begin.
 */
#include "render/unit_path.h"

#include <cmath>

namespace vz {

void UnitPath::Begin(const DrawingSurface& surface) {
  // Begin must come before Add: a later change to the surface's window does not affect points of
  // this path.
  mapping_ = MappingFor(surface.Window(), surface.WidthPixels(), surface.HeightPixels());
  broken_ = false;
  points_.clear();
}

void UnitPath::Add(float x, float y) {
  if (!std::isfinite(x) || !std::isfinite(y)) {
    broken_ = true;
    return;
  }
  points_.push_back(MapToPixel(mapping_, x, y));
}

void UnitPath::DrawPolygon(DrawingSurface& surface) {
  if (!broken_ && !points_.empty()) surface.DrawPolygonPixels(points_);
  points_.clear();
}

void UnitPath::DrawPolyline(DrawingSurface& surface) {
  // A polyline needs at least two points, while a polygon draws from a single one.
  if (!broken_ && points_.size() >= 2) surface.DrawPolylinePixels(points_);
  points_.clear();
}

}  // namespace vz
