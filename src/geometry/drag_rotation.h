// Where a drag rotation turns about, and the step-by-step move and rotation
// of a temporary group (one shape is recomputed from its start copy instead,
// with TranslateShape or RotateShapeByRef).
#pragma once

#include <optional>

#include "geometry/transform.h"
#include "model/drawing.h"

namespace vz {

// From the header vertex: X > 0 names point Y of the shape with id X, −1 the
// origin, 0 the shape's own centre. Empty when the named shape or point does
// not exist; the caller decides what to do then.
std::optional<Vertex> RotationCentre(const Drawing& drawing, const Shape& shape);
// From the header of the group's first member: X + Y = 0 the group centre,
// −1 the origin, otherwise point Y of the shape with id ⌊X⌋.
std::optional<Vertex> GroupRotationCentre(const Drawing& drawing, const ShapeGroup& group);

// Moves every member shape and label by current − last.
void MoveGroupStep(Drawing& drawing, const ShapeGroup& group, const Vertex& last,
                   const Vertex& current, const ShapeChanged& onChanged = {});
// Turns every member shape about centre by the angle from last to current;
// labels stay.
void RotateGroupStep(Drawing& drawing, const ShapeGroup& group, const Vertex& centre,
                     const Vertex& last, const Vertex& current, const ShapeChanged& onChanged = {});

}  // namespace vz
