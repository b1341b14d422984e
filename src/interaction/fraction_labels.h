// The fraction labels of an equal division: "1/n" at the centre of each
// part, when the Measure menu's FracLabel item is ticked.
#pragma once

#include "interaction/canvas_session.h"

namespace vz {

// Labels the last `parts` shapes of the drawing, the parts a division has
// just made, each with "1/parts" in the name colour at the largest size
// that fits inside it (the smallest size when none does). The labels are
// ordinary text labels, recorded as the text tool's lines while recording, so
// that a player makes them from the log: a replayed division adds none.
void AddFractionLabels(CanvasSession& session, int parts);

}  // namespace vz
