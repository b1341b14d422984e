// The per-shape "Metrics" object of the dump command.
#include "app/shape_metrics_json.h"

#include <gtest/gtest.h>

#include <cmath>

namespace vz::app {
namespace {

// Puts an empty vertex first so the given points occupy indices 1 onward, the range VertexCount
// counts; kind and count are narrowed to int16.
Shape ShapeOf(int kind, std::initializer_list<std::pair<float, float>> points) {
  Shape s;
  s.Kind = static_cast<std::int16_t>(kind);
  s.Vertices.emplace_back();
  for (const auto& [x, y] : points) s.Vertices.push_back(Vertex{"", x, y, 0, 0});
  s.VertexCount = static_cast<std::int16_t>(points.size());
  return s;
}

// For 0.3 by 2 the centre is (0.15, 1), the perimeter 2 × 2.3 = 4.6 and the area 0.6; CurveLength
// 2.6 is the three edges without the closing one, and the dump fixes the field order.
TEST(ShapeMetricsJson, RectangleFieldsInOrderWithShortNumbers) {
  const Shape rect = ShapeOf(kPolygon, {{0, 0}, {0.3f, 0}, {0.3f, 2}, {0, 2}});
  EXPECT_EQ(ShapeMetricsJson(rect).dump(),
            R"({"Centre":[0.15,1.0],"Perimeter":4.6,"Area":0.6,"CurveLength":2.6,)"
            R"("IsCircle":false,"IsRectangle":true})");
}

TEST(ShapeMetricsJson, CircleAndEmptyShape) {
  Shape circle = ShapeOf(kRegular, {});
  for (int i = 0; i < 36; ++i) {
    const double a = 2 * M_PI * i / 36;
    circle.Vertices.push_back(
        Vertex{"", static_cast<float>(10 * std::cos(a)), static_cast<float>(10 * std::sin(a))});
  }
  circle.VertexCount = 36;
  const auto j = ShapeMetricsJson(circle);
  EXPECT_TRUE(j["IsCircle"].get<bool>());
  // The expected values lie near a true circle's 2π·10 ≈ 62.83 and π·10² ≈ 314.16, not near the
  // 36-sided polygon's own, about 62.75 and 312.6.
  EXPECT_NEAR(j["Perimeter"].get<double>(), 62.84, 1e-4);
  EXPECT_NEAR(j["Area"].get<double>(), 314.2, 1e-3);

  // A shape with no vertices still yields a centre and a zero area.
  const auto empty = ShapeMetricsJson(Shape{});
  EXPECT_EQ(empty["Centre"].dump(), "[0.0,0.0]");
  EXPECT_EQ(empty["Area"].get<double>(), 0);
}

}  // namespace
}  // namespace vz::app
