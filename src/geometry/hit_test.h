// Which vertex, edge or shape lies at a point, and which items a rubber band
// encloses.
#pragma once

#include "geometry/pixel_outline.h"
#include "model/drawing.h"

namespace vz {

// First point within 0.05 units of p; 0 when none.
int VertexAt(const Vertex& p, const Shape& shape);
// First edge within 0.01 units of p, the closing edge last; 0 when none.
int EdgeAt(const Vertex& p, const Shape& shape);
// Even-odd test on whole pixels of the closed outline (polylines are closed
// too); false for fewer than 2 points.
bool InShape(const Shape& shape, float x, float y, const PixelMapping& mapping);
// Ids of the shapes wholly inside the rectangle p–q, then label ids + 10000
// of the non-blank labels whose corner lies in it.
ShapeGroup ShapesInRect(const Drawing& drawing, const Vertex& p, const Vertex& q,
                        const PixelMapping& mapping);
// The point of line ab level with r: vertically for edges flatter than 45°,
// horizontally otherwise.
Vertex PointOnEdge(const Vertex& a, const Vertex& b, const Vertex& r);

}  // namespace vz
