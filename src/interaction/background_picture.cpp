/*
 * Places a raster picture behind the drawing of a canvas session and keeps it painted.
 * PaintBackgroundPicture works out the placement, either fitted to the unzoomed view or at a given
 * corner, and stores the scale in thousandths. It then calls PaintOnSurface, which paints the
 * picture and records the back colour, window and pixel size it painted with.
 * RefreshBackgroundPicture compares those records with the current surface and repaints only when
 * one differs. DropBackgroundPicture forgets the picture, and RemoveBackgroundPicture also redraws
 * the canvas and resets its state. PlacedPictureBounds reads the same placement back as a
 * rectangle in user units.
 */
#include "interaction/background_picture.h"

#include <cmath>

#include "interaction/canvas_session.h"
#include "model/picture_placement.h"
#include "render/picture_fit.h"

namespace vz {

namespace {

bool SameWindow(const SurfaceWindow& a, const SurfaceWindow& b) {
  return a.Left == b.Left && a.Top == b.Top && a.Right == b.Right && a.Bottom == b.Bottom;
}

// The picture over a clean background colour, kept as the surface's
// background image so that it survives every redraw.
void PaintOnSurface(CanvasSession& session) {
  CanvasPicture& picture = session.Picture;
  DrawingSurface* surface = session.Surface;
  if (surface == nullptr) return;
  // The old background image is cleared first, so a failed or skipped paint never leaves a stale
  // picture behind.
  surface->ClearBackgroundImage();
  surface->SetDrawMode(kDrawCopy);
  surface->SetBackColor(session.CurrentDrawing.BackColor);
  // Painted is reset before the early return, so the next refresh tries again.
  picture.Painted = false;
  if (picture.Image.Width <= 0 || !PicturePlaced(session.PicturePlacement)) return;
  const Segment& p = session.PicturePlacement;
  const float scale = PictureScale(p);
  // The height is passed negated and the bottom edge in PlacedPictureBounds lies at From.Y −
  // scale·To.Y, so the picture extends downward from From in user units.
  surface->PaintPicture(picture.Image, p.From.X, p.From.Y, scale * p.To.X, -scale * p.To.Y);
  surface->SnapshotAsBackground();
  picture.Painted = true;
  picture.PaintedBackColor = session.CurrentDrawing.BackColor;
  picture.PaintedWindow = surface->Window();
  picture.PaintedWidth = surface->WidthPixels();
  picture.PaintedHeight = surface->HeightPixels();
}

}  // namespace

void PaintBackgroundPicture(CanvasSession& session, float left, float top, float scale) {
  const RasterImage& image = session.Picture.Image;
  // The fitted rectangle is always computed: its size becomes To, and its corner is used only when
  // no positive scale is given.
  const PictureRect fit = FitPictureOnCanvas(image.Width, image.Height, UnzoomedView(session.View));
  Segment& placement = session.PicturePlacement;
  placement.From.X = float(fit.Left);
  placement.From.Y = float(fit.Top);
  if (scale > 0) {
    placement.From.X = left;
    placement.From.Y = top;
  } else {
    // A scale of zero or less means the fitted corner at scale 1.
    scale = 1;
  }
  placement.To.X = float(fit.Width);
  placement.To.Y = float(fit.Height);
  // The picture counts as placed only when both of its dimensions are positive.
  SetPicturePlaced(placement, image.Width > 0 && image.Height > 0);
  // Scale × 1000 must stay a 16-bit field of the file.
  const double thousandths = std::nearbyint(double(scale) * 1000);
  SetPictureScaleThousandths(
      placement, std::int16_t(thousandths > 32767 ? 32767 : thousandths < 1 ? 1 : thousandths));
  PaintOnSurface(session);
}

void PlaceBackgroundPicture(CanvasSession& session, RasterImage image, std::string path,
                            float left, float top, float scale) {
  session.Picture.Image = std::move(image);
  session.Picture.Path = std::move(path);
  PaintBackgroundPicture(session, left, top, scale);
}

void DropBackgroundPicture(CanvasSession& session) {
  if (session.Surface != nullptr) session.Surface->ClearBackgroundImage();
  // Resetting the whole record also clears Painted, so a refresh does nothing until a new picture
  // is placed.
  session.Picture = CanvasPicture{};
  SetPicturePlaced(session.PicturePlacement, false);
}

void RemoveBackgroundPicture(CanvasSession& session) {
  DropBackgroundPicture(session);
  RedrawCanvas(session);
  // The state reset comes after the redraw, which has already run without the picture.
  ResetCanvasState(session.State, session.Surface);
}

void RefreshBackgroundPicture(CanvasSession& session) {
  const CanvasPicture& picture = session.Picture;
  const DrawingSurface* surface = session.Surface;
  if (surface == nullptr || picture.Image.Width <= 0 || !PicturePlaced(session.PicturePlacement))
    return;
  // The repaint is skipped only when the colour, window and pixel size all match what was last
  // painted.
  if (picture.Painted && picture.PaintedBackColor == session.CurrentDrawing.BackColor &&
      SameWindow(picture.PaintedWindow, surface->Window()) &&
      picture.PaintedWidth == surface->WidthPixels() &&
      picture.PaintedHeight == surface->HeightPixels()) {
    return;
  }
  PaintOnSurface(session);
}

PictureBounds PlacedPictureBounds(const CanvasSession& session) {
  const Segment& p = session.PicturePlacement;
  const float scale = PictureScale(p);
  return {p.From.X, p.From.Y, p.From.X + scale * p.To.X, p.From.Y - scale * p.To.Y};
}

}  // namespace vz
