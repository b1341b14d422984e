// Transformations of one shape. Each takes the start copy O and returns a new
// shape in which only the points' X and Y differ; kind, styles, header vertex
// and names stay. Drags call them with the total parameter at every move, so
// nothing accumulates.
#pragma once

#include <functional>

#include "geometry/key_mode.h"
#include "model/drawing.h"

namespace vz {

enum class FlipDirection { kUpDown, kLeftRight };

// Called after a shape of a drawing was changed and stored, so that its
// mirror images and rotation copies can follow. An empty function skips that.
using ShapeChanged = std::function<void(Drawing& drawing, int shapeIndex)>;

// sgn(a − b)·max(lim, |a − b|): a signed distance never shorter than lim.
double ClampedOffset(double a, double b, double lim);

Shape ScaleUniform(const Shape& o, const Vertex& q, float k);
// press is the press point of the drag: the Shift and Ctrl variants weigh
// each point by its distance from it.
Shape ScaleVertical(const Shape& o, const Vertex& q, float k, int mode, const Vertex& press);
Shape ScaleHorizontal(const Shape& o, const Vertex& q, float k, int mode, const Vertex& press);
// variant 4 stretches along theta (a cuboid changes its depth); variant 5
// shifts a cuboid's back face by the pointer's horizontal travel.
Shape ScaleOblique(const Shape& o, const Vertex& q, float k, float theta, int variant,
                   const Vertex& press, const Vertex& current);

// What a shear keeps fixed: the pivot of the press and the extremes of the
// pressed shape, or of its whole group when the press hit a group.
struct ShearFrame {
  Vertex Pivot;
  Vertex Leftmost;
  Vertex Rightmost;
  Vertex Lowest;
  Vertex Highest;
};
ShearFrame ShapeShearFrame(const Shape& shape);
ShearFrame GroupShearFrame(const Drawing& drawing, const ShapeGroup& group, const Vertex& pivot);
// minOffset is the 3-pixel threshold in units: a press closer than that to
// the fixed line leaves the shape unchanged.
Shape ShearVertical(const Shape& o, const ShearFrame& frame, const Vertex& press,
                    const Vertex& current, int mode, float minOffset);
Shape ShearHorizontal(const Shape& o, const ShearFrame& frame, const Vertex& press,
                      const Vertex& current, int mode, float minOffset);

Shape TranslateShape(const Shape& o, const Vertex& a, const Vertex& b);
Shape RotateShape(const Shape& o, const Vertex& q, float degrees);
Shape RotateShapeByRef(const Shape& o, const Vertex& q, const Vertex& a, const Vertex& b);
Shape FlipShape(const Shape& o, const Vertex& q, FlipDirection direction);
// Flips every member shape of the group about the group's centre; labels
// stay. onChanged runs once per changed shape.
void FlipGroup(Drawing& drawing, const ShapeGroup& group, FlipDirection direction,
               const ShapeChanged& onChanged = {});

}  // namespace vz
