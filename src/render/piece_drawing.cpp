// Panes draw hatched fills by ANDing them onto the white below, like the
// canvas, but never with the outline width or the names.
#include "render/piece_drawing.h"

#include "geometry/solids.h"
#include "model/color.h"
#include "render/renderer.h"
#include "render/unit_path.h"

namespace vz {
namespace {

// Every pane label uses this size, whatever its own FontSize.
constexpr int kPaneLabelPoints = 8;

// Points first..last of the shape, then the extra ones, as one path.
void AddPoints(UnitPath& path, const Shape& shape, int first, int last) {
  // The range is inclusive and vertices are numbered from 1.
  for (int i = first; i <= last; ++i) path.Add(shape.Vertices[i].X, shape.Vertices[i].Y);
}

// A flat figure of the given base kind over the points already in `path`.
void DrawFlat(DrawingSurface& pane, UnitPath& path, int baseKind, Color fill, Color line,
              int fillStyle, int lineStyle) {
  // The pen width is reset to 1 on every call, so a shape's own line width never reaches the pane.
  pane.SetDrawMode(fillStyle <= kFillSolid ? kDrawCopy : kDrawMask);
  pane.SetFillColor(fill);
  pane.SetForeColor(line);
  pane.SetFillStyle(fillStyle);
  pane.SetLineStyle(lineStyle);
  pane.SetLineWidth(1);
  // Only these base kinds are closed and filled; every other kind is stroked as an open polyline.
  if (baseKind == kPolygon || baseKind == kRegular || baseKind == kSector) {
    path.DrawPolygon(pane);
  } else {
    path.DrawPolyline(pane);
  }
}

}  // namespace

void DrawPieceShape(DrawingSurface& pane, const Shape& shape, Color fillColour) {
  const int stored = PointCount(shape);
  // A shape with no stored points returns before any pane setting is touched.
  if (stored <= 0) return;
  const Color savedFill = pane.FillColor();
  const Color savedPen = pane.ForeColor();
  const int savedFillStyle = pane.FillStyle();
  const int savedLineStyle = pane.LineStyle();

  const int base = BaseKind(shape.Kind);
  UnitPath path;
  path.Begin(pane);
  if (base == kCuboid) {
    // The silhouette is drawn first; the faces need the full set of stored points, so a partly
    // stored cuboid shows only its silhouette.
    AddPoints(path, shape, 1, OutlinePoints(kCuboid, stored));
    DrawFlat(pane, path, kPolygon, fillColour, shape.LineColor, shape.FillStyle, shape.LineStyle);
    if (stored >= kCuboidPoints) {
      // Each face restarts the path and uses the same point sets and shades as DrawCube, so the
      // pane and the canvas shade a cuboid alike.
      const auto face = [&](std::initializer_list<int> points, double shade) {
        path.Begin(pane);
        for (int i : points) path.Add(shape.Vertices[i].X, shape.Vertices[i].Y);
        DrawFlat(pane, path, kPolygon, ShadeColor(fillColour, shade), shape.LineColor,
                 shape.FillStyle, shape.LineStyle);
      };
      face({1, kCuboidFrontCorner, 5, 6}, 1.4);
      face({3, 4, 5, kCuboidFrontCorner}, 0.9);
    }
  } else if (base == kCylinder) {
    AddPoints(path, shape, 1, OutlinePoints(kCylinder, stored));
    // The shape's own fill and line styles are ignored here.
    DrawFlat(pane, path, kPolygon, fillColour, shape.LineColor, kFillSolid, kLineSolid);
    if (stored >= kCylinderPoints) {
      path.Begin(pane);
      // The top face is points 1..kCylinderTopLeft followed by
      // kCylinderTopNearFirst..kCylinderPoints, drawn lighter by a factor of 1.5.
      AddPoints(path, shape, 1, kCylinderTopLeft);
      AddPoints(path, shape, kCylinderTopNearFirst, kCylinderPoints);
      DrawFlat(pane, path, kPolygon, ShadeColor(fillColour, 1.5), shape.LineColor, kFillSolid,
               kLineSolid);
    }
  } else {
    AddPoints(path, shape, 1, stored);
    DrawFlat(pane, path, base, fillColour, shape.LineColor, shape.FillStyle, shape.LineStyle);
  }

  // DrawFlat may leave mask mode set, so copy mode is set here rather than the earlier mode being
  // restored.
  pane.SetDrawMode(kDrawCopy);
  pane.SetFillColor(savedFill);
  pane.SetForeColor(savedPen);
  pane.SetFillStyle(savedFillStyle);
  pane.SetLineStyle(savedLineStyle);
}

void DrawPiece(DrawingSurface& pane, const Drawing& drawing) {
  // Sets the background colour to white before the contents are drawn.
  pane.SetDrawMode(kDrawCopy);
  pane.SetBackColor(kWhite);
  DrawPieceContents(pane, drawing);
}

void DrawPieceContents(DrawingSurface& pane, const Drawing& drawing) {
  pane.SetDrawMode(kDrawCopy);
  // Shapes are numbered from 1, bounded by ItemCount.
  const int shapes = ItemCount(drawing.ShapeCount, drawing.Shapes);
  for (int i = 1; i <= shapes; ++i)
    DrawPieceShape(pane, drawing.Shapes[i], drawing.Shapes[i].FillColor);

  const int labels = ItemCount(drawing.LabelCount, drawing.Labels);
  const Color savedPen = pane.ForeColor();
  const int savedSize = pane.FontSize();
  // Bold is saved as well, so the pane's font comes back as it was after the labels.
  const bool savedBold = pane.FontBold();
  for (int i = 1; i <= labels; ++i) {
    const TextLabel& label = drawing.Labels[i];
    // A label that is empty or holds only spaces is skipped.
    if (label.Text.find_first_not_of(' ') == std::string::npos) continue;
    pane.SetForeColor(label.Color);
    pane.SetFont(kPaneLabelPoints, false);
    pane.SetTextPosition(label.Left, label.Top);
    pane.DrawText(label.Text);
  }
  pane.SetForeColor(savedPen);
  pane.SetFont(savedSize, savedBold);
}

}  // namespace vz
