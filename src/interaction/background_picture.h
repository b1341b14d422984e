// The background picture under the default pointer (drag mode 20) and the
// delete tool. Loading the picture, painting it and taking it away belong to
// the open dialog; PaintBackgroundPicture and RemoveBackgroundPicture are
// where that work plugs in, and until it does they leave the canvas alone.
#pragma once

#include "interaction/canvas_session.h"

namespace vz {

// A press on the picture: the picture follows the pointer from the point.
void StartPictureDrag(CanvasSession& session, const Vertex& point);

// Paints the picture at its placement and scale onto the canvas's own
// background, through the window's hook; headless, nothing.
void PaintBackgroundPicture(CanvasSession& session);

// Takes the picture off the pattern. Does nothing yet.
void RemoveBackgroundPicture(CanvasSession& session);

}  // namespace vz
