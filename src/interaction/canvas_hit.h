// What lies under the pointer, and the pull of the background grid's nodes.
#pragma once

#include <cstdint>
#include <string>

#include "interaction/canvas_session.h"
#include "model/pixel_mapping.h"
#include "model/vertex_name.h"

namespace vz {

// A point after grid snapping: kGridNone unchanged, else the mode of the
// grid whose node it moved to.
struct SnappedPoint {
  Vertex Point;
  std::int16_t SnapState = kGridNone;
};

SnappedPoint SnapToGrid(std::int16_t gridMode, const CanvasView& view, float x, float y);

// Labels first (a hit label hides the shapes under it), then the shapes from
// the topmost down: vertex names, vertices, edges, inside. A pure query.
HitResult HitTest(const CanvasSession& session, const Vertex& point);

// The hit test of the pointer's own events (press, hover, the player's
// release): as it passes the vertex names it repaints each on the canvas,
// grey the one under the pointer, black the others, so the name a press
// would take shows before it is taken.
HitResult HitTestShowingNames(CanvasSession& session, const Vertex& point);

// The view tolerances are measured with: the window's own, so that a press
// a few pixels from a corner hits it at any zoom; while the player replays,
// the view at 100 %, the scale every recorded line was made at, so a log
// replays alike whatever the window's zoom.
CanvasView ToleranceView(const CanvasSession& session);

// How the canvas view rounds units to pixels for the inside tests of hits
// and cuts.
PixelMapping ViewMapping(const CanvasView& view);

// Number of outline vertices the hit test and markers use: six for a cuboid,
// 38 for a cylinder, else every vertex; never more than the shape holds.
int OutlineVertexCount(const Shape& shape);

// The edge `edge` of a shape as a segment (the last edge closes the outline).
Segment EdgeOf(const Shape& shape, int edge);

}  // namespace vz
