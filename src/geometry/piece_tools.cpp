// Helpers shared by cutting, division and linked shapes.
#include "geometry/piece_tools.h"

namespace vz {

bool IsCuttableKind(int kind) { return kind == kPolygon || kind == kRegular || kind == kSector; }

bool IsLocked(const Shape& shape) { return !shape.Vertices.empty() && shape.Vertices[0].Aux == 1; }

Shape Normalized(Shape shape) {
  FitCounts(shape);
  if (shape.Vertices.empty()) shape.Vertices.resize(1);
  shape.Vertices.resize(shape.VertexCount + 1);
  return shape;
}

}  // namespace vz
