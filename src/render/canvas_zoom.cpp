#include "render/canvas_zoom.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace vz {
namespace {

constexpr std::array<float, 11> kZoomSteps{0.25f, 1.0f / 3, 0.5f, 2.0f / 3, 0.75f, 1.0f,
                                           1.25f, 1.5f,     2.0f, 3.0f,     4.0f};
// A zoom this close to a step counts as that step, so that a fitted zoom a
// hair below 100 % steps to 125 %, not to 100 %.
constexpr float kSameStep = 0.001f;
// Room around the outermost figure for its line width and vertex marks.
constexpr double kMarginPixels = 12;

struct Centre {
  double X = 0;
  double Y = 0;
};

Centre CentreOf(const CanvasView& v) {
  return {(double(v.ViewLeft) + v.ViewRight) / 2, (double(v.ViewTop) + v.ViewBottom) / 2};
}

// The window of the given zoom centred on (cx, cy); the scroll bars reach
// the start view's area and the new window, whichever is farther.
void Place(CanvasView& view, CanvasPixels canvas, float zoom, Centre c) {
  view.Zoom = std::clamp(zoom, kSmallestZoom, kLargestZoom);
  const double halfW = std::max(1, canvas.Width) / double(ZoomedPixelsPerUnitX(view)) / 2;
  const double halfH = std::max(1, canvas.Height) / double(ZoomedPixelsPerUnitY(view)) / 2;
  view.ViewLeft = float(c.X - halfW);
  view.ViewRight = float(c.X + halfW);
  view.ViewTop = float(c.Y + halfH);
  view.ViewBottom = float(c.Y - halfH);
  const double startHalfW = std::max(1, canvas.Width) / double(view.PixelsPerUnitX) / 2;
  const double startHalfH = std::max(1, canvas.Height) / double(view.PixelsPerUnitY) / 2;
  view.ScrollReachX = float(std::max(startHalfW, std::abs(c.X)));
  view.ScrollReachY = float(std::max(startHalfH, std::abs(c.Y)));
}

bool Drawable(const std::optional<UnitRect>& extent) {
  return extent && std::isfinite(extent->Width()) && std::isfinite(extent->Height()) &&
         extent->Width() >= 0 && extent->Height() >= 0;
}

// The zoom at which `extent` and its margin just fill the canvas.
double FittingZoom(const CanvasView& view, CanvasPixels canvas, const UnitRect& extent) {
  const double roomX = std::max(1.0, std::max(1, canvas.Width) - 2 * kMarginPixels);
  const double roomY = std::max(1.0, std::max(1, canvas.Height) - 2 * kMarginPixels);
  const double needX = extent.Width() * view.PixelsPerUnitX;
  const double needY = extent.Height() * view.PixelsPerUnitY;
  double zoom = kLargestZoom;
  if (needX > 0) zoom = std::min(zoom, roomX / needX);
  if (needY > 0) zoom = std::min(zoom, roomY / needY);
  return zoom;
}

}  // namespace

float NextZoomStep(float zoom) {
  for (const float step : kZoomSteps)
    if (step > zoom + kSameStep) return step;
  return kLargestZoom;
}

float PreviousZoomStep(float zoom) {
  for (auto it = kZoomSteps.rbegin(); it != kZoomSteps.rend(); ++it)
    if (*it < zoom - kSameStep) return *it;
  return kSmallestZoom;
}

void ZoomAbout(CanvasView& view, CanvasPixels canvas, float zoom, float x, float y) {
  const float clamped = std::clamp(zoom, kSmallestZoom, kLargestZoom);
  if (!std::isfinite(x) || !std::isfinite(y)) {
    Place(view, canvas, clamped, CentreOf(view));
    return;
  }
  // The point keeps its distance from the centre in pixels.
  const Centre c = CentreOf(view);
  const double ratio = view.Zoom / double(clamped);
  Place(view, canvas, clamped, {x - (x - c.X) * ratio, y - (y - c.Y) * ratio});
}

void ZoomIn(CanvasView& view, CanvasPixels canvas) {
  Place(view, canvas, NextZoomStep(view.Zoom), CentreOf(view));
}

void ZoomOut(CanvasView& view, CanvasPixels canvas) {
  Place(view, canvas, PreviousZoomStep(view.Zoom), CentreOf(view));
}

void KeepViewAtSize(CanvasView& view, CanvasPixels canvas) {
  const Centre c = CentreOf(view);
  if (view.Zoom != 1 || view.ScrollReachX != 0 || view.ScrollReachY != 0) {
    Place(view, canvas, view.Zoom, c);
    return;
  }
  // Unzoomed, the scroll bars keep their own reach; a centred window is
  // worked out exactly as the start view is.
  ResetView(view, canvas.Width, canvas.Height);
  const float dx = float(c.X);
  const float dy = float(c.Y);
  if (dx == 0 && dy == 0) return;
  view.ViewLeft += dx;
  view.ViewRight += dx;
  view.ViewTop += dy;
  view.ViewBottom += dy;
}

void PinchView(CanvasView& view, CanvasPixels canvas, float factor, PixelPosition from,
               PixelPosition to) {
  if (!(factor > 0) || !std::isfinite(factor)) factor = 1;
  const double x = view.ViewLeft + from.X / ZoomedPixelsPerUnitX(view);
  const double y = view.ViewTop - from.Y / ZoomedPixelsPerUnitY(view);
  ZoomAbout(view, canvas, view.Zoom * factor, float(x), float(y));
  const Centre c = CentreOf(view);
  Place(view, canvas, view.Zoom,
        {c.X - (to.X - from.X) / ZoomedPixelsPerUnitX(view),
         c.Y + (to.Y - from.Y) / ZoomedPixelsPerUnitY(view)});
}

void ZoomToStart(CanvasView& view, CanvasPixels canvas) {
  view.Zoom = 1;
  view.ScrollReachX = 0;
  view.ScrollReachY = 0;
  ResetView(view, canvas.Width, canvas.Height);
}

void ZoomToFit(CanvasView& view, CanvasPixels canvas, const std::optional<UnitRect>& extent) {
  if (!Drawable(extent)) {
    ZoomToStart(view, canvas);
    return;
  }
  const double zoom = FittingZoom(view, canvas, *extent);
  Place(view, canvas, float(zoom),
        {(extent->Left + extent->Right) / 2, (extent->Top + extent->Bottom) / 2});
}

bool ZoomOutToShow(CanvasView& view, CanvasPixels canvas, const std::optional<UnitRect>& extent) {
  if (!Drawable(extent)) return false;
  const UnitRect& e = *extent;
  if (view.ViewLeft <= e.Left && e.Right <= view.ViewRight && view.ViewBottom <= e.Bottom &&
      e.Top <= view.ViewTop) {
    return false;
  }
  // Zoom out only as far as the extent needs, then move the window no
  // farther than it must.
  const float zoom = float(std::min(double(view.Zoom), FittingZoom(view, canvas, e)));
  Place(view, canvas, zoom, CentreOf(view));
  auto shift = [](double low, double high, double viewLow, double viewHigh) {
    if (high - low > viewHigh - viewLow) return (low + high - viewLow - viewHigh) / 2;
    if (low < viewLow) return low - viewLow;
    if (high > viewHigh) return high - viewHigh;
    return 0.0;
  };
  const double marginX = kMarginPixels / ZoomedPixelsPerUnitX(view);
  const double marginY = kMarginPixels / ZoomedPixelsPerUnitY(view);
  const double dx = shift(e.Left - marginX, e.Right + marginX, view.ViewLeft, view.ViewRight);
  const double dy = shift(e.Bottom - marginY, e.Top + marginY, view.ViewBottom, view.ViewTop);
  const Centre c = CentreOf(view);
  Place(view, canvas, view.Zoom, {c.X + dx, c.Y + dy});
  return true;
}

bool ShowWhenOpened(CanvasView& view, CanvasPixels canvas, const std::optional<UnitRect>& extent) {
  const bool zoomed = view.Zoom != 1 || view.ScrollReachX != 0 || view.ScrollReachY != 0;
  if (zoomed) ZoomToStart(view, canvas);
  CanvasView fitted = view;
  ZoomToStart(fitted, canvas);
  if (!ZoomOutToShow(fitted, canvas, extent)) return zoomed;
  view = fitted;
  return true;
}

}  // namespace vz
