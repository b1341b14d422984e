/*
 * Checks the main renderer on a recording surface: DrawShape and DrawShapeOutline for each shape
 * kind, RedrawCanvas on whole drawings, and the helpers for vertex names, labels, the group
 * highlight colour and lenient numbers. The fixture's window maps 25 pixels to a unit with y up,
 * so point (0, 0) lands on pixel (50, 50) and (1, 1) on (75, 25). Many tests also check that pen,
 * line and mode settings are restored after a call.
 */
#include "render/renderer.h"

#include <gtest/gtest.h>

#include "recording_surface.h"
#include "model/lenient_number.h"
#include "render/label_drawing.h"
#include "model/color.h"

namespace vz {
namespace {

using test::DrawCall;
using test::Op;
using test::RecordingSurface;
using test::SurfaceState;

// Vertex 0 is an empty placeholder, so the points go in from index 1 and VertexCount equals the
// number of points given.
Shape MakeShape(int kind, std::vector<std::pair<float, float>> points) {
  Shape s;
  s.Kind = static_cast<std::int16_t>(kind);
  s.Vertices.emplace_back();
  for (auto [x, y] : points) {
    Vertex v;
    v.X = x;
    v.Y = y;
    s.Vertices.push_back(v);
  }
  s.VertexCount = static_cast<std::int16_t>(points.size());
  s.FillColor = 0x00FF00;
  s.LineColor = 0x000080;
  return s;
}

// The cube of the construction tool: front face 1,2,3,7, back corners 4,5,6.
Shape MakeCube() {
  return MakeShape(kCuboid, {{0, 2}, {0, 0}, {2, 0}, {3, 1}, {3, 3}, {1, 3}, {2, 2}});
}

Shape MakeCylinder() {
  std::vector<std::pair<float, float>> points;
  // 55 points, with x stepping by 0.1 and y cycling from 0 to 6.
  for (int i = 0; i < 55; ++i) points.push_back({float(i) / 10, float(i % 7)});
  return MakeShape(kCylinder, points);
}

struct RenderFixture : ::testing::Test {
  RecordingSurface Surface{100, 100};
  void SetUp() override { Surface.SetWindow(-2, 2, 2, -2); }  // 25 px per unit
};

TEST_F(RenderFixture, PolylineKindsStayOpenAndUnfilled) {
  // Kinds 1, 11 and 21 each give one open three-point polyline and no filled polygon.
  for (int kind : {1, 11, 21}) {
    Surface.Calls.clear();
    DrawShape(Surface, MakeShape(kind, {{0, 0}, {1, 0}, {1, 1}}), 0x00FF00);
    EXPECT_TRUE(Surface.CallsOf(Op::Polygon).empty()) << kind;
    const auto lines = Surface.CallsOf(Op::Polyline);
    ASSERT_EQ(lines.size(), 1u) << kind;
    EXPECT_EQ(lines[0].Pixels.size(), 3u) << kind;
  }
}

// A solid or transparent figure is filled and outlined by one closed stroke
// at the outline's width; a hatched one is ANDed onto what lies below, so
// its outline is a pass of its own over the hatch, as an open-ended path
// closed back to point 1.
TEST_F(RenderFixture, ClosedKindsFillAndCloseTheOutline) {
  for (int kind : {0, 5, 6, 15, 26}) {
    for (int fillStyle : {0, 1, 3}) {
      SCOPED_TRACE(testing::Message() << "kind " << kind << " fill style " << fillStyle);
      Surface.Calls.clear();
      Shape shape = MakeShape(kind, {{0, 0}, {1, 0}, {1, 1}});
      shape.FillStyle = static_cast<std::int16_t>(fillStyle);
      shape.LineStyle = 1;
      shape.LineWidth = 3;
      DrawShape(Surface, shape, 0x123456);
      const auto fills = Surface.CallsOf(Op::Polygon);
      ASSERT_EQ(fills.size(), 1u);
      EXPECT_EQ(fills[0].State.Fill, 0x123456);
      EXPECT_EQ(fills[0].State.Pen, 0x000080);
      // (0,0), (1,0) and (1,1) at 25 pixels per unit from pixel (50, 50), with y flipped.
      EXPECT_EQ(fills[0].Pixels, (std::vector<PixelPoint>{{50, 50}, {75, 50}, {75, 25}}));
      const auto lines = Surface.CallsOf(Op::Polyline);
      if (fillStyle < 2) {
        EXPECT_EQ(fills[0].State.LineStyle, 1);
        EXPECT_EQ(fills[0].State.LineWidth, 3);
        EXPECT_TRUE(lines.empty());
      } else {
        EXPECT_EQ(fills[0].State.LineStyle, 5);
        EXPECT_EQ(fills[0].State.Mode, kDrawMask);
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].State.LineWidth, 3);
        EXPECT_EQ(lines[0].Pixels,
                  (std::vector<PixelPoint>{{50, 50}, {75, 50}, {75, 25}, {50, 50}}));
      }
      // Whatever the shape set, width 1 and line style 0 are in force afterwards.
      EXPECT_EQ(Surface.State.LineWidth, 1);
      EXPECT_EQ(Surface.State.LineStyle, 0);
    }
  }
}

TEST_F(RenderFixture, TwoVertexPolygonIsALineThereAndBack) {
  DrawShape(Surface, MakeShape(kPolygon, {{0, 0}, {1, 1}}), 0);
  const auto strokes = Surface.CallsOf(Op::Polygon);
  ASSERT_EQ(strokes.size(), 1u);
  // The polygon call gets just the two points, and its line style is not the 5 used for hatched
  // fills.
  EXPECT_EQ(strokes[0].Pixels, (std::vector<PixelPoint>{{50, 50}, {75, 25}}));
  EXPECT_NE(strokes[0].State.LineStyle, 5);
}

TEST_F(RenderFixture, HatchedShapeDrawsEverythingInMaskMode) {
  Shape shape = MakeShape(kPolygon, {{0, 0}, {1, 0}, {1, 1}});
  shape.FillStyle = 3;
  shape.Vertices[2].Mark = 3;
  DrawShape(Surface, shape, shape.FillColor);
  // Fill, outline and mark of a hatched shape are all recorded in mask mode; the mark on vertex 2
  // is an ellipse at (1, 0) of radius 0.1 and aspect 1, and copy mode returns afterwards.
  for (const DrawCall& call : Surface.Calls) EXPECT_EQ(call.State.Mode, kDrawMask);
  const auto marks = Surface.CallsOf(Op::Ellipse);
  ASSERT_EQ(marks.size(), 1u);
  EXPECT_EQ(marks[0].Colour, kVertexMarkColor);
  EXPECT_EQ(marks[0].State.FillStyle, 1);
  EXPECT_EQ(marks[0].Units, (std::vector<float>{1, 0, 0.1f, 1}));
  EXPECT_EQ(Surface.State.Mode, kDrawCopy);
}

TEST_F(RenderFixture, ShapeRoutinesRestoreTheSurfaceState) {
  Shape hatched = MakeShape(kRegular, {{0, 0}, {1, 0}, {1, 1}});
  hatched.FillStyle = 6;
  hatched.LineStyle = 2;
  hatched.LineWidth = 3;
  Shape cylinder = MakeCylinder();
  cylinder.Kind = 23;
  const Shape shapes[] = {hatched, MakeCube(), cylinder, MakeShape(kPolyline, {{0, 0}, {1, 1}})};
  for (const Shape& shape : shapes) {
    // Each shape starts from XOR mode and unusual pen settings; afterwards every setting matches
    // except the mode, which is left at copy.
    Surface.State = {0x0000FF, 0x111111, 0x222222, 4, 1, 1, kDrawXor, 14, false, 0, 0};
    const SurfaceState before = Surface.State;
    DrawShape(Surface, shape, 0x333333);
    SurfaceState expected = before;
    expected.Mode = kDrawCopy;
    EXPECT_EQ(Surface.State, expected) << "kind " << shape.Kind;
  }
}

TEST_F(RenderFixture, CubeFacesCarryTheirShades) {
  Shape cube = MakeCube();
  cube.FillStyle = 4;
  cube.Kind = 12;  // a mirror image draws like its source
  DrawShape(Surface, cube, 0x808080);
  const auto faces = Surface.CallsOf(Op::Polygon);
  ASSERT_EQ(faces.size(), 3u);
  EXPECT_EQ(faces[0].State.Fill, 0x808080);
  EXPECT_EQ(faces[0].Pixels.size(), 6u);
  // From 128 per channel, 128 x 1.4 = 179.2 and 128 x 0.9 = 115.2 give 179 and 115.
  EXPECT_EQ(faces[1].State.Fill, MakeColor(179, 179, 179));
  // The lighter face is the top one: points 1, 7, 5, 6.
  EXPECT_EQ(faces[1].Pixels, (std::vector<PixelPoint>{{50, 0}, {100, 0}, {125, -25}, {75, -25}}));
  EXPECT_EQ(faces[2].State.Fill, MakeColor(115, 115, 115));
  // The darker face is points 3, 4, 5 and 7: (2,0), (3,1), (3,3) and (2,2).
  EXPECT_EQ(faces[2].Pixels, (std::vector<PixelPoint>{{100, 50}, {125, 25}, {125, -25}, {100, 0}}));
  for (const DrawCall& face : faces) {
    EXPECT_EQ(face.State.FillStyle, 4);
    EXPECT_EQ(face.State.Mode, kDrawMask);
  }
}

TEST_F(RenderFixture, CylinderIsAlwaysSolid) {
  Shape cylinder = MakeCylinder();
  cylinder.FillStyle = 1;
  cylinder.LineStyle = 2;
  // Fill style 1 and line style 2 are overridden; the first face keeps the colour given and the
  // second is shaded by 1.5.
  DrawShape(Surface, cylinder, 0x808080);
  const auto faces = Surface.CallsOf(Op::Polygon);
  ASSERT_EQ(faces.size(), 2u);
  EXPECT_EQ(faces[0].Pixels.size(), 38u);
  EXPECT_EQ(faces[1].Pixels.size(), 36u);
  EXPECT_EQ(faces[0].State.Fill, 0x808080);
  EXPECT_EQ(faces[1].State.Fill, ShadeColor(0x808080, 1.5));
  for (const DrawCall& call : Surface.Calls) {
    if (call.Kind == Op::Polygon || call.Kind == Op::Polyline) {
      EXPECT_EQ(call.State.FillStyle, 0);
      EXPECT_EQ(call.State.Mode, kDrawCopy);
    }
    // Faces are filled without a pen; their outlines are stroked solid.
    if (call.Kind == Op::Polyline) {
      EXPECT_EQ(call.State.LineStyle, 0);
    }
  }
}

TEST_F(RenderFixture, SolidsWithMissingPointsDrawWhatTheyHave) {
  Shape cube = MakeCube();
  // With four points left the cube draws only one face from those four, and the cylinder with a
  // count of 40 draws only its 38-point face, so two polygons come out in all.
  cube.Vertices.resize(5);  // the count says 7, the array holds 4
  Shape cylinder = MakeCylinder();
  cylinder.VertexCount = 40;
  DrawShape(Surface, cube, 0);
  DrawShape(Surface, cylinder, 0);
  const auto faces = Surface.CallsOf(Op::Polygon);
  ASSERT_EQ(faces.size(), 2u);
  EXPECT_EQ(faces[0].Pixels.size(), 4u);
  EXPECT_EQ(faces[1].Pixels.size(), 38u);
}

TEST_F(RenderFixture, OutlinePointCountsPerKind) {
  struct Case {
    int Kind;
    int Points;
    std::size_t PathLength;
  };
  // Kind 2 gives a 7-point path and kind 12 the same points plus a return to the first; kind 3
  // outlines 39 of its 55 points while kind 13 takes all 55 plus a return; a single point draws
  // nothing.
  const Case cases[] = {
      {2, 7, 7},                           // cube hexagon, closed
      {12, 7, 8},                          // a variant passed directly keeps all its points
      {3, 55, 39},                         // cylinder body
      {13, 55, 56}, {1, 4, 4}, {0, 1, 0},  // fewer than two points: nothing
  };
  for (const Case& c : cases) {
    std::vector<std::pair<float, float>> points;
    for (int i = 0; i < c.Points; ++i) points.push_back({float(i) / 10, 0});
    Shape shape = MakeShape(c.Kind, points);
    // Only the polyline keeps its own width 4; other kinds stroke at 1 though the surface was set
    // to 7, and width 1 is in force afterwards.
    shape.LineWidth = c.Kind == 1 ? 4 : 0;
    Surface.Calls.clear();
    Surface.State.LineWidth = 7;
    DrawShapeOutline(Surface, shape, 0x007777, 2);
    const auto lines = Surface.CallsOf(Op::Polyline);
    if (c.PathLength == 0) {
      EXPECT_TRUE(lines.empty());
      continue;
    }
    ASSERT_EQ(lines.size(), 1u) << c.Kind;
    EXPECT_EQ(lines[0].Pixels.size(), c.PathLength) << c.Kind;
    EXPECT_EQ(lines[0].State.Pen, 0x007777);
    EXPECT_EQ(lines[0].State.LineStyle, 2);
    EXPECT_EQ(lines[0].State.LineWidth, c.Kind == 1 ? 4 : 1);
    EXPECT_EQ(Surface.State.LineWidth, 1);
  }
}

TEST_F(RenderFixture, BrokenCoordinatesDropOnlyThatShape) {
  Drawing drawing = MakeBlankDrawing();
  Shape bad = MakeShape(kPolygon, {{0, 0}, {std::nanf(""), 1}, {1, 1}});
  Shape overCounted = MakeShape(kPolygon, {{0, 0}, {1, 0}});
  overCounted.VertexCount = 30000;
  Shape good = MakeShape(kPolygon, {{0, 0}, {1, 0}, {1, 1}});
  // Slot 0 is empty and ShapeCount says 5 for an array of 4: the shape with NaN is skipped, the
  // one counting 30000 draws its two real points, and the good triangle still draws.
  drawing.Shapes = {Shape{}, bad, overCounted, good};
  drawing.ShapeCount = 5;  // more than the array holds
  BackgroundGrid grid;
  PointerReadout readout;
  RedrawCanvas(Surface, drawing, StartView(1, 100, 100), grid, readout);
  const auto fills = Surface.CallsOf(Op::Polygon);
  ASSERT_EQ(fills.size(), 2u);
  EXPECT_EQ(fills[0].Pixels.size(), 2u);
  EXPECT_EQ(fills[1].Pixels.size(), 3u);
}

TEST_F(RenderFixture, RedrawOrderBackgroundGridShapesLabels) {
  Drawing drawing = MakeBlankDrawing();
  drawing.BackColor = 0x0000FF;
  drawing.Shapes.push_back(MakeShape(kPolygon, {{0, 0}, {1, 0}, {1, 1}}));
  drawing.ShapeCount = 1;
  TextLabel label;
  label.Text = "边";
  label.FontSize = 20;
  label.Color = 0x00FF00;
  drawing.Labels.push_back(label);
  drawing.LabelCount = 1;
  // XOR is set beforehand to show that the clearing call is made in copy mode, with the drawing's
  // back colour.
  Surface.State.Mode = kDrawXor;
  BackgroundGrid grid;
  PointerReadout readout;
  RedrawCanvas(Surface, drawing, StartView(1, 100, 100), grid, readout);
  ASSERT_GE(Surface.Calls.size(), 4u);
  EXPECT_EQ(Surface.Calls[0].Kind, Op::Clear);
  EXPECT_EQ(Surface.Calls[0].State.Mode, kDrawCopy);
  EXPECT_EQ(Surface.Calls[0].State.Back, 0x0000FF);
  EXPECT_EQ(Surface.Calls.back().Kind, Op::Text);
  EXPECT_EQ(Surface.Calls.back().Text, "边");
}

TEST_F(RenderFixture, GroupHighlightMapsIntoTheLightHalf) {
  // The three values fit a straight map of 0..0xFFFFFF onto 0x808080..0xFFFFFF: 0x7FFFFF, near the
  // middle of the input, gives 0xC0403F, near the middle of the output.
  EXPECT_EQ(GroupHighlightFill(0), 0x808080);
  EXPECT_EQ(GroupHighlightFill(0xFFFFFF), 0xFFFFFF);
  // The whole 24-bit value is mapped, not each channel.
  EXPECT_EQ(GroupHighlightFill(0x7FFFFF), 0xC0403F);
}

TEST_F(RenderFixture, VertexNamesSitAtTheirOffset) {
  struct Case {
    const char* Name;
    int Aux;
    bool Drawn;
    float X, Y;
    const char* Text;
    int Size;
  };
  // A name is text,dx,dy: the text is drawn at the vertex (1, 2) moved by dx and dy, so A,0.4,0.7
  // lands at (1.4, 2.7); an unreadable x counts as 0; Aux 0 gives size 10 and Aux 16 size 16; a
  // name without both offsets draws nothing.
  const Case cases[] = {
      {"A,0.4,0.7", 0, true, 1.4f, 2.7f, "A", 10},
      {"B,-1,.5", 16, true, 0, 2.5f, "B", 16},
      {"C,x,2e0", 0, true, 1, 4, "C", 10},
      {",0,0", 0, true, 1, 2, "", 10},
      {"A", 0, false, 0, 0, "", 0},
      {"A,0.4", 0, false, 0, 0, "", 0},
      {"", 0, false, 0, 0, "", 0},
  };
  for (const Case& c : cases) {
    Surface.Calls.clear();
    Surface.State.Pen = 0x445566;
    Surface.State.Bold = true;
    Vertex v;
    v.X = 1;
    v.Y = 2;
    v.Name = c.Name;
    v.Aux = static_cast<std::int16_t>(c.Aux);
    DrawVertexName(Surface, v, 0x0000AA);
    const auto texts = Surface.CallsOf(Op::Text);
    // The surface pen is put back after each name, and the text is drawn not bold even though bold
    // was set.
    EXPECT_EQ(Surface.State.Pen, 0x445566);
    if (!c.Drawn) {
      EXPECT_TRUE(texts.empty()) << c.Name;
      continue;
    }
    ASSERT_EQ(texts.size(), 1u) << c.Name;
    EXPECT_FLOAT_EQ(texts[0].Units[0], c.X) << c.Name;
    EXPECT_FLOAT_EQ(texts[0].Units[1], c.Y) << c.Name;
    EXPECT_EQ(texts[0].Text, c.Text);
    EXPECT_EQ(texts[0].State.Pen, 0x0000AA);
    EXPECT_EQ(texts[0].State.FontSize, c.Size);
    EXPECT_FALSE(texts[0].State.Bold);
  }
}

TEST_F(RenderFixture, LabelsDrawBoldAndRestoreTheFont) {
  Drawing drawing = MakeBlankDrawing();
  TextLabel label;
  label.FontSize = 24;
  label.Left = -1;
  label.Top = 1.5f;
  label.Text = "三角形";
  drawing.Labels.push_back(label);
  label.Text = "   ";
  drawing.Labels.push_back(label);
  drawing.LabelCount = 2;

  Surface.State.FontSize = 12;
  // Labels count from 1: index 0, an index past LabelCount, a negative one and the blank label at
  // 2 all draw nothing.
  for (int index : {0, 2, 3, -1}) DrawLabel(Surface, drawing, index, 0);
  EXPECT_TRUE(Surface.Calls.empty());

  DrawLabel(Surface, drawing, 1, kPickedLabelColor);
  ASSERT_EQ(Surface.Calls.size(), 1u);
  const DrawCall& text = Surface.Calls[0];
  EXPECT_EQ(text.Text, "三角形");
  EXPECT_EQ(text.State.Pen, kPickedLabelColor);
  EXPECT_TRUE(text.State.Bold);
  EXPECT_EQ(text.State.FontSize, 24);
  EXPECT_EQ(text.Units, (std::vector<float>{-1, 1.5f}));
  // After the label, size 12 returns, but bold is off and the pen is 0xA0A0A0 rather than what it
  // was before.
  EXPECT_EQ(Surface.State.FontSize, 12);
  EXPECT_FALSE(Surface.State.Bold);
  EXPECT_EQ(Surface.State.Pen, 0xA0A0A0);
}

TEST(VertexNameOffsets, ReadTheNumberATextStartsWith) {
  struct Case {
    const char* Text;
    double Value;
  };
  // Leading spaces are skipped and reading stops where a number can no longer continue, so 1e
  // gives 1 and 1.2.3 gives 1.2; 1e999, nan and inf give 0.
  const Case cases[] = {
      {"0.4", 0.4}, {" -1.5", -1.5}, {".25", 0.25}, {"3abc", 3},  {"abc", 0},
      {"", 0},      {"1e2", 100},    {"1e", 1},     {"1e999", 0}, {"-", 0},
      {"+2", 2},    {"1.2.3", 1.2},  {"nan", 0},    {"inf", 0},
  };
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(ReadLenientNumber(c.Text), c.Value) << c.Text;
}

}  // namespace
}  // namespace vz
