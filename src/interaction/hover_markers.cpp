// XOR drawing of the hover markers, leaving the canvas settings as found.
#include "interaction/hover_markers.h"

#include <algorithm>

#include "render/drawing_surface.h"

namespace vz {

namespace {

// In drawing units, and widened by max(1, aspect): at aspect 2 the radius is 0.6.
constexpr float kSnapDiscRadius = 0.3f;
constexpr int kMarkerWidth = 2;

// Saves the settings a marker changes and puts them back when it is done.
class XorPen {
 public:
  // Six settings are captured before the switch to XOR. The destructor restores them with the draw
  // mode last, and the deleted copy operations keep the restore to a single run.
  explicit XorPen(DrawingSurface& s)
      : s_(s),
        mode_(s.DrawMode()),
        fore_(s.ForeColor()),
        fill_(s.FillColor()),
        fillStyle_(s.FillStyle()),
        lineStyle_(s.LineStyle()),
        width_(s.LineWidth()) {
    s.SetDrawMode(kDrawXor);
  }
  ~XorPen() {
    s_.SetLineWidth(width_);
    s_.SetLineStyle(lineStyle_);
    s_.SetFillStyle(fillStyle_);
    s_.SetFillColor(fill_);
    s_.SetForeColor(fore_);
    s_.SetDrawMode(mode_);
  }
  XorPen(const XorPen&) = delete;
  XorPen& operator=(const XorPen&) = delete;

 private:
  DrawingSurface& s_;
  int mode_;
  Color fore_;
  Color fill_;
  int fillStyle_;
  int lineStyle_;
  int width_;
};

}  // namespace

void ToggleSnapMarker(CanvasSession& session) {
  // The flag flips even without a surface. Erasing redraws at SnapPoint, so that point must not
  // change while the disc shows, or a disc stays behind.
  session.State.SnapMarkerShown = !session.State.SnapMarkerShown;
  if (session.Surface == nullptr) return;
  DrawingSurface& s = *session.Surface;
  XorPen pen(s);
  s.SetFillStyle(kFillSolid);
  s.SetFillColor(session.XorColor);
  s.SetForeColor(session.XorColor);
  s.SetLineStyle(kLineInvisible);
  const float aspect = session.View.AspectFactor;
  const Vertex& p = session.State.SnapPoint;
  s.DrawEllipse(p.X, p.Y, std::max(1.0f, aspect) * kSnapDiscRadius, session.XorColor, aspect);
}

void ToggleEdgeMarker(CanvasSession& session) {
  session.State.EdgeMarkerShown = !session.State.EdgeMarkerShown;
  if (session.Surface == nullptr) return;
  DrawingSurface& s = *session.Surface;
  XorPen pen(s);
  s.SetLineStyle(kLineSolid);
  s.SetLineWidth(kMarkerWidth);
  const Segment& e = session.State.MarkedEdge;
  s.DrawLine(e.From.X, e.From.Y, e.To.X, e.To.Y, session.XorColor);
}

void TogglePictureFrame(CanvasSession& session) {
  session.State.PictureFrameShown = !session.State.PictureFrameShown;
  if (session.Surface == nullptr) return;
  DrawingSurface& s = *session.Surface;
  XorPen pen(s);
  s.SetLineStyle(kLineSolid);
  s.SetFillStyle(kFillNone);
  s.SetLineWidth(kMarkerWidth);
  const Segment& pic = session.PicturePlacement;
  const float scale = PictureScale(pic);
  // The box runs from From, scale·To.X to the right and scale·To.Y down: From (1,5), To (4,2) at
  // scale 0.5 spans (1,5) to (3,4).
  s.DrawBox(pic.From.X, pic.From.Y, pic.From.X + scale * pic.To.X, pic.From.Y - scale * pic.To.Y,
            session.XorColor);
}

void EraseHoverMarkers(CanvasSession& session) {
  // Each marker is toggled only while shown, so this call can only erase and never draws a new
  // marker.
  if (session.State.SnapMarkerShown) ToggleSnapMarker(session);
  if (session.State.EdgeMarkerShown) ToggleEdgeMarker(session);
  if (session.State.PictureFrameShown) TogglePictureFrame(session);
}

}  // namespace vz
