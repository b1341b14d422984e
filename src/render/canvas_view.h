// The window of the canvas plane that the canvas shows: its scale, the unit
// rectangle on screen, panning by the scroll bars and the conversions the
// pointer handlers need.
#pragma once

#include "render/drawing_surface.h"

namespace vz {

struct CanvasView {
  float PixelsPerUnitX = 25;
  float PixelsPerUnitY = 25;
  float AspectFactor = 1;
  float ViewLeft = 0;
  float ViewRight = 0;
  float ViewTop = 0;
  float ViewBottom = 0;
};

struct PixelPosition {
  double X = 0;
  double Y = 0;
};

// (screen height ÷ screen width) × ratio, on whole screen pixels. A degenerate
// screen size gives 1 so that the scales stay usable.
float ComputeAspectFactor(int screenWidthPixels, int screenHeightPixels, float ratio);

// The start-up view: 25 pixels per unit across, 25 × aspect up, centred.
CanvasView StartView(float aspectFactor, int canvasWidthPixels, int canvasHeightPixels);

// Centres the window on the origin for a canvas of the given pixel size; the
// scale stays. The caller applies the view and redraws.
void ResetView(CanvasView& view, int canvasWidthPixels, int canvasHeightPixels);
void ApplyView(const CanvasView& view, DrawingSurface& surface);

// Scroll-bar values 0..100; the window keeps its size. The caller applies the
// view and redraws.
void ScrollHorizontal(CanvasView& view, int value);
void ScrollVertical(CanvasView& view, int value);

PixelPosition ToPixels(const CanvasView& view, float x, float y);
float PixelsToUnits(const CanvasView& view, float pixels);
bool InView(const CanvasView& view, float x, float y);
UnitPoint ClampToView(const CanvasView& view, float x, float y);

}  // namespace vz
