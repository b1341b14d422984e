// Equal division of the scissors tool: a rectangle into strips along its
// longer side, a circle or a sector into equal sectors, a regular polygon
// into the triangles of its sides. The first piece keeps the shape's id and
// header, so linked shapes follow it; the others get new ids.
#pragma once

#include "geometry/link_update.h"
#include "model/drawing.h"

namespace vz {

inline constexpr int kMinParts = 2;
inline constexpr int kMaxParts = 36;

// Why DivideShape left a shape whole; the caller picks the message.
enum DivideRefusal : int { kDivisionDone = 0, kDivisionLocked, kDivisionWrongKind };

// Each returns true when the shape was replaced by its pieces; a locked
// shape, a wrong kind, a part count outside 2..36 or a degenerate shape
// leaves the drawing unchanged.
bool DivideRectangle(Drawing& drawing, int index, int parts, PropagationContext& context);
bool DivideCircle(Drawing& drawing, int index, int parts, PropagationContext& context);
bool DivideSector(Drawing& drawing, int index, int parts, PropagationContext& context);

// Picks the division for the shape at `index`. Answers kDivisionDone, or
// why not: a locked shape, or one that is neither a regular polygon, circle
// or sector nor a rectangle.
DivideRefusal DivideShape(Drawing& drawing, int index, int parts, PropagationContext& context);

}  // namespace vz
