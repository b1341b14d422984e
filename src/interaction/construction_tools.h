// The tools that make new figures: polygon and polyline by clicks and
// free-hand drags, and the figures dragged out as a rubber band.
#pragma once

#include "interaction/canvas_hit.h"
#include "interaction/canvas_session.h"

namespace vz {

// Tools 38 and 381 at a press: Ctrl on a shape converts it, otherwise the
// press adds a point.
void PressPathTool(CanvasSession& session, int button, KeyMode keys, const Vertex& point);

// Drag mode 9. Answers false when the free-hand point was too close to the
// last one, so the move ends there without refreshing anything.
bool MovePath(CanvasSession& session, int button, const Vertex& pointer);

// The double click of tools 38 and 381. The caller redraws and resets;
// nothing stays open, so it answers false.
bool FinishPath(CanvasSession& session);

// Tools 37, 43, 44, 45, 48 and 49 at a press: the rubber band starts.
void StartRubberBand(CanvasSession& session, int button, KeyMode keys, const Vertex& point);
void MoveRubberBand(CanvasSession& session, const Vertex& pointer);
// Builds the figure from the band's corners with the Figure of the tool's
// row (tools other than 37), and stores it.
void BuildDraggedFigure(CanvasSession& session);

// The figures of tools 43, 44, 45, 48 and 49, from the band's corners in the
// palette's colour. The regular polygon's closes the sides list.
Shape RectangleBand(CanvasSession& session, const Vertex& from, const Vertex& to, Color colour);
Shape CircleBand(CanvasSession& session, const Vertex& from, const Vertex& to, Color colour);
Shape RegularPolygonBand(CanvasSession& session, const Vertex& from, const Vertex& to,
                         Color colour);
Shape CuboidBand(CanvasSession& session, const Vertex& from, const Vertex& to, Color colour);
Shape CylinderBand(CanvasSession& session, const Vertex& from, const Vertex& to, Color colour);
// The release of a rubber band: the frame tool selects, the others build
// their figure; the band ends and the tool returns to 0.
void ReleaseRubberBand(CanvasSession& session);

}  // namespace vz
