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

}  // namespace vz
