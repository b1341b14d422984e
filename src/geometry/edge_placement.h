// Turning a shape, or its whole fixed group, so that one of its edges lies
// horizontally or vertically. The left (lower) end of the edge stays put.
#pragma once

#include "geometry/transform.h"
#include "model/drawing.h"

namespace vz {

// The turn in degrees, at most a quarter turn either way, that lays the edge
// ab flat (horizontal) or upright; start receives the end that stays.
float EdgePlacementTurn(const Vertex& a, const Vertex& b, bool horizontal, Vertex* start);

// edgeIndex is the edge of shape shapeIndex (edge i joins point i and i + 1,
// the last one closes the outline). groupIndex > 0 turns every member shape
// of that group. Indices out of range change nothing.
void PlaceEdgeHorizontal(Drawing& drawing, int shapeIndex, int edgeIndex, int groupIndex,
                         const ShapeChanged& onChanged = {});
void PlaceEdgeVertical(Drawing& drawing, int shapeIndex, int edgeIndex, int groupIndex,
                       const ShapeChanged& onChanged = {});

}  // namespace vz
