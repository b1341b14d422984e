// The symmetry tool (40): the first click chooses a shape or the temporary
// group, the second an edge of any shape as the axis; the mirror images stay
// linked to their sources and to the axis.
#pragma once

#include "interaction/canvas_session.h"

namespace vz {

void PressSymmetry(CanvasSession& session, int button, KeyMode keys, const Vertex& point);

}  // namespace vz
