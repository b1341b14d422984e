// The dotted rectangle a frame selection leaves on the canvas around the
// temporary group it made. It is an XOR drawing: the next rubber band
// erases it by drawing it again, and a full redraw wipes it.
#pragma once

#include "model/drawing.h"

namespace vz {

struct CanvasSession;

struct GroupFrame {
  bool Shown = false;
  Vertex From;
  Vertex To;
  int LineStyle = 0;  // the style the band was drawn in
};

// Takes the rubber band now on the canvas as the group's frame.
void KeepGroupFrame(CanvasSession& session, const Vertex& from, const Vertex& to);

// A press that starts a rubber band ends the temporary group and takes its
// frame off the canvas.
void EndTemporaryGroupForBand(CanvasSession& session);

}  // namespace vz
