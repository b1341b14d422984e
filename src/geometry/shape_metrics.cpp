// Centres, extremes, circle and rectangle recognition, and the lengths and
// areas of one shape.
#include "geometry/shape_metrics.h"

#include <algorithm>
#include <cmath>

#include "geometry/coordinate.h"
#include "geometry/solids.h"

namespace vz {
namespace {

// The circle's perimeter and area take these rounded factors, not 2π and π:
// the measurement table has always shown 62.840 for a circle of radius 10.
constexpr double kCirclePerimeterFactor = 6.284;
constexpr double kCircleAreaFactor = 3.142;

// Member values that name shapes which exist, in member order.
std::vector<int> MemberShapeIndices(const Drawing& drawing, const ShapeGroup& group) {
  // Members are read from position 1 up to the item count. Only members that FindShape resolves to
  // a positive index are kept.
  std::vector<int> indices;
  const int count = ItemCount(group.MemberCount, group.Members);
  for (int j = 1; j <= count; ++j) {
    const int id = group.Members[j];
    if (IsLabelMember(id)) continue;
    const int index = FindShape(drawing, id);
    if (index > 0) indices.push_back(index);
  }
  return indices;
}

// The comparisons are strict, so a later point that only ties the best so far does not replace it.
bool Beyond(const Vertex& v, const Vertex& best, ExtremeSide side) {
  switch (side) {
    case ExtremeSide::kLeft:
      return v.X < best.X;
    case ExtremeSide::kRight:
      return v.X > best.X;
    case ExtremeSide::kBottom:
      return v.Y < best.Y;
    case ExtremeSide::kTop:
      return v.Y > best.Y;
  }
  return false;
}

// The search starts from ±9999, so only a point strictly beyond it counts.
Vertex ExtremeStart(ExtremeSide side) {
  const bool smallest = side == ExtremeSide::kLeft || side == ExtremeSide::kBottom;
  return MakePoint(smallest ? 9999 : -9999, smallest ? 9999 : -9999);
}

float Radius(const Shape& shape) {
  // A shape without points has radius 0, so its circle perimeter and area are 0 as well.
  if (PointCount(shape) < 1) return 0;
  return Distance(shape.Vertices[1], ShapeCentre(shape));
}

float OpenPathLength(const Shape& shape) {
  const int n = PointCount(shape);
  float sum = 0;
  // This sums the n − 1 edges between consecutive points, so a shape with fewer than 2 points has
  // length 0.
  for (int i = 1; i < n; ++i) sum += Distance(shape.Vertices[i], shape.Vertices[i + 1]);
  return sum;
}

}  // namespace

Vertex ShapeCentre(const Shape& shape) {
  const int n = PointCount(shape);
  if (n == 0) return MakePoint(0, 0);
  const auto& v = shape.Vertices;
  // IsCuboid guarantees that point 7 exists before it is read.
  if (IsCuboid(shape)) {  // the front face
    return MakePoint((double(v[1].X) + v[2].X + v[3].X + v[kCuboidFrontCorner].X) / 4,
                     (double(v[1].Y) + v[2].Y + v[3].Y + v[kCuboidFrontCorner].Y) / 4);
  }
  double sx = 0, sy = 0;
  for (int i = 1; i <= n; ++i) {
    sx += v[i].X;
    sy += v[i].Y;
  }
  return MakePoint(sx / n, sy / n);
}

Vertex GroupCentre(const Drawing& drawing, const ShapeGroup& group) {
  const std::vector<int> members = MemberShapeIndices(drawing, group);
  // (999, 999) marks a group with no shape members. Callers must not treat it as a real centre.
  if (members.empty()) return MakePoint(999, 999);
  double sx = 0, sy = 0;
  for (int index : members) {
    const Vertex c = ShapeCentre(drawing.Shapes[index]);
    sx += c.X;
    sy += c.Y;
  }
  // The member count converts to double, so the mean is not an integer division.
  return MakePoint(sx / members.size(), sy / members.size());
}

Vertex ExtremeVertex(const Shape& shape, ExtremeSide side) {
  const int n = PointCount(shape);
  Vertex best = ExtremeStart(side);
  int bestIndex = 0;
  for (int i = 1; i <= n; ++i) {
    if (Beyond(shape.Vertices[i], best, side)) {
      best = shape.Vertices[i];
      bestIndex = i;
    }
  }
  // If no point beat the ±9999 start, for example every X at 9999 or more when searching for the
  // left, the result is (0, 0), not the start value.
  return bestIndex > 0 ? best : MakePoint(0, 0);
}

Vertex GroupExtremeVertex(const Drawing& drawing, const ShapeGroup& group, ExtremeSide side) {
  Vertex best = ExtremeStart(side);
  bool found = false;
  for (int index : MemberShapeIndices(drawing, group)) {
    const Shape& shape = drawing.Shapes[index];
    // A shape without points would report (0, 0) and could wrongly win, so it is skipped.
    if (PointCount(shape) == 0) continue;
    const Vertex v = ExtremeVertex(shape, side);
    if (Beyond(v, best, side)) {
      best = v;
      found = true;
    }
  }
  return found ? best : MakePoint(0, 0);
}

bool IsCircle(const Shape& shape) {
  const int n = PointCount(shape);
  // Only regular shapes with more than 35 points, by both the stored count and the point count,
  // can be circles.
  if (shape.Kind != kRegular || shape.VertexCount <= 35 || n <= 35) return false;
  const Vertex c = ShapeCentre(shape);
  const float r = Distance(shape.Vertices[1], c);
  for (int i = 1; i <= n; ++i)
    if (std::fabs(Distance(shape.Vertices[i], c) - r) > 0.005) return false;
  return true;
}

bool IsRectangle(const Shape& shape) {
  if (shape.VertexCount != 4 || shape.Kind != kPolygon || PointCount(shape) != 4) return false;
  const auto& v = shape.Vertices;
  // e[4] repeats e[0], so the loop also pairs the last edge with the first.
  const Vector2 e[5] = {VectorOf(v[1], v[2]), VectorOf(v[2], v[3]), VectorOf(v[3], v[4]),
                        VectorOf(v[4], v[1]), VectorOf(v[1], v[2])};
  // Unnormalised on purpose: the allowed deviation from a right angle shrinks
  // as the sides grow.
  for (int i = 0; i < 4; ++i) {
    const float dot = static_cast<float>(double(e[i].X) * e[i + 1].X + double(e[i].Y) * e[i + 1].Y);
    if (std::fabs(dot) > 0.005) return false;
  }
  return true;
}

float Perimeter(const Shape& shape) {
  if (IsCircle(shape)) return static_cast<float>(kCirclePerimeterFactor * Radius(shape));
  const int n = PointCount(shape);
  if (n == 0) return 0;
  // The closing edge from the last point back to point 1 completes the outline.
  return OpenPathLength(shape) + Distance(shape.Vertices[n], shape.Vertices[1]);
}

float Area(const Shape& shape) {
  if (IsCircle(shape)) {
    const double r = Radius(shape);
    return static_cast<float>(kCircleAreaFactor * r * r);
  }
  const int n = PointCount(shape);
  const auto& v = shape.Vertices;
  float sum = 0;
  // This is the trapezoid form of the shoelace sum, with the closing edge wrapping to point 1. For
  // the unit square (0,0), (1,0), (1,1), (0,1), only edge 3 contributes, (1+1)·(−1)/2 = −1, and
  // fabs gives 1. A shape without points gives 0.
  for (int i = 1; i <= n; ++i) {
    const Vertex& a = v[i];
    const Vertex& b = v[i == n ? 1 : i + 1];
    sum += static_cast<float>((double(a.Y) + b.Y) * (double(b.X) - a.X) / 2);
  }
  return std::fabs(sum);
}

float CurveLength(const Shape& shape) { return OpenPathLength(shape); }

// The kind is not checked, so any shape answers twice the distance from point 1 to its centre.
float Diameter(const Shape& shape) { return 2 * Radius(shape); }

}  // namespace vz
