// Creating, deleting and copying linked shapes.
#include "geometry/link_edit.h"

#include <unordered_set>
#include <vector>

#include "geometry/coordinate.h"
#include "geometry/link_descriptor.h"
#include "geometry/piece_tools.h"
#include "geometry/shape_metrics.h"
#include "geometry/transform.h"

namespace vz {
namespace {

std::vector<std::int16_t> DependentIds(const Shape& shape) { return OutListIds(OutList(shape)); }

// Turns `source` about `centre` into a new linked rotation copy; answers its index.
int AddRotationCopy(Drawing& drawing, int sourceIndex, const Vertex& centre, float degrees) {
  // Taken by value, so it stays readable after AddShape changes the drawing.
  const Shape source = Normalized(drawing.Shapes[sourceIndex]);
  Shape copy = RotateShape(source, centre, degrees);
  // The copy keeps the source's last decimal digit of kind and is marked with the rotation offset.
  copy.Kind = static_cast<std::int16_t>(source.Kind % 10 + kRotationOffset);
  const int index = AddShape(drawing, copy);
  if (index == 0) return 0;
  const int copyId = drawing.Shapes[index].Id;
  // The copy's link records the same centre as the source's header: a shape id or -1 in X, a point
  // number in Y.
  const float centreRef = source.Vertices[0].X;
  const float centrePoint = source.Vertices[0].Y;
  AddDependent(drawing, sourceIndex, copyId);
  // Replaces the copy's header name with the in-part alone.
  drawing.Shapes[index].Vertices[0].Name =
      RotationInPart(source.Id, centreRef, centrePoint, degrees);
  // A positive reference names the shape that holds the centre point, and that shape also lists
  // the copy. The origin (-1) has no holder; an index FindShape cannot resolve is ignored by
  // AddDependent.
  if (centreRef > 0) AddDependent(drawing, FindShape(drawing, static_cast<int>(centreRef)), copyId);
  return index;
}

// The fixed centre a shape with header X != 0 turns about; nothing when its
// centre shape or point is gone.
std::optional<Vertex> FixedRotationCentre(const Drawing& drawing, const Shape& shape) {
  const float ref = shape.Vertices[0].X;
  if (ref == -1) return MakePoint(0, 0);
  // Both header values go through ToId, so non-finite or out-of-range values give nothing.
  const auto id = ToId(ref);
  const auto point = ToId(shape.Vertices[0].Y);
  if (!id || !point) return std::nullopt;
  const Shape* holder = ShapeAtIndex(drawing, FindShape(drawing, *id));
  // The point number must lie within 1..PointCount of the holder.
  if (holder == nullptr || *point < 1 || *point > PointCount(*holder)) return std::nullopt;
  return holder->Vertices[*point];
}

void TurnInPlace(Drawing& drawing, int index, const Vertex& centre, float degrees,
                 PropagationContext& context) {
  drawing.Shapes[index] = RotateShape(Normalized(drawing.Shapes[index]), centre, degrees);
  // A copy is handed on, so the argument is not a reference into the drawing that UpdateDependents
  // is given to change.
  const Shape turned = drawing.Shapes[index];
  UpdateDependents(drawing, turned, context);
}

// Rotation of one shape; `ownCentre` replaces ShapeCentre for shapes that
// turn in place. Answers the copy's index or 0.
int RotateOne(Drawing& drawing, int index, float degrees, const Vertex* ownCentre,
              PropagationContext& context) {
  Shape* shape = ShapeAtIndex(drawing, index);
  if (shape == nullptr || shape->Vertices.empty()) return 0;
  // Header X 0 means no centre: the shape turns in place, its dependents follow, and the answer is
  // 0.
  if (shape->Vertices[0].X == 0) {
    const Vertex centre = ownCentre != nullptr ? *ownCentre : ShapeCentre(*shape);
    TurnInPlace(drawing, index, centre, degrees, context);
    return 0;
  }
  const auto centre = FixedRotationCentre(drawing, *shape);
  if (!centre) return 0;
  return AddRotationCopy(drawing, index, *centre, degrees);
}

}  // namespace

void DeleteShapeLinked(Drawing& drawing, int index) {
  const Shape* shape = ShapeAtIndex(drawing, index);
  if (shape == nullptr) return;
  const std::vector<std::int16_t> direct = DependentIds(*shape);
  // With no dependents, only this shape goes.
  if (direct.empty()) {
    RemoveShapeAt(drawing, index);
    return;
  }
  std::unordered_set<std::int16_t> doomed(direct.begin(), direct.end());
  // Repeated until nothing joins, so that a dependent stacked below its own
  // source still takes its dependents along.
  for (bool grown = true; grown;) {
    grown = false;
    // Each pass adds the dependents of shapes already doomed; passes stop when one adds nothing,
    // which must happen because the ids are finite.
    for (int i = 1; i <= ItemCount(drawing.ShapeCount, drawing.Shapes); ++i) {
      if (i == index || doomed.count(drawing.Shapes[i].Id) == 0) continue;
      for (std::int16_t id : DependentIds(drawing.Shapes[i]))
        grown = doomed.insert(id).second || grown;
    }
  }
  // The shape's id is read before any removal, while the pointer still points at it.
  doomed.insert(shape->Id);
  // Removing from the end keeps the indices of shapes not yet visited valid.
  for (int i = ItemCount(drawing.ShapeCount, drawing.Shapes); i >= 1; --i)
    if (doomed.count(drawing.Shapes[i].Id) != 0) RemoveShapeAt(drawing, i);
}

void DeleteGroupMembersLinked(Drawing& drawing, const ShapeGroup& group) {
  // DeleteShapeLinked is the per-shape deleter, so each member takes its linked shapes along.
  DeleteGroupMembers(drawing, group, DeleteShapeLinked);
}

Shape DetachedCopy(const Shape& original) {
  const Shape shape = Normalized(original);
  if (shape.VertexCount < 2) return BlankShape();
  Shape copy = shape;
  Vertex& header = copy.Vertices[0];
  header.Name.clear();
  header.X = 0;
  header.Y = 0;
  header.Mark = 0;
  // The source's id is kept in the header Aux even though every link is cleared.
  header.Aux = shape.Id;
  // Kinds 10 and above keep only their last decimal digit.
  if (copy.Kind >= 10) copy.Kind = static_cast<std::int16_t>(copy.Kind % 10);
  for (int i = 1; i <= copy.VertexCount; ++i) copy.Vertices[i].Name.clear();
  return copy;
}

int MakeMirrorImage(Drawing& drawing, int shapeIndex, int axisIndex, int edge) {
  const Shape* shape = ShapeAtIndex(drawing, shapeIndex);
  const Shape* axis = ShapeAtIndex(drawing, axisIndex);
  if (shape == nullptr || axis == nullptr) return 0;
  // The ids are copied out before AddShape changes the drawing; MirrorShape finds both shapes by
  // id.
  const int sourceId = shape->Id;
  const int axisId = axis->Id;
  const auto mirror = MirrorShape(drawing, sourceId, axisId, edge, true);
  if (!mirror) return 0;
  const int index = AddShape(drawing, *mirror);
  if (index == 0) return 0;
  const int mirrorId = drawing.Shapes[index].Id;
  // The image is added on top, so both earlier indices still name the source and the axis shape.
  AddDependent(drawing, shapeIndex, mirrorId);
  AddDependent(drawing, axisIndex, mirrorId);
  return index;
}

void MakeGroupMirrorImages(Drawing& drawing, const ShapeGroup& group, int axisIndex, int edge) {
  const int members = ItemCount(group.MemberCount, group.Members);
  for (int m = 1; m <= members; ++m) {
    const int member = group.Members[m];
    if (IsLabelMember(member)) continue;
    // MakeMirrorImage makes nothing when the found index names no shape.
    MakeMirrorImage(drawing, FindShape(drawing, member), axisIndex, edge);
  }
}

int RotateByAngle(Drawing& drawing, int shapeIndex, float degrees, PropagationContext& context) {
  return RotateOne(drawing, shapeIndex, degrees, nullptr, context);
}

void RotateGroupByAngle(Drawing& drawing, const ShapeGroup& group, float degrees,
                        PropagationContext& context) {
  // The centre is taken once, before any member moves, so every member that turns in place turns
  // about the same point.
  const Vertex centre = GroupCentre(drawing, group);
  ShapeGroup copies = group;
  const int members = ItemCount(group.MemberCount, group.Members);
  for (int m = 1; m <= members; ++m) {
    const int member = group.Members[m];
    if (IsLabelMember(member)) continue;
    const int copy = RotateOne(drawing, FindShape(drawing, member), degrees, &centre, context);
    // Members that turned in place keep their own id in the new group; the others are replaced by
    // their copy's id.
    if (copy != 0) copies.Members[m] = drawing.Shapes[copy].Id;
  }
  AddGroup(drawing, copies);
}

}  // namespace vz
