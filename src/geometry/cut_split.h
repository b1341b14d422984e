// Splitting a shape along chords: each chord runs from one crossing of the
// outline to the next through the inside points between them.
#pragma once

#include <vector>

#include "model/drawing.h"

namespace vz {

// One or two pieces. Both chord ends are first inserted into the outline
// (where no point of it lies already) and stay there even when no split
// follows. New pieces are plain polygons in a
// shade of the shape's fill colour (0.9 for the piece holding point 1, 1.2
// for the other).
std::vector<Shape> SplitByChord(const Shape& shape, const std::vector<Vertex>& chord);

// Applies the chords of a paired cut point list one after another, each to
// the piece whose outline holds both its ends. The shape alone, unchanged,
// when no chord applies.
std::vector<Shape> SplitByChords(const std::vector<Vertex>& cutPoints, const Shape& shape);

}  // namespace vz
