// What an export shows: the extent of a drawing as the renderer draws it,
// and the start view widened to hold it.
#include "render/export_frame.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace vz {
namespace {

// 876 x 700 pixels at 25 per unit: x from -17.52 to 17.52, y from -14 to 14.
const CanvasView kStart = StartView(1.0f, 876, 700);

Shape Polygon(std::initializer_list<std::pair<float, float>> points) {
  Shape s = BlankShape();
  s.Kind = kPolygon;
  s.Vertices.emplace_back();
  for (const auto& [x, y] : points) s.Vertices.push_back(Vertex{"", x, y, 0, 0});
  s.VertexCount = static_cast<std::int16_t>(points.size());
  return s;
}

Drawing WithShape(const Shape& shape) {
  Drawing d = MakeBlankDrawing();
  AddShape(d, shape);
  return d;
}

// Every character 10 pixels wide and 20 high.
TextPixels Fixed(const std::string& text, int, bool) { return {10.0 * text.size(), 20}; }

TEST(DrawingExtent, CoversVerticesNamesAndLabels) {
  EXPECT_FALSE(DrawingExtent(MakeBlankDrawing(), kStart, Fixed));

  Shape triangle = Polygon({{-3, 1}, {2, 4}, {1, -2}});
  triangle.Vertices[2].Name = "AB,0.5,1";  // 20 x 20 pixels: 0.8 x 0.8 units
  Drawing d = WithShape(triangle);
  TextLabel label;
  label.Text = "hello";  // 50 x 20 pixels: 2 x 0.8 units
  label.Left = -8;
  label.Top = -5;
  AddLabel(d, label);
  TextLabel blank;
  blank.Text = "   ";
  blank.Left = 30;
  blank.Top = 30;
  AddLabel(d, blank);

  const std::optional<UnitRect> r = DrawingExtent(d, kStart, Fixed);
  ASSERT_TRUE(r);
  EXPECT_DOUBLE_EQ(r->Left, -8);
  EXPECT_DOUBLE_EQ(r->Right, 2 + 0.5 + 0.8);
  EXPECT_DOUBLE_EQ(r->Top, 4 + 1);
  EXPECT_DOUBLE_EQ(r->Bottom, -5 - 0.8);
}

TEST(DrawingExtent, LeavesOutPointsOfADamagedFile) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const Drawing d = WithShape(Polygon({{1, 1}, {nan, 2}, {1e9f, 0}, {2, 3}}));
  const std::optional<UnitRect> r = DrawingExtent(d, kStart, Fixed);
  ASSERT_TRUE(r);
  EXPECT_DOUBLE_EQ(r->Left, 1);
  EXPECT_DOUBLE_EQ(r->Right, 2);
}

TEST(DrawingExtent, EstimateIsNoNarrowerThanAFullWidthFace) {
  // Two characters of 12 points (16 pixels each) on the wider of two lines.
  const TextPixels size = EstimateTextPixels("面积\nA", 12, true);
  EXPECT_DOUBLE_EQ(size.Width, 32);
  EXPECT_GE(size.Height, 2 * 16);
}

TEST(ExportFrame, KeepsTheStartViewWhenTheDrawingFits) {
  const ExportFrame frame = FrameForExport(kStart, UnitRect{-3, 4, 5, -2}, 876, 700);
  EXPECT_EQ(frame.WidthPixels, 876);
  EXPECT_EQ(frame.HeightPixels, 700);
  EXPECT_EQ(frame.View.ViewLeft, kStart.ViewLeft);
  EXPECT_EQ(frame.View.ViewTop, kStart.ViewTop);
  EXPECT_EQ(frame.View.PixelsPerUnitX, 25);
  EXPECT_TRUE(SameFrame(frame, FrameForExport(kStart, std::nullopt, 876, 700)));
}

TEST(ExportFrame, WidensNeverNarrowsAndKeepsProportions) {
  struct Case {
    const char* Name;
    UnitRect Extent;
    int ImageWidth, ImageHeight;
  };
  const Case cases[] = {
      {"a figure at the left edge of a 16:9 canvas", {-28.5, 3, -24, -1}, 876, 700},
      {"a label below the canvas", {0, -13, 4, -20}, 876, 700},
      {"far out both ways", {-60, 40, 70, -50}, 876, 700},
      {"a wide picture of a drawing that fits", {-1, 1, 1, -1}, 1200, 300},
      {"a picture larger than the canvas", {-1, 1, 1, -1}, 2000, 1600},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    const ExportFrame f = FrameForExport(kStart, c.Extent, c.ImageWidth, c.ImageHeight);
    const CanvasView& v = f.View;
    // The canvas's scale, and the window matching the surface.
    EXPECT_EQ(v.PixelsPerUnitX, 25);
    EXPECT_NEAR((v.ViewRight - v.ViewLeft) * 25, f.WidthPixels, 0.01);
    EXPECT_NEAR((v.ViewTop - v.ViewBottom) * 25, f.HeightPixels, 0.01);
    // The image's proportions, and never smaller than the image.
    EXPECT_NEAR(double(f.WidthPixels) / f.HeightPixels, double(c.ImageWidth) / c.ImageHeight,
                0.005);
    EXPECT_GE(f.WidthPixels, c.ImageWidth);
    // The start view, and the drawing with a margin.
    EXPECT_LE(v.ViewLeft, kStart.ViewLeft);
    EXPECT_GE(v.ViewRight, kStart.ViewRight);
    EXPECT_GE(v.ViewTop, kStart.ViewTop);
    EXPECT_LE(v.ViewBottom, kStart.ViewBottom);
    EXPECT_LT(v.ViewLeft, c.Extent.Left - 0.2);
    EXPECT_GT(v.ViewRight, c.Extent.Right + 0.2);
    EXPECT_GT(v.ViewTop, c.Extent.Top + 0.2);
    EXPECT_LT(v.ViewBottom, c.Extent.Bottom - 0.2);
  }
}

TEST(ExportFrame, AVastDrawingGetsASmallerScaleInsteadOfAHugeSurface) {
  const ExportFrame f = FrameForExport(kStart, UnitRect{-900, 700, 900, -700}, 876, 700);
  EXPECT_LE(double(f.WidthPixels) * f.HeightPixels, 12.1e6);
  EXPECT_LT(f.View.PixelsPerUnitX, 25);
  EXPECT_FLOAT_EQ(f.View.PixelsPerUnitX, f.View.PixelsPerUnitY);
  EXPECT_LT(f.View.ViewLeft, -900);
  EXPECT_GT(f.View.ViewTop, 700);
}

}  // namespace
}  // namespace vz
