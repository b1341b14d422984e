// Shapes are drawn straight from the record: nothing is written back, so the
// solids build their faces as small fresh records and everything else reads
// the drawing's own vertices.
#include "render/renderer.h"

#include <algorithm>
#include <cmath>

#include "geometry/solids.h"
#include "model/color.h"
#include "render/unit_path.h"

namespace vz {
namespace {

// One path buffer per thread, so a redraw allocates only while the buffer
// grows to the largest shape.
UnitPath& SharedPath() {
  thread_local UnitPath path;
  return path;
}

struct SavedPenAndBrush {
  Color Fill;
  Color Pen;
  int FillStyle;
  int LineStyle;

  explicit SavedPenAndBrush(const DrawingSurface& s)
      : Fill(s.FillColor()),
        Pen(s.ForeColor()),
        FillStyle(s.FillStyle()),
        LineStyle(s.LineStyle()) {}

  void Restore(DrawingSurface& s) const {
    s.SetFillColor(Fill);
    s.SetForeColor(Pen);
    s.SetFillStyle(FillStyle);
    s.SetLineStyle(LineStyle);
  }
};

// A face of a solid: kind 0 with the solid's styles and the given points.
Shape FaceOf(const Shape& solid, std::initializer_list<int> points) {
  Shape face;
  face.Kind = kPolygon;
  face.FillColor = solid.FillColor;
  face.FillStyle = solid.FillStyle;
  face.LineStyle = solid.LineStyle;
  face.LineColor = solid.LineColor;
  face.LineWidth = solid.LineWidth;
  face.Vertices.reserve(points.size() + 1);
  face.Vertices.emplace_back();
  for (int i : points) face.Vertices.push_back(solid.Vertices[i]);
  face.VertexCount = static_cast<std::int16_t>(points.size());
  return face;
}

}  // namespace

int BaseKind(int kind) {
  if (kind >= 20) return kind - 20;
  if (kind >= 10) return kind - 10;
  return kind;
}

Color GroupHighlightFill(Color fillColor) {
  const double value = fillColor & 0xFFFFFF;
  return static_cast<Color>(std::nearbyint(value / 16777215.0 * 8355711.0 + 8421504.0));
}

void RedrawCanvas(DrawingSurface& surface, const Drawing& drawing, const CanvasView& view,
                  const BackgroundGrid& grid, PointerReadout& readout) {
  surface.SetDrawMode(kDrawCopy);
  surface.SetBackColor(drawing.BackColor);
  DrawGrid(surface, view, grid, readout);
  const int shapes = ItemCount(drawing.ShapeCount, drawing.Shapes);
  for (int i = 1; i <= shapes; ++i) {
    DrawShape(surface, drawing.Shapes[i], drawing.Shapes[i].FillColor);
  }
  const int labels = ItemCount(drawing.LabelCount, drawing.Labels);
  for (int i = 1; i <= labels; ++i) DrawLabel(surface, drawing, i, drawing.Labels[i].Color);
}

namespace {

void OutlineOf(DrawingSurface& surface, const Shape& shape, int kind, Color colour, int lineStyle) {
  if (shape.VertexCount < 2) return;
  const SavedPenAndBrush saved(surface);
  const int width = std::max<int>(1, shape.LineWidth);
  const int n = OutlinePoints(kind, PointCount(shape));
  UnitPath& path = SharedPath();
  path.Begin(surface);
  for (int i = 1; i <= n; ++i) path.Add(shape.Vertices[i].X, shape.Vertices[i].Y);
  if (!IsPolylineKind(kind) && n >= 1) path.Add(shape.Vertices[1].X, shape.Vertices[1].Y);
  surface.SetForeColor(colour);
  surface.SetLineStyle(lineStyle);
  surface.SetLineWidth(width);
  path.DrawPolyline(surface);
  saved.Restore(surface);
  surface.SetLineWidth(1);
}

}  // namespace

void DrawShapeOutline(DrawingSurface& surface, const Shape& shape, Color colour, int lineStyle) {
  OutlineOf(surface, shape, shape.Kind, colour, lineStyle);
}

void DrawShape(DrawingSurface& surface, const Shape& shape, Color fillColour) {
  const int base = BaseKind(shape.Kind);
  if (base == kCuboid) {
    DrawCube(surface, shape, fillColour);
    return;
  }
  if (base == kCylinder) {
    DrawCylinder(surface, shape, fillColour);
    return;
  }
  if (shape.VertexCount <= 0) return;
  const int n = PointCount(shape);

  surface.SetDrawMode(shape.FillStyle < kFirstHatchFill ? kDrawCopy : kDrawMask);
  const SavedPenAndBrush saved(surface);
  surface.SetFillColor(fillColour);
  surface.SetForeColor(shape.LineColor);
  surface.SetFillStyle(shape.FillStyle);
  surface.SetLineStyle(shape.LineStyle);

  const bool filled = base == kPolygon || base == kRegular || base == kSector;
  // In copy mode the outline pass would stroke the very closed path the fill
  // just outlined, with the same pen; one stroke at the outline's width does
  // both. In mask mode the outline is ANDed over the hatch once more, so it
  // keeps a pass of its own and the fill goes without a pen.
  const bool strokedWithFill =
      filled && shape.FillStyle < kFirstHatchFill && shape.VertexCount >= 2;
  if (filled) {
    UnitPath& path = SharedPath();
    path.Begin(surface);
    for (int i = 1; i <= n; ++i) path.Add(shape.Vertices[i].X, shape.Vertices[i].Y);
    if (strokedWithFill) {
      surface.SetLineWidth(std::max<int>(1, shape.LineWidth));
    } else {
      surface.SetLineStyle(kLineInvisible);
    }
    path.DrawPolygon(surface);
    surface.SetLineStyle(shape.LineStyle);
    surface.SetLineWidth(1);
  }
  if (!strokedWithFill) OutlineOf(surface, shape, base, shape.LineColor, shape.LineStyle);

  for (int i = 1; i <= n; ++i) {
    const Vertex& v = shape.Vertices[i];
    if (v.Mark == kVertexMarked) {
      surface.SetFillStyle(kFillNone);
      surface.DrawEllipse(v.X, v.Y, 0.1f, kVertexMarkColor, 1);
    }
    DrawVertexName(surface, v, kNameColor);
  }

  saved.Restore(surface);
  surface.SetDrawMode(kDrawCopy);
}

void DrawCube(DrawingSurface& surface, const Shape& shape, Color fillColour) {
  // The silhouette, then the top and the side face over it (the front face
  // is the silhouette's colour).
  const int stored = PointCount(shape);
  if (stored >= 1) {
    Shape hexagon = shape;
    hexagon.Kind = kPolygon;
    hexagon.VertexCount = static_cast<std::int16_t>(OutlinePoints(kCuboid, stored));
    DrawShape(surface, hexagon, fillColour);
  }
  if (stored < kCuboidPoints) return;
  DrawShape(surface, FaceOf(shape, {1, kCuboidFrontCorner, 5, 6}), ShadeColor(fillColour, 1.4));
  DrawShape(surface, FaceOf(shape, {3, 4, 5, kCuboidFrontCorner}), ShadeColor(fillColour, 0.9));
}

void DrawCylinder(DrawingSurface& surface, const Shape& shape, Color fillColour) {
  // The silhouette, then the top face: its far half (1..19) closed by its
  // near half. A cylinder is always solid with solid lines.
  const int stored = PointCount(shape);
  if (stored <= 0) return;
  Shape body;
  body.Kind = kPolygon;
  body.FillColor = shape.FillColor;
  body.LineColor = shape.LineColor;
  const int bodyPoints = OutlinePoints(kCylinder, stored);
  body.Vertices.assign(shape.Vertices.begin(), shape.Vertices.begin() + bodyPoints + 1);
  body.VertexCount = static_cast<std::int16_t>(bodyPoints);
  DrawShape(surface, body, fillColour);

  if (stored < kCylinderPoints) return;
  body.Vertices.resize(kCylinderTopLeft + 1);
  body.Vertices.insert(body.Vertices.end(), shape.Vertices.begin() + kCylinderTopNearFirst,
                       shape.Vertices.begin() + kCylinderPoints + 1);
  body.VertexCount = static_cast<std::int16_t>(body.Vertices.size() - 1);
  DrawShape(surface, body, ShadeColor(fillColour, 1.5));
}

}  // namespace vz
