// The scissors (tool 39). With List4 on "自由剪" each press adds a point to
// the cut path (drag mode 9 lays down free-hand points as the polyline does)
// and the double click cuts every shape the path crosses; a double click on
// a polygon without a path cuts along its outline. With a number in the list
// the press divides the pressed shape into that many equal parts.
#pragma once

#include "interaction/canvas_session.h"

namespace vz {

void PressScissorsTool(CanvasSession& session, int button, KeyMode keys, const Vertex& point);

// The caller redraws and resets afterwards; nothing stays open, so it
// answers false.
bool DoubleClickScissors(CanvasSession& session);

}  // namespace vz
