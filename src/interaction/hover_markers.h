// The three hover markers drawn in XOR over the canvas: a disc on the vertex
// or grid node a press would start from, a thick line over an edge, and a
// frame around the background picture. Each call flips the marker's flag and
// draws it, so a second call erases it.
#pragma once

#include "interaction/canvas_session.h"

namespace vz {

void ToggleSnapMarker(CanvasSession& session);
void ToggleEdgeMarker(CanvasSession& session);
void TogglePictureFrame(CanvasSession& session);

// Erases every marker that is shown. Whatever clears the markers' flags
// without a full redraw must erase them first, or the next hover xors a
// second copy beside the first and leaves a ghost behind.
void EraseHoverMarkers(CanvasSession& session);

}  // namespace vz
