// Small helpers shared by cutting, division and linked shapes: the colour
// ramp of pieces, the kinds that may be cut and safe access to the points a
// record really holds.
#pragma once

#include "model/drawing.h"

namespace vz {

// The channel-wise shade of the colour routine: factors above 1 lighten
// towards white, below 1 darken towards black, outside 0..2 give black. Kept
// here so that geometry needs no renderer.
Color ShadePieceColor(Color color, double factor);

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
