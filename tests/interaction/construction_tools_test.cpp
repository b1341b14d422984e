/*
 * Checks the figure-building tools by driving the canvas fixture. Each test picks a tool with
 * SelectTool, feeds Press, Move, Release, Click or DoubleClick events in drawing units, then
 * inspects the last shape, the canvas state, the undo history and the draw calls that the
 * fixture's surface records. Some tests call builders such as MakeCuboid and MakeCylinder directly
 * to check the geometry without pointer events. The session is shared across the cases of a loop,
 * so each loop either resets the drawing and history or measures against counts taken just before
 * each case.
 */
#include "interaction/construction_tools.h"

#include <gtest/gtest.h>

#include <cmath>

#include "canvas_fixture.h"
#include "geometry/coordinate.h"
#include "geometry/shape_metrics.h"
#include "interaction/figure_builders.h"
#include "model/color.h"

namespace vz::test {
namespace {

// One pixel in drawing units. Pointer tolerances are written as multiples of it, so 2.5 * kPixel =
// 0.1 units falls inside the three-pixel click merge and 3.5 * kPixel = 0.14 falls outside it.
constexpr float kPixel = 1.0f / 25;
// Button numbers used only to leave a click count behind before the polyline button is chosen.
constexpr int kScissorsButton = 9;
constexpr int kRotationCentreButton = 27;

using ConstructionTest = CanvasTest;

// Reads vertices 1..VertexCount as (X, Y) pairs. Slot 0 is left out because it acts as the shape's
// header, so the comparisons ignore it and every Mark field.
std::vector<std::pair<float, float>> Points(const Shape& s) {
  std::vector<std::pair<float, float>> out;
  for (int i = 1; i <= s.VertexCount; ++i) out.emplace_back(s.Vertices[i].X, s.Vertices[i].Y);
  return out;
}

// Every dragged tool must add exactly one shape with fill and line style 0, width 1, an
// all-default header vertex and the current colour as fill. The line colour is that colour too,
// except for the cuboid, whose line is the colour shaded by 0.8. After each drag the tool and the
// drag mode return to none.
TEST_F(ConstructionTest, DraggedFiguresCarryTheirAttributes) {
  struct Case {
    int Button;
    int Kind;
    int Vertices;
    bool ShadedOutline;
  };
  // The circle and the regular polygon share kind 5, so only the vertex count tells them apart
  // here: 72 for the circle, and 3 for the polygon because its sides list has not been scrolled.
  const Case cases[] = {{kRectangleButton, 0, 4, false},
                        {kCircleButton, 5, 72, false},
                        {kRegularPolygonButton, 5, 3, false},
                        {kCuboidButton, 2, 7, true},
                        {kCylinderButton, 3, 55, false}};
  // Set once before the loop, so every case must pick up the same colour.
  session.Palette.CurrentColor = 0x00FF80;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Button);
    const int before = drawing().ShapeCount;
    DragFigure(c.Button, -2, -1, 3, 2);
    ASSERT_EQ(drawing().ShapeCount, before + 1);
    const Shape& s = lastShape();
    EXPECT_EQ(s.Kind, c.Kind);
    EXPECT_EQ(s.VertexCount, c.Vertices);
    EXPECT_EQ(s.FillStyle, 0);
    EXPECT_EQ(s.LineStyle, 0);
    EXPECT_EQ(s.LineWidth, 1);
    EXPECT_EQ(s.FillColor, 0x00FF80);
    EXPECT_EQ(s.LineColor, c.ShadedOutline ? ShadeColor(0x00FF80, 0.8) : 0x00FF80);
    EXPECT_EQ(s.Vertices[0], Vertex{});
    EXPECT_EQ(s.Id, before + 2);  // the first shape of an empty drawing gets id 2
    EXPECT_EQ(state().Tool, kToolNone);
    EXPECT_EQ(state().DragMode, kDragNone);
    EXPECT_TRUE(session.Modified);
  }
  // Five cases give five undo steps, which means each drag pushes exactly one snapshot onto the
  // fixture's fresh history.
  EXPECT_EQ(session.UndoHistory.HistoryPos, 5);
}

// Dragged from (4,3) to (1,-2). Vertex 1 is the press corner. Vertex 2 keeps the press X with the
// release Y, vertex 3 is the release corner, and vertex 4 has the release X with the press Y.
TEST_F(ConstructionTest, RectangleStartsAtTheCornerWhereTheDragBegan) {
  DragFigure(kRectangleButton, 4, 3, 1, -2);
  EXPECT_EQ(Points(lastShape()),
            (std::vector<std::pair<float, float>>{{4, 3}, {4, -2}, {1, -2}, {1, 3}}));
}

// The figure ends at the last Move (2,2), not at the release (5,5). A release that jumps without a
// move before it does not stretch the figure.
TEST_F(ConstructionTest, TheReleasePointItselfIsNotUsed) {
  SelectTool(session, kRectangleButton);
  Press(0, 0);
  Move(2, 2, 1);
  Release(5, 5);
  // Vertex 3 is the corner opposite the press, so it shows where the last move left the drag.
  EXPECT_EQ(lastShape().Vertices[3].X, 2);
  EXPECT_EQ(lastShape().Vertices[3].Y, 2);
}

// The press (1,1) is the centre and the release (-3,1) gives a radius of 4. Vertex 1 still lies at
// centre + radius along +X, at (5,1), whichever way the drag went.
TEST_F(ConstructionTest, CircleDraggedToTheLeftStartsRightOfTheCentre) {
  DragFigure(kCircleButton, 1, 1, -3, 1);
  const Shape& s = lastShape();
  EXPECT_FLOAT_EQ(s.Vertices[1].X, 5);
  EXPECT_FLOAT_EQ(s.Vertices[1].Y, 1);
  EXPECT_TRUE(IsCircle(s));
}

TEST_F(ConstructionTest, RegularPolygonTakesItsSidesFromTheList) {
  DragFigure(kRegularPolygonButton, 0, 0, 2, 0);
  EXPECT_EQ(lastShape().VertexCount, 3);  // the list was not scrolled

  SelectTool(session, kRegularPolygonButton);
  ScrollParameterList(session.Lists.Sides, 30);  // 6 sides
  // The drag is made without DragFigure because DragFigure would select the tool again, and the
  // scrolled list value has to survive.
  Drag(0, 0, 2, 0);
  EXPECT_EQ(lastShape().VertexCount, 6);
  // Building the figure hides the sides list again.
  EXPECT_FALSE(session.Lists.Sides.Visible);
  // With centre (0,0) and vertex 1 at (2,0), the hexagon's second vertex lies 60 degrees further
  // round: (2 cos 60°, 2 sin 60°) = (1, 1.7320508).
  EXPECT_FLOAT_EQ(lastShape().Vertices[2].X, 1);
  EXPECT_FLOAT_EQ(lastShape().Vertices[2].Y, 1.732f);  // rounded to three decimals
}

TEST_F(ConstructionTest, CuboidDraggedEitherWayIsTheSame) {
  // The two calls swap the corners. Equality of the whole Shape shows that the builder sorts the
  // corners itself, header and marks included.
  const Shape a = MakeCuboid(MakePoint(-1, 2), MakePoint(3, -1), 0xFF, kPixel);
  const Shape b = MakeCuboid(MakePoint(3, -1), MakePoint(-1, 2), 0xFF, kPixel);
  EXPECT_EQ(a, b);
  // The front face runs from (-1,2) down to (-1,-1) and across to (3,-1). The back face follows,
  // shifted by (+1,+1), at (4,0), (4,3) and (0,3). Vertex 7 at (3,2) is the front face's top-right
  // corner.
  EXPECT_EQ(Points(a), (std::vector<std::pair<float, float>>{
                           {-1, 2}, {-1, -1}, {3, -1}, {4, 0}, {4, 3}, {0, 3}, {3, 2}}));
  // Only vertex 7 carries Mark 1; the six outline vertices carry 0.
  EXPECT_EQ(a.Vertices[7].Mark, 1);
  for (int i = 1; i <= 6; ++i) EXPECT_EQ(a.Vertices[i].Mark, 0);
}

TEST_F(ConstructionTest, CylinderRimsAreThreeTenthsAsHighAsWide) {
  // The corners (4,0) and (0,5) give a width of 4, so each rim's half-height is 0.3 * 4 / 2 = 0.6
  // around y = 5 at the top and y = 0 at the bottom.
  const Shape s = MakeCylinder(MakePoint(4, 0), MakePoint(0, 5), 0xFF);
  ASSERT_EQ(s.VertexCount, 55);
  EXPECT_NEAR(s.Vertices[1].X, 4, 1e-5);  // far half of the top rim, right to left
  EXPECT_NEAR(s.Vertices[10].Y, 5 + 0.6, 1e-5);
  EXPECT_NEAR(s.Vertices[19].X, 0, 1e-5);
  EXPECT_NEAR(s.Vertices[20].X, 0, 1e-5);  // near half of the bottom rim
  EXPECT_NEAR(s.Vertices[29].Y, -0.6, 1e-5);
  EXPECT_NEAR(s.Vertices[38].X, 4, 1e-5);
  // Vertices 39..55 are a third run of 17 points that lies below y = 5. It starts 10 degrees in
  // from the rim's end, and vertex 55 matches vertex 39's height, so the run is symmetric.
  EXPECT_NEAR(s.Vertices[39].Y, 5 - 0.6 * std::sin(10 * M_PI / 180), 1e-5);
  EXPECT_NEAR(s.Vertices[55].Y, s.Vertices[39].Y, 1e-5);
}

// A press and release at one point with no Move between them still adds one shape, with every
// vertex collapsed onto the press point (1.5,-2).
TEST_F(ConstructionTest, PressAndReleaseWithoutMoveStillBuildsAFigure) {
  for (int button :
       {kRectangleButton, kCircleButton, kRegularPolygonButton, kCuboidButton, kCylinderButton}) {
    SCOPED_TRACE(button);
    const int before = drawing().ShapeCount;
    SelectTool(session, button);
    Press(1.5f, -2);
    Release(1.5f, -2);
    ASSERT_EQ(drawing().ShapeCount, before + 1);
    for (int i = 1; i <= lastShape().VertexCount; ++i) {
      EXPECT_FLOAT_EQ(lastShape().Vertices[i].X, 1.5f) << i;
      EXPECT_FLOAT_EQ(lastShape().Vertices[i].Y, -2) << i;
    }
  }
}

TEST_F(ConstructionTest, RubberBandIsErasedBeforeEachNewOneInXor) {
  SelectTool(session, kRectangleButton);
  Press(0, 0);
  surface.Calls.clear();
  Move(2, 1, 1);
  Move(3, 2, 1);
  const auto boxes = surface.CallsOf(Op::Box);
  // Each move issues an erase and then a draw, so two moves give four boxes. Because XOR drawing
  // is undone by drawing the same box again, repeating an earlier box removes it.
  ASSERT_EQ(boxes.size(), 4u);
  EXPECT_EQ(boxes[2].Units, boxes[1].Units);  // the second move erases the first band
  // Every band box must use XOR mode, fill style 1 and the XOR pen colour, or redrawing it would
  // not restore the pixels underneath.
  for (const DrawCall& b : boxes) {
    EXPECT_EQ(b.State.Mode, kDrawXor);
    EXPECT_EQ(b.State.FillStyle, 1);
    EXPECT_EQ(b.Colour, kXorPenColor);
  }
  Release(3, 2);
  // The release must put the surface back into copy mode, or later drawing would be XORed too.
  EXPECT_EQ(surface.State.Mode, kDrawCopy);
}

// One move yields two ellipse calls, erase then draw, as with the rectangle band. Only the new
// band's size is checked.
TEST_F(ConstructionTest, CircleBandIsAUnitCircle) {
  session.View.AspectFactor = 1.5f;
  SelectTool(session, kCircleButton);
  Press(0, 0);
  surface.Calls.clear();
  Move(2, 0, 1);
  const auto ellipses = surface.CallsOf(Op::Ellipse);
  ASSERT_EQ(ellipses.size(), 2u);
  EXPECT_FLOAT_EQ(ellipses[1].Units[2], 3);  // max(1, aspect) x radius
  EXPECT_FLOAT_EQ(ellipses[1].Units[3], 1.5f);
}

// Two clicks and a double click give three vertices, and the double click's own point is one of
// them. The finished polygon has kind 0, fill style 0 and header Mark -1.
TEST_F(ConstructionTest, PolygonByClicksEndsWithTheDoubleClick) {
  SelectTool(session, kPolygonButton);
  Click(0, 0);
  Click(4, 0);
  DoubleClick(4, 3);
  ASSERT_EQ(drawing().ShapeCount, 1);
  const Shape& s = lastShape();
  EXPECT_EQ(s.Kind, 0);
  EXPECT_EQ(s.FillStyle, 0);
  EXPECT_EQ(s.Vertices[0].Mark, -1);
  EXPECT_EQ(Points(s), (std::vector<std::pair<float, float>>{{0, 0}, {4, 0}, {4, 3}}));
  EXPECT_EQ(state().Tool, kToolNone);
  // Finishing the path pushes a single undo step.
  EXPECT_EQ(session.UndoHistory.HistoryPos, 1);
  EXPECT_FALSE(session.Modified);  // finishing a path leaves the flag alone
}

// The same clicks with the polyline tool give kind 1 and fill style 1 with all three points kept.
TEST_F(ConstructionTest, PolylineIsTransparentAndOpen) {
  SelectTool(session, kPolylineButton);
  Click(0, 0);
  Click(4, 0);
  DoubleClick(4, 3);
  EXPECT_EQ(lastShape().Kind, 1);
  EXPECT_EQ(lastShape().FillStyle, 1);
  EXPECT_EQ(lastShape().VertexCount, 3);
}

TEST_F(ConstructionTest, PolylineEndingOnItsStartClosesIntoAPolygon) {
  SelectTool(session, kPolylineButton);
  Click(0, 0);
  Click(4, 0);
  Click(4, 3);
  // The double click falls inside the merge distance of the first point, so it closes the figure
  // instead of adding a fourth point.
  DoubleClick(2 * kPixel, 0);  // within 3 pixels of the first point
  const Shape& s = lastShape();
  EXPECT_EQ(s.Kind, 0);
  EXPECT_EQ(s.FillStyle, 0);
  EXPECT_EQ(s.VertexCount, 3);
  // Vertices holds the header in slot 0 plus the three points, so no fourth point was stored.
  EXPECT_EQ(s.Vertices.size(), 4u);
}

// A lone double click yields only one point, too few for a figure. The tool and the click count
// are still reset, and no history step is pushed.
TEST_F(ConstructionTest, DoubleClickAfterASinglePressBuildsNothing) {
  SelectTool(session, kPolygonButton);
  DoubleClick(1, 1);
  EXPECT_EQ(drawing().ShapeCount, 0);
  EXPECT_EQ(state().Tool, kToolNone);
  EXPECT_EQ(state().ClickCount, 0);
  EXPECT_EQ(session.UndoHistory.HistoryPos, 0);
}

// A click 2.5 pixels from the first one is merged and the count stays at 1. One 3.5 pixels away
// counts, so the threshold lies between the two.
TEST_F(ConstructionTest, ClicksCloserThanThreePixelsAddOnePoint) {
  SelectTool(session, kPolygonButton);
  Click(0, 0);
  Click(2.5f * kPixel, 0);
  EXPECT_EQ(state().ClickCount, 1);
  Click(3.5f * kPixel, 0);
  EXPECT_EQ(state().ClickCount, 2);
}

// Pressing and dragging with the polyline tool collects freehand points. A moved point is kept
// only when it lies far enough from the last kept one: the steps of 0.1 and 0.15 fall short, and
// 0.25 passes.
TEST_F(ConstructionTest, FreehandDragSamplesEveryFifthOfAUnit) {
  SelectTool(session, kPolylineButton);
  Press(0, 0);
  Move(0.05f, 0, 1);  // the first dragged point is always taken
  Move(0.15f, 0, 1);  // 0.1 from the last point: skipped
  Move(0.3f, 0, 1);   // 0.25: taken
  Move(0.45f, 0, 1);  // 0.15: skipped
  Release(0.45f, 0);
  // The press point plus the two kept samples make three points.
  EXPECT_EQ(state().ClickCount, 3);
  const Shape& w = state().WorkShape;
  EXPECT_FLOAT_EQ(w.Vertices[2].X, 0.05f);
  EXPECT_FLOAT_EQ(w.Vertices[3].X, 0.3f);
  EXPECT_EQ(state().DragMode, kDragPath);  // the release leaves the path open
}

TEST_F(ConstructionTest, SkippedFreehandPointRefreshesNothing) {
  SelectTool(session, kPolylineButton);
  Press(0, 0);
  Move(1, 0, 1);
  const PointerReadout before = session.Readout;
  Move(1.1f, 0, 1);
  EXPECT_EQ(session.Readout.First, before.First);
  Move(1.5f, 0, 1);
  EXPECT_NE(session.Readout.First, before.First);
}

TEST_F(ConstructionTest, RubberLineFollowsThePointerBetweenClicks) {
  SelectTool(session, kPolygonButton);
  Click(0, 0);
  surface.Calls.clear();
  Move(1, 1);
  Move(2, 1);
  const auto lines = surface.CallsOf(Op::Line);
  // Each move erases the previous rubber line and draws the next, so two moves give four lines.
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[2].Units, lines[1].Units);
  // The new rubber line runs from the last fixed point (0,0) to the pointer at (2,1), drawn in
  // XOR.
  EXPECT_EQ(lines[3].Units, (std::vector<float>{0, 0, 2, 1}));
  EXPECT_EQ(lines[3].State.Mode, kDrawXor);
}

TEST_F(ConstructionTest, CtrlClickConvertsBetweenPolygonAndPolyline) {
  struct Case {
    int Button;
    std::int16_t KindBefore;
    std::int16_t FillBefore;
    std::int16_t KindAfter;
    std::int16_t FillAfter;
  };
  // The polygon button closes a shape and the polyline button opens one, keeping its fill. A shape
  // that is already of the target kind stays as it is.
  const Case cases[] = {
      {kPolygonButton, 1, 1, 0, 0},   // closes a polyline
      {kPolylineButton, 0, 0, 1, 0},  // opens a polygon, fill kept
      {kPolygonButton, 0, 3, 0, 3},   // already a polygon: unchanged
      {kPolylineButton, 1, 1, 1, 1},  // already a polyline: unchanged
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Button);
    // Each case starts from a blank drawing with the history reset to it, so the expected
    // HistoryPos of 1 counts only this click.
    session.CurrentDrawing = MakeBlankDrawing();
    ResetHistory(session.UndoHistory, session.CurrentDrawing);
    // A 4x4 rectangle is given the case's kind and fill. Ctrl-clicking inside it at (2,2) applies
    // the selected button's conversion.
    Shape s = MakeRectangle(MakePoint(0, 0), MakePoint(4, 4), 0xFF);
    s.Kind = c.KindBefore;
    s.FillStyle = c.FillBefore;
    AddShape(session.CurrentDrawing, s);
    SelectTool(session, c.Button);
    Press(2, 2, 1, kCtrlKey);
    Release(2, 2, 1, kCtrlKey);
    EXPECT_EQ(lastShape().Kind, c.KindAfter);
    EXPECT_EQ(lastShape().FillStyle, c.FillAfter);
    EXPECT_EQ(session.UndoHistory.HistoryPos, 1);  // a snapshot even without a change
    // The conversion ends the tool and clears the click count, so no path is left open.
    EXPECT_EQ(state().Tool, kToolNone);
    EXPECT_EQ(state().ClickCount, 0);
  }
}

// The polyline button keeps a half-drawn polygon going; a count that another
// tool's clicks left behind is no path, and must not become points.
TEST_F(ConstructionTest, PolylineButtonContinuesOnlyAPathOfItsOwn) {
  struct Case {
    const char* Name;
    int Button;
    std::pair<float, float> Click;  // with that button, before the polyline button
    std::vector<std::pair<float, float>> Expected;
  };
  // A box at (0,0)..(4,4); the polyline is clicked at (-10,-8), (-6,-8) and
  // ended by a double click at (-6,-4).
  // clang-format off
  const Case cases[] = {
      {"rotation centre's first click", kRotationCentreButton, {2, 2},
       {{-10, -8}, {-6, -8}, {-6, -4}}},
      {"a free cut's point", kScissorsButton, {-12, 6}, {{-10, -8}, {-6, -8}, {-6, -4}}},
      {"a polygon's point", kPolygonButton, {-12, 6},
       {{-12, 6}, {-10, -8}, {-6, -8}, {-6, -4}}},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    session.CurrentDrawing = MakeBlankDrawing();
    // The tool state is cleared between cases, so a click count from the previous case cannot
    // carry over.
    ResetCanvasState(state(), &surface);
    AddShape(session.CurrentDrawing, MakeRectangle(MakePoint(0, 0), MakePoint(4, 4), 0xFF));
    SelectTool(session, c.Button);
    // One click with the case's button leaves a click count. Only the polygon tool's point at
    // (-12,6) may become the polyline's first vertex.
    Click(c.Click.first, c.Click.second);
    SelectTool(session, kPolylineButton);
    Click(-10, -8);
    Click(-6, -8);
    DoubleClick(-6, -4);
    ASSERT_EQ(drawing().ShapeCount, 2);
    // Two shapes: the box from setup and the new polyline.
    EXPECT_EQ(Points(lastShape()), c.Expected);
    EXPECT_EQ(lastShape().Kind, kPolyline);
  }
}

// A click 3 pixels right of and 2 pixels below the box corner (1,1) is within the vertex hit
// range. The corner itself is stored, not the pointer position.
TEST_F(ConstructionTest, ClickOnAVertexTakesItsExactPosition) {
  AddShape(session.CurrentDrawing, MakeRectangle(MakePoint(1, 1), MakePoint(3, 2), 0xFF));
  SelectTool(session, kPolygonButton);
  Click(1 + 3 * kPixel, 1 - 2 * kPixel);
  EXPECT_FLOAT_EQ(state().WorkShape.Vertices[1].X, 1);
  EXPECT_FLOAT_EQ(state().WorkShape.Vertices[1].Y, 1);
}

TEST_F(ConstructionTest, GridNodeUnderTheSnapMarkerBecomesAPlainPoint) {
  SelectTool(session, kGridButton);  // Cartesian grid
  SelectTool(session, kPolygonButton);
  Move(2 + kPixel, 3 - kPixel);  // the snap marker appears on the node
  ASSERT_TRUE(state().SnapMarkerShown);
  // Clicking where the marker sits stores the grid node (2,3) exactly, and its Mark stays 0
  // instead of taking any vertex mark.
  Click(2 + kPixel, 3 - kPixel);
  const Vertex& v = state().WorkShape.Vertices[1];
  EXPECT_EQ(v.X, 2);
  EXPECT_EQ(v.Y, 3);
  EXPECT_EQ(v.Mark, 0);
}

}  // namespace
}  // namespace vz::test
