// Small helpers shared by cutting, division and linked shapes: the kinds
// that may be cut, the lock, and a record the algorithms may index freely.
#pragma once

#include "model/drawing.h"

namespace vz {

// Polygons, regular polygons and circles, and sectors. Everything else,
// linked shapes included, is left whole.
bool IsCuttableKind(int kind);

// Header Aux 1 protects a shape against editing.
bool IsLocked(const Shape& shape);

// A copy whose VertexCount matches the stored points and whose header exists,
// so that the algorithms can index 0..VertexCount freely.
Shape Normalized(Shape shape);

}  // namespace vz
