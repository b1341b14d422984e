/*
 * Places a background picture in canvas units. FitPictureOnCanvas converts the picture's pixels to
 * units with the view's scale and centres it when it fits; otherwise it passes the aspect ratio to
 * Stretch, which scales the picture into the view.
 */
#include "render/picture_fit.h"

namespace vz {

namespace {

// Scaled to the area's width or height, whichever the shape of the picture
// reaches first, and centred along the other.
PictureRect Stretch(double aspect, double left, double top, double width, double height) {
  PictureRect r;
  if (aspect > width / height) {
    r.Width = width;
    r.Height = width / aspect;
    r.Left = left;
    r.Top = top - (height - r.Height) / 2;
  } else {
    r.Height = height;
    r.Width = height * aspect;
    r.Left = left + (width - r.Width) / 2;
    r.Top = top;
  }
  return r;
}

}  // namespace

PictureRect FitPictureOnCanvas(int pixelWidth, int pixelHeight, const CanvasView& view) {
  const double W = double(view.ViewRight) - view.ViewLeft;
  const double H = double(view.ViewTop) - view.ViewBottom;
  if (pixelWidth <= 0 || pixelHeight <= 0 || !(W > 0) || !(H > 0) ||
      !(view.PixelsPerUnitX > 0) || !(view.PixelsPerUnitY > 0)) {
    return {view.ViewLeft + W / 2, view.ViewTop - H / 2, 0, 0};
  }
  const double w = pixelWidth / double(view.PixelsPerUnitX);
  const double h = pixelHeight / double(view.PixelsPerUnitY);
  // For example, a 20×10-unit view at 40 pixels per unit and a 1600×400 picture give 40×10 units,
  // which is too wide; aspect 4 exceeds 2, so the picture becomes 20×5 units, placed 2.5 units
  // below the top.
  if (w > W || h > H) return Stretch(w / h, view.ViewLeft, view.ViewTop, W, H);
  return {view.ViewLeft + (W - w) / 2, view.ViewTop - (H - h) / 2, w, h};
}

}  // namespace vz
