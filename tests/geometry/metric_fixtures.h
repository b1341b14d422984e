// Small shapes for the metric, hit-test and transformation tests.
#pragma once

#include <cmath>
#include <initializer_list>
#include <utility>

#include "geometry/coordinate.h"
#include "model/drawing.h"

namespace vz::test {

inline Shape MakeShape(int kind, std::initializer_list<std::pair<float, float>> points,
                       std::int16_t id = 2) {
  Shape s;
  s.Id = id;
  s.Kind = static_cast<std::int16_t>(kind);
  s.Vertices.push_back(Vertex{});
  for (const auto& [x, y] : points) s.Vertices.push_back(MakePoint(x, y));
  s.VertexCount = static_cast<std::int16_t>(points.size());
  return s;
}

// n points on a circle, counter-clockwise from angle 0.
inline Shape RegularShape(int n, float cx, float cy, float r, int kind = kRegular) {
  Shape s = MakeShape(kind, {});
  for (int i = 0; i < n; ++i) {
    const double a = 2 * 3.141592653575 * i / n;
    s.Vertices.push_back(MakePoint(cx + r * std::cos(a), cy + r * std::sin(a)));
  }
  s.VertexCount = static_cast<std::int16_t>(n);
  return s;
}

// A cuboid in the stored layout: 1 front top left, 2 front bottom left,
// 3 front bottom right, 4 back bottom right, 5 back top right, 6 back top
// left, 7 front top right.
inline Shape Cube() {
  return MakeShape(kCuboid, {{0, 2}, {0, 0}, {2, 0}, {3, 1}, {3, 3}, {1, 3}, {2, 2}});
}

inline Drawing DrawingOf(std::initializer_list<Shape> shapes) {
  Drawing d = MakeBlankDrawing();
  for (const Shape& s : shapes) d.Shapes.push_back(s);
  d.ShapeCount = static_cast<std::int16_t>(shapes.size());
  return d;
}

inline ShapeGroup GroupOf(std::initializer_list<std::int16_t> members) {
  ShapeGroup g;
  g.Members.push_back(0);
  for (std::int16_t m : members) g.Members.push_back(m);
  g.MemberCount = static_cast<std::int16_t>(members.size());
  return g;
}

}  // namespace vz::test
