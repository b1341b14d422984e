// Making, deleting and copying linked shapes: mirror images, rotation copies,
// the cascading delete and the unlinked copy of the copy tool.
#pragma once

#include "geometry/link_update.h"
#include "model/drawing.h"

namespace vz {

// Removes the shape at `index` together with every shape derived from it,
// directly or indirectly; the others keep their order.
void DeleteShapeLinked(Drawing& drawing, int index);

// Deletes the group's shapes (each with its linked shapes) and labels.
void DeleteGroupMembersLinked(Drawing& drawing, const ShapeGroup& group);

// An unlinked copy: empty link text, no rotation centre, the source's id in
// the header Aux, the base kind, no point names. A blank shape for a shape of
// fewer than two points.
Shape DetachedCopy(const Shape& shape);

// Mirrors the shape at `shapeIndex` in edge `edge` of the shape at
// `axisIndex`, adds the image on top and links it to both. Answers the new
// index, 0 when nothing was made.
int MakeMirrorImage(Drawing& drawing, int shapeIndex, int axisIndex, int edge);

// The same for every shape member of a group, in member order; labels are
// skipped.
void MakeGroupMirrorImages(Drawing& drawing, const ShapeGroup& group, int axisIndex, int edge);

// Rotation by an angle from the angle list. A shape without a rotation centre
// (header X 0) turns in place; otherwise a linked rotation copy is added
// about its centre (the origin for -1, else a point of another shape).
// Answers the index of the copy, 0 when the shape turned in place or nothing
// happened.
int RotateByAngle(Drawing& drawing, int shapeIndex, float degrees, PropagationContext& context);

// The same for a group: members without a rotation centre turn about the
// group's centre; the copies form a new fixed group.
void RotateGroupByAngle(Drawing& drawing, const ShapeGroup& group, float degrees,
                        PropagationContext& context);

}  // namespace vz
