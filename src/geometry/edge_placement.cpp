// Laying a pressed edge flat or upright by turning about its left (lower) end.
#include "geometry/edge_placement.h"

#include <algorithm>

#include "geometry/coordinate.h"
#include "geometry/shape_metrics.h"

namespace vz {
namespace {

// The points whose edges the pointer can press: a cuboid's outline closes
// after point 6 and a cylinder's after point 38, as the hit test sees them.
int PressableCount(const Shape& shape) {
  const int n = PointCount(shape);
  if (shape.Kind == kCuboid) return std::min(n, 6);
  if (shape.Kind == kCylinder) return std::min(n, 38);
  return n;
}

void PlaceEdge(Drawing& drawing, int shapeIndex, int edgeIndex, int groupIndex, bool horizontal,
               const ShapeChanged& onChanged) {
  const int shapes = std::min<int>(drawing.ShapeCount, int(drawing.Shapes.size()) - 1);
  if (shapeIndex < 1 || shapeIndex > shapes) return;
  const Shape& shape = drawing.Shapes[shapeIndex];
  const int n = PressableCount(shape);
  if (edgeIndex < 1 || edgeIndex > n) return;
  Vertex a;
  const float degrees =
      EdgePlacementTurn(shape.Vertices[edgeIndex],
                        shape.Vertices[edgeIndex == n ? 1 : edgeIndex + 1], horizontal, &a);
  const int groups = std::min<int>(drawing.GroupCount, int(drawing.Groups.size()) - 1);
  if (groupIndex < 1 || groupIndex > groups) {
    drawing.Shapes[shapeIndex] = RotateShape(shape, a, degrees);
    if (onChanged) onChanged(drawing, shapeIndex);
    return;
  }
  const ShapeGroup group = drawing.Groups[groupIndex];
  const int count = std::min<int>(group.MemberCount, int(group.Members.size()) - 1);
  for (int j = 1; j <= count; ++j) {
    if (IsLabelMember(group.Members[j])) continue;
    const int index = ShapeIndexOfId(drawing, group.Members[j]);
    if (index == 0) continue;
    drawing.Shapes[index] = RotateShape(drawing.Shapes[index], a, degrees);
    if (onChanged) onChanged(drawing, index);
  }
}

}  // namespace

float EdgePlacementTurn(const Vertex& a, const Vertex& b, bool horizontal, Vertex* start) {
  const bool swap = horizontal ? a.X > b.X : a.Y > b.Y;
  const Vertex& from = swap ? b : a;
  const Vertex& to = swap ? a : b;
  if (start != nullptr) *start = from;
  double phi = AngleOf2Vec(VectorOf(from, to), horizontal ? Vector2{1, 0} : Vector2{0, 1});
  // At most a quarter turn either way.
  if (phi > kPi)
    phi -= kTwoPi;
  else if (phi > kPi / 2)
    phi -= kPi;
  return static_cast<float>(phi * 180 / kPi);
}

void PlaceEdgeHorizontal(Drawing& drawing, int shapeIndex, int edgeIndex, int groupIndex,
                         const ShapeChanged& onChanged) {
  PlaceEdge(drawing, shapeIndex, edgeIndex, groupIndex, true, onChanged);
}

void PlaceEdgeVertical(Drawing& drawing, int shapeIndex, int edgeIndex, int groupIndex,
                       const ShapeChanged& onChanged) {
  PlaceEdge(drawing, shapeIndex, edgeIndex, groupIndex, false, onChanged);
}

}  // namespace vz
