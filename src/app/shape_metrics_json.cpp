// The "Metrics" object of `vzkit dump --metrics`: what the measurement tools
// would read from one shape, so a teacher can check a worksheet's figures.
#include "app/shape_metrics_json.h"

#include <charconv>
#include <cmath>

#include "geometry/shape_metrics.h"

namespace vz::app {
namespace {

// Shortest text that reads back as the float, so 0.3f prints as 0.3 rather
// than as its double expansion. JSON has no infinities: those become text.
nlohmann::ordered_json Number(float value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  char text[32];
  const auto end = std::to_chars(text, text + sizeof text, value).ptr;
  double nearest = 0;
  std::from_chars(text, end, nearest);
  return nearest;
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
