#include "geometry/pixel_outline.h"

namespace vz {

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

void PixelOutline::AddPoint(float x, float y) {
  points_.push_back({ToPixelCoordinate(x, mapping_.ScaleLeft, mapping_.XFactor),
                     ToPixelCoordinate(y, mapping_.ScaleTop, mapping_.YFactor)});
}

bool PixelOutline::isIn(float x, float y) const {
  return PixelInOutline(points_, ToPixelCoordinate(x, mapping_.ScaleLeft, mapping_.XFactor),
                        ToPixelCoordinate(y, mapping_.ScaleTop, mapping_.YFactor));
}

}  // namespace vz
