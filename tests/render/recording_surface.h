// A drawing surface that keeps no pixels but writes down every drawing call
// with the pen, brush and mode in force at that moment, so renderer tests can
// ask what was drawn, in which order and how.
#pragma once

#include <string>
#include <vector>

#include "render/drawing_surface.h"
#include "render/surface_pen.h"

namespace vz::test {

using SurfaceState = SurfacePen;

enum class Op { Clear, Line, Box, Ellipse, Polygon, Polyline, Text, Picture };

struct DrawCall {
  Op Kind = Op::Clear;
  SurfaceState State;              // pen, brush and mode when it was drawn
  Color Colour = 0;                // the colour argument of lines, boxes, ellipses
  std::vector<float> Units;        // unit arguments: x1 y1 x2 y2, or cx cy r aspect
  std::vector<PixelPoint> Pixels;  // polygon and polyline points
  std::string Text;
};

class RecordingSurface : public PenSurface {
 public:
  RecordingSurface(int width, int height) : width_(width), height_(height) {}
  // State refers to this surface's own pen: a copy would read the other's.
  RecordingSurface(const RecordingSurface&) = delete;
  RecordingSurface& operator=(const RecordingSurface&) = delete;

  // The pen the surface draws with; tests read and set it.
  SurfaceState& State = pen_;
  std::vector<DrawCall> Calls;

  std::vector<DrawCall> CallsOf(Op kind) const {
    std::vector<DrawCall> found;
    for (const DrawCall& c : Calls) {
      if (c.Kind == kind) found.push_back(c);
    }
    return found;
  }

  int WidthPixels() const override { return width_; }
  int HeightPixels() const override { return height_; }

  void SetBackColor(Color color) override {
    State.Back = color;
    Clear();
  }
  void Clear() override { Record(Op::Clear, 0, {}); }

  void DrawText(const std::string& utf8) override {
    Record(Op::Text, State.Pen, {State.TextX, State.TextY}).Text = utf8;
  }
  int TextWidthPixels(const std::string& utf8) const override {
    return 8 * static_cast<int>(utf8.size());
  }

  void DrawLine(float x1, float y1, float x2, float y2, Color color) override {
    Record(Op::Line, color, {x1, y1, x2, y2});
  }
  void DrawBox(float x1, float y1, float x2, float y2, Color color) override {
    Record(Op::Box, color, {x1, y1, x2, y2});
  }
  void DrawEllipse(float cx, float cy, float radius, Color color, float aspect) override {
    Record(Op::Ellipse, color, {cx, cy, radius, aspect});
  }
  void DrawPolygonPixels(const std::vector<PixelPoint>& points) override {
    Record(Op::Polygon, State.Fill, {}).Pixels = points;
  }
  void DrawPolylinePixels(const std::vector<PixelPoint>& points) override {
    Record(Op::Polyline, State.Pen, {}).Pixels = points;
  }

  Color ReadPixel(float, float) const override { return State.Back; }
  // Units: left, top, width, height; Pixels: the picture's size.
  void PaintPicture(const RasterImage& picture, float left, float top, float width,
                    float height) override {
    Record(Op::Picture, 0, {left, top, width, height}).Pixels = {{picture.Width, picture.Height}};
  }
  void SnapshotAsBackground() override { ++Snapshots; }
  void ClearBackgroundImage() override { ++BackgroundClears; }
  int Snapshots = 0;
  int BackgroundClears = 0;
  void CopyPixels(DrawingSurface&, int, int, int, int) const override {}

 private:
  DrawCall& Record(Op kind, Color colour, std::vector<float> units) {
    Calls.push_back({kind, State, colour, std::move(units), {}, {}});
    return Calls.back();
  }

  int width_;
  int height_;
};

}  // namespace vz::test
