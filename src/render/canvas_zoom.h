// The window's zoom commands: steps in and out, about a point (the wheel),
// fitting what the drawing shows, and back to the start view. They change
// only the view; the caller applies it to the surface and redraws. Stored
// coordinates never change, and a window at 100 % maps every point to the
// pixel it always had.
#pragma once

#include <optional>

#include "render/canvas_view.h"
#include "render/export_frame.h"

namespace vz {

inline constexpr float kSmallestZoom = 0.25f;
inline constexpr float kLargestZoom = 4.0f;

// The canvas's size in pixels, which the window is worked out from.
struct CanvasPixels {
  int Width = 1;
  int Height = 1;
};

// The next step of 25, 33, 50, 67, 75, 100, 125, 150, 200, 300 and 400 %
// above or below the zoom (a fitted zoom lies between steps).
float NextZoomStep(float zoom);
float PreviousZoomStep(float zoom);

// Sets the zoom, keeping the canvas point (x, y) on the pixel it is on; the
// zoom is held within 25 % .. 400 %.
void ZoomAbout(CanvasView& view, CanvasPixels canvas, float zoom, float x, float y);

// Ctrl+= and Ctrl+-: one step about the window's centre.
void ZoomIn(CanvasView& view, CanvasPixels canvas);
void ZoomOut(CanvasView& view, CanvasPixels canvas);

// The canvas changed size (a side panel shown or hidden, the window
// resized): the zoom and the canvas point at the window's centre stay. At
// 100 % on the start view this is the start view of the new size.
void KeepViewAtSize(CanvasView& view, CanvasPixels canvas);

// A pinch's step: the zoom times `factor` (within the limits), and the
// canvas point that lay under the pixel `from` now lies under `to`, so the
// figures follow the fingers.
void PinchView(CanvasView& view, CanvasPixels canvas, float factor, PixelPosition from,
               PixelPosition to);

// Ctrl+1: 100 % and the start view, centred on the origin.
void ZoomToStart(CanvasView& view, CanvasPixels canvas);

// Ctrl+0: the largest zoom (within the limits) that shows all of `extent`
// with a margin of a few pixels, centred on it; the start view when there
// is nothing to show.
void ZoomToFit(CanvasView& view, CanvasPixels canvas, const std::optional<UnitRect>& extent);

// A piece fetched into the drawing: when `extent` is not all in the window,
// the zoom goes down just enough (never up) and the window moves as little
// as needed to show it. Answers whether the view changed.
bool ZoomOutToShow(CanvasView& view, CanvasPixels canvas, const std::optional<UnitRect>& extent);

// Opening a pattern: a zoomed window goes back to the start view; a window
// that does not show all of `extent` becomes the start view, zoomed out just
// enough (never in) and moved as little as needed to show it. A pattern that
// fits opens exactly as it always did. Answers whether the view changed.
bool ShowWhenOpened(CanvasView& view, CanvasPixels canvas, const std::optional<UnitRect>& extent);

}  // namespace vz
