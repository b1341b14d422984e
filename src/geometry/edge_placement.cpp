// Laying a pressed edge flat or upright by turning about its left (lower) end.
#include "geometry/edge_placement.h"

#include <algorithm>

#include "geometry/coordinate.h"
#include "geometry/shape_metrics.h"
#include "geometry/solids.h"

namespace vz {
namespace {

void PlaceEdge(Drawing& drawing, int shapeIndex, int edgeIndex, int groupIndex, bool horizontal,
               const ShapeChanged& onChanged) {
  const Shape* pressed = ShapeAtIndex(drawing, shapeIndex);
  if (pressed == nullptr) return;
  const Shape& shape = *pressed;
  // The edges the pointer can press: a solid's outline, as the hit test sees it.
  const int n = OutlinePoints(shape.Kind, PointCount(shape));
  if (edgeIndex < 1 || edgeIndex > n) return;
  Vertex a;
  const float degrees =
      EdgePlacementTurn(shape.Vertices[edgeIndex],
                        shape.Vertices[edgeIndex == n ? 1 : edgeIndex + 1], horizontal, &a);
  // A groupIndex out of range, 0 included, turns only the pressed shape; otherwise the pressed
  // shape turns only as a member of the group.
  if (groupIndex < 1 || groupIndex > ItemCount(drawing.GroupCount, drawing.Groups)) {
    drawing.Shapes[shapeIndex] = RotateShape(shape, a, degrees);
    if (onChanged) onChanged(drawing, shapeIndex);
    return;
  }
  // Copied so the member list stays fixed while shapes are rewritten; every member turns about the
  // same point a by the same angle.
  const ShapeGroup group = drawing.Groups[groupIndex];
  const int count = ItemCount(group.MemberCount, group.Members);
  for (int j = 1; j <= count; ++j) {
    if (IsLabelMember(group.Members[j])) continue;
    const int index = FindShape(drawing, group.Members[j]);
    if (index == 0) continue;
    drawing.Shapes[index] = RotateShape(drawing.Shapes[index], a, degrees);
    if (onChanged) onChanged(drawing, index);
  }
}

}  // namespace

float EdgePlacementTurn(const Vertex& a, const Vertex& b, bool horizontal, Vertex* start) {
  // from is the end with the smaller X when laying flat and the smaller Y when standing upright;
  // swapping the ends leaves the edge's line unchanged.
  const bool swap = horizontal ? a.X > b.X : a.Y > b.Y;
  const Vertex& from = swap ? b : a;
  const Vertex& to = swap ? a : b;
  if (start != nullptr) *start = from;
  // The angle between the edge's direction and the axis is folded below: above π it loses a full
  // turn, between π/2 and π a half turn, since a reversed direction lies on the same line; 0.75π
  // becomes −0.25π, a turn of −45 degrees.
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
