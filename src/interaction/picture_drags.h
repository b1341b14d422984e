// Moving the background picture with the default pointer (drag mode 20) and
// resizing it with the uniform scale tool (drag mode 21). The presses of
// those tools start the drags here when nothing but the picture is hit.
#pragma once

#include "interaction/canvas_session.h"

namespace vz {

// Tool 0 on the picture: the picture follows the pointer from `point`.
void BeginPictureMove(CanvasSession& session, const Vertex& point);
// Tool 31 on the picture: its scale follows the pointer's distance from the
// picture's top-left corner; the tool returns to 0.
void BeginPictureScale(CanvasSession& session, const Vertex& point);

bool DragPicture(CanvasSession& session, int button, int shift, const Vertex& point);  // 20
void ReleasePicture(CanvasSession& session, int button, int shift, const Vertex& point);
bool DragPictureScale(CanvasSession& session, int button, int shift, const Vertex& point);  // 21
void ReleasePictureScale(CanvasSession& session, int button, int shift, const Vertex& point);

}  // namespace vz
