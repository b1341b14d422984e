// The default pointer: moves, turns, edge and vertex drags of single shapes
// and of groups, and its double click.
#include <gtest/gtest.h>

#include "editing_fixture.h"
#include "geometry/link_edit.h"
#include "geometry/shape_metrics.h"
#include "geometry/transform.h"
#include "texts/text_tables.h"

namespace vz::test {
namespace {

using PointerDragTest = EditingTest;

// A left press inside the shape moves it. A left press on a vertex turns the shape about the
// centre that the header chooses, so dragging (6,0) to (0,6) is a quarter turn about the origin
// that takes (2,3) to (-3,2). A designated shape is moved by its vertex instead, so (6,0) to (7,1)
// shifts the box by (1,1). A right press on a vertex moves only that vertex.
TEST_F(PointerDragTest, OneShapeDrags) {
  struct Case {
    const char* Name;
    int Button;
    std::pair<float, float> From, To;
    int RotationCentre;  // header X: -1 the origin, 0 the shape's own centre
    bool Designate;
    Points Expected;
  };
  // The box (2,0) (2,3) (6,3) (6,0); the triangle (0,0) (4,0) (2,3).
  // clang-format off
  const Case cases[] = {
      {"move from inside", kButtonLeft, {3, 1}, {6, 2}, 0, false,
       {{5, 1}, {5, 4}, {9, 4}, {9, 1}}},
      {"turn about the origin", kButtonLeft, {6, 0}, {0, 6}, -1, false,
       {{0, 2}, {-3, 2}, {-3, 6}, {0, 6}}},
      {"turn about its own centre", kButtonLeft, {6, 0}, {5.5f, 3.5f}, 0, false,
       {{5.5f, -0.5f}, {2.5f, -0.5f}, {2.5f, 3.5f}, {5.5f, 3.5f}}},  // a quarter about (4, 1.5)
      {"designated shape moves by its vertex", kButtonLeft, {6, 0}, {7, 1}, 0, true,
       {{3, 1}, {3, 4}, {7, 4}, {7, 1}}},
      {"right drag of a vertex", kButtonRight, {6, 3}, {7, 5}, 0, false,
       {{2, 0}, {2, 3}, {7, 5}, {6, 0}}},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    session.CurrentDrawing = MakeBlankDrawing();
    const int box = AddBox(2, 0);
    // The header is written straight into the drawing, so each case starts from the box at
    // (2,0)..(6,3) with only this setting changed.
    session.CurrentDrawing.Shapes[box].Vertices[0].X = static_cast<float>(c.RotationCentre);
    if (c.Designate) {
      SelectTool(session, kDesignateButton);
      Click(3, 1);
      ASSERT_EQ(state().DesignatedShape, box);
    }
    // The history position and the modified flag are measured per case, because the session
    // carries over from case to case.
    const int historyBefore = session.UndoHistory.HistoryPos;
    session.Modified = false;
    DragWith(c.Button, c.From.first, c.From.second, c.To.first, c.To.second);
    EXPECT_EQ(PointsOf(shape(box)), c.Expected);
    // Each drag adds exactly one undo step.
    EXPECT_EQ(session.UndoHistory.HistoryPos, historyBefore + 1);
    EXPECT_TRUE(session.Modified);
    EXPECT_EQ(state().Tool, kToolNone);
    EXPECT_EQ(state().DragMode, kDragNone);
  }
}

// The edge (0,0)-(4,0) is pressed at (2,0) and moved to (2.5,1). Both of its ends shift by
// (0.5,1), and the third vertex (2,3) stays where it was.
TEST_F(PointerDragTest, RightDragOfAnEdgeMovesItParallelAndKeepsTheOppositeVertex) {
  const int tri = AddFigure(kPolygon, {{0, 0}, {4, 0}, {2, 3}});
  DragWith(kButtonRight, 2, 0, 2.5f, 1);
  EXPECT_EQ(PointsOf(shape(tri)), (Points{{0.5f, 1}, {4.5f, 1}, {2, 3}}));
}

TEST_F(PointerDragTest, LockedShapeRefusesEdgeAndVertexDragsButMoves) {
  const int box = AddBox();
  SelectTool(session, kLockButton);
  Click(1, 1);
  // The lock tool records the lock as Aux 1 in the header vertex.
  ASSERT_EQ(shape(box).Vertices[0].Aux, 1);
  const Points before = PointsOf(shape(box));
  // Right drags that start on an edge at (2,0) or on a vertex at (4,3) are both refused. Each
  // gives one message and leaves the points as they were.
  for (const auto& [x, y] : {std::pair{2.0f, 0.0f}, std::pair{4.0f, 3.0f}}) {
    host.Messages.clear();
    DragWith(kButtonRight, x, y, x + 1, y + 1);
    ASSERT_EQ(host.Messages.size(), 1u);
    EXPECT_EQ(host.Messages[0].Text, MessageText(Script::Simplified, 42));
    EXPECT_EQ(PointsOf(shape(box)), before);
    EXPECT_EQ(state().Tool, kToolNone);
  }
  // A left drag from inside still moves the locked box one unit to the right, so vertex 1 goes
  // from X 0 to X 1.
  DragWith(kButtonLeft, 1, 1, 2, 1);
  EXPECT_FLOAT_EQ(shape(box).Vertices[1].X, 1);

  SelectTool(session, kLockButton);
  Click(2, 1);  // locking a locked shape unlocks it
  EXPECT_EQ(shape(box).Vertices[0].Aux, 0);
}

TEST_F(PointerDragTest, LinkedCopiesFollowEveryStepButAreNeverMovedThemselves) {
  const int source = AddBox(1, 1, 2, 2);
  const int axis = AddFigure(kPolyline, {{0, -5}, {0, 5}});
  // The box (1,1)..(3,3) mirrored in the line x = 0 gives an image spanning x from -3 to -1.
  const int image = MakeMirrorImage(session.CurrentDrawing, source, axis, 1);
  ASSERT_GT(image, 0);
  const Points imageBefore = PointsOf(shape(image));

  DragWith(kButtonLeft, -2, 2, -4, 2);  // on the image: nothing happens
  EXPECT_EQ(PointsOf(shape(image)), imageBefore);
  EXPECT_EQ(PointsOf(shape(source)), (Points{{1, 1}, {1, 3}, {3, 3}, {3, 1}}));

  // Moving the source one unit right moves the image one unit left, so the image's vertex 1 is
  // expected at X -2. The test checks this during the Move and again after the release.
  Press(2, 2);
  Move(3, 2, kButtonLeft);  // mid-drag the image is already where it belongs
  EXPECT_FLOAT_EQ(shape(image).Vertices[1].X, -2);
  Release(3, 2);
  EXPECT_FLOAT_EQ(shape(image).Vertices[1].X, -2);
}

TEST_F(PointerDragTest, EachPreviewStepErasesTheOldOutlineInXor) {
  const int box = AddBox();
  Press(1, 1);
  surface.Calls.clear();
  Move(2, 1, kButtonLeft);
  Move(3, 1, kButtonLeft);
  std::vector<DrawCall> xor_outlines;
  for (const DrawCall& c : surface.Calls)
    if (c.State.Mode == kDrawXor && (c.Kind == Op::Polygon || c.Kind == Op::Polyline))
      xor_outlines.push_back(c);
  // Each step: the old outline again (erasing it), then the new one.
  ASSERT_EQ(xor_outlines.size(), 4u);
  // Outline 2 repeats outline 1 and so erases it. Outline 0 erases the outline at the press point,
  // which differs from the one drawn after the first move.
  EXPECT_EQ(xor_outlines[1].Pixels, xor_outlines[2].Pixels);
  EXPECT_NE(xor_outlines[0].Pixels, xor_outlines[1].Pixels);
  Release(3, 1);
  // The release commits the position of the last move, one unit right of the press.
  EXPECT_FLOAT_EQ(shape(box).Vertices[1].X, 2);
}

TEST_F(PointerDragTest, GroupedShapeMovesAndTurnsTheWholeGroup) {
  const int a = AddBox(0, 0);
  const int b = AddBox(6, 0);
  const int other = AddBox(-8, -8, 2, 2);
  const int label = AddText("A", 1, 6);
  // The member list mixes the two shape ids with the code that LabelMember gives for the label's
  // id.
  AddGroupOf({IdOf(a), IdOf(b), LabelMember(drawing().Labels[label].Id)});

  DragWith(kButtonLeft, 1, 1, 2, 2);  // inside a: the group moves
  EXPECT_EQ(PointsOf(shape(a))[0], (std::pair{1.0f, 1.0f}));
  EXPECT_EQ(PointsOf(shape(b))[0], (std::pair{7.0f, 1.0f}));
  EXPECT_EQ(PointsOf(shape(other))[0], (std::pair{-8.0f, -8.0f}));
  EXPECT_FLOAT_EQ(drawing().Labels[label].Left, 2);
  EXPECT_FLOAT_EQ(drawing().Labels[label].Top, 7);

  // On a vertex of b: half a turn about the group's centre swaps the boxes.
  const ShapeGroup group = drawing().Groups[1];
  // The pointer positions are worked out from GroupCentre: vertex (x,y) turned a quarter about it,
  // then reflected through it for a half turn.
  const Vertex centre = GroupCentre(drawing(), group);
  const Points aBefore = PointsOf(shape(a));
  const Points bBefore = PointsOf(shape(b));
  const float x = shape(b).Vertices[3].X;
  const float y = shape(b).Vertices[3].Y;
  Press(x, y);
  Move(centre.X - (y - centre.Y), centre.Y + (x - centre.X), kButtonLeft);  // a quarter
  Move(2 * centre.X - x, 2 * centre.Y - y, kButtonLeft);                    // a half
  Release(2 * centre.X - x, 2 * centre.Y - y);
  Shape turnedA = shape(a);
  Shape turnedB = shape(b);
  // Half a turn maps each point p to 2 * centre - p. The test expects a's vertex 1 to land where
  // b's vertex 3 was, and b's vertex 3 where a's vertex 1 was.
  EXPECT_EQ(PointsOf(turnedA)[0], bBefore[2]);
  EXPECT_EQ(PointsOf(turnedB)[2], aBefore[0]);
  EXPECT_FLOAT_EQ(drawing().Labels[label].Left, 2);  // labels do not turn
  EXPECT_EQ(state().Tool, kToolNone);
  // The release also ends the internal group used for the turn.
  EXPECT_FALSE(state().TempGroupActive);
}

// The modified flag says whether the drawing differs from what was opened
// or saved: a release that leaves the drawing as the press found it is no
// change to save and no step to undo.
TEST_F(PointerDragTest, ReleasesThatChangeNothingAreNoChange) {
  struct Case {
    const char* Name;
    int Tool;
    std::pair<float, float> From, To;
  };
  // clang-format off
  const Case cases[] = {
      {"click on empty canvas", kToolNone, {10, 10}, {10, 10}},
      {"drag on empty canvas", kToolNone, {10, 10}, {12, 11}},
      {"click on a shape", kToolNone, {1, 1}, {1, 1}},
      {"click on a vertex", kToolNone, {4, 3}, {4, 3}},
      {"frame around nothing", kToolFrame, {8, 8}, {12, 10}},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    session.CurrentDrawing = MakeBlankDrawing();
    AddBox();
    ResetHistory(session.UndoHistory, session.CurrentDrawing);  // as opened
    session.Modified = false;
    // A full copy of the drawing, compared for equality after the release.
    const Drawing before = drawing();
    // The tool is set directly. With kToolFrame a selection band is drawn, and a band around
    // nothing must leave everything unchanged.
    state().Tool = c.Tool;
    if (c.From == c.To) {
      Press(c.From.first, c.From.second);
      Release(c.To.first, c.To.second);
    } else {
      DragWith(kButtonLeft, c.From.first, c.From.second, c.To.first, c.To.second);
    }
    EXPECT_EQ(drawing(), before);
    EXPECT_EQ(session.UndoHistory.HistoryPos, 0);
    EXPECT_FALSE(session.Modified);
    EXPECT_EQ(state().DragMode, kDragNone);
  }
}

TEST_F(PointerDragTest, DoubleClickTogglesTheMarksOfAShape) {
  const int box = AddBox();
  DoubleClick(1, 1);
  // The first double click marks all four corners, and a second one clears them.
  for (int j = 1; j <= 4; ++j) EXPECT_EQ(shape(box).Vertices[j].Mark, kVertexMarked);
  DoubleClick(1, 1);
  for (int j = 1; j <= 4; ++j) EXPECT_EQ(shape(box).Vertices[j].Mark, 0);
  // Undo stays available after the marks are toggled.
  EXPECT_TRUE(session.UndoHistory.UndoEnabled);
}

}  // namespace
}  // namespace vz::test
