// The moving outline of a shape during a drag: drawn once in XOR, and erased
// by drawing it again.
#pragma once

#include "model/drawing.h"
#include "render/drawing_surface.h"

namespace vz {

// Strokes the shape's outline in XOR with the given pen (open for polylines,
// closed otherwise) and restores the surface's pen, fill and mode. Shapes of
// fewer than two points draw nothing.
void XorOutline(DrawingSurface& surface, const Shape& shape, Color color);

}  // namespace vz
