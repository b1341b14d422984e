// Helpers shared by cutting, division and linked shapes.
#include "geometry/piece_tools.h"

#include <algorithm>
#include <cmath>

namespace vz {

bool IsCuttableKind(int kind) { return kind == kPolygon || kind == kRegular || kind == kSector; }

bool IsLocked(const Shape& shape) { return !shape.Vertices.empty() && shape.Vertices[0].Aux == 1; }

int StoredPointCount(const Shape& shape) {
  const int stored = static_cast<int>(shape.Vertices.size()) - 1;
  return std::max(0, std::min<int>(shape.VertexCount, stored));
}

Shape Normalized(Shape shape) {
  shape.VertexCount = static_cast<std::int16_t>(StoredPointCount(shape));
  if (shape.Vertices.empty()) shape.Vertices.resize(1);
  shape.Vertices.resize(shape.VertexCount + 1);
  return shape;
}

Shape* ShapeAtIndex(Drawing& drawing, int index) {
  if (index < 1 || index > drawing.ShapeCount || index >= static_cast<int>(drawing.Shapes.size()))
    return nullptr;
  return &drawing.Shapes[index];
}

const Shape* ShapeAtIndex(const Drawing& drawing, int index) {
  return ShapeAtIndex(const_cast<Drawing&>(drawing), index);
}

}  // namespace vz
