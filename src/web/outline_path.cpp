#include "web/outline_path.h"

namespace vz {

// The constant of the four-curve circle, as the raster engine uses it.
constexpr double kKappa = 0.5522847498;

OutlinePath EllipsePath(double x, double y, double w, double h) {
  const double w2 = w / 2;
  const double w2k = w2 * kKappa;
  const double h2 = h / 2;
  const double h2k = h2 * kKappa;
  OutlinePath path;
  path.MoveTo({x + w, y + h2});
  path.CurveTo({x + w, y + h2 + h2k}, {x + w2 + w2k, y + h}, {x + w2, y + h});
  path.CurveTo({x + w2 - w2k, y + h}, {x, y + h2 + h2k}, {x, y + h2});
  path.CurveTo({x, y + h2 - h2k}, {x + w2 - w2k, y}, {x + w2, y});
  path.CurveTo({x + w2 + w2k, y}, {x + w, y + h2 - h2k}, {x + w, y + h2});
  return path;
}

}  // namespace vz
