// Tools 50 to 55: a press on the canvas adds a live measurement row for the
// object hit, or explains what to click.
#pragma once

#include "interaction/canvas_session.h"

namespace vz {

void PressMeasureTool(CanvasSession& session, int button, KeyMode keys, const Vertex& point);

}  // namespace vz
