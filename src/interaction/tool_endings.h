// How a tool ends an operation: a completed change of the drawing, or a
// refused target.
#pragma once

#include "interaction/canvas_session.h"
#include "texts/message_numbers.h"

namespace vz {

// Every completed change of the drawing can be undone and is asked about at
// the exit, whichever tool made it.
void FinishChange(CanvasSession& session);

// The end of a drag that changes the drawing as it goes (moves, turns,
// scales, shears, vertex and group drags). The newest undo snapshot is the
// drawing the press found; a drag that left it so (a click that moved
// nothing, on a shape or on empty canvas) is no change to save and no step
// to undo.
void FinishDrag(CanvasSession& session);

// The numbered message (its table gives the exclamation icon and the OK
// button), then the canvas state back to idle. The hover markers are erased
// first: no redraw follows that would wipe them.
void RefuseTarget(CanvasSession& session, MessageNumber message);

}  // namespace vz
