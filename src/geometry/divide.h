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

// Messages the choice of division can ask the caller to show.
inline constexpr int kLockedMessage = 42;
inline constexpr int kNotDivisibleMessage = 39;

// Each returns true when the shape was replaced by its pieces; a locked
// shape, a wrong kind, a part count outside 2..36 or a degenerate shape
// leaves the drawing unchanged.
bool DivideRectangle(Drawing& drawing, int index, int parts, PropagationContext& context);
bool DivideCircle(Drawing& drawing, int index, int parts, PropagationContext& context);
bool DivideSector(Drawing& drawing, int index, int parts, PropagationContext& context);

// Picks the division for the shape at `index`. Answers 0, or the number of
// the message to show: 42 for a locked shape, 39 for a shape that is neither
// a regular polygon, circle or sector nor a rectangle.
int DivideShape(Drawing& drawing, int index, int parts, PropagationContext& context);

}  // namespace vz
