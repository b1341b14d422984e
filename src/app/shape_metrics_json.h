#pragma once

#include <nlohmann/json.hpp>

#include "model/drawing.h"

namespace vz::app {

// The "Metrics" object `vzkit dump --metrics` adds to each shape.
nlohmann::ordered_json ShapeMetricsJson(const Shape& shape);

}  // namespace vz::app
