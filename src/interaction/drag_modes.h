// What the pointer machine does with the moves and the release of a drag:
// one row per drag mode, naming its handlers. A press that starts a drag
// sets the mode; the rows say everything that follows.
#pragma once

#include <cstdint>

#include "interaction/canvas_session.h"

namespace vz {

// The work of one move; false ends the move there, before the live
// measurements and the read-outs (a free-hand point too close to the last).
using DragMoveHandler = bool (*)(CanvasSession& session, int button, KeyMode keys,
                                 const Vertex& point);
using DragReleaseHandler = void (*)(CanvasSession& session, int button, KeyMode keys,
                                    const Vertex& point);

struct DragModeHandlers {
  DragModeCode Mode;
  // Moves run the hover step: markers, LastHit and the picture frame.
  bool Hover;
  // The text-box and picture drags move with the pointer feedback, which the
  // frame tool pauses; every other Move runs after the feedback whatever the
  // tool.
  bool PausedByFrameTool;
  DragMoveHandler Move;        // null: moves do nothing more
  // Null: the release does nothing more. A release that changes the pattern
  // marks it changed itself, and only when something did change.
  DragReleaseHandler Release;
};

// The row of a drag mode; null for a code no press sets, whose moves and
// release do nothing.
const DragModeHandlers* DragModeRow(int mode);

}  // namespace vz
