// Entry points of the editing, text, transformation and scissors tools.
// The pointer machine already routes their presses, drags and double clicks
// here; for now they leave the canvas as it is.
#pragma once

#include "interaction/canvas_session.h"

namespace vz {

// Tool 0 and the one-click editing tools (1..4, 7..10, 33, 35, 36, 41, 42, 62).
void PressEditingTool(CanvasSession& session, int button, int shift, const Vertex& point);
// Tool 22.
void PressTextTool(CanvasSession& session, const Vertex& point);
// Tools 15, 16, 30..32, 34, 40, 46, 47, 60, 61.
void PressTransformTool(CanvasSession& session, int button, int shift, const Vertex& point);
// Tool 39.
void PressScissorsTool(CanvasSession& session, int button, int shift, const Vertex& point);

// Drag modes other than the rubber bands: moves, rotations, shears, scales,
// vertex, edge, label, name and picture drags.
void MoveEditingDrag(CanvasSession& session, int button, int shift, const Vertex& point);
// Releases of modes 10, 20, 21, 22, 41 and 101..108.
void ReleaseEditingDrag(CanvasSession& session, int button, int shift, const Vertex& point);
// The frame tool's rubber band at its release: select what it encloses.
void FinishFrameSelection(CanvasSession& session);

// Double click with tool 0 (mark a shape, name a vertex). Answers true when
// the vertex-name editor stays open, so no redraw and reset must follow.
bool DoubleClickDefaultPointer(CanvasSession& session);
// Double click with tool 39: cut along the path.
void DoubleClickScissors(CanvasSession& session);

}  // namespace vz
