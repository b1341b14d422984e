// Rotation centres read from header vertices, and the incremental group move
// and rotation (a group has no single start copy to recompute from).
#include "geometry/drag_rotation.h"

#include <algorithm>
#include <cmath>

#include "geometry/coordinate.h"
#include "geometry/shape_metrics.h"

namespace vz {
namespace {

// Both numbers must be finite and below 32768 in size (NaN fails the test) before conversion to
// int; the point number is rounded to the nearest and must lie in 1..PointCount. Only X and Y of
// that point are returned.
std::optional<Vertex> PointOfShape(const Drawing& drawing, double id, double point) {
  if (!(std::fabs(id) < 32768) || !(std::fabs(point) < 32768)) return std::nullopt;
  const int index = FindShape(drawing, int(id));
  if (index == 0) return std::nullopt;
  const Shape& shape = drawing.Shapes[index];
  const int i = static_cast<int>(std::nearbyint(point));
  if (i < 1 || i > PointCount(shape)) return std::nullopt;
  return MakePoint(shape.Vertices[i].X, shape.Vertices[i].Y);
}

// Members are numbered from 1; label members and ids with no shape are skipped, and f receives the
// drawing index of each shape found.
template <typename F>
void ForEachMemberShape(Drawing& drawing, const ShapeGroup& group, F f) {
  const int count = ItemCount(group.MemberCount, group.Members);
  for (int j = 1; j <= count; ++j) {
    if (IsLabelMember(group.Members[j])) continue;
    const int index = FindShape(drawing, group.Members[j]);
    if (index > 0) f(index);
  }
}

}  // namespace

std::optional<Vertex> RotationCentre(const Drawing& drawing, const Shape& shape) {
  if (shape.Vertices.empty()) return ShapeCentre(shape);
  const Vertex& header = shape.Vertices[0];
  // The id is rounded to the nearest, so 4.6 names shape 5; header X values that are neither
  // positive nor −1 fall back to the centre.
  if (header.X > 0) return PointOfShape(drawing, std::nearbyint(header.X), header.Y);
  if (header.X == -1) return MakePoint(0, 0);
  return ShapeCentre(shape);
}

std::optional<Vertex> GroupRotationCentre(const Drawing& drawing, const ShapeGroup& group) {
  // Members[0] is unused, so holding a first member needs size 2.
  if (group.MemberCount < 1 || group.Members.size() < 2) return std::nullopt;
  const int first = FindShape(drawing, group.Members[1]);
  if (first == 0) return std::nullopt;
  const Shape& shape = drawing.Shapes[first];
  const Vertex header = shape.Vertices.empty() ? Vertex{} : shape.Vertices[0];
  const double sum = double(header.X) + header.Y;
  // Only the sum is tested, so X = 3, Y = −3 also means the group centre. The id is truncated
  // here, so 4.6 names shape 4, unlike in RotationCentre.
  if (sum == 0) return GroupCentre(drawing, group);
  if (sum == -1) return MakePoint(0, 0);
  return PointOfShape(drawing, std::trunc(header.X), header.Y);
}

void MoveGroupStep(Drawing& drawing, const ShapeGroup& group, const Vertex& last,
                   const Vertex& current, const ShapeChanged& onChanged) {
  ForEachMemberShape(drawing, group, [&](int index) {
    drawing.Shapes[index] = TranslateShape(drawing.Shapes[index], last, current);
    if (onChanged) onChanged(drawing, index);
  });
  // The offset is taken once, in double, and added to each label's Left and Top.
  const float dx = static_cast<float>(double(current.X) - last.X);
  const float dy = static_cast<float>(double(current.Y) - last.Y);
  const int count = ItemCount(group.MemberCount, group.Members);
  const int labels = ItemCount(drawing.LabelCount, drawing.Labels);
  for (int j = 1; j <= count; ++j) {
    if (!IsLabelMember(group.Members[j])) continue;
    const int id = LabelIdOf(group.Members[j]);
    int found = 0;
    // Without a break, the last label carrying the id is the one moved when ids repeat.
    for (int i = 1; i <= labels; ++i)
      if (drawing.Labels[i].Id == id) found = i;
    if (found == 0) continue;
    TextLabel& label = drawing.Labels[found];
    label.Left = static_cast<float>(double(label.Left) + dx);
    label.Top = static_cast<float>(double(label.Top) + dy);
  }
}

void RotateGroupStep(Drawing& drawing, const ShapeGroup& group, const Vertex& centre,
                     const Vertex& last, const Vertex& current, const ShapeChanged& onChanged) {
  ForEachMemberShape(drawing, group, [&](int index) {
    drawing.Shapes[index] = RotateShapeByRef(drawing.Shapes[index], centre, last, current);
    if (onChanged) onChanged(drawing, index);
  });
}

}  // namespace vz
