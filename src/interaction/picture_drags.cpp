#include "interaction/picture_drags.h"

#include <cmath>

#include "interaction/background_picture.h"
#include "interaction/hover_markers.h"
#include "model/picture_placement.h"

namespace vz {

namespace {

// The frame is the only feedback of the drag: off before the placement
// changes, on again after it.
template <typename Change>
void WithFrame(CanvasSession& session, Change change) {
  if (session.State.PictureFrameShown) TogglePictureFrame(session);
  change();
  TogglePictureFrame(session);
}

}  // namespace

// The picture lands where the drag left it; the surface's background image
// is painted afresh from the buffer.
void PlacePicture(CanvasSession& session) {
  const Segment& p = session.PicturePlacement;
  PaintBackgroundPicture(session, p.From.X, p.From.Y, PictureScale(p));
  RedrawCanvas(session);
  ResetCanvasState(session.State, session.Surface);
  session.Picture.FrameHeldBack = true;
}

void BeginPictureMove(CanvasSession& session, const Vertex& point) {
  session.Picture.PlacementAtPress = session.PicturePlacement;
  session.State.DragStart = point;
  session.State.DragMode = kDragPicture;
}

bool DragPicture(CanvasSession& session, int, KeyMode, const Vertex& point) {
  WithFrame(session, [&] {
    Segment& p = session.PicturePlacement;
    p.From.X += point.X - session.State.DragStart.X;
    p.From.Y += point.Y - session.State.DragStart.Y;
  });
  session.State.DragStart = point;
  return true;
}

void ReleasePicture(CanvasSession& session, int, KeyMode, const Vertex&) {
  // The place is saved with the pattern; the undo history keeps drawings only.
  if (session.PicturePlacement != session.Picture.PlacementAtPress) session.Modified = true;
  PlacePicture(session);
}

}  // namespace vz
