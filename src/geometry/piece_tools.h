// Small helpers shared by cutting, division and linked shapes: the kinds
// that may be cut and safe access to the points a record really holds.
#pragma once

#include "model/drawing.h"

namespace vz {

// Polygons, regular polygons and circles, and sectors. Everything else,
// linked shapes included, is left whole.
bool IsCuttableKind(int kind);

// Header Aux 1 protects a shape against editing.
bool IsLocked(const Shape& shape);

// VertexCount clipped to the points the array stores, never negative.
int StoredPointCount(const Shape& shape);

// A copy whose VertexCount matches the stored points and whose header exists,
// so that the algorithms can index 0..VertexCount freely.
Shape Normalized(Shape shape);

// The shape at a 1-based index, or null when the index is outside the drawing.
Shape* ShapeAtIndex(Drawing& drawing, int index);
const Shape* ShapeAtIndex(const Drawing& drawing, int index);

}  // namespace vz
