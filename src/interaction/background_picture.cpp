// Moving the background picture with the default pointer.
#include "interaction/background_picture.h"

#include "geometry/coordinate.h"
#include "interaction/hover_markers.h"
#include "interaction/editing_handlers.h"
#include "render/drawing_surface.h"

namespace vz {

void StartPictureDrag(CanvasSession& session, const Vertex& point) {
  session.State.DragStart = MakePoint(point.X, point.Y);
  session.State.DragMode = kDragPicture;
}

bool DragPicture(CanvasSession& session, int, int, const Vertex& point) {
  CanvasState& st = session.State;
  if (st.PictureFrameShown) TogglePictureFrame(session);
  Vertex& from = session.PicturePlacement.From;
  from.X = static_cast<float>(double(from.X) + (double(point.X) - st.DragStart.X));
  from.Y = static_cast<float>(double(from.Y) + (double(point.Y) - st.DragStart.Y));
  TogglePictureFrame(session);
  st.DragStart = MakePoint(point.X, point.Y);
  return true;
}

void ReleasePicture(CanvasSession& session, int, int, const Vertex&) {
  if (session.Surface != nullptr) session.Surface->ClearBackgroundImage();
  PaintBackgroundPicture(session);
  RedrawCanvas(session);
  ResetCanvasState(session.State, session.Surface);
}

void PaintBackgroundPicture(CanvasSession& session) {
  if (session.Hooks.PaintBackgroundPicture) session.Hooks.PaintBackgroundPicture();
}

void RemoveBackgroundPicture(CanvasSession&) {}

}  // namespace vz
