// The rotation centre (tool 15), rotation by the angle of List3 (tool 16)
// and laying an edge flat or upright (tools 60 and 61), all at the press.
#pragma once

#include "interaction/canvas_session.h"

namespace vz {

// Two clicks: the first chooses the shape, the fixed group or the temporary
// group; the second the centre: a vertex, the origin, or none.
void PressRotationCentre(CanvasSession& session, int button, KeyMode keys, const Vertex& point);

// A shape without a centre turns in place; one with a centre leaves a new
// linked rotation copy turned about it. A group's copies form a new group.
void PressRotate(CanvasSession& session, int button, KeyMode keys, const Vertex& point);

// Turns the pressed shape, or its whole fixed group, about the left (lower)
// end of the pressed edge until the edge lies flat (60) or upright (61).
void PressEdgePlacement(CanvasSession& session, int button, KeyMode keys, const Vertex& point);

}  // namespace vz
