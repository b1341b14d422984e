// The one-click and dragged editing tools besides the default pointer: modify,
// frame, designate, copy, delete, groups, lock, drawing order, flips and the
// attribute tools.
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "editing_fixture.h"
#include "geometry/link_edit.h"
#include "model/color.h"
#include "render/renderer.h"
#include "texts/text_tables.h"

namespace vz::test {
namespace {

using ModifyToolTest = EditingTest;

TEST_F(ModifyToolTest, ClickOnAnEdgeAddsAVertexAndDragsItAtOnce) {
  const int box = AddBox();
  SelectTool(session, kModifyButton);
  // The inserted vertex becomes vertex 5, after (4,0) and before the closing edge back to vertex
  // 1, and it ends at the drag's end point (2,-1).
  DragWith(kButtonLeft, 2, 0, 2, -1);  // the bottom edge, from (4, 0) to (0, 0)
  EXPECT_EQ(PointsOf(shape(box)), (Points{{0, 0}, {0, 3}, {4, 3}, {4, 0}, {2, -1}}));
  EXPECT_EQ(state().Tool, kToolNone);
  EXPECT_TRUE(session.Modified);
}

// Pressing the last vertex (3,3) appends (5,5), and pressing the first vertex (0,0) prepends
// (-2,0). The tool is selected again before the second drag because each drag resets it to none.
TEST_F(ModifyToolTest, PolylineGrowsAtEitherEnd) {
  const int line = AddFigure(kPolyline, {{0, 0}, {3, 0}, {3, 3}});
  SelectTool(session, kModifyButton);
  DragWith(kButtonLeft, 3, 3, 5, 5);
  EXPECT_EQ(PointsOf(shape(line)), (Points{{0, 0}, {3, 0}, {3, 3}, {5, 5}}));
  SelectTool(session, kModifyButton);
  DragWith(kButtonLeft, 0, 0, -2, 0);
  EXPECT_EQ(PointsOf(shape(line)), (Points{{-2, 0}, {0, 0}, {3, 0}, {3, 3}, {5, 5}}));
}

TEST_F(ModifyToolTest, PressesThatChangeNothing) {
  struct Case {
    const char* Name;
    std::pair<float, float> At;
    int Button;
    int Message;  // 0 none
    ToolCode ToolAfter;
  };
  // A box at (0,0)..(4,3), a cuboid further right, a mirror image left.
  // clang-format off
  const Case cases[] = {
      {"inside a shape", {1, 1}, kButtonLeft, 0, kToolModify},
      {"outside any shape", {12, -10}, kButtonLeft, 0, kToolNone},
      {"right click off the vertices", {1, 1}, kButtonRight, 0, kToolNone},
      {"cuboid", {9, 1}, kButtonLeft, 41, kToolNone},
      {"linked copy", {-2, 1}, kButtonLeft, 41, kToolNone},
  };
  // clang-format on
  const int box = AddBox();
  // The cuboid spans (8,0)..(10,2). The box mirrored in x = -0.5 covers x from -5 to -1, so the
  // press at (-2,1) hits the image.
  AddShape(session.CurrentDrawing, MakeCuboid(MakePoint(8, 0), MakePoint(10, 2), 0xFF));
  const int axis = AddFigure(kPolyline, {{-0.5f, -5}, {-0.5f, 5}});
  ASSERT_GT(MakeMirrorImage(session.CurrentDrawing, box, axis, 1), 0);
  // One snapshot is taken before the loop and compared after every case, so no press may change
  // the drawing.
  const Drawing before = drawing();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    host.Messages.clear();
    SelectTool(session, kModifyButton);
    Press(c.At.first, c.At.second, c.Button);
    Release(c.At.first, c.At.second, c.Button);
    EXPECT_EQ(drawing(), before);
    EXPECT_EQ(state().Tool, c.ToolAfter);
    ASSERT_EQ(host.Messages.size(), c.Message == 0 ? 0u : 1u);
    if (c.Message != 0) {
      EXPECT_EQ(host.Messages[0].Text, MessageText(Script::Simplified, c.Message));
    }
  }
}

TEST_F(ModifyToolTest, RightClickDeletesAVertexAndALastEdgeTakesItsCopiesAlong) {
  const int box = AddBox();
  SelectTool(session, kModifyButton);
  const int historyBefore = session.UndoHistory.HistoryPos;
  Press(4, 3, kButtonRight);
  Release(4, 3, kButtonRight);
  // The right click on the corner (4,3) removes vertex 3, which leaves the three remaining corners
  // in order.
  EXPECT_EQ(PointsOf(shape(box)), (Points{{0, 0}, {0, 3}, {4, 0}}));
  EXPECT_EQ(session.UndoHistory.HistoryPos, historyBefore + 1);
  EXPECT_EQ(state().Tool, kToolNone);

  session.CurrentDrawing = MakeBlankDrawing();
  const int line = AddFigure(kPolyline, {{-6, -6}, {-6, -2}});
  const int axis = AddFigure(kPolyline, {{-8, -8}, {-8, 0}});
  ASSERT_GT(MakeMirrorImage(session.CurrentDrawing, line, axis, 1), 0);
  ASSERT_EQ(drawing().ShapeCount, 3);
  SelectTool(session, kModifyButton);
  // Removing one end of a two-point polyline deletes the whole shape, and its mirror image goes
  // with it. Of the three shapes only the axis remains, now at index 1.
  Press(-6, -2, kButtonRight);
  Release(-6, -2, kButtonRight);
  ASSERT_EQ(drawing().ShapeCount, 1);  // the polyline went with its image
  EXPECT_EQ(PointsOf(shape(1)), (Points{{-8, -8}, {-8, 0}}));
}

TEST_F(ModifyToolTest, LockedShapeIsRefused) {
  const int box = AddBox();
  session.CurrentDrawing.Shapes[box].Vertices[0].Aux = 1;
  SelectTool(session, kModifyButton);
  DragWith(kButtonLeft, 2, 0, 2, -1);
  ASSERT_EQ(host.Messages.size(), 1u);
  EXPECT_EQ(host.Messages[0].Text, MessageText(Script::Simplified, 42));
  // The refused modify drag leaves the vertex count at 4, so no vertex was inserted.
  EXPECT_EQ(shape(box).VertexCount, 4);
}

using SelectionTest = EditingTest;

TEST_F(SelectionTest, FrameMakesATemporaryGroupThatMovesTogether) {
  const int a = AddBox(0, 0, 2, 2);
  const int b = AddBox(3, 0, 2, 2);
  const int outside = AddBox(8, 0, 2, 2);
  const int label = AddText("AB", 0.5f, 4);
  SelectTool(session, kFrameButton);
  // The frame from (-1,5) to (6,-1) encloses boxes a and b and the label at (0.5,4), but not the
  // box at x 8..10, which gives three members.
  DragWith(kButtonLeft, -1, 5, 6, -1);
  ASSERT_TRUE(state().TempGroupActive);
  EXPECT_EQ(state().Tool, kToolNone);
  const ShapeGroup& group = state().ActiveGroup;
  ASSERT_EQ(group.MemberCount, 3);
  EXPECT_EQ(state().GroupAtStart.ShapeCount, 3);
  EXPECT_TRUE(session.TemporaryGroupFrame.Shown);

  // A left drag inside a moves every member by (1,2): the label's Left goes from 0.5 to 1.5, and
  // the box outside stays.
  DragWith(kButtonLeft, 1, 1, 2, 3);
  EXPECT_EQ(PointsOf(shape(a))[0], (std::pair{1.0f, 2.0f}));
  EXPECT_EQ(PointsOf(shape(b))[0], (std::pair{4.0f, 2.0f}));
  EXPECT_EQ(PointsOf(shape(outside))[0], (std::pair{8.0f, 0.0f}));
  EXPECT_FLOAT_EQ(drawing().Labels[label].Left, 1.5f);
  EXPECT_FALSE(state().TempGroupActive);
  EXPECT_EQ(drawing().GroupCount, 0);  // a temporary group leaves no trace
}

TEST_F(SelectionTest, ChosenObjectsAreHighlightedAndTheFrameStaysUntilTheNextBand) {
  AddBox(0, 0, 2, 2, 0x0000FF);
  AddText("AB", 0.5f, 4);
  // These read the last recorded polygon fill and text pen, returning Color(-1) when none was
  // drawn, so a missing call fails the comparison.
  auto lastFill = [&] {
    const std::vector<DrawCall> fills = surface.CallsOf(Op::Polygon);
    return fills.empty() ? Color(-1) : fills.back().State.Fill;
  };
  auto lastTextPen = [&] {
    const std::vector<DrawCall> texts = surface.CallsOf(Op::Text);
    return texts.empty() ? Color(-1) : texts.back().State.Pen;
  };

  SelectTool(session, kDesignateButton);
  Click(1, 1);
  EXPECT_EQ(lastFill(), 0xA0A0A0u);
  SelectTool(session, kDesignateButton);
  // The click at (0.7,3.8) lands on the label placed at (0.5,4).
  Click(0.7f, 3.8f);
  EXPECT_EQ(lastTextPen(), 0xCCCCCCu);

  surface.Calls.clear();
  SelectTool(session, kFrameButton);
  DragWith(kButtonLeft, -1, 5, 3, -1);
  EXPECT_EQ(lastFill(), GroupHighlightFill(0x0000FF));
  EXPECT_EQ(lastTextPen(), 0xDADADAu);

  // The next rubber band first takes the dotted frame off in XOR.
  SelectTool(session, kRectangleButton);
  surface.Calls.clear();
  Press(8, 8);
  const std::vector<DrawCall> boxes = surface.CallsOf(Op::Box);
  ASSERT_FALSE(boxes.empty());
  EXPECT_EQ(boxes.front().State.Mode, kDrawXor);
  // The first box after the press repeats the frame's corners (-1,5) and (3,-1) in XOR, which
  // erases the frame before the new band appears.
  EXPECT_EQ(boxes.front().Units, (std::vector<float>{-1, 5, 3, -1}));
  EXPECT_FALSE(session.TemporaryGroupFrame.Shown);
  EXPECT_FALSE(state().TempGroupActive);
}

// The grey of a designation lasts exactly as long as the designation: a new
// one replaces it, and a reset that ends it takes the grey off the canvas.
TEST_F(SelectionTest, AnEndedDesignationLosesItsHighlight) {
  struct Case {
    const char* Name;
    std::function<void()> Then;
    int StillDesignated;  // the shape designated afterwards, 0 for none
  };
  const Case cases[] = {
      {"another figure designated",
       [&] {
         SelectTool(session, kDesignateButton);
         Click(7, 1);
       },
       2},
      {"an angle measured on the other figure",
       [&] {
         SelectMeasureTool(session, kToolMeasureAngle);
         Click(6, 0);
       },
       0},
      {"the other figure locked",
       [&] {
         // 32 is the value of kLockButton.
         SelectTool(session, 32);
         Click(7, 1);
       },
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    session.CurrentDrawing = MakeBlankDrawing();
    AddBox(0, 0, 2, 2, 0x0000FF);
    AddBox(6, 0, 2, 2, 0x00FF00);
    // Drawn once first, so that the redraw count afterwards reflects only what the case does.
    RedrawCanvas(session);
    SelectTool(session, kDesignateButton);
    Click(1, 1);
    ASSERT_TRUE(session.DesignationShown);
    const int redrawsBefore = redraws;
    surface.Calls.clear();
    c.Then();
    // Every case must redraw the canvas at least once.
    EXPECT_GT(redraws, redrawsBefore);
    EXPECT_EQ(state().DesignatedShape, c.StillDesignated);
    EXPECT_EQ(session.DesignationShown, c.StillDesignated > 0);
    // Since then grey was drawn only for a new designation.
    int greySince = 0;
    // Counts polygons filled with the designation grey since the action: exactly one when a new
    // shape was designated, none otherwise.
    for (const DrawCall& call : surface.CallsOf(Op::Polygon))
      greySince += call.State.Fill == 0xA0A0A0u;
    EXPECT_EQ(greySince, c.StillDesignated > 0 ? 1 : 0);
  }
}

TEST_F(SelectionTest, GroupButtonFixesTheFrameAndUngroupDissolvesIt) {
  AddBox(0, 0, 2, 2);
  AddBox(3, 0, 2, 2);
  SelectTool(session, kFrameButton);
  DragWith(kButtonLeft, -1, 3, 6, -1);
  const int historyBefore = session.UndoHistory.HistoryPos;
  // With a temporary group present, the group button turns it into a group of the drawing and
  // pushes one undo step.
  SelectTool(session, kGroupButton);
  ASSERT_EQ(drawing().GroupCount, 1);
  EXPECT_EQ(session.UndoHistory.HistoryPos, historyBefore + 1);

  SelectTool(session, kGroupButton);  // no temporary group now: tool 42
  ASSERT_EQ(state().Tool, kToolUngroup);
  Click(1, 1);
  EXPECT_EQ(drawing().GroupCount, 0);
  EXPECT_EQ(drawing().ShapeCount, 2);
  EXPECT_EQ(state().Tool, kToolNone);
  EXPECT_EQ(session.UndoHistory.HistoryPos, historyBefore + 2);
  // Undo brings the group back, which shows that ungrouping was recorded as a step of its own.
  UndoCommand(session);
  EXPECT_EQ(drawing().GroupCount, 1);
}

TEST_F(SelectionTest, CopyOfALinkedShapeIsDetachedAndDraggedAway) {
  const int source = AddBox(1, 1, 2, 2);
  const int axis = AddFigure(kPolyline, {{0, -5}, {0, 5}});
  const int image = MakeMirrorImage(session.CurrentDrawing, source, axis, 1);
  ASSERT_GT(image, 0);
  const Shape sourceBefore = shape(source);
  SelectTool(session, kCopyButton);
  // The drag from (2,2) to (7,3) moves the copy by (5,1), so the box (1,1)..(3,3) becomes
  // (6,2)..(8,4). The copy is the fourth shape, after the source, the axis and the image.
  DragWith(kButtonLeft, 2, 2, 7, 3);
  ASSERT_EQ(drawing().ShapeCount, 4);
  const Shape& copy = shape(4);
  EXPECT_EQ(PointsOf(copy), (Points{{6, 2}, {6, 4}, {8, 4}, {8, 2}}));
  EXPECT_EQ(shape(source), sourceBefore);
  EXPECT_TRUE(copy.Vertices[0].Name.empty());  // no link of its own
  EXPECT_EQ(copy.Vertices[0].X, 0);

  // Moving the copy leaves the original's mirror image alone.
  const Points imageBefore = PointsOf(shape(image));
  // Moving the copy by (2,0) must leave the mirror image alone, because the copy did not take over
  // the source's link.
  DragWith(kButtonLeft, 7, 3, 9, 3);
  EXPECT_EQ(PointsOf(shape(image)), imageBefore);
}

TEST_F(SelectionTest, CopyOfATemporaryGroupBecomesAFixedGroup) {
  AddBox(0, 0, 2, 2);
  const int label = AddText("X", 0.5f, 4);
  SelectTool(session, kFrameButton);
  DragWith(kButtonLeft, -1, 5, 3, -1);
  SelectTool(session, kCopyButton);
  // The copy is dragged 5 units right: box and label are duplicated at +5 in X, and the originals
  // stay where they were.
  DragWith(kButtonLeft, 1, 1, 6, 1);
  ASSERT_EQ(drawing().ShapeCount, 2);
  ASSERT_EQ(drawing().LabelCount, 2);
  EXPECT_EQ(PointsOf(shape(1))[0], (std::pair{0.0f, 0.0f}));
  EXPECT_EQ(PointsOf(shape(2))[0], (std::pair{5.0f, 0.0f}));
  EXPECT_FLOAT_EQ(drawing().Labels[label].Left, 0.5f);
  EXPECT_FLOAT_EQ(drawing().Labels[2].Left, 5.5f);
  ASSERT_EQ(drawing().GroupCount, 1);
  const ShapeGroup& g = drawing().Groups[1];
  // Member slot 0 is a placeholder, so members are read from index 1 through MemberCount. They are
  // compared as a set because their order is not asserted.
  const std::set<int> members(g.Members.begin() + 1, g.Members.begin() + 1 + g.MemberCount);
  EXPECT_EQ(members, (std::set<int>{IdOf(2), LabelMember(drawing().Labels[2].Id)}));
}

TEST_F(SelectionTest, CopiedLabelIsDroppedWhereTheBoxIsReleased) {
  AddText("AB", 1, 2);
  SelectTool(session, kCopyButton);
  // The press on the label and the release 3 right and 1 down place the copy at (4,1), while the
  // original stays at (1,2).
  DragWith(kButtonLeft, 1.2f, 1.8f, 4.2f, 0.8f);
  ASSERT_EQ(drawing().LabelCount, 2);
  EXPECT_EQ(drawing().Labels[2].Text, "AB");
  EXPECT_FLOAT_EQ(drawing().Labels[2].Left, 4);
  EXPECT_FLOAT_EQ(drawing().Labels[2].Top, 1);
  EXPECT_FLOAT_EQ(drawing().Labels[1].Left, 1);
  // The copy does not open the text editor.
  EXPECT_FALSE(session.Editor.Visible);
}

TEST_F(SelectionTest, DeleteTakesWhatWasHit) {
  struct Case {
    const char* Name;
    std::pair<float, float> At;
    bool Frame;  // frame everything first
    int ShapesLeft, LabelsLeft, GroupsLeft;
  };
  // Boxes 1 and 2 grouped, box 3 with its mirror image 5 in line 4, a label.
  // clang-format off
  const Case cases[] = {
      {"grouped shape takes its group", {1, 1}, false, 3, 1, 0},
      {"shape takes its linked copies", {7, 1}, false, 3, 1, 1},
      {"label", {-9.8f, 9.8f}, false, 5, 0, 1},
      {"empty canvas", {14, -11}, false, 5, 1, 1},
      {"temporary group", {14, -11}, true, 0, 0, 0},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    session.CurrentDrawing = MakeBlankDrawing();
    const int a = AddBox(0, 0, 2, 2);
    const int b = AddBox(3, 0, 2, 2);
    AddGroupOf({IdOf(a), IdOf(b)});
    const int single = AddBox(6, 0, 2, 2);
    const int axis = AddFigure(kPolyline, {{10, -3}, {10, 3}});
    ASSERT_GT(MakeMirrorImage(session.CurrentDrawing, single, axis, 1), 0);
    AddText("L", -10, 10);
    if (c.Frame) {
      SelectTool(session, kFrameButton);
      DragWith(kButtonLeft, -15, 11, 15, -11);
    }
    SelectTool(session, kDeleteButton);
    Click(c.At.first, c.At.second);
    EXPECT_EQ(drawing().ShapeCount, c.ShapesLeft);
    EXPECT_EQ(drawing().LabelCount, c.LabelsLeft);
    EXPECT_EQ(drawing().GroupCount, c.GroupsLeft);
    // Shapes keeps slot 0 besides the live shapes, so its size must stay ShapeCount + 1 after
    // deletions.
    EXPECT_EQ(static_cast<int>(drawing().Shapes.size()), c.ShapesLeft + 1);
    EXPECT_EQ(state().Tool, kToolNone);
  }
}

TEST_F(SelectionTest, GroupLosesTheIdOfADeletedMember) {
  const int a = AddBox(0, 0, 2, 2);
  const int b = AddBox(3, 0, 2, 2);
  const int c = AddBox(6, 0, 2, 2);
  AddGroupOf({IdOf(a), IdOf(b), IdOf(c)});
  SelectTool(session, kFrameButton);
  DragWith(kButtonLeft, 5, 3, 9, -1);  // box c alone
  SelectTool(session, kDeleteButton);
  // With box c framed alone, the click on empty canvas deletes it, and the group keeps only the
  // ids of a and b.
  Click(14, -11);
  ASSERT_EQ(drawing().GroupCount, 1);
  EXPECT_EQ(drawing().Groups[1].MemberCount, 2);
  // A new shape takes the free id again and must not join the group.
  const int added = AddBox(-8, -8, 1, 1);
  // Dragging the new box one unit right moves it alone. If its id were still in the group, box a
  // would move too.
  DragWith(kButtonLeft, -7.5f, -7.5f, -6.5f, -7.5f);
  EXPECT_EQ(PointsOf(shape(a))[0], (std::pair{0.0f, 0.0f}));
  EXPECT_EQ(PointsOf(shape(added))[0], (std::pair{-7.0f, -8.0f}));
}

using AttributeToolTest = EditingTest;

TEST_F(AttributeToolTest, PaintColoursWhatWasHit) {
  struct Case {
    const char* Name;
    std::pair<float, float> At;
    std::int16_t Grid;
    bool Designate;
    // What takes the colour.
    bool Fill, Line, Label, Back, GridColour;
  };
  // A box at (0,0)..(4,3) and a label at (-10, 10).
  // clang-format off
  const Case cases[] = {
      {"inside a shape", {1, 1}, 0, false, true, false, false, false, false},
      {"on an edge", {2, 0}, 0, false, false, true, false, false, false},
      {"on a vertex", {4, 3}, 0, false, false, true, false, false, false},
      {"label", {-9.8f, 9.8f}, 0, false, false, false, true, false, false},
      {"empty canvas", {8.5f, 8.5f}, 0, false, false, false, false, true, false},
      {"grid node", {8, 8}, 1, false, false, false, false, false, true},
      {"off the grid's nodes", {8.5f, 8.5f}, 1, false, false, false, false, true, false},
      {"designated shape from anywhere", {8.5f, 8.5f}, 0, true, true, false, false, false,
       false},
  };
  // clang-format on
  constexpr Color kPaint = 0x3366CC;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    session.CurrentDrawing = MakeBlankDrawing();
    // The grid colour is reset to 0 in each case, so only the case on a grid node can turn it into
    // kPaint.
    session.Grid.GridMode = c.Grid;
    session.Grid.GridColour = 0;
    const int box = AddBox();
    AddText("L", -10, 10);
    if (c.Designate) {
      SelectTool(session, kDesignateButton);
      Click(1, 1);
    }
    session.Palette.CurrentColor = kPaint;
    state().Tool = kToolPaint;
    const int historyBefore = session.UndoHistory.HistoryPos;
    // The Move before the Click lets hover state, such as a grid node under the pointer, be in
    // place as it would be for a user.
    Move(c.At.first, c.At.second);
    Click(c.At.first, c.At.second);
    EXPECT_EQ(shape(box).FillColor == kPaint, c.Fill);
    EXPECT_EQ(shape(box).LineColor == kPaint, c.Line);
    EXPECT_EQ(drawing().Labels[1].Color == kPaint, c.Label);
    EXPECT_EQ(drawing().BackColor == kPaint, c.Back);
    EXPECT_EQ(session.Grid.GridColour == kPaint, c.GridColour);
    // Every change of the drawing is an undo step; the grid's colour is not
    // part of the drawing.
    EXPECT_EQ(session.UndoHistory.HistoryPos, historyBefore + (c.GridColour ? 0 : 1));
    EXPECT_EQ(state().Tool, kToolNone);
  }
}

TEST_F(AttributeToolTest, FillStyleNeverChangesAPolyline) {
  const int box = AddBox();
  const int line = AddFigure(kPolyline, {{-6, 0}, {-2, 0}, {-2, 3}});
  session.Palette.CurrentFillStyle = 4;
  state().Tool = kToolFillStyle;
  Click(-2, 1.5f);
  EXPECT_EQ(shape(line).FillStyle, 0);
  // The tool is set again, so the box case does not depend on what the click on the polyline left
  // behind.
  state().Tool = kToolFillStyle;
  Click(1, 1);
  EXPECT_EQ(shape(box).FillStyle, 4);
}

TEST_F(AttributeToolTest, LineStyleWaitsForAShape) {
  const int box = AddBox();
  session.Palette.CurrentLineStyle = 3;
  session.Palette.CurrentLineWidth = 2;
  state().Tool = kToolLineStyle;
  // A click on empty canvas changes nothing and keeps the tool waiting. The click on the box then
  // applies both the style and the width and ends the tool.
  Click(10, 10);
  EXPECT_EQ(state().Tool, kToolLineStyle);
  Click(1, 1);
  EXPECT_EQ(shape(box).LineStyle, 3);
  EXPECT_EQ(shape(box).LineWidth, 2);
  EXPECT_EQ(state().Tool, kToolNone);
}

TEST_F(AttributeToolTest, PickedColourIsPaintedWithTheNextClick) {
  const int box = AddBox();
  surface.State.Back = 0x445566;  // what the pixel under the pointer reads
  SelectPickColor(session);
  // The click reads the surface's background value as the pixel colour. It sets the current colour
  // and a brightness of 50, and leaves the paint tool ready for the next click.
  Click(8, 8);
  EXPECT_EQ(session.Palette.CurrentColor, 0x445566);
  EXPECT_EQ(session.Palette.Brightness, 50);
  EXPECT_EQ(state().Tool, kToolPaint);
  Click(1, 1);
  EXPECT_EQ(shape(box).FillColor, 0x445566);
}

// The triangle's centre is (1,1), so turning it upside down maps y to 2 - y and flipping it left
// to right maps x to 2 - x. The framed group flips about x = 4, mapping x to 8 - x for both
// shapes. The order buttons swap which shape comes first.
TEST_F(AttributeToolTest, FlipsAndDrawingOrder) {
  struct Case {
    const char* Name;
    int Button;
    std::pair<float, float> At;
    bool Frame;
    Points First, Second;  // the first two shapes afterwards
  };
  // A triangle (0,0) (3,0) (0,3), centred on (1, 1), and a box (6,0)..(8,2);
  // the group's centre is the mean of theirs, (4, 1).
  // clang-format off
  const Case cases[] = {
      {"upside down", kFlipUpsideDownButton, {1, 0.5f}, false,
       {{0, 2}, {3, 2}, {0, -1}}, {{6, 0}, {6, 2}, {8, 2}, {8, 0}}},
      {"left to right", kFlipLeftRightButton, {1, 0.5f}, false,
       {{2, 0}, {-1, 0}, {2, 3}}, {{6, 0}, {6, 2}, {8, 2}, {8, 0}}},
      {"group left to right about its centre", kFlipLeftRightButton, {14, 10}, true,
       {{8, 0}, {5, 0}, {8, 3}}, {{2, 0}, {2, 2}, {0, 2}, {0, 0}}},
      {"box to the bottom", kToBottomButton, {7, 1}, false,
       {{6, 0}, {6, 2}, {8, 2}, {8, 0}}, {{0, 0}, {3, 0}, {0, 3}}},
      {"triangle to the top", kToTopButton, {1, 0.5f}, false,
       {{6, 0}, {6, 2}, {8, 2}, {8, 0}}, {{0, 0}, {3, 0}, {0, 3}}},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    session.CurrentDrawing = MakeBlankDrawing();
    AddFigure(kPolygon, {{0, 0}, {3, 0}, {0, 3}});
    AddBox(6, 0, 2, 2);
    // The two shapes are recorded in the history first, so the single UndoCommand after the tool's
    // click has a step to return to.
    TakeSnapshot(session);
    if (c.Frame) {
      SelectTool(session, kFrameButton);
      DragWith(kButtonLeft, -1, 4, 9, -1);
    }
    const Drawing before = drawing();
    SelectTool(session, c.Button);
    Click(c.At.first, c.At.second);
    EXPECT_EQ(PointsOf(shape(1)), c.First);
    EXPECT_EQ(PointsOf(shape(2)), c.Second);
    EXPECT_EQ(state().Tool, kToolNone);
    // Each is an undo step of its own.
    UndoCommand(session);
    // One undo must restore the drawing exactly as it was just before the tool's click.
    EXPECT_EQ(drawing(), before);
  }
}

}  // namespace
}  // namespace vz::test
