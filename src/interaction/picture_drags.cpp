#include "interaction/picture_drags.h"

#include <cmath>

#include "interaction/background_picture.h"
#include "interaction/hover_markers.h"
#include "model/picture_placement.h"

namespace vz {

namespace {

// The frame is the only feedback of both drags: off before the placement
// changes, on again after it.
template <typename Change>
void WithFrame(CanvasSession& session, Change change) {
  if (session.State.PictureFrameShown) TogglePictureFrame(session);
  change();
  TogglePictureFrame(session);
}

// The picture lands where the drag left it; the surface's background image
// is painted afresh from the buffer.
void PlacePicture(CanvasSession& session) {
  const Segment& p = session.PicturePlacement;
  PaintBackgroundPicture(session, p.From.X, p.From.Y, PictureScale(p));
  RedrawCanvas(session);
  ResetCanvasState(session.State, session.Surface);
}

}  // namespace

void BeginPictureMove(CanvasSession& session, const Vertex& point) {
  session.State.DragStart = point;
  session.State.DragMode = kDragPicture;
}

void BeginPictureScale(CanvasSession& session, const Vertex& point) {
  session.State.DragStart = point;
  session.State.PictureScaleAtPress = PictureScaleThousandths(session.PicturePlacement) / 100.0f;
  session.State.DragMode = kDragPictureScale;
  session.State.Tool = kToolNone;
}

bool DragPicture(CanvasSession& session, int, int, const Vertex& point) {
  WithFrame(session, [&] {
    Segment& p = session.PicturePlacement;
    p.From.X += point.X - session.State.DragStart.X;
    p.From.Y += point.Y - session.State.DragStart.Y;
  });
  session.State.DragStart = point;
  return true;
}

void ReleasePicture(CanvasSession& session, int, int, const Vertex&) { PlacePicture(session); }

bool DragPictureScale(CanvasSession& session, int, int, const Vertex& point) {
  Segment& p = session.PicturePlacement;
  const Vertex& start = session.State.DragStart;
  const double atPress = std::hypot(double(start.X) - p.From.X, double(start.Y) - p.From.Y);
  // A press on the very corner gives no distance to scale by.
  if (!(atPress > 0)) return true;
  WithFrame(session, [&] {
    const double now = std::hypot(double(point.X) - p.From.X, double(point.Y) - p.From.Y);
    const double thousandths =
        std::nearbyint(100.0 * session.State.PictureScaleAtPress * now / atPress);
    // Scale 0 would mean "fit and centre" to the painter, and the stored field has 16 bits.
    SetPictureScaleThousandths(
        p, std::int16_t(thousandths < 1 ? 1 : thousandths > 32767 ? 32767 : thousandths));
  });
  return true;
}

void ReleasePictureScale(CanvasSession& session, int, int, const Vertex&) {
  PlacePicture(session);
}

}  // namespace vz
