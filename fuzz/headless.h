// What the fuzz targets run the program's logic on instead of a window: a
// surface that keeps its pen and window but paints nothing, a host that
// answers every message box with its first button, and a small drawing of
// each kind of figure for the targets to work on.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "geometry/link_edit.h"
#include "interaction/canvas_session.h"
#include "interaction/figure_builders.h"
#include "model/drawing.h"
#include "render/canvas_view.h"
#include "render/drawing_surface.h"
#include "render/surface_pen.h"
#include "texts/host.h"

namespace vz::fuzz {

class NullSurface : public PenSurface {
 public:
  NullSurface(int width, int height) : width_(width), height_(height) {}

  int WidthPixels() const override { return width_; }
  int HeightPixels() const override { return height_; }
  void SetBackColor(Color color) override { pen_.Back = color; }
  void Clear() override {}
  void DrawText(const std::string&) override {}
  int TextWidthPixels(const std::string& utf8) const override {
    return 8 * static_cast<int>(utf8.size());
  }
  void DrawLine(float, float, float, float, Color) override {}
  void DrawBox(float, float, float, float, Color) override {}
  void DrawEllipse(float, float, float, Color, float) override {}
  void DrawPolygonPixels(const std::vector<PixelPoint>&) override {}
  void DrawPolylinePixels(const std::vector<PixelPoint>&) override {}
  Color ReadPixel(float, float) const override { return pen_.Back; }
  void PaintPicture(const RasterImage&, float, float, float, float) override {}
  void SnapshotAsBackground() override {}
  void ClearBackgroundImage() override {}
  void CopyPixels(DrawingSurface&, int, int, int, int) const override {}

 private:
  int width_;
  int height_;
};

// Every question gets its first button, as `vzkit play` answers them.
class QuietHost : public Host {
 public:
  int MessageBox(const std::string&, int, const std::string&) override { return kResultOk; }
};

// A canvas of 800 x 600 pixels at the start-up scale, as the tests use.
struct HeadlessCanvas {
  NullSurface Surface{800, 600};
  QuietHost MessageHost;
  CanvasSession Session;

  HeadlessCanvas() {
    Session.Surface = &Surface;
    Session.MessageHost = &MessageHost;
    Session.View = StartView(1.0f, 800, 600);
    ApplyView(Session.View, Surface);
    StartSession(Session);
  }
};

inline Vertex At(float x, float y) {
  Vertex v;
  v.X = x;
  v.Y = y;
  return v;
}

// One figure of every kind the tools make, linked as the tools link them:
// shapes 1..7 are a triangle, a rectangle, a two-point line (a free axis), a
// circle, a sector, a cuboid and a cylinder; shape 8 mirrors the triangle in
// the line and shape 9 is a rotation copy of the rectangle about the origin.
// One label and one group of the triangle, the rectangle and the label.
inline Drawing SmallDrawing() {
  constexpr Color kColour = 0x00FF8040;
  Drawing d = MakeBlankDrawing();
  Shape triangle = MakeRectangle(At(-3, -1), At(-1, 1), kColour);
  triangle.VertexCount = 3;
  triangle.Vertices.pop_back();
  AddShape(d, triangle);
  AddShape(d, MakeRectangle(At(1, 1), At(3, 3), kColour));
  Shape line = MakeRectangle(At(0, -5), At(0, 5), kColour);
  line.Kind = kPolyline;
  line.VertexCount = 2;
  line.Vertices.resize(3);
  AddShape(d, line);
  AddShape(d, MakeRegularPolygon(At(5, 0), At(6.5f, 0), 72, kColour));
  // A quarter disc: its arc from the right, then its centre.
  Shape sector = MakeRegularPolygon(At(-6, -6), At(-4, -6), 36, kColour);
  sector.Kind = kSector;
  sector.Vertices.resize(11);
  sector.Vertices.push_back(At(-6, -6));
  sector.VertexCount = 11;
  AddShape(d, sector);
  AddShape(d, MakeCuboid(At(6, 3), At(8, 5), kColour));
  AddShape(d, MakeCylinder(At(-8, 2), At(-6, 5), kColour));
  MakeMirrorImage(d, 1, 3, 1);
  d.Shapes[2].Vertices[0].X = -1;  // turns about the origin
  PropagationContext context;
  RotateByAngle(d, 2, 72, context);

  TextLabel label;
  label.FontSize = 280;
  label.Width = 3;
  label.Top = 6;
  label.Left = -7;
  label.Text = "三角形";
  AddLabel(d, label);
  ShapeGroup group;
  group.MemberCount = 3;
  group.Members = {0, d.Shapes[1].Id, d.Shapes[2].Id,
                   static_cast<std::int16_t>(d.Labels[1].Id + kLabelIdOffset)};
  AddGroup(d, group);
  return d;
}

}  // namespace vz::fuzz
