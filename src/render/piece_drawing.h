// The reduced renderer of the small panes that show whole drawings in
// miniature: the piece library's pane and the open dialog's preview. They
// use the canvas's coordinates, so a piece appears where it lies on the
// canvas. Outline widths, vertex names and marks are left out: at that size
// they would only blur the figure.
#pragma once

#include "model/drawing.h"
#include "render/drawing_surface.h"

namespace vz {

// Whitens the pane, then draws every shape with its own fill and every
// label whose text is not blank, 8-point and not bold, in its colour.
void DrawPiece(DrawingSurface& pane, const Drawing& drawing);

// The shapes and labels of DrawPiece over whatever the pane shows already
// (the open dialog's preview puts a colour and a picture under them).
void DrawPieceContents(DrawingSurface& pane, const Drawing& drawing);

// One shape with the fill colour given. Mirror images and rotation copies
// look like their source kinds; a cylinder is always solid. The pane's fill
// colour, pen colour, fill style and line style are restored afterwards.
void DrawPieceShape(DrawingSurface& pane, const Shape& shape, Color fillColour);

}  // namespace vz
