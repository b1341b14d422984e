// The figures the dragged construction tools build from the two corners of
// a rubber band.
#pragma once

#include "model/drawing.h"

namespace vz {

// Axis-parallel; vertex 1 is where the drag began, vertex 3 where it ended.
Shape MakeRectangle(const Vertex& start, const Vertex& end, Color colour);

// n points on the circle through `rim`, the first one always right of the
// centre; coordinates rounded to three decimals. A circle is n = 72.
Shape MakeRegularPolygon(const Vertex& centre, const Vertex& rim, int n, Color colour);

// Oblique box: front face the dragged rectangle, depth up and to the right.
// `onePixel` is the least front width (one pixel in units).
Shape MakeCuboid(const Vertex& corner1, const Vertex& corner2, Color colour,
                 float onePixel = 1.0f / 25);

// Upright cylinder filling the dragged rectangle: 38 silhouette points, then
// the 17 points of the near rim of the top face.
Shape MakeCylinder(const Vertex& corner1, const Vertex& corner2, Color colour);

}  // namespace vz
