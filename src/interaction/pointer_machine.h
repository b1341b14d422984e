// The five canvas events. Each normalises the point (clamp, grid snap), hit
// tests it, records it while recording, and hands it to the tool chosen at
// the press or to the drag that press started. Points are canvas units.
#pragma once

#include "interaction/canvas_session.h"

namespace vz {

// button: 1 left, 2 right (0 on a move with no button held); shift: bit 1
// Shift, bit 2 Ctrl.
void OnPress(CanvasSession& session, int button, int shift, float x, float y);
void OnMove(CanvasSession& session, int button, int shift, float x, float y);
void OnRelease(CanvasSession& session, int button, int shift, float x, float y);
void OnDoubleClick(CanvasSession& session);
// code: the character code; 3 (Ctrl+C) copies the temporary group, 27 (Esc)
// drops a figure still being drawn.
void OnKey(CanvasSession& session, int code);

// The player's copies of the first four: they act only while playing, record
// nothing, and take the recorded point as it is, without clamping or snapping.
void ReplayPress(CanvasSession& session, int button, int shift, float x, float y);
void ReplayMove(CanvasSession& session, int button, int shift, float x, float y);
void ReplayRelease(CanvasSession& session, int button, int shift, float x, float y);
void ReplayDoubleClick(CanvasSession& session);

// The hover step alone, for platforms that send no move after a release:
// markers and LastHit then describe what lies under the pointer, as the
// double click needs.
void HoverAfterRelease(CanvasSession& session, float x, float y);

// Stores WorkShape at the shape the press hit, lets its linked shapes follow,
// takes a snapshot, redraws and ends the drag.
void CommitDrag(CanvasSession& session);

// A press or a double click that arrives while a drag still waits for its
// release (a second button pressed during a drag; a log edited by hand or
// damaged, which the program never records) first ends that drag as its
// release would, at the last point the drag reached: the change is stored,
// can be undone and marks the pattern changed. The press and the double
// click call it themselves; the player calls it before a press line sets
// the tool and the list value of its own press.
void EndInterruptedDrag(CanvasSession& session, int button, KeyMode keys);

}  // namespace vz
