// Centres, extremes, shape recognition and the lengths and areas that the
// measurement table reads from one shape or one group.
//
// Group members are shape ids (labels, 10000 and above, are skipped). A
// member whose shape no longer exists is skipped too rather than counted as
// a shape at the origin.
#pragma once

#include "model/drawing.h"

namespace vz {

enum class ExtremeSide { kLeft, kRight, kBottom, kTop };

// Mean of the points; for a cuboid the centre of the front face (points 1, 2,
// 3, 7); (0, 0) without points.
Vertex ShapeCentre(const Shape& shape);
// Mean of the member shapes' centres; (999, 999) for a group without shape
// members.
Vertex GroupCentre(const Drawing& drawing, const ShapeGroup& group);
// The first point strictly beyond all earlier ones; a copy of the point.
Vertex ExtremeVertex(const Shape& shape, ExtremeSide side);
// (0, 0) for a group without shape members.
Vertex GroupExtremeVertex(const Drawing& drawing, const ShapeGroup& group, ExtremeSide side);

bool IsCircle(const Shape& shape);
bool IsRectangle(const Shape& shape);

// Closed outline; 6.284·r for a circle.
float Perimeter(const Shape& shape);
// Enclosed area; 3.142·r² for a circle.
float Area(const Shape& shape);
// The open path through the points.
float CurveLength(const Shape& shape);
// 2·r without looking at the kind, r the distance from point 1 to the centre.
float Diameter(const Shape& shape);

}  // namespace vz
