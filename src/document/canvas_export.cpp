/*
 * Works out which canvas pixels go to the clipboard or the printer, and runs both exports.
 * CopyToClipboard and PrintCanvas each open an AtFullSize guard that switches the session to its
 * unzoomed view. They then redraw the canvas plainly, take a rectangle from the session's view and
 * drag state, and hand it to the ExportDesk. After the guard has restored the zoom, each resets
 * the canvas state. Both area functions build their box from DragStart and DragLast, in canvas
 * units.
 */
#include "document/canvas_export.h"

#include <algorithm>
#include <cmath>

#include "render/canvas_view.h"
#include "render/drawing_surface.h"

namespace vz {

namespace {

// In canvas units: a box narrower or lower than this in either direction counts as no selection.
constexpr float kSmallestSelection = 0.5f;

// Top holds the larger Y and Bottom the smaller, because pixel rows count down from ViewTop (see
// PrintArea).
struct UnitBox {
  float Left, Right, Top, Bottom;
};

// Either corner may be the drag's start: DragStart (5,1) and DragLast (2,4) give Left 2, Right 5,
// Top 4, Bottom 1.
UnitBox SelectionBox(const CanvasState& state) {
  const Vertex& a = state.DragStart;
  const Vertex& b = state.DragLast;
  return {std::min(a.X, b.X), std::max(a.X, b.X), std::max(a.Y, b.Y), std::min(a.Y, b.Y)};
}

// The clamp to ±1e7 keeps the int conversion in range for huge values; under the default rounding
// mode halves go to the even neighbour, so 2.5 becomes 2.
int Round(double v) {
  constexpr double kFar = 1e7;
  return int(std::nearbyint(std::clamp(v, -kFar, kFar)));
}

// Puts the surface back to copy mode and the base line style before redrawing, so the copied
// pixels come from a plain redraw; without a surface it only redraws.
void CleanRedraw(CanvasSession& session) {
  if (session.Surface != nullptr) {
    session.Surface->SetDrawMode(kDrawCopy);
    session.Surface->SetLineStyle(0);
  }
  RedrawCanvas(session);
}

// The clipboard and the printer take the canvas at 100 %, whatever the
// window's zoom: for their time the surface shows the unzoomed view about the
// same centre, and the zoomed one comes back with a redraw afterwards. Nothing
// reaches the screen in between, since the window repaints from the event loop.
class AtFullSize {
 public:
  // At zoom 1 neither the constructor nor the destructor changes anything, so no extra redraw
  // happens.
  explicit AtFullSize(CanvasSession& session) : session_(session), zoomed_(session.View) {
    if (zoomed_.Zoom == 1) return;
    session_.View = UnzoomedView(zoomed_);
    if (session_.Surface != nullptr) ApplyView(session_.View, *session_.Surface);
  }
  // Puts the saved view back and redraws, so the window again holds the zoomed picture.
  ~AtFullSize() {
    if (zoomed_.Zoom == 1) return;
    session_.View = zoomed_;
    if (session_.Surface != nullptr) ApplyView(session_.View, *session_.Surface);
    RedrawCanvas(session_);
  }
  AtFullSize(const AtFullSize&) = delete;
  AtFullSize& operator=(const AtFullSize&) = delete;

 private:
  CanvasSession& session_;
  const CanvasView zoomed_;
};

}  // namespace

// Example: a box from X 2 to 5 at 10 pixels per unit is 30 pixels wide; the extents are multiplied
// in double before rounding.
PixelRect ClipboardArea(const CanvasSession& session) {
  const CanvasView& v = session.View;
  UnitBox box = SelectionBox(session.State);
  if (box.Right - box.Left < kSmallestSelection || box.Top - box.Bottom < kSmallestSelection)
    box = {v.ViewLeft, v.ViewRight, v.ViewTop, v.ViewBottom};
  const PixelPosition corner = ToPixels(v, box.Left, box.Top);
  return {Round(corner.X) - 1, Round(corner.Y) - 1,
          Round((double(box.Right) - box.Left) * v.PixelsPerUnitX),
          Round((double(box.Top) - box.Bottom) * v.PixelsPerUnitY)};
}

// Offsets are measured from ViewLeft and ViewTop: box.Left 3, ViewLeft 1 at 10 pixels per unit
// gives 20 − 1 = 19.
PixelRect PrintArea(const CanvasSession& session) {
  const CanvasView& v = session.View;
  if (session.State.TempGroupActive) {
    const UnitBox box = SelectionBox(session.State);
    return {Round((double(box.Left) - v.ViewLeft) * v.PixelsPerUnitX - 1),
            Round((double(v.ViewTop) - box.Top) * v.PixelsPerUnitY - 1),
            Round((double(box.Right) - box.Left) * v.PixelsPerUnitX),
            Round((double(box.Top) - box.Bottom) * v.PixelsPerUnitY)};
  }
  // Without a surface the rectangle is {-1, -1, 2, 2}.
  const int width = session.Surface != nullptr ? session.Surface->WidthPixels() : 0;
  const int height = session.Surface != nullptr ? session.Surface->HeightPixels() : 0;
  return {-1, -1, width + 2, height + 2};
}

// The inner block ends the guard before ResetCanvasState, so the state is reset at the restored
// zoom; an empty area copies nothing but still resets.
void CopyToClipboard(CanvasSession& session, ExportDesk& desk) {
  {
    const AtFullSize unzoomed(session);
    CleanRedraw(session);
    const PixelRect area = ClipboardArea(session);
    if (area.Width > 0 && area.Height > 0) desk.CopyPixelsToClipboard(area);
  }
  ResetCanvasState(session.State, session.Surface);
}

// Printing happens only when the area has size and the desk reports success. The final CleanRedraw
// repaints at the restored view even at zoom 1, where the guard itself draws nothing.
bool PrintCanvas(CanvasSession& session, ExportDesk& desk) {
  if (ItemCount(session.CurrentDrawing.ShapeCount, session.CurrentDrawing.Shapes) == 0) return false;
  bool printed = false;
  {
    const AtFullSize unzoomed(session);
    const PixelRect area = PrintArea(session);
    CleanRedraw(session);
    printed = area.Width > 0 && area.Height > 0 && desk.PrintPixels(area);
  }
  CleanRedraw(session);
  ResetCanvasState(session.State, session.Surface);
  return printed;
}

}  // namespace vz
