// The editing tools' presses, one per tool, and the steps they share. The
// pointer machine reaches them through PressEditingTool (editing_handlers.h),
// their drags through the drag-mode table.
#pragma once

#include <vector>

#include "interaction/canvas_session.h"
#include "interaction/tool_endings.h"

namespace vz {

// Presses, by tool. `point` is the press point after the grid snap and the
// snap marker; the press as the pointer gave it is session.PressPoint.
void PressDefaultPointer(CanvasSession& session, int button, const Vertex& point);  // 0
void PressModifyTool(CanvasSession& session, int button, const Vertex& point);      // 41
void PressDesignateTool(CanvasSession& session);                                    // 35
void PressCopyTool(CanvasSession& session, const Vertex& point);                    // 36
void PressDeleteTool(CanvasSession& session);                                       // 33
void PressUngroupTool(CanvasSession& session);                                      // 42
void PressLockTool(CanvasSession& session);                                         // 62
void PressFlipTool(CanvasSession& session);                                         // 1, 2
void PressRestackTool(CanvasSession& session);                                      // 3, 4
void PressPaintTool(CanvasSession& session, const Vertex& point);                   // 7
void PressFillStyleTool(CanvasSession& session);                                    // 8
void PressPickColorTool(CanvasSession& session);                                    // 9
void PressLineStyleTool(CanvasSession& session);                                    // 10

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
