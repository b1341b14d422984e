#include "app/shape_metrics_json.h"

namespace vz::app {

nlohmann::ordered_json ShapeMetricsJson(const Shape&) { return nlohmann::ordered_json::object(); }

}  // namespace vz::app
