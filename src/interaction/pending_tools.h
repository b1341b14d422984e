// Entry points of the editing, text, transformation and scissors tools.
// The pointer machine already routes their presses and double clicks here,
// and the drag-mode table (drag_modes.cpp) their moves and releases; for now
// they leave the canvas as it is. A move handler answers true to let the
// move go on to the live measurements and the read-outs.
#pragma once

#include "interaction/canvas_session.h"

namespace vz {

// Presses.
// Tool 0 and the one-click editing tools (1..4, 7..10, 33, 35, 36, 41, 42, 62).
void PressEditingTool(CanvasSession& session, int button, int shift, const Vertex& point);
// Tool 22.
void PressTextTool(CanvasSession& session, const Vertex& point);
// Tools 15, 16, 30..32, 34, 40, 46, 47, 60, 61.
void PressTransformTool(CanvasSession& session, int button, int shift, const Vertex& point);
// Tool 39.
void PressScissorsTool(CanvasSession& session, int button, int shift, const Vertex& point);

// Drags of the editing and text tools, by drag mode.
bool DragShapeMove(CanvasSession& session, int button, int shift, const Vertex& point);  // 1
bool DragShapeTurn(CanvasSession& session, int button, int shift, const Vertex& point);  // 2
bool DragLabelBox(CanvasSession& session, int button, int shift, const Vertex& point);   // 10
void ReleaseLabelBox(CanvasSession& session, int button, int shift, const Vertex& point);
bool DragEdge(CanvasSession& session, int button, int shift, const Vertex& point);     // 11
bool DragNameBox(CanvasSession& session, int button, int shift, const Vertex& point);  // 22
void ReleaseNameBox(CanvasSession& session, int button, int shift, const Vertex& point);
bool DragVertex(CanvasSession& session, int button, int shift, const Vertex& point);  // 41
void ReleaseVertex(CanvasSession& session, int button, int shift, const Vertex& point);
bool DragGroupMove(CanvasSession& session, int button, int shift, const Vertex& point);  // 101
bool DragGroupTurn(CanvasSession& session, int button, int shift, const Vertex& point);  // 102
// The release of every group drag, 101..108.
void ReleaseGroup(CanvasSession& session, int button, int shift, const Vertex& point);

// Drags of the transformation tools, by drag mode.
bool DragShapeShear(CanvasSession& session, int button, int shift, const Vertex& point);  // 3, 4
// 5, 6, 7 and 12.
bool DragShapeScale(CanvasSession& session, int button, int shift, const Vertex& point);
// 103, 104.
bool DragGroupShear(CanvasSession& session, int button, int shift, const Vertex& point);
// 105..108.
bool DragGroupScale(CanvasSession& session, int button, int shift, const Vertex& point);

// The frame tool's rubber band at its release: select what it encloses.
void FinishFrameSelection(CanvasSession& session);

// Double click with tool 0 (mark a shape, name a vertex). Answers true when
// the vertex-name editor stays open, so no redraw and reset must follow.
bool DoubleClickDefaultPointer(CanvasSession& session);
// Double click with tool 39: cut along the path.
void DoubleClickScissors(CanvasSession& session);

}  // namespace vz
