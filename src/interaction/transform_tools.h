// The scaling and shearing tools (30, 31, 32, 34, 46, 47): their press, and
// the drags it starts, of one shape (modes 3 to 7 and 12), of the temporary
// group (103 to 108) and of the background picture (21). Every move
// recomputes from the copies taken at the press, so nothing accumulates; a
// move handler answers true to let the move go on to the live measurements
// and the read-outs.
#pragma once

#include "interaction/canvas_session.h"

namespace vz {

// A press on a shape, on the temporary group, or (uniform scale) on the
// background picture starts the drag the tool's row names for it.
void PressScaleOrShear(CanvasSession& session, int button, KeyMode keys, const Vertex& point);

// One shape: the shears (3, 4) and the scalings (5, 6, 7, 12). Their release
// is the common commit of the pointer machine.
bool DragShapeShear(CanvasSession& session, int button, KeyMode keys, const Vertex& point);
bool DragShapeScale(CanvasSession& session, int button, KeyMode keys, const Vertex& point);

// The temporary group: the shears (103, 104) and the scalings (105 to 108),
// and the release of all six.
bool DragGroupShear(CanvasSession& session, int button, KeyMode keys, const Vertex& point);
bool DragGroupScale(CanvasSession& session, int button, KeyMode keys, const Vertex& point);
void ReleaseGroupTransform(CanvasSession& session, int button, KeyMode keys, const Vertex& point);

// The background picture grows or shrinks with the pointer's distance from
// its top-left corner (21).
bool DragPictureScale(CanvasSession& session, int button, KeyMode keys, const Vertex& point);
void ReleasePictureScale(CanvasSession& session, int button, KeyMode keys, const Vertex& point);

}  // namespace vz
