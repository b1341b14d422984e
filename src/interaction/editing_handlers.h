// Entry points of the editing and text tools (the transformation and
// scissors tools have theirs in transform_tools.h and scissors_tool.h). The
// tool table (tool_table.cpp) routes their presses here, the pointer machine
// their double clicks, and the drag-mode table (drag_modes.cpp) their moves
// and releases. A move handler
// answers true to let the move go on to the live measurements and the
// read-outs.
#pragma once

#include "interaction/canvas_session.h"

namespace vz {

// The press of tool 22; the other editing tools' presses are in
// editing_tools.h.
void PressTextTool(CanvasSession& session, int button, KeyMode keys, const Vertex& point);

// Drags of the editing and text tools, by drag mode.
bool DragShapeMove(CanvasSession& session, int button, KeyMode keys, const Vertex& point);  // 1
bool DragShapeTurn(CanvasSession& session, int button, KeyMode keys, const Vertex& point);  // 2
bool DragLabelBox(CanvasSession& session, int button, KeyMode keys, const Vertex& point);   // 10
void ReleaseLabelBox(CanvasSession& session, int button, KeyMode keys, const Vertex& point);
bool DragEdge(CanvasSession& session, int button, KeyMode keys, const Vertex& point);     // 11
bool DragNameBox(CanvasSession& session, int button, KeyMode keys, const Vertex& point);  // 22
void ReleaseNameBox(CanvasSession& session, int button, KeyMode keys, const Vertex& point);
bool DragVertex(CanvasSession& session, int button, KeyMode keys, const Vertex& point);  // 41
void ReleaseVertex(CanvasSession& session, int button, KeyMode keys, const Vertex& point);
bool DragGroupMove(CanvasSession& session, int button, KeyMode keys, const Vertex& point);  // 101
bool DragGroupTurn(CanvasSession& session, int button, KeyMode keys, const Vertex& point);  // 102
// The release of the group move and turn, 101 and 102.
void ReleaseGroup(CanvasSession& session, int button, KeyMode keys, const Vertex& point);

// The frame tool's rubber band at its release: select what it encloses.
void FinishFrameSelection(CanvasSession& session);

// Double click with tool 0 (mark a shape, name a vertex). Answers true when
// the vertex-name editor stays open, so no redraw and reset must follow.
bool DoubleClickDefaultPointer(CanvasSession& session);

}  // namespace vz
