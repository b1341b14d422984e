// What a picture made outside the window shows: the canvas's start view,
// widened until every shape and label of the drawing fits with a small
// margin. Exports and thumbnails use it, so that a figure the teacher placed
// near the edge of a wide screen is not cut off on a narrower picture.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "model/drawing.h"
#include "render/canvas_view.h"

namespace vz {

// A rectangle of the canvas plane; y points up, so Top > Bottom.
struct UnitRect {
  double Left = 0;
  double Top = 0;
  double Right = 0;
  double Bottom = 0;

  double Width() const { return Right - Left; }
  double Height() const { return Top - Bottom; }
};

// The smallest rectangle holding both.
UnitRect Union(const UnitRect& a, const UnitRect& b);

// A text's size in pixels as the canvas draws it at a point size.
struct TextPixels {
  double Width = 0;
  double Height = 0;
};
using MeasureText = std::function<TextPixels(const std::string& utf8, int points, bool bold)>;

// A measure without fonts: every character as wide as the font is high,
// which no canvas face exceeds. Tests and callers without fonts use it.
TextPixels EstimateTextPixels(const std::string& utf8, int points, bool bold);

// What the renderer draws of the drawing, in canvas units: every vertex of
// every shape with its name, and the text of every label that is not blank.
// Texts are converted with the view's scale. Points that are not finite or
// lie absurdly far out (a damaged file) are left out; nothing when nothing
// is drawn.
std::optional<UnitRect> DrawingExtent(const Drawing& drawing, const CanvasView& view,
                                      const MeasureText& measure);

// The view an export draws with, and the size of the surface it draws on.
struct ExportFrame {
  CanvasView View;
  int WidthPixels = 0;
  int HeightPixels = 0;
};

// The window of `start` (the canvas at start-up), widened, never narrowed, to
// hold `extent` with a margin of a few canvas pixels and to take the
// proportions of an image of imageWidth x imageHeight pixels. The scale is
// the canvas's, so the frame is drawn exactly as the canvas draws and then
// shrunk to the image as a whole, texts and figures together; the frame is
// never smaller than the image. Only a frame that would exceed about twelve
// million pixels gets a smaller scale instead.
ExportFrame FrameForExport(const CanvasView& start, const std::optional<UnitRect>& extent,
                           int imageWidth, int imageHeight);

// Same window on a surface of the same size.
bool SameFrame(const ExportFrame& a, const ExportFrame& b);

}  // namespace vz
