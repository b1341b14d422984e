// The canvas view's arithmetic is kept in 32-bit floats, as the view fields
// are stored, so edges come out exactly as the pointer handlers compare them.
#include "render/canvas_view.h"

#include <algorithm>
#include <cmath>

namespace vz {

float ComputeAspectFactor(int screenWidthPixels, int screenHeightPixels, float ratio) {
  if (screenWidthPixels <= 0 || screenHeightPixels <= 0 || !std::isfinite(ratio) || ratio <= 0) {
    return 1;
  }
  return static_cast<float>(double(screenHeightPixels) / screenWidthPixels * ratio);
}

CanvasView StartView(float aspectFactor, int canvasWidthPixels, int canvasHeightPixels) {
  CanvasView view;
  view.AspectFactor = aspectFactor;
  view.PixelsPerUnitX = 25;
  view.PixelsPerUnitY = 25 * aspectFactor;
  ResetView(view, canvasWidthPixels, canvasHeightPixels);
  return view;
}

void ResetView(CanvasView& view, int canvasWidthPixels, int canvasHeightPixels) {
  // A canvas squeezed to nothing still needs a non-empty window, or every
  // later mapping divides by zero.
  const int width = std::max(1, canvasWidthPixels);
  const int height = std::max(1, canvasHeightPixels);
  view.ViewRight = float(width) / ZoomedPixelsPerUnitX(view) / 2;
  view.ViewTop = float(height) / ZoomedPixelsPerUnitY(view) / 2;
  view.ViewLeft = -view.ViewRight;
  view.ViewBottom = -view.ViewTop;
}

void ApplyView(const CanvasView& view, DrawingSurface& surface) {
  surface.SetWindow(view.ViewLeft, view.ViewTop, view.ViewRight, view.ViewBottom);
  surface.SetTextZoom(view.Zoom);
}

namespace {

// Half the window at 100 %, or the reach a zoom command set.
float ReachX(const CanvasView& v) {
  return v.ScrollReachX > 0 ? v.ScrollReachX : (v.ViewRight - v.ViewLeft) * v.Zoom / 2;
}
float ReachY(const CanvasView& v) {
  return v.ScrollReachY > 0 ? v.ScrollReachY : (v.ViewTop - v.ViewBottom) * v.Zoom / 2;
}

int ValueFor(double offset, double reach) {
  if (!(reach > 0)) return 50;
  return std::clamp(int(std::lround(50 + offset / reach * 50)), 0, 100);
}

}  // namespace

// At 100 % with the bars' own reach the window's edge is computed as it
// always was, so that every pixel of an unzoomed canvas stays where it was.
void ScrollHorizontal(CanvasView& view, int value) {
  const float w = view.ViewRight - view.ViewLeft;
  if (view.Zoom == 1 && view.ScrollReachX == 0) {
    view.ViewRight = float(std::clamp(value, 0, 100)) * w / 100;
  } else {
    const double centre = (std::clamp(value, 0, 100) - 50) / 50.0 * ReachX(view);
    view.ViewRight = float(centre + w / 2.0);
  }
  view.ViewLeft = view.ViewRight - w;
}

void ScrollVertical(CanvasView& view, int value) {
  const float h = view.ViewTop - view.ViewBottom;
  if (view.Zoom == 1 && view.ScrollReachY == 0) {
    view.ViewTop = float(100 - std::clamp(value, 0, 100)) * h / 100;
  } else {
    const double centre = (50 - std::clamp(value, 0, 100)) / 50.0 * ReachY(view);
    view.ViewTop = float(centre + h / 2.0);
  }
  view.ViewBottom = view.ViewTop - h;
}

ScrollValues ScrollValuesOf(const CanvasView& view) {
  const double cx = (double(view.ViewLeft) + view.ViewRight) / 2;
  const double cy = (double(view.ViewTop) + view.ViewBottom) / 2;
  return {ValueFor(cx, ReachX(view)), ValueFor(-cy, ReachY(view))};
}

CanvasView UnzoomedView(const CanvasView& view) {
  if (view.Zoom == 1) return view;
  CanvasView v = view;
  const double cx = (double(view.ViewLeft) + view.ViewRight) / 2;
  const double cy = (double(view.ViewTop) + view.ViewBottom) / 2;
  const double halfW = (double(view.ViewRight) - view.ViewLeft) * view.Zoom / 2;
  const double halfH = (double(view.ViewTop) - view.ViewBottom) * view.Zoom / 2;
  v.Zoom = 1;
  v.ViewLeft = float(cx - halfW);
  v.ViewRight = float(cx + halfW);
  v.ViewTop = float(cy + halfH);
  v.ViewBottom = float(cy - halfH);
  return v;
}

PixelPosition ToPixels(const CanvasView& view, float x, float y) {
  return {(double(x) - view.ViewLeft) * ZoomedPixelsPerUnitX(view),
          (double(view.ViewTop) - y) * ZoomedPixelsPerUnitY(view)};
}

float PixelsToUnits(const CanvasView& view, float pixels) {
  return pixels / ZoomedPixelsPerUnitX(view);
}

bool InView(const CanvasView& view, float x, float y) {
  return view.ViewLeft - 0.01f <= x && x <= view.ViewRight + 0.01f &&
         view.ViewBottom - 0.01f <= y && y <= view.ViewTop + 0.01f;
}

UnitPoint ClampToView(const CanvasView& view, float x, float y) {
  return {std::clamp(x, view.ViewLeft, view.ViewRight),
          std::clamp(y, view.ViewBottom, view.ViewTop)};
}

}  // namespace vz
