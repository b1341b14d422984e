// The background picture behind every figure: the canvas's picture buffer,
// where it lies (PicturePlacement), and its painting into the canvas
// surface's persistent background image, which every redraw starts from.
#pragma once

#include <string>

#include "model/drawing.h"
#include "render/drawing_surface.h"

namespace vz {

struct CanvasSession;

struct CanvasPicture {
  RasterImage Image;      // the decoded picture; empty when none is loaded
  std::string Path;       // the file it came from (PicturePath); empty = none
  // What the surface's background image was painted for. A redraw repaints
  // it when the background colour, the view or the canvas size has changed
  // since, so the picture keeps its place in canvas units.
  bool Painted = false;
  Color PaintedBackColor = 0;
  SurfaceWindow PaintedWindow;
  int PaintedWidth = 0;
  int PaintedHeight = 0;
  // After a move or resize the pointer still lies on the picture; its frame
  // would stay across the figures as a trace of the drag. It shows again once
  // the pointer has left the picture.
  bool FrameHeldBack = false;
  // Where the picture lay when a move of it began: a move that brought it
  // back, or a click on it, is no change to save.
  Segment PlacementAtPress;
};

// Fits the picture in the buffer to the canvas (natural size, or shrunk to
// the canvas, centred), takes `left` and `top` instead when `scale` > 0
// (else the scale is 1), records the placement (width and height before
// scaling, scale × 1000) and paints it into the background image.
void PaintBackgroundPicture(CanvasSession& session, float left, float top, float scale);

// Takes a new picture into the buffer and paints it at its fitted place.
void PlaceBackgroundPicture(CanvasSession& session, RasterImage image, std::string path,
                            float left = 0, float top = 0, float scale = 0);

// The background image and the buffer emptied, the placement cleared; the
// drawing is redrawn and the canvas state reset.
void RemoveBackgroundPicture(CanvasSession& session);

// Forgets the picture without redrawing, for resets that redraw anyway.
void DropBackgroundPicture(CanvasSession& session);

// Paints the placed picture again at its recorded place when the surface's
// background image no longer matches the canvas (see CanvasPicture).
void RefreshBackgroundPicture(CanvasSession& session);

// The placed picture's rectangle in canvas units, its current scale applied.
struct PictureBounds {
  float Left = 0;
  float Top = 0;
  float Right = 0;
  float Bottom = 0;
};
PictureBounds PlacedPictureBounds(const CanvasSession& session);

}  // namespace vz
