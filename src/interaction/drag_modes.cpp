// The drag-mode table.
#include "interaction/drag_modes.h"

#include "interaction/construction_tools.h"
#include "interaction/hover_markers.h"
#include "interaction/editing_handlers.h"
#include "interaction/picture_drags.h"
#include "interaction/pointer_machine.h"
#include "interaction/transform_tools.h"

namespace vz {
namespace {

// A release with no drag shows again the markers of what the press hit.
void ShowPressedMarkers(CanvasSession& session, int, KeyMode, const Vertex&) {
  // ToggleEdgeMarker and ToggleSnapMarker draw or erase, so the shown flags keep this from erasing
  // a marker that is already up. An index of 1 or more means the press hit an edge or a vertex.
  const CanvasState& st = session.State;
  if (st.Hit.EdgeIndex >= 1 && !st.EdgeMarkerShown) ToggleEdgeMarker(session);
  if (st.Hit.VertexIndex >= 1 && !st.SnapMarkerShown) ToggleSnapMarker(session);
}

// Drops the button, keys and point, and only fits CommitDrag to the release signature, so the
// one-shape transforms and the edge drag share one release.
void Commit(CanvasSession& session, int, KeyMode, const Vertex&) { CommitDrag(session); }

// Answers true on every move, so each band step goes on to the live measurements and the
// read-outs.
bool BandFollows(CanvasSession& session, int, KeyMode, const Vertex& point) {
  MoveRubberBand(session, point);
  return true;
}

void BandEnds(CanvasSession& session, int, KeyMode, const Vertex&) { ReleaseRubberBand(session); }

// Passes MovePath's answer through unchanged: a free-hand point too close to the last one stops
// the move before the read-outs.
bool PathFollows(CanvasSession& session, int button, KeyMode, const Vertex& point) {
  return MovePath(session, button, point);
}

// Names for the two bool columns, so a row reads by meaning; false in either column turns that
// step off.
constexpr bool kHover = true;
constexpr bool kPaused = true;

// Mode, hover, paused by the frame tool, move, release.
constexpr DragModeHandlers kRows[] = {
    {kDragNone, kHover, false, nullptr, ShowPressedMarkers},
    {kDragMoveShape, false, false, DragShapeMove, Commit},
    {kDragRotateShape, false, false, DragShapeTurn, Commit},
    {kDragVerticalShear, false, false, DragShapeShear, Commit},
    {kDragHorizontalShear, false, false, DragShapeShear, Commit},
    {kDragUniformScale, false, false, DragShapeScale, Commit},
    {kDragVerticalScale, false, false, DragShapeScale, Commit},
    {kDragHorizontalScale, false, false, DragShapeScale, Commit},
    {kDragRubberBand, kHover, false, BandFollows, BandEnds},
    // The path tools wait for their next press: the release does nothing.
    {kDragPath, kHover, false, PathFollows, nullptr},
    {kDragLabel, false, kPaused, DragLabelBox, ReleaseLabelBox},
    {kDragEdge, false, false, DragEdge, Commit},
    {kDragObliqueScale, false, false, DragShapeScale, Commit},
    {kDragPicture, false, kPaused, DragPicture, ReleasePicture},
    {kDragPictureScale, false, kPaused, DragPictureScale, ReleasePictureScale},
    {kDragVertexName, false, kPaused, DragNameBox, ReleaseNameBox},
    {kDragVertex, false, false, DragVertex, ReleaseVertex},
    {kDragGroupMove, false, false, DragGroupMove, ReleaseGroup},
    {kDragGroupRotate, false, false, DragGroupTurn, ReleaseGroup},
    {kDragGroupVerticalShear, false, false, DragGroupShear, ReleaseGroupTransform},
    {kDragGroupHorizontalShear, false, false, DragGroupShear, ReleaseGroupTransform},
    {kDragGroupUniformScale, false, false, DragGroupScale, ReleaseGroupTransform},
    {kDragGroupVerticalScale, false, false, DragGroupScale, ReleaseGroupTransform},
    {kDragGroupHorizontalScale, false, false, DragGroupScale, ReleaseGroupTransform},
    {kDragGroupObliqueScale, false, false, DragGroupScale, ReleaseGroupTransform},
};

}  // namespace

// A linear search over the table's rows. Each mode code appears in one row only, so the first
// match is the only one. The pointer is into a static array and stays valid for the program's
// lifetime.
const DragModeHandlers* DragModeRow(int mode) {
  for (const DragModeHandlers& row : kRows)
    if (row.Mode == mode) return &row;
  return nullptr;
}

}  // namespace vz
