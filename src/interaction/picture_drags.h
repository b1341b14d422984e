// Moving the background picture with the default pointer (drag mode 20); the
// press of tool 0 starts it here when nothing but the picture is hit. The
// uniform scale tool's resize (mode 21) is in transform_tools.h.
#pragma once

#include "interaction/canvas_session.h"

namespace vz {

// Tool 0 on the picture: the picture follows the pointer from `point`.
void BeginPictureMove(CanvasSession& session, const Vertex& point);
// The picture painted where its placement now puts it, the canvas redrawn
// and the state reset: how both picture drags end.
void PlacePicture(CanvasSession& session);

bool DragPicture(CanvasSession& session, int button, KeyMode keys, const Vertex& point);  // 20
void ReleasePicture(CanvasSession& session, int button, KeyMode keys, const Vertex& point);

}  // namespace vz
