// Where a background picture goes on the canvas: its natural size in canvas
// units, shrunk to the canvas when it is larger, and centred. The open
// dialog's preview and the exports place it by the same rule.
#pragma once

#include "render/canvas_view.h"

namespace vz {

// Left, top, width and height in canvas units; the picture extends down and
// to the right from its top-left corner.
struct PictureRect {
  double Left = 0;
  double Top = 0;
  double Width = 0;
  double Height = 0;
};

// The canvas's rule: a picture that fits keeps its natural size (one image
// pixel per canvas pixel) and is centred; a larger one is scaled down, with
// its proportions, to the canvas's width or height and centred the other
// way. An empty picture gives an empty rectangle at the centre.
PictureRect FitPictureOnCanvas(int pixelWidth, int pixelHeight, const CanvasView& view);

}  // namespace vz
