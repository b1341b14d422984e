// The temporary group's frame on the canvas.
#include "interaction/group_frame.h"

#include "interaction/canvas_session.h"
#include "render/drawing_surface.h"

namespace vz {

void KeepGroupFrame(CanvasSession& session, const Vertex& from, const Vertex& to) {
  // The player draws no rectangle bands, so it leaves no frame to erase.
  if (session.Replay.Active || session.Surface == nullptr) return;
  GroupFrame& frame = session.TemporaryGroupFrame;
  frame.Shown = true;
  frame.From = from;
  frame.To = to;
  frame.LineStyle = session.Surface->LineStyle();
}

void EndTemporaryGroupForBand(CanvasSession& session) {
  GroupFrame& frame = session.TemporaryGroupFrame;
  if (frame.Shown && session.Surface != nullptr) {
    DrawingSurface& s = *session.Surface;
    const int mode = s.DrawMode();
    const int fill = s.FillStyle();
    const int line = s.LineStyle();
    s.SetDrawMode(kDrawXor);
    s.SetFillStyle(kFillNone);
    s.SetLineStyle(frame.LineStyle);
    s.DrawBox(frame.From.X, frame.From.Y, frame.To.X, frame.To.Y, session.XorColor);
    s.SetLineStyle(line);
    s.SetFillStyle(fill);
    s.SetDrawMode(mode);
  }
  frame.Shown = false;
  session.State.TempGroupActive = false;
}

}  // namespace vz
