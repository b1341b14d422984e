// One recorded line fed back into the replayed canvas, palette and text
// handlers.
#pragma once

#include "animation/animation.h"

namespace vz {

// Plays line n of PlaybackLines; n = 0 does nothing. A line that cannot be
// read aborts only its own step. Answers whether the line was played.
bool PlayLine(CanvasSession& session, Animation& animation, int n);

}  // namespace vz
