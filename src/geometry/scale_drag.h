// The scaling drags: which pivot a press takes, which factor a pointer
// position gives, and the guards that keep cuboids and cylinders from turning
// inside out. A press exactly level with the fixed point has no factor; the
// move then leaves the shape unchanged.
#pragma once

#include "model/drawing.h"

namespace vz {

enum class ScaleTool { kUniform, kVertical, kHorizontal, kOblique };

// The shape's centre; the oblique scaling takes the midpoint of points 1 and
// 3 of a cuboid and of points 1 and 19 of a cylinder.
Vertex ScalePivot(const Shape& shape, ScaleTool tool);

// For each move: o is the start copy, c the pivot, press the raw press point,
// current the pointer. inGroup selects the temporary-group rules: the pivot
// is the group centre for every member, no lower bound for the uniform
// factor and no flip guards for vertical and horizontal scaling.
Shape UniformScaleMove(const Shape& o, const Vertex& c, const Vertex& press, const Vertex& current,
                       bool inGroup);
Shape VerticalScaleMove(const Shape& o, const Vertex& c, const Vertex& press, const Vertex& current,
                        int mode, bool inGroup);
Shape HorizontalScaleMove(const Shape& o, const Vertex& c, const Vertex& press,
                          const Vertex& current, int mode, bool inGroup);
// theta is the direction from c to the snapped press point, taken at the
// press. Cuboids measure the factor from their own point 7, in a group too.
Shape ObliqueScaleMove(const Shape& o, const Vertex& c, float theta, const Vertex& press,
                       const Vertex& current, int mode);

}  // namespace vz
