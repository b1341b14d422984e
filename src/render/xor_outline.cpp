/*
 * Draws a shape's outline in XOR through a Polygon bound to the surface, saving the draw mode, pen
 * colour and fill style first and restoring them afterwards.
 */
#include "render/xor_outline.h"

#include "geometry/piece_tools.h"
#include "render/polygon.h"

namespace vz {

void XorOutline(DrawingSurface& surface, const Shape& raw, Color color) {
  const Shape shape = Normalized(raw);
  // The count is that of the normalised shape, not of the raw one passed in.
  if (shape.VertexCount < 2) return;
  const int mode = surface.DrawMode();
  const Color fore = surface.ForeColor();
  const int fill = surface.FillStyle();
  surface.SetDrawMode(kDrawXor);
  surface.SetForeColor(color);
  surface.SetFillStyle(kFillNone);
  Polygon outline;
  outline.Device(surface);
  for (int i = 1; i <= shape.VertexCount; ++i)
    outline.AddPoint(shape.Vertices[i].X, shape.Vertices[i].Y);
  // Kind % 10 folds mirror (+10) and rotation (+20) kinds onto their source, so their polylines
  // also stay open.
  if (shape.Kind % 10 == kPolyline) {
    outline.Bound();
  } else {
    outline.Draw();
  }
  // Restored in reverse order of saving.
  surface.SetFillStyle(fill);
  surface.SetForeColor(fore);
  surface.SetDrawMode(mode);
}

}  // namespace vz
