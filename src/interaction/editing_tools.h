// The editing tools' presses, one per tool, and the steps they share. The
// tool table names each press in its tool's row; their drags are rows of the
// drag-mode table.
#pragma once

#include <vector>

#include "interaction/canvas_session.h"
#include "interaction/tool_endings.h"

namespace vz {

// Presses, by tool. `point` is the press point after the grid snap and the
// snap marker; the press as the pointer gave it is session.State.PressPoint.
// Tool 0, the default pointer.
void PressDefaultPointer(CanvasSession& session, int button, KeyMode keys, const Vertex& point);
// Tool 41.
void PressModifyTool(CanvasSession& session, int button, KeyMode keys, const Vertex& point);
// Tool 35.
void PressDesignateTool(CanvasSession& session, int button, KeyMode keys, const Vertex& point);
// Tool 36.
void PressCopyTool(CanvasSession& session, int button, KeyMode keys, const Vertex& point);
// Tool 33.
void PressDeleteTool(CanvasSession& session, int button, KeyMode keys, const Vertex& point);
// Tool 42.
void PressUngroupTool(CanvasSession& session, int button, KeyMode keys, const Vertex& point);
// Tool 62.
void PressLockTool(CanvasSession& session, int button, KeyMode keys, const Vertex& point);
// Tool 1 and 2.
void PressFlipTool(CanvasSession& session, int button, KeyMode keys, const Vertex& point);
// Tool 3 and 4.
void PressRestackTool(CanvasSession& session, int button, KeyMode keys, const Vertex& point);
// Tool 7.
void PressPaintTool(CanvasSession& session, int button, KeyMode keys, const Vertex& point);
// Tool 8.
void PressFillStyleTool(CanvasSession& session, int button, KeyMode keys, const Vertex& point);
// Tool 9.
void PressPickColorTool(CanvasSession& session, int button, KeyMode keys, const Vertex& point);
// Tool 10.
void PressLineStyleTool(CanvasSession& session, int button, KeyMode keys, const Vertex& point);

// Message 42, then the canvas state is reset.
void RefuseLockedShape(CanvasSession& session);

// A reset that no full redraw follows: the hover markers are erased first,
// so that none stays behind on the canvas.
void ResetWithoutRedraw(CanvasSession& session);

// The double-click handler of the pointer machine, with which the vertex
// edits end. While replaying it is left to the recorded double click that
// follows.
void RunDoubleClickHandler(CanvasSession& session);

// The shape's outline in XOR: drawn once it shows, drawn again it is gone.
void XorShapeOutline(CanvasSession& session, const Shape& shape);

// Stores the shape at the index and lets its mirror images and rotation
// copies follow, their outlines moving in XOR.
void StoreWithLinks(CanvasSession& session, int index, const Shape& shape);

// Indices of the group's member shapes, found in one pass over the drawing.
// With `movableOnly`, mirror images and rotation copies are left out: they
// follow their sources and are never moved themselves.
std::vector<int> MemberShapeIndices(const Drawing& drawing, const ShapeGroup& group,
                                    bool movableOnly);

// The group's labels in 0xDADADA and its shapes with the lightened fill.
void HighlightGroupMembers(CanvasSession& session, const ShapeGroup& group);

}  // namespace vz
