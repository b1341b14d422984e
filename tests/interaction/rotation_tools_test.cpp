// The rotation centre, rotation by an angle of List3 and edge placement,
// through the pointer machine.
#include "interaction/rotation_tools.h"

#include <gtest/gtest.h>

#include <cmath>

#include "geometry/link_descriptor.h"
#include "geometry/link_edit.h"
#include "geometry/link_update.h"
#include "geometry/shape_metrics.h"
#include "geometry/transform.h"
#include "transform_fixture.h"

namespace vz::test {
namespace {

// A 2 x 2 square with its lower-left corner at (1, 1); centre (2, 2).
const Points kSquare = {{1, 1}, {3, 1}, {3, 3}, {1, 3}};

class RotationTest : public TransformTest {
 protected:
  RotationTest() { Add(ShapeOf(kPolygon, kSquare)); }

  void SetCentre(float x1, float y1, float x2, float y2) {
    SelectTool(session, kRotationCentreButton);
    Click(x1, y1);
    Click(x2, y2);
  }
  void Rotate(float x, float y, int row = 4) {
    SelectTool(session, kRotateButton);
    ScrollParameterList(session.Lists.Angles, row);
    Click(x, y);
  }
  std::pair<float, float> Header(int index) {
    return {ShapeAt(index).Vertices[0].X, ShapeAt(index).Vertices[0].Y};
  }
};

TEST_F(RotationTest, WithoutACentreTheShapeTurnsInPlace) {
  const int steps = session.UndoHistory.HistoryPos;
  Rotate(2, 2);  // the list opens on 90 degrees
  EXPECT_EQ(drawing().ShapeCount, 1);
  EXPECT_TRUE(Near(PointsOf(ShapeAt(1)), {{3, 1}, {3, 3}, {1, 3}, {1, 1}}));
  EXPECT_EQ(session.UndoHistory.HistoryPos, steps + 1);
  EXPECT_TRUE(session.Modified);
  EXPECT_EQ(state().Tool, kToolNone);

  // A press on nothing only ends the tool.
  Rotate(9, 9);
  EXPECT_EQ(session.UndoHistory.HistoryPos, steps + 1);
  EXPECT_EQ(state().Tool, kToolNone);
}

TEST_F(RotationTest, SecondClickChoosesTheCentre) {
  const int other = Add(ShapeOf(kPolygon, {{-6, -6}, {-4, -6}, {-5, -4}}));
  struct Case {
    const char* Name;
    std::pair<float, float> Click;
    std::pair<float, float> Expected;
  };
  const Case cases[] = {
      {"a vertex of another shape", {-4, -6}, {float(IdOf(other)), 2}},
      {"a vertex of its own", {3, 3}, {float(IdOf(1)), 3}},
      {"empty canvas far from the origin", {8, -8}, {0, 0}},
      {"within two pixels of the origin", {0.05f, -0.04f}, {-1, 0}},
      {"just beyond two pixels", {0.09f, 0}, {0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    ShapeAt(1).Vertices[0].X = 7;  // a stale centre the choice replaces
    ShapeAt(1).Vertices[0].Y = 7;
    const int steps = session.UndoHistory.HistoryPos;
    session.Modified = false;
    SelectTool(session, kRotationCentreButton);
    Click(2, 2);
    EXPECT_EQ(state().Tool, kToolRotationCentre);
    EXPECT_EQ(state().ClickCount, 1);
    Click(c.Click.first, c.Click.second);
    EXPECT_EQ(Header(1), c.Expected);
    EXPECT_EQ(state().Tool, kToolNone);
    // The choice is a change like any other: it can be undone and saved.
    EXPECT_EQ(session.UndoHistory.HistoryPos, steps + 1);
    EXPECT_TRUE(session.Modified);
  }
}

TEST_F(RotationTest, FirstClickOnNothingAsksForAShape) {
  SelectTool(session, kRotationCentreButton);
  Click(9, 9);
  EXPECT_EQ(MessageNumbers(), std::vector<int>{10});
  EXPECT_EQ(state().Tool, kToolNone);

  // A group that holds a rotation copy takes no centre.
  Shape copy = ShapeOf(kPolygon + 20, {{5, 5}, {6, 5}, {6, 6}});
  const int copyIndex = Add(copy);
  MakeTemporaryGroup({IdOf(1), IdOf(copyIndex)});
  SelectTool(session, kRotationCentreButton);
  Click(2, 2);
  EXPECT_EQ(MessageNumbers(), (std::vector<int>{10, 10}));
  EXPECT_FALSE(state().TempGroupActive);
}

TEST_F(RotationTest, WithACentreEachRotationAddsALinkedCopy) {
  SetCentre(2, 2, 3, 3);  // its own vertex 3
  const int id = IdOf(1);
  Rotate(2, 2);
  ASSERT_EQ(drawing().ShapeCount, 2);
  const Shape copy = ShapeAt(2);
  EXPECT_EQ(copy.Kind, kPolygon + 20);
  EXPECT_EQ(Header(2), (std::pair<float, float>(id, 3)));
  EXPECT_EQ(copy.Vertices[0].Name, RotationInPart(id, float(id), 3, 90));
  // Turned a quarter about (3, 3).
  EXPECT_TRUE(Near(PointsOf(copy), {{5, 1}, {5, 3}, {3, 3}, {3, 1}}));
  EXPECT_TRUE(Near(PointsOf(ShapeAt(1)), kSquare));
  // The source is also the centre's shape, so it lists the copy twice.
  EXPECT_EQ(OutListIds(OutList(ShapeAt(1))), (std::vector<std::int16_t>{copy.Id, copy.Id}));

  // The copy carries the centre on: rotating it again makes the next one.
  Rotate(4, 2, 5);  // 60 degrees
  ASSERT_EQ(drawing().ShapeCount, 3);
  EXPECT_EQ(ShapeAt(3).Vertices[0].Name, RotationInPart(copy.Id, float(id), 3, 60));

  // Turning the source in place is no longer possible: one more copy.
  Rotate(2, 2);
  EXPECT_EQ(drawing().ShapeCount, 4);
}

TEST_F(RotationTest, CopyAboutAnotherShapesVertexFollowsThatShape) {
  const int holder = Add(ShapeOf(kPolygon, {{-1, -1}, {0, -1}, {0, 0}, {-1, 0}}));
  SetCentre(2, 2, 0, 0);  // vertex 3 of the holder: the origin
  Rotate(2, 2, 1);        // 180 degrees
  ASSERT_EQ(drawing().ShapeCount, 3);
  EXPECT_TRUE(Near(PointsOf(ShapeAt(3)), {{-1, -1}, {-3, -1}, {-3, -3}, {-1, -3}}));
  EXPECT_EQ(OutListIds(OutList(ShapeAt(holder))), std::vector<std::int16_t>{IdOf(3)});

  // The holder moves: the centre moves with it, and so does the copy.
  SelectTool(session, kUniformScaleButton);
  Press(-0.25f, -0.5f);
  Move(-0.5f, -1, 1);
  Release(-0.5f, -1);
  const Vertex centre = ShapeAt(holder).Vertices[3];
  EXPECT_NE(centre.X, 0);
  EXPECT_TRUE(Near(PointsOf(ShapeAt(3)), PointsOf(RecomputeLinked(drawing(), IdOf(3)))));
  EXPECT_NEAR(ShapeAt(3).Vertices[1].X, 2 * centre.X - 1, 1e-5);
}

TEST_F(RotationTest, AFixedGroupTurnsWholeAndItsCopiesFormANewGroup) {
  const int second = Add(ShapeOf(kPolygon, {{5, 1}, {7, 1}, {7, 3}}));
  for (int index : {1, second}) ShapeAt(index).Vertices[0].X = -1;  // centre: the origin
  AddFixedGroup({IdOf(1), IdOf(second)});
  Rotate(2, 2, 1);  // a left press on a member takes the whole group
  ASSERT_EQ(drawing().ShapeCount, 4);
  ASSERT_EQ(drawing().GroupCount, 2);
  const ShapeGroup& copies = drawing().Groups[2];
  EXPECT_EQ(copies.Members, (std::vector<std::int16_t>{0, IdOf(3), IdOf(4)}));
  EXPECT_TRUE(Near(PointsOf(ShapeAt(3)), {{-1, -1}, {-3, -1}, {-3, -3}, {-1, -3}}));
  EXPECT_EQ(ShapeAt(4).Kind, kPolygon + 20);

  // Members without a centre turn in place about the group's centre, and
  // the unchanged members still form a new group.
  for (int index : {1, second}) ShapeAt(index).Vertices[0].X = 0;
  Rotate(2, 2, 1);
  EXPECT_EQ(drawing().ShapeCount, 4);
  EXPECT_EQ(drawing().GroupCount, 3);
}

TEST_F(RotationTest, EdgeIsLaidFlatOrUprightAboutItsLeftOrLowerEnd) {
  const Shape triangle = ShapeOf(kPolygon, {{3, 1}, {0, 0}, {0, 3}});
  const float slope = static_cast<float>(std::atan2(1.0, 3.0) * 180 / 3.141592653575);
  struct Case {
    int Button;
    float Degrees;  // about (0, 0), the left and the lower end of edge 1
  };
  const Case cases[] = {{kEdgeHorizontalButton, -slope}, {kEdgeVerticalButton, 90 - slope}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Button);
    ShapeAt(1) = triangle;
    const int steps = session.UndoHistory.HistoryPos;
    session.Modified = false;
    SelectTool(session, c.Button);
    Click(1.5f, 0.5f);  // edge 1, from (3, 1) to (0, 0)
    EXPECT_TRUE(
        Near(PointsOf(ShapeAt(1)), PointsOf(RotateShape(triangle, MakePoint(0, 0), c.Degrees))));
    EXPECT_EQ(session.UndoHistory.HistoryPos, steps + 1);
    EXPECT_TRUE(session.Modified);
    EXPECT_EQ(state().Tool, kToolNone);
  }

  // An edge that already lies so turns nothing.
  ShapeAt(1) = ShapeOf(kPolygon, kSquare);
  SelectTool(session, kEdgeVerticalButton);
  Click(3, 2);
  SelectTool(session, kEdgeHorizontalButton);
  Click(2, 1);
  EXPECT_TRUE(Near(PointsOf(ShapeAt(1)), kSquare));

  // Inside the shape, off every edge: nothing, and the tool stays.
  SelectTool(session, kEdgeVerticalButton);
  Click(2, 2);
  EXPECT_EQ(state().Tool, kToolEdgeVertical);
}

TEST_F(RotationTest, ShapesLinkedToTwoTurnedMembersFollowBoth) {
  // A triangle mirrored in an edge of the square; both in one fixed group.
  const int triangle = Add(ShapeOf(kPolygon, {{5, 1}, {7, 1}, {6, 2}}));
  const int mirror = MakeMirrorImage(session.CurrentDrawing, triangle, 1, 2);
  ASSERT_GT(mirror, 0);
  AddFixedGroup({IdOf(triangle), IdOf(1)});
  const auto mirrorIsCurrent = [&] {
    return Near(PointsOf(ShapeAt(mirror)), PointsOf(RecomputeLinked(drawing(), IdOf(mirror))));
  };

  SelectTool(session, kEdgeHorizontalButton);
  Click(6.5f, 1.5f);  // the triangle's sloping edge 2
  EXPECT_TRUE(mirrorIsCurrent());

  const Vertex centre = ShapeCentre(ShapeAt(1));
  Rotate(centre.X, centre.Y);  // the members turn in place about the group's centre
  EXPECT_TRUE(mirrorIsCurrent());
}

}  // namespace
}  // namespace vz::test
