/*
 * Collects outline points in canvas units through the bound mapping; Draw fills and Bound strokes
 * them on the bound surface.
 */
#include "render/polygon.h"

namespace vz {

PixelMapping MappingOf(const DrawingSurface& surface) {
  return WindowMapping(surface.Window(), surface.WidthPixels(), surface.HeightPixels());
}

void Polygon::Device(DrawingSurface& surface) {
  surface_ = &surface;
  outline_.SetMapping(MappingOf(surface));
}

void Polygon::Device(const PixelMapping& mapping) {
  surface_ = nullptr;
  outline_.SetMapping(mapping);
}

void Polygon::Draw() {
  if (surface_ != nullptr && !outline_.Points().empty())
    surface_->DrawPolygonPixels(outline_.Points());
  // The points are cleared even without a surface, so each outline starts empty.
  outline_.Clear();
}

void Polygon::Bound() {
  if (surface_ != nullptr && !outline_.Points().empty())
    surface_->DrawPolylinePixels(outline_.Points());
  outline_.Clear();
}

}  // namespace vz
