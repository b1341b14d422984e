// Draws the current drawing onto the canvas surface: the full redraw and the
// single-shape, outline, label and vertex-name routines the tools use for
// highlights and for drawing one new object without a full redraw.
//
// Every routine leaves the surface's fill colour, pen colour, fill style and
// line style as it found them; shape routines leave draw mode 13, outlines
// leave line width 1, labels leave bold off and vertex names leave the font
// size at the name's size.
#pragma once

#include "model/drawing.h"
#include "render/canvas_view.h"
#include "render/drawing_surface.h"
#include "render/grid.h"

namespace vz {

// Highlight colours the tools pass in.
inline constexpr Color kPickedShapeFill = 0xA0A0A0;
inline constexpr Color kCopiedShapeFill = 0xA4A4A4;
inline constexpr Color kPickedLabelColor = 0xCCCCCC;
inline constexpr Color kGroupLabelColor = 0xDADADA;
inline constexpr Color kHoveredNameColor = 0xA0A0A0;
inline constexpr Color kVertexMarkColor = 0x0000FF;

// The fill of a shape inside a picked group: its 24-bit value mapped linearly
// into 0x808080..0xFFFFFF.
Color GroupHighlightFill(Color fillColor);

// Mirror images (+10) and rotation copies (+20) draw like their source kind.
int BaseKind(int kind);

// Background, grid, shapes in array order, then labels.
void RedrawCanvas(DrawingSurface& surface, const Drawing& drawing, const CanvasView& view,
                  const BackgroundGrid& grid, PointerReadout& readout);

// fillColour replaces the shape's own FillColor.
void DrawShape(DrawingSurface& surface, const Shape& shape, Color fillColour);
void DrawShapeOutline(DrawingSurface& surface, const Shape& shape, Color colour, int lineStyle);
void DrawCube(DrawingSurface& surface, const Shape& shape, Color fillColour);
void DrawCylinder(DrawingSurface& surface, const Shape& shape, Color fillColour);

// index counts from 1; an index outside the drawing's labels draws nothing.
void DrawLabel(DrawingSurface& surface, const Drawing& drawing, int index, Color colour);
void DrawVertexName(DrawingSurface& surface, const Vertex& vertex, Color colour);

}  // namespace vz
