// Point insertion and deletion. The header Mark doubles as the "a point was
// inserted" answer that the editing tools read.
#include "geometry/vertex_edit.h"

#include <algorithm>

#include "geometry/hit_test.h"
#include "geometry/shape_metrics.h"

namespace vz {
namespace {

Shape EmptyShape() { return BlankShape(); }

// Drops stored elements beyond the points so that positions stay aligned.
Shape Trimmed(const Shape& shape) {
  Shape s = shape;
  if (s.Vertices.empty()) s.Vertices.resize(1);
  s.Vertices.resize(PointCount(shape) + 1);
  s.VertexCount = static_cast<std::int16_t>(s.Vertices.size() - 1);
  return s;
}

}  // namespace

Shape InsertVertex(const Shape& shape, const Vertex& q, int i) {
  Shape s = Trimmed(shape);
  // A 16-bit point count cannot grow further; the shape stays as it is.
  if (s.VertexCount >= INT16_MAX) return s;
  i = std::clamp(i, 0, int(s.VertexCount));
  s.Vertices.insert(s.Vertices.begin() + i + 1, q);
  s.VertexCount = static_cast<std::int16_t>(s.VertexCount + 1);
  s.Vertices[0].Mark = 1;
  return s;
}

Shape InsertVertexOnEdge(const Shape& shape, const Vertex& q) {
  Shape s = shape;
  if (s.Vertices.empty()) s.Vertices.resize(1);
  s.Vertices[0].Mark = 0;
  const int edge = EdgeAt(q, s);
  return edge > 0 ? InsertVertex(s, q, edge) : s;
}

Shape DeleteVertex(const Shape& shape, int i) {
  const int n = PointCount(shape);
  if (i < 1 || i > n || n - 1 < 2) return EmptyShape();
  Shape s = Trimmed(shape);
  s.Vertices.erase(s.Vertices.begin() + i);
  s.VertexCount = static_cast<std::int16_t>(n - 1);
  return s;
}

}  // namespace vz
