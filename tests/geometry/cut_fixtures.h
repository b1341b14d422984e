// Small drawings for the cutting, division, link and measurement tests.
#pragma once

#include <cmath>
#include <initializer_list>
#include <utility>
#include <vector>

#include "geometry/coordinate.h"
#include "model/drawing.h"

namespace vz::testing {

// Point 1 is stored from index 1 up, after a blank header vertex at index 0, and VertexCount
// counts only the real points. The fixed line colour and styles let tests see whether a piece
// keeps them or has them reset.
inline Shape MakeShape(int kind, std::initializer_list<std::pair<float, float>> points,
                       Color fill = 0x3080C0) {
  Shape shape = BlankShape();
  shape.Kind = static_cast<std::int16_t>(kind);
  shape.FillColor = fill;
  shape.LineColor = 0x102030;
  shape.FillStyle = 4;
  shape.LineStyle = 2;
  shape.LineWidth = 3;
  shape.Vertices.assign(1, Vertex{});
  for (const auto& [x, y] : points) shape.Vertices.push_back(MakePoint(x, y));
  shape.VertexCount = static_cast<std::int16_t>(points.size());
  return shape;
}

// The corners run counter-clockwise from (left, bottom), so point 1 is always the bottom-left
// corner; a kind such as a mirror kind can be passed instead of a plain polygon.
inline Shape Square(float left, float bottom, float side, int kind = kPolygon) {
  return MakeShape(
      kind,
      {{left, bottom}, {left + side, bottom}, {left + side, bottom + side}, {left, bottom + side}});
}

// A regular polygon of `count` points about (cx, cy), first point at angle 0.
inline Shape RegularShape(int count, float radius, float cx = 0, float cy = 0) {
  // The empty list leaves only the header vertex and a count of 0, so the loop appends from index
  // 1 and the count is set after it.
  Shape shape = MakeShape(kRegular, {});
  for (int i = 0; i < count; ++i) {
    const double a = 2 * 3.141592653575 * i / count;
    shape.Vertices.push_back(MakePoint(cx + radius * std::cos(a), cy + radius * std::sin(a)));
  }
  shape.VertexCount = static_cast<std::int16_t>(count);
  return shape;
}

inline std::vector<Vertex> Path(std::initializer_list<std::pair<float, float>> points) {
  std::vector<Vertex> path;
  for (const auto& [x, y] : points) path.push_back(MakePoint(x, y));
  return path;
}

inline Drawing DrawingOf(std::initializer_list<Shape> shapes) {
  Drawing drawing = MakeBlankDrawing();
  for (const Shape& s : shapes) AddShape(drawing, s);
  return drawing;
}

// Signed-area-free polygon area in double precision, independent of the
// metrics under test.
inline double PolygonArea(const Shape& shape) {
  // Shoelace sum over points 1..VertexCount. The last edge wraps from n back to point 1; for
  // Square(0, 0, 4) the sum is 32 and the area is 16.
  double sum = 0;
  const int n = shape.VertexCount;
  for (int i = 1; i <= n; ++i) {
    const Vertex& a = shape.Vertices[i];
    const Vertex& b = shape.Vertices[i == n ? 1 : i + 1];
    sum += double(a.X) * b.Y - double(b.X) * a.Y;
  }
  // Taking the absolute value makes the winding irrelevant, so clockwise and counter-clockwise
  // outlines give the same area.
  return std::fabs(sum) / 2;
}

// Matches within 1e-4 on each axis and skips the header vertex at index 0.
inline bool HasPoint(const Shape& shape, float x, float y) {
  for (int i = 1; i <= shape.VertexCount; ++i)
    if (std::fabs(shape.Vertices[i].X - x) < 1e-4 && std::fabs(shape.Vertices[i].Y - y) < 1e-4)
      return true;
  return false;
}

}  // namespace vz::testing
