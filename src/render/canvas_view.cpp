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
  view.ViewRight = float(width) / view.PixelsPerUnitX / 2;
  view.ViewTop = float(height) / view.PixelsPerUnitY / 2;
  view.ViewLeft = -view.ViewRight;
  view.ViewBottom = -view.ViewTop;
}

void ApplyView(const CanvasView& view, DrawingSurface& surface) {
  surface.SetWindow(view.ViewLeft, view.ViewTop, view.ViewRight, view.ViewBottom);
}

void ScrollHorizontal(CanvasView& view, int value) {
  const float w = view.ViewRight - view.ViewLeft;
  view.ViewRight = float(std::clamp(value, 0, 100)) * w / 100;
  view.ViewLeft = view.ViewRight - w;
}

void ScrollVertical(CanvasView& view, int value) {
  const float h = view.ViewTop - view.ViewBottom;
  view.ViewTop = float(100 - std::clamp(value, 0, 100)) * h / 100;
  view.ViewBottom = view.ViewTop - h;
}

PixelPosition ToPixels(const CanvasView& view, float x, float y) {
  return {(double(x) - view.ViewLeft) * view.PixelsPerUnitX,
          (double(view.ViewTop) - y) * view.PixelsPerUnitY};
}

float PixelsToUnits(const CanvasView& view, float pixels) { return pixels / view.PixelsPerUnitX; }

bool InView(const CanvasView& view, float x, float y) {
  return view.ViewLeft - 0.01f <= x && x <= view.ViewRight + 0.01f &&
         view.ViewBottom - 0.01f <= y && y <= view.ViewTop + 0.01f;
}

UnitPoint ClampToView(const CanvasView& view, float x, float y) {
  return {std::clamp(x, view.ViewLeft, view.ViewRight),
          std::clamp(y, view.ViewBottom, view.ViewTop)};
}

}  // namespace vz
