/*
 * Changes the canvas session's view for the zoom commands, the wheel and pinches, then passes the
 * new window on. Each entry point measures the canvas in pixels, lets a view function compute the
 * new view, and then either shows it (apply and redraw) or only applies it. Applying gives the
 * surface the window and runs the session's zoom hook. ShownExtent joins the drawing's extent with
 * the placed picture's rectangle, for the fit and for opened drawings.
 */
#include "interaction/view_zoom.h"

#include "model/picture_placement.h"
#include "render/drawing_surface.h"

namespace vz {
namespace {

// With no surface the view functions get a default-constructed size.
CanvasPixels CanvasSize(const CanvasSession& session) {
  if (session.Surface == nullptr) return {};
  return {session.Surface->WidthPixels(), session.Surface->HeightPixels()};
}

void Apply(CanvasSession& session) {
  if (session.Surface != nullptr) ApplyView(session.View, *session.Surface);
  // The hook runs even without a surface, so whoever listens still hears of every view change.
  if (session.Hooks.ViewZoomed) session.Hooks.ViewZoomed();
}

void Show(CanvasSession& session) {
  Apply(session);
  // The redraw comes after ApplyView, so it draws in the new window.
  if (session.Surface != nullptr) RedrawCanvas(session);
}

}  // namespace

std::optional<UnitRect> ShownExtent(const CanvasSession& session) {
  // Texts are measured by the wide estimate: a fit then never cuts one off.
  std::optional<UnitRect> extent =
      DrawingExtent(session.CurrentDrawing, UnzoomedView(session.View), EstimateTextPixels);
  const Segment& placement = session.PicturePlacement;
  if (PicturePlaced(placement) && session.Picture.Image.Width > 0) {
    // A scale never recorded (zero or negative thousandths) counts as 1, as the picture is then
    // shown at its fitted size.
    const double scale = PictureScaleThousandths(placement) > 0 ? PictureScale(placement) : 1.0;
    // From is the top-left corner and To the size; the bottom edge lies below From.Y by the scaled
    // height, e.g. From.Y 10, To.Y 4, scale 0.5 gives 8.
    const UnitRect picture{placement.From.X, placement.From.Y,
                           placement.From.X + placement.To.X * scale,
                           placement.From.Y - placement.To.Y * scale};
    // On an empty drawing the picture alone is the extent.
    extent = extent ? Union(*extent, picture) : picture;
  }
  return extent;
}

void RunZoomCommand(CanvasSession& session, ZoomCommand command) {
  const CanvasPixels canvas = CanvasSize(session);
  switch (command) {
    case ZoomCommand::kIn:
      ZoomIn(session.View, canvas);
      break;
    case ZoomCommand::kOut:
      ZoomOut(session.View, canvas);
      break;
    case ZoomCommand::kFit:
      ZoomToFit(session.View, canvas, ShownExtent(session));
      break;
    case ZoomCommand::kStart:
      ZoomToStart(session.View, canvas);
      break;
  }
  Show(session);
}

void ZoomAtPointer(CanvasSession& session, int steps, float x, float y) {
  if (steps == 0) return;
  // One step per call whatever the count: steps of 3 zooms in just one step.
  const float zoom = steps > 0 ? NextZoomStep(session.View.Zoom) : PreviousZoomStep(session.View.Zoom);
  ZoomAbout(session.View, CanvasSize(session), zoom, x, y);
  Show(session);
}

void ZoomByFactor(CanvasSession& session, float factor, float x, float y) {
  // Written as !(factor > 0) so that zero, negatives and NaN are all turned away.
  if (!(factor > 0)) return;
  ZoomAbout(session.View, CanvasSize(session), session.View.Zoom * factor, x, y);
  Show(session);
}

void PinchStep(CanvasSession& session, float factor, PixelPosition from, PixelPosition to) {
  PinchView(session.View, CanvasSize(session), factor, from, to);
  Show(session);
}

void FitViewToOpenedDrawing(CanvasSession& session) {
  // Only a view that ShowWhenOpened changed is applied; the redraw is left to the caller.
  if (ShowWhenOpened(session.View, CanvasSize(session), ShownExtent(session))) Apply(session);
}

void ShowFetchedPiece(CanvasSession& session, const Drawing& piece) {
  const std::optional<UnitRect> extent =
      DrawingExtent(piece, UnzoomedView(session.View), EstimateTextPixels);
  // The extent is the piece's alone, so the view grows only as far as it needs.
  if (ZoomOutToShow(session.View, CanvasSize(session), extent)) Apply(session);
}

}  // namespace vz
