// The "Metrics" object of `vzkit dump --metrics`: what the measurement tools
// would read from one shape, so a teacher can check a worksheet's figures.
#include "app/shape_metrics_json.h"

#include <cmath>

#include "app/pattern_json.h"
#include "geometry/shape_metrics.h"

namespace vz::app {
namespace {

// A measurement that cannot be computed is just "NaN", whatever its bits.
nlohmann::ordered_json Number(float value) {
  if (std::isnan(value)) return "NaN";
  return FloatJson(value);
}

}  // namespace

nlohmann::ordered_json ShapeMetricsJson(const Shape& shape) {
  const Vertex centre = ShapeCentre(shape);
  return {{"Centre", {Number(centre.X), Number(centre.Y)}},
          {"Perimeter", Number(Perimeter(shape))},
          {"Area", Number(Area(shape))},
          {"CurveLength", Number(CurveLength(shape))},
          {"IsCircle", IsCircle(shape)},
          {"IsRectangle", IsRectangle(shape)}};
}

}  // namespace vz::app
