#include "interaction/pointer_machine.h"

#include <gtest/gtest.h>


#include "canvas_fixture.h"
#include "geometry/coordinate.h"
#include "geometry/link_edit.h"
#include "geometry/transform.h"
#include "interaction/canvas_hit.h"
#include "interaction/figure_builders.h"

namespace vz::test {
namespace {

constexpr float kPixel = 1.0f / 25;

class PointerMachineTest : public CanvasTest {
 protected:
  // A 4 x 3 rectangle with its first corner at the origin.
  int AddBox(float x = 0, float y = 0) {
    return AddShape(session.CurrentDrawing,
                    MakeRectangle(MakePoint(x, y), MakePoint(x + 4, y + 3), 0xFF));
  }
  int AddGroupOf(std::vector<std::int16_t> ids) {
    ShapeGroup g;
    g.MemberCount = static_cast<std::int16_t>(ids.size());
    g.Members.push_back(0);
    for (auto id : ids) g.Members.push_back(id);
    return AddGroup(session.CurrentDrawing, g);
  }
};

TEST_F(PointerMachineTest, ShiftAloneRepeatsTheToolOfThePreviousPress) {
  DragFigure(kRectangleButton, 0, 0, 2, 2);
  ASSERT_EQ(state().Tool, kToolNone);
  Drag(5, 5, 7, 7, kShiftKey);
  EXPECT_EQ(drawing().ShapeCount, 2);
  EXPECT_EQ(lastShape().Vertices[3].X, 7);

  // Ctrl+Shift is no repeat, and Shift with a tool chosen goes to the tool.
  Drag(-5, -5, -3, -3, kShiftKey | kCtrlKey);
  EXPECT_EQ(drawing().ShapeCount, 2);
  SelectTool(session, kCircleButton);
  Press(0, 0, 1, kShiftKey);
  EXPECT_EQ(state().Tool, kToolCircle);
  EXPECT_EQ(state().PreviousTool, kToolCircle);
}

TEST_F(PointerMachineTest, PressOnTheSnapMarkerStartsOnTheVertexButRecordsTheGridPoint) {
  Shape s = MakeRectangle(MakePoint(1.1f, 1), MakePoint(3, 2), 0xFF);
  AddShape(session.CurrentDrawing, s);
  SelectTool(session, kGridButton);
  session.AnimationState = kAnimationRecording;
  SelectTool(session, kRectangleButton);
  Move(1 + kPixel, 1 + kPixel);  // near node (1, 1) and within 5 px of the vertex
  ASSERT_TRUE(state().SnapMarkerShown);
  Press(1 + kPixel, 1 + kPixel);
  EXPECT_FLOAT_EQ(state().DragStart.X, 1.1f);
  EXPECT_FLOAT_EQ(state().DragStart.Y, 1);
  EXPECT_NE(session.ActionLog.find("D,43,1,0,1,1,;"), std::string::npos) << session.ActionLog;
}

TEST_F(PointerMachineTest, HitTestReportsWhatLiesUnderThePoint) {
  Shape line = MakeRectangle(MakePoint(0, 0), MakePoint(4, 3), 0xFF);
  line.Kind = kPolyline;  // the edge from (4, 0) back to (0, 0) is its closing edge
  AddShape(session.CurrentDrawing, line);
  AddBox(10, 0);
  struct Case {
    float X, Y;
    HitResult Expected;
  };
  const Case cases[] = {
      {-0.1f, 3.1f, {2, 0, 1, 0, 0, 0, 0}},  // vertex 2, outside the edges' boxes
      {0, 1.5f, {0, 1, 1, 0, 0, 0, 0}},      // edge 1
      {2, 0, {0, 0, 1, 0, 0, 0, 0}},         // the polyline's closing edge: no edge
      {14, 1.5f, {0, 3, 2, 0, 0, 0, 0}},     // the polygon's edge 3 (vertex 3 to 4)
      {12, 0, {0, 4, 2, 0, 0, 0, 0}},        // the polygon's closing edge is edge 4
      {12, 1.5f, {0, 0, 2, 0, 0, 0, 0}},     // inside
      {7, 1.5f, {}},                         // nothing
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.X << "," << c.Y);
    EXPECT_EQ(HitTest(session, MakePoint(c.X, c.Y)), c.Expected);
  }
}

TEST_F(PointerMachineTest, LabelHidesTheShapesUnderIt) {
  AddBox();
  TextLabel label;
  label.Left = 1;
  label.Top = 2;
  label.Width = 2;
  label.FontSize = 20;  // one unit high
  label.Text = "abc";
  AddLabel(session.CurrentDrawing, label);
  const HitResult hit = HitTest(session, MakePoint(2, 1.5f));
  EXPECT_EQ(hit.LabelIndex, 1);
  EXPECT_EQ(hit.ShapeIndex, 0);
  EXPECT_EQ(HitTest(session, MakePoint(2, 0.5f)).ShapeIndex, 1);  // below the label
}

TEST_F(PointerMachineTest, HoveredVertexNameTurnsGreyAndReportsNoGroup) {
  Shape s = MakeRectangle(MakePoint(0, 0), MakePoint(4, 3), 0xFF);
  s.Vertices[3].Name = "C,.5,.5";
  s.Vertices[3].Aux = 10;
  const int index = AddShape(session.CurrentDrawing, s);
  AddBox(10, 0);
  AddGroupOf({drawing().Shapes[index].Id, lastShape().Id});
  surface.Calls.clear();
  Move(5, 3.2f);  // inside the name's box, right of and above vertex 3
  EXPECT_EQ(state().LastHit.NameIndex, 3);
  EXPECT_EQ(state().LastHit.ShapeIndex, 1);
  EXPECT_EQ(state().LastHit.GroupIndex, 0);
  const auto texts = surface.CallsOf(Op::Text);
  ASSERT_FALSE(texts.empty());
  EXPECT_EQ(texts.back().State.Pen, 0xA0A0A0);
  // Inside the shape, the group is found.
  Move(2, 1);
  EXPECT_EQ(state().LastHit.GroupIndex, 1);
}

TEST_F(PointerMachineTest, HoverMarkersAreToggledInXor) {
  AddBox();
  surface.Calls.clear();
  // Over vertex 3 but outside the box of edge 2, which the hit test tries first.
  Move(4 + kPixel, 3 + kPixel);
  EXPECT_TRUE(state().SnapMarkerShown);
  Move(4 + 3 * kPixel, 3 + kPixel);  // more than 0.05 off: erased, then shown again
  Move(2, 3);                        // over edge 2, away from the vertex
  EXPECT_FALSE(state().SnapMarkerShown);
  EXPECT_TRUE(state().EdgeMarkerShown);
  const auto discs = surface.CallsOf(Op::Ellipse);
  ASSERT_GE(discs.size(), 2u);
  EXPECT_EQ(discs[0].State.Mode, kDrawXor);
  EXPECT_EQ(discs[0].State.LineStyle, 5);  // a disc without outline
  EXPECT_FLOAT_EQ(discs[0].Units[2], 0.3f);
  EXPECT_EQ(discs.back().Units, discs[discs.size() - 2].Units);
  const auto lines = surface.CallsOf(Op::Line);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].State.LineWidth, 2);
  EXPECT_EQ(lines[0].Units, (std::vector<float>{0, 3, 4, 3}));
  // The surface is left as it was found.
  EXPECT_EQ(surface.State.Mode, kDrawCopy);
  EXPECT_EQ(surface.State.LineWidth, 1);
}

TEST_F(PointerMachineTest, FrameToolShowsNoHoverMarkersWhileDragging) {
  AddBox();
  SelectTool(session, kFrameButton);
  Press(-3, -3);
  Move(4, 3, 1);  // over vertex 3
  EXPECT_FALSE(state().SnapMarkerShown);
  EXPECT_FALSE(surface.CallsOf(Op::Box).empty());
  EXPECT_EQ(surface.CallsOf(Op::Box).back().State.LineStyle, 2);  // dotted band
}

TEST_F(PointerMachineTest, EventsWhilePlayingChangeAndRecordNothing) {
  SelectTool(session, kRectangleButton);
  session.AnimationState = kAnimationPlaying;
  const CanvasState before = state();
  Press(0, 0);
  Move(2, 2, 1);
  Release(2, 2);
  OnDoubleClick(session);
  EXPECT_EQ(drawing().ShapeCount, 0);
  EXPECT_EQ(state().DragMode, before.DragMode);
  EXPECT_EQ(state().Tool, kToolRectangle);
  EXPECT_TRUE(session.ActionLog.empty());
  EXPECT_TRUE(surface.CallsOf(Op::Box).empty());
}

TEST_F(PointerMachineTest, RecordingWritesPressMoveReleaseAndDoubleClickLines) {
  session.AnimationState = kAnimationRecording;
  SelectTool(session, kRegularPolygonButton);
  Press(0.5f, -1.25f);
  Move(2, 0, 1);
  Release(2, 0);
  SelectTool(session, kPolygonButton);
  OnDoubleClick(session);
  EXPECT_EQ(session.ActionLog, "D,45,1,0,.5,-1.25,3,;M,1,0,2,0,;U,45,1,0,2,0,3,;B,1;");
}

TEST_F(PointerMachineTest, FixedGroupBecomesTheTemporaryGroupAtALeftPress) {
  AddBox();
  AddBox(10, 0);
  AddBox(-10, 0);
  AddGroupOf({drawing().Shapes[3].Id, drawing().Shapes[1].Id});
  Press(-8, 1, kButtonRight);
  EXPECT_FALSE(state().TempGroupActive);  // a right press on a shape keeps the group fixed
  Release(-8, 1, kButtonRight);
  // A tool that ignores presses shows what the press itself made of the
  // group; the default pointer would go on to drag it.
  state().Tool = kToolInert;
  Press(-8, 1);
  ASSERT_TRUE(state().TempGroupActive);
  EXPECT_EQ(state().ActiveGroup, drawing().Groups[1]);
  const Drawing& start = state().GroupAtStart;
  ASSERT_EQ(start.ShapeCount, 2);
  EXPECT_EQ(start.Shapes[1], drawing().Shapes[3]);  // in the order of the members
  EXPECT_EQ(start.Shapes[2], drawing().Shapes[1]);

  // Ctrl+C now copies the group and resets the canvas.
  state().Tool = kToolNone;
  int copies = 0;
  session.Hooks.CopyGroupToClipboard = [&] { ++copies; };
  OnKey(session, 'c');
  EXPECT_EQ(copies, 0);
  OnKey(session, 3);
  EXPECT_EQ(copies, 1);
  EXPECT_FALSE(state().TempGroupActive);
}

TEST_F(PointerMachineTest, EveryMemberFromTenThousandUpIsTakenAsALabel) {
  // A label of id 0 (an earlier file's) is member 10000: still a label.
  AddBox();
  TextLabel label;
  label.Text = "A";
  label.Left = 10;
  label.Top = 10;
  session.CurrentDrawing.Labels.push_back(label);
  session.CurrentDrawing.LabelCount = 1;
  AddGroupOf({drawing().Shapes[1].Id, kLabelIdOffset});
  state().Tool = kToolInert;
  Press(2, 1);
  ASSERT_TRUE(state().TempGroupActive);
  ASSERT_EQ(state().GroupAtStart.LabelCount, 1);
  EXPECT_EQ(state().GroupAtStart.Labels[1].Text, "A");
}

TEST_F(PointerMachineTest, CommittedDragStoresTheWorkShapeAndEndsTheDrag) {
  AddBox();
  Press(2, 1);  // tool 0 on the shape
  Shape moved = drawing().Shapes[1];
  for (Vertex& v : moved.Vertices) v.X += 1;
  state().WorkShape = moved;
  state().DragMode = kDragMoveShape;
  state().SnapMarkerShown = true;
  Release(3, 1);
  EXPECT_EQ(drawing().Shapes[1], moved);
  EXPECT_EQ(session.UndoHistory.HistoryPos, 1);
  EXPECT_TRUE(session.Modified);
  EXPECT_EQ(state().Tool, kToolNone);
  EXPECT_EQ(state().DragMode, kDragNone);
  EXPECT_TRUE(state().WorkShape.Vertices.empty());
  EXPECT_FALSE(state().SnapMarkerShown);
  EXPECT_EQ(state().Hit.ShapeIndex, 1);  // the end of a drag keeps the press's hit
  EXPECT_GT(redraws, 0);
}

TEST_F(PointerMachineTest, LinkedShapesFollowWithTheirOutlinesToggledInXor) {
  AddBox();
  ASSERT_EQ(MakeMirrorImage(session.CurrentDrawing, 1, 1, 1), 2);  // in its own edge 1
  const auto follow = [this](float dx) {
    Shape& box = session.CurrentDrawing.Shapes[1];
    box = TranslateShape(box, MakePoint(0, 0), MakePoint(dx, 0));
    surface.Calls.clear();
    PropagationContext& links = LinkPropagation(session);
    links.Visited.clear();
    UpdateDependents(session.CurrentDrawing, session.CurrentDrawing.Shapes[1], links);
  };

  // Listed twice in the out-list, erased and drawn once, both in XOR; the
  // surface is left as found.
  follow(0.5f);
  const auto outlines = surface.CallsOf(Op::Polygon);
  ASSERT_EQ(outlines.size(), 2u);
  for (const auto& call : outlines) EXPECT_EQ(call.State.Mode, kDrawXor);
  EXPECT_EQ(surface.State.Mode, kDrawCopy);

  // Paused or playing animation: no XOR outlines at all.
  session.AnimationState = kAnimationPaused;
  follow(0.5f);
  EXPECT_TRUE(surface.Calls.empty());
  session.AnimationState = kAnimationIdle;

  // Nor for a follower that shows nothing.
  session.CurrentDrawing.Shapes[2].LineStyle = kLineInvisible;
  session.CurrentDrawing.Shapes[2].FillStyle = kFillNone;
  follow(0.5f);
  EXPECT_TRUE(surface.Calls.empty());
  EXPECT_FLOAT_EQ(session.CurrentDrawing.Shapes[2].Vertices[1].X, 1.5f);
}

TEST_F(PointerMachineTest, ReleaseThatChangedNothingLeavesTheFlagAndTheHistory) {
  // Whatever the drag mode, a release with the drawing and the picture as the
  // press found them is no change to save and no step to undo.
  for (int mode = 0; mode <= 120; ++mode) {
    session.Modified = false;
    session.PicturePlacement = Segment{};  // a picture release records its placement
    state().DragMode = static_cast<DragModeCode>(mode);
    state().Tool = kToolFrame;  // a rubber band selects rather than builds
    Release(1, 1);
    EXPECT_FALSE(session.Modified) << "mode " << mode;
    EXPECT_EQ(session.UndoHistory.HistoryPos, 0) << "mode " << mode;
    ResetCanvasState(state(), &surface);
  }
}

TEST_F(PointerMachineTest, HoverAfterReleaseGivesTheDoubleClickItsTarget) {
  AddBox();
  Click(2, 1);
  EXPECT_EQ(state().LastHit.ShapeIndex, 1);
}

TEST_F(PointerMachineTest, MeasurementToolsAcceptOnlyTheirTargets) {
  Shape line = MakeRectangle(MakePoint(-10, 0), MakePoint(-6, 3), 0xFF);
  line.Kind = kPolyline;
  AddShape(session.CurrentDrawing, line);
  AddBox();
  struct Case {
    ToolCode Tool;
    float X, Y;
    int Message;  // 0 when a row is added
  };
  const Case cases[] = {
      {kToolMeasureSegment, 2, 0, 0},   {kToolMeasureSegment, 2, 1, 12},
      {kToolMeasurePerimeter, 2, 1, 0}, {kToolMeasurePerimeter, -8, 1, 13},
      {kToolMeasureArea, 2, 1, 0},      {kToolMeasureAngle, 4.04f, 3.04f, 0},
      {kToolMeasureAngle, 2, 1, 14},    {kToolMeasureCurve, -8, 1, 0},
      {kToolMeasureCurve, 2, 1, 15},    {kToolMeasureCircle, 2, 1, 40},
      {kToolMeasureAngle, -10, 0, 14},  // the line's open end: no corner there
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Tool);
    host.Messages.clear();
    ClearTable(session.Measurements);
    SelectMeasureTool(session, c.Tool);
    EXPECT_TRUE(session.MeasureTableShown);
    Press(c.X, c.Y);
    Release(c.X, c.Y);
    EXPECT_EQ(state().Tool, kToolNone);
    if (c.Message == 0) {
      EXPECT_TRUE(host.Messages.empty());
      EXPECT_EQ(session.Measurements.RowCount, 1);
    } else {
      ASSERT_EQ(host.Messages.size(), 1u);
      EXPECT_EQ(host.Messages[0].Text, MessageText(Script::Simplified, c.Message));
      EXPECT_EQ(host.Messages[0].Style, 48);
      EXPECT_EQ(session.Measurements.RowCount, 0);
    }
  }
}

TEST_F(PointerMachineTest, AngleAtAnOpenEndMeasuresTheCornerBeneath) {
  AddBox();
  Shape line = MakeRectangle(MakePoint(4, 3), MakePoint(8, 6), 0xFF);
  line.Kind = kPolyline;
  line.VertexCount = 2;  // from the box's corner (4, 3) up to (4, 6)
  AddShape(session.CurrentDrawing, line);
  SelectMeasureTool(session, kToolMeasureAngle);
  Click(4, 3);
  EXPECT_TRUE(host.Messages.empty());
  ASSERT_EQ(session.Measurements.RowCount, 1);
  EXPECT_EQ(session.Measurements.RowHit[1].ShapeIndex, 1);
  EXPECT_EQ(session.Measurements.RowText[1], "∠ 的大小 = 90.0°");
}

TEST_F(PointerMachineTest, LiveMeasurementFollowsAMovingFigure) {
  AddBox();
  SelectMeasureTool(session, kToolMeasureSegment);
  Click(2, 0);
  const std::string before = session.Measurements.RowText[1];
  Press(4, 0, kButtonRight);  // drags the corner at the measured edge's end
  Move(8, 0, kButtonRight);
  EXPECT_NE(session.Measurements.RowText[1], before);
}

TEST_F(PointerMachineTest, CoordinateReadoutFollowsThePointer) {
  Move(1.25f, -2);
  EXPECT_EQ(session.Readout.First, "X=1.3");
  EXPECT_EQ(session.Readout.Second, "Y=-2.0");
  session.FinePrecision = true;
  Move(1.25f, -2);
  EXPECT_EQ(session.Readout.First, "X=1.250");
}

TEST_F(PointerMachineTest, SnapToGridPullsOnlyWithinThreePixels) {
  struct Case {
    std::int16_t Mode;
    float X, Y;
    float ExpectX, ExpectY;
    int State;
  };
  const Case cases[] = {
      {0, 1.01f, 1.01f, 1.01f, 1.01f, 0}, {1, 1.15f, 0.99f, 1.15f, 0.99f, 0},  // x too far
      {1, 1.1f - 0.02f, 0.99f, 1, 1, 1},  {1, -2.05f, 3.05f, -2, 3, 1},
      {2, 2.05f, 0.01f, 2, 0, 2},         {2, 0.02f, 2.96f, 0, 3, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.Mode << ": " << c.X << "," << c.Y);
    const SnappedPoint p = SnapToGrid(c.Mode, session.View, c.X, c.Y);
    EXPECT_NEAR(p.Point.X, c.ExpectX, 1e-5);
    EXPECT_NEAR(p.Point.Y, c.ExpectY, 1e-5);
    EXPECT_EQ(p.SnapState, c.State);
  }
}

}  // namespace
}  // namespace vz::test
