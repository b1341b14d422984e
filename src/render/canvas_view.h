// The window of the canvas plane that the canvas shows: its scale, the unit
// rectangle on screen, panning by the scroll bars and the conversions the
// pointer handlers need.
#pragma once

#include "render/drawing_surface.h"

namespace vz {

// PixelsPerUnitX and PixelsPerUnitY are the scale at 100 %, the one stored
// sizes (label widths, a picture's natural size) are worked out with; the
// screen shows Zoom times as many pixels per unit. Everything measured on
// the screen (tolerances, the mapping a hit test rounds with) goes through
// the zoomed scale.
struct CanvasView {
  float PixelsPerUnitX = 25;
  float PixelsPerUnitY = 25;
  float AspectFactor = 1;
  float ViewLeft = 0;
  float ViewRight = 0;
  float ViewTop = 0;
  float ViewBottom = 0;
  float Zoom = 1;
  // How far the scroll bars move the window's centre each way from the
  // origin; 0 is half the 100 % window, the reach the bars always had.
  float ScrollReachX = 0;
  float ScrollReachY = 0;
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

// The scroll-bar values 0..100 that show the window where it is now.
struct ScrollValues {
  int Horizontal = 50;
  int Vertical = 50;
};
ScrollValues ScrollValuesOf(const CanvasView& view);

// Pixels per unit on the screen: the 100 % scale times the zoom.
inline float ZoomedPixelsPerUnitX(const CanvasView& view) { return view.PixelsPerUnitX * view.Zoom; }
inline float ZoomedPixelsPerUnitY(const CanvasView& view) { return view.PixelsPerUnitY * view.Zoom; }

// The same canvas at 100 % about the same centre: what the clipboard, the
// printer and anything that stores sizes see whatever the window's zoom.
CanvasView UnzoomedView(const CanvasView& view);

PixelPosition ToPixels(const CanvasView& view, float x, float y);
float PixelsToUnits(const CanvasView& view, float pixels);
bool InView(const CanvasView& view, float x, float y);
UnitPoint ClampToView(const CanvasView& view, float x, float y);

}  // namespace vz
