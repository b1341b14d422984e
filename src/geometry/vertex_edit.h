// Inserting and deleting single points of a shape.
#pragma once

#include "model/drawing.h"

namespace vz {

// q becomes point i + 1 (i in 0..VertexCount); the header Mark becomes 1.
Shape InsertVertex(const Shape& shape, const Vertex& q, int i);
// Inserts q on the edge it lies on; the header Mark is 1 when it did, else 0.
Shape InsertVertexOnEdge(const Shape& shape, const Vertex& q);
// The shape without point i, or an empty shape when i is out of range or
// fewer than 2 points would remain.
Shape DeleteVertex(const Shape& shape, int i);

}  // namespace vz
