// The drag-mode table.
#include "interaction/drag_modes.h"

#include "interaction/construction_tools.h"
#include "interaction/hover_markers.h"
#include "interaction/pending_tools.h"
#include "interaction/picture_drags.h"
#include "interaction/pointer_machine.h"

namespace vz {
namespace {

// A release with no drag shows again the markers of what the press hit.
void ShowPressedMarkers(CanvasSession& session, int, int, const Vertex&) {
  const CanvasState& st = session.State;
  if (st.Hit.EdgeIndex >= 1 && !st.EdgeMarkerShown) ToggleEdgeMarker(session);
  if (st.Hit.VertexIndex >= 1 && !st.SnapMarkerShown) ToggleSnapMarker(session);
}

void Commit(CanvasSession& session, int, int, const Vertex&) { CommitDrag(session); }

bool BandFollows(CanvasSession& session, int, int, const Vertex& point) {
  MoveRubberBand(session, point);
  return true;
}

void BandEnds(CanvasSession& session, int, int, const Vertex&) { ReleaseRubberBand(session); }

bool PathFollows(CanvasSession& session, int button, int, const Vertex& point) {
  return MovePath(session, button, point);
}

constexpr bool kHover = true;
constexpr bool kPaused = true;
constexpr bool kModifies = true;

// Mode, hover, paused by the frame tool, move, release, release modifies.
constexpr DragModeHandlers kRows[] = {
    {kDragNone, kHover, false, nullptr, ShowPressedMarkers, false},
    {kDragMoveShape, false, false, DragShapeMove, Commit, kModifies},
    {kDragRotateShape, false, false, DragShapeTurn, Commit, kModifies},
    {kDragVerticalShear, false, false, DragShapeShear, Commit, kModifies},
    {kDragHorizontalShear, false, false, DragShapeShear, Commit, kModifies},
    {kDragUniformScale, false, false, DragShapeScale, Commit, kModifies},
    {kDragVerticalScale, false, false, DragShapeScale, Commit, kModifies},
    {kDragHorizontalScale, false, false, DragShapeScale, Commit, kModifies},
    {kDragRubberBand, kHover, false, BandFollows, BandEnds, kModifies},
    // The path tools wait for their next press: the release does nothing.
    {kDragPath, kHover, false, PathFollows, nullptr, false},
    {kDragLabel, false, kPaused, DragLabelBox, ReleaseLabelBox, false},
    {kDragEdge, false, false, DragEdge, Commit, kModifies},
    {kDragObliqueScale, false, false, DragShapeScale, Commit, kModifies},
    {kDragPicture, false, kPaused, DragPicture, ReleasePicture, kModifies},
    {kDragPictureScale, false, kPaused, DragPictureScale, ReleasePictureScale, kModifies},
    {kDragVertexName, false, kPaused, DragNameBox, ReleaseNameBox, false},
    {kDragVertex, false, false, DragVertex, ReleaseVertex, kModifies},
    {kDragGroupMove, false, false, DragGroupMove, ReleaseGroup, kModifies},
    {kDragGroupRotate, false, false, DragGroupTurn, ReleaseGroup, kModifies},
    {kDragGroupVerticalShear, false, false, DragGroupShear, ReleaseGroup, kModifies},
    {kDragGroupHorizontalShear, false, false, DragGroupShear, ReleaseGroup, kModifies},
    {kDragGroupUniformScale, false, false, DragGroupScale, ReleaseGroup, kModifies},
    {kDragGroupVerticalScale, false, false, DragGroupScale, ReleaseGroup, kModifies},
    {kDragGroupHorizontalScale, false, false, DragGroupScale, ReleaseGroup, kModifies},
    {kDragGroupObliqueScale, false, false, DragGroupScale, ReleaseGroup, kModifies},
};

}  // namespace

const DragModeHandlers* DragModeRow(int mode) {
  for (const DragModeHandlers& row : kRows)
    if (row.Mode == mode) return &row;
  return nullptr;
}

}  // namespace vz
