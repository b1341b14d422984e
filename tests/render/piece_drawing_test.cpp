/*
 * Draws single shapes and whole pieces into a 100 x 100 pane with a window of -2 to 2. The tests
 * check which kinds give closed or open paths, which fill styles switch to mask mode, how solids
 * split into shaded faces, and that the pane's pen and font come back unchanged.
 */
#include "render/piece_drawing.h"

#include <gtest/gtest.h>

#include "model/color.h"
#include "recording_surface.h"

namespace vz {
namespace {

using test::DrawCall;
using test::Op;
using test::RecordingSurface;

// Vertex 0 stays empty because points count from 1; each point gets a name, a mark and width 4 so
// the tests can show that none of them reach the pane.
Shape MakeShape(int kind, int points) {
  Shape s;
  s.Kind = static_cast<std::int16_t>(kind);
  s.Vertices.resize(static_cast<size_t>(points) + 1);
  for (int i = 1; i <= points; ++i) {
    s.Vertices[i].X = static_cast<float>(i % 5);
    s.Vertices[i].Y = static_cast<float>(i % 3);
    s.Vertices[i].Name = "A,0.4,0.7";
    s.Vertices[i].Mark = 3;
  }
  s.VertexCount = static_cast<std::int16_t>(points);
  s.FillColor = 0x00FF00;
  s.LineColor = 0x000080;
  s.LineWidth = 4;
  return s;
}

struct PaneFixture : ::testing::Test {
  RecordingSurface Pane{100, 100};
  void SetUp() override { Pane.SetWindow(-2, 2, 2, -2); }
};

// Linked copies look like their sources; polylines stay open; nothing of a
// shape's width, names or marks reaches the pane.
TEST_F(PaneFixture, KindsDrawAsTheirSourcesWithoutWidthNamesOrMarks) {
  struct Case {
    int Kind;
    Op Expected;
  };
  // Kinds offset by kMirrorOffset or kRotationOffset draw as their base kind.
  for (const Case& c : {Case{kPolygon, Op::Polygon}, Case{kPolyline, Op::Polyline},
                        Case{kRegular + kMirrorOffset, Op::Polygon},
                        Case{kSector + kRotationOffset, Op::Polygon},
                        Case{kPolyline + kMirrorOffset, Op::Polyline}}) {
    Pane.Calls.clear();
    DrawPieceShape(Pane, MakeShape(c.Kind, 4), 0x123456);
    ASSERT_EQ(Pane.Calls.size(), 1u) << c.Kind;
    EXPECT_EQ(Pane.Calls[0].Kind, c.Expected) << c.Kind;
    // Width 1 here, whatever the shape's own width of 4.
    EXPECT_EQ(Pane.Calls[0].State.LineWidth, 1) << c.Kind;
    if (c.Expected == Op::Polygon) {
      EXPECT_EQ(Pane.Calls[0].State.Fill, 0x123456);
    }
  }
}

TEST_F(PaneFixture, HatchedAndTransparentFillsAreMaskedSolidOnesCopied) {
  for (int style : {0, 1, 4}) {
    Pane.Calls.clear();
    Shape s = MakeShape(kPolygon, 3);
    s.FillStyle = static_cast<std::int16_t>(style);
    DrawPieceShape(Pane, s, s.FillColor);
    ASSERT_EQ(Pane.Calls.size(), 1u);
    // Fill style 0 draws in copy mode, and styles 1 and 4 in mask mode.
    EXPECT_EQ(Pane.Calls[0].State.Mode, style <= 0 ? kDrawCopy : kDrawMask) << style;
    EXPECT_EQ(Pane.State.Mode, kDrawCopy);
  }
}

TEST_F(PaneFixture, SolidsDrawTheirFacesInShades) {
  Shape cube = MakeShape(kCuboid, 7);
  DrawPieceShape(Pane, cube, 0x808080);
  auto faces = Pane.CallsOf(Op::Polygon);
  // A six-point outline in the colour given, then two faces shaded by 1.4 and 0.9.
  ASSERT_EQ(faces.size(), 3u);
  EXPECT_EQ(faces[0].Pixels.size(), 6u);
  EXPECT_EQ(faces[1].State.Fill, ShadeColor(0x808080, 1.4));
  EXPECT_EQ(faces[2].State.Fill, ShadeColor(0x808080, 0.9));

  Pane.Calls.clear();
  Shape cylinder = MakeShape(kCylinder, 55);
  cylinder.FillStyle = kFillCross;
  cylinder.LineStyle = kLineDot;
  DrawPieceShape(Pane, cylinder, 0x808080);
  faces = Pane.CallsOf(Op::Polygon);
  // The cross fill and dotted line are dropped: two faces of 38 and 36 points, drawn solid in copy
  // mode.
  ASSERT_EQ(faces.size(), 2u);
  EXPECT_EQ(faces[0].Pixels.size(), 38u);
  EXPECT_EQ(faces[1].Pixels.size(), 36u);
  EXPECT_EQ(faces[1].State.Fill, ShadeColor(0x808080, 1.5));
  for (const DrawCall& face : faces) {
    EXPECT_EQ(face.State.FillStyle, kFillSolid);
    EXPECT_EQ(face.State.LineStyle, kLineSolid);
    EXPECT_EQ(face.State.Mode, kDrawCopy);
  }
}

TEST_F(PaneFixture, PieceWhitensThePaneAndPrintsLabelsSmallAndRestoresThePen) {
  Drawing piece = MakeBlankDrawing();
  piece.BackColor = 0x0000FF;
  AddShape(piece, MakeShape(kPolygon, 3));
  AddShape(piece, Shape{});  // no vertices: nothing drawn
  TextLabel label;
  label.Text = "AB";
  label.Color = 0x00FF00;
  label.FontSize = 20;
  label.Left = 1;
  label.Top = -1;
  AddLabel(piece, label);
  label.Text = "   ";
  AddLabel(piece, label);
  Pane.SetForeColor(0x111111);
  Pane.SetFont(12, true);

  DrawPiece(Pane, piece);

  // The pane is white whatever the piece's back colour; the vertexless shape and the blank label
  // draw nothing, and the label prints at size 8, not bold, instead of its own size 20.
  EXPECT_EQ(Pane.State.Back, kWhite);
  EXPECT_EQ(Pane.CallsOf(Op::Polygon).size(), 1u);
  const auto texts = Pane.CallsOf(Op::Text);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].Text, "AB");
  EXPECT_EQ(texts[0].State.Pen, 0x00FF00);
  EXPECT_EQ(texts[0].State.FontSize, 8);
  EXPECT_FALSE(texts[0].State.Bold);
  // The pen, size and bold setting from before the call are back afterwards.
  EXPECT_EQ(Pane.State.Pen, 0x111111);
  EXPECT_EQ(Pane.State.FontSize, 12);
  EXPECT_TRUE(Pane.State.Bold);
}

}  // namespace
}  // namespace vz
