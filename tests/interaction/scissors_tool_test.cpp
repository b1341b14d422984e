// The scissors through the pointer machine: equal division by the row of
// List4, the free cut along clicked and free-hand points, and the double
// click on a polygon that cuts along its outline.
#include "interaction/scissors_tool.h"

#include <gtest/gtest.h>

#include <cmath>

#include "../geometry/cut_fixtures.h"
#include "geometry/piece_tools.h"
#include "geometry/shape_metrics.h"
#include "interaction/figure_builders.h"
#include "interaction/parameter_lists.h"
#include "transform_fixture.h"

namespace vz::test {
namespace {

// The row of List4 that divides into n parts.
int RowOfParts(int n) { return 36 - n; }

// Outline areas: a circle's metric area is the true circle's, its pieces'
// the polygons'.
double TotalArea(const Drawing& d, int from = 1, int to = -1) {
  if (to < 0) to = d.ShapeCount;
  double total = 0;
  for (int i = from; i <= to; ++i) total += testing::PolygonArea(d.Shapes[i]);
  return total;
}

// Arc points every 5 degrees from (2, 0) to (0, 2), then the centre.
Shape QuarterSector() {
  Points points;
  for (int degrees = 0; degrees <= 90; degrees += 5) {
    const double a = degrees * 3.141592653575 / 180;
    points.emplace_back(static_cast<float>(2 * std::cos(a)), static_cast<float>(2 * std::sin(a)));
  }
  points.emplace_back(0, 0);
  return ShapeOf(kSector, points);
}

class ScissorsTest : public TransformTest {
 protected:
  void Divide(float x, float y, int parts) {
    SelectTool(session, kScissorsButton);
    ScrollParameterList(session.Lists.Cuts, RowOfParts(parts));
    Click(x, y);
  }
  void StartFreeCut() { SelectTool(session, kScissorsButton); }
};

TEST_F(ScissorsTest, DivisionSplitsTheShapesItKnowsAndRefusesTheRest) {
  Shape locked = ShapeOf(kPolygon, {{-2, -1}, {2, -1}, {2, 1}, {-2, 1}});
  locked.Vertices[0].Aux = 1;
  struct Case {
    const char* Name;
    Shape Target;
    int Parts;
    int Pieces;   // shapes afterwards, or 1 when refused
    int Message;  // 0 for none
  };
  const Case cases[] = {
      // 4 wide, 2 high: two 2 x 2 halves side by side.
      {"rectangle into 2", ShapeOf(kPolygon, {{-2, -1}, {2, -1}, {2, 1}, {-2, 1}}), 2, 2, 0},
      {"circle into 4", MakeRegularPolygon(MakePoint(0, 0), MakePoint(2, 0), 72, 0x3080C0), 4, 4,
       0},
      // A regular polygon falls into the triangles of its sides, whatever the count.
      {"hexagon", MakeRegularPolygon(MakePoint(0, 0), MakePoint(2, 0), 6, 0x3080C0), 36, 6, 0},
      {"quarter sector into 3", QuarterSector(), 3, 3, 0},
      {"polyline", ShapeOf(kPolyline, {{-2, -1}, {2, -1}, {2, 1}, {-2, 1}}), 2, 1, 39},
      {"triangle", ShapeOf(kPolygon, {{-2, -1}, {2, -1}, {0, 1.5f}}), 2, 1, 39},
      {"locked rectangle", locked, 2, 1, 42},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    session.CurrentDrawing = MakeBlankDrawing();
    host.Messages.clear();
    session.Modified = false;
    Add(c.Target);
    const Drawing before = drawing();
    const int steps = session.UndoHistory.HistoryPos;
    Divide(0.25f, 0.25f, c.Parts);

    EXPECT_EQ(drawing().ShapeCount, c.Pieces);
    EXPECT_EQ(state().Tool, kToolNone);
    if (c.Message != 0) {
      EXPECT_EQ(MessageNumbers(), std::vector<int>{c.Message});
      EXPECT_EQ(drawing(), before);
      EXPECT_EQ(session.UndoHistory.HistoryPos, steps);
      EXPECT_FALSE(session.Modified);
      continue;
    }
    EXPECT_TRUE(host.Messages.empty());
    const double area = testing::PolygonArea(c.Target);
    EXPECT_NEAR(TotalArea(drawing()), area, 1e-3 * area);
    EXPECT_NEAR(testing::PolygonArea(ShapeAt(1)), area / c.Pieces, 1e-3 * area);
    EXPECT_EQ(session.UndoHistory.HistoryPos, steps + 1);
    EXPECT_TRUE(session.Modified);
  }

  // The halves of the rectangle lie side by side along its longer side.
  session.CurrentDrawing = MakeBlankDrawing();
  AddBox(-2, -1, 4, 2);
  Divide(0.25f, 0.25f, 2);
  for (int i = 1; i <= 2; ++i) {
    const Vertex centre = ShapeCentre(ShapeAt(i));
    EXPECT_NEAR(std::fabs(centre.X), 1, 1e-4);
    EXPECT_NEAR(centre.Y, 0, 1e-4);
  }
}

TEST_F(ScissorsTest, DivisionPressOnNothingOnlyEndsTheTool) {
  AddBox(-2, -1, 4, 2);
  const Drawing before = drawing();
  Divide(8, 8, 4);
  EXPECT_EQ(drawing(), before);
  EXPECT_TRUE(host.Messages.empty());
  EXPECT_EQ(state().Tool, kToolNone);
}

TEST_F(ScissorsTest, FreeCutAlongClickedPointsSplitsEveryShapeItCrosses) {
  AddBox(-3, -1, 2, 2);
  AddBox(1, -1, 2, 2);
  const int steps = session.UndoHistory.HistoryPos;
  StartFreeCut();
  Click(-5, 0);
  EXPECT_EQ(state().DragMode, kDragPath);
  Click(0, 0.5f);
  DoubleClick(5, 0);  // the double click's own press is the last point

  ASSERT_EQ(drawing().ShapeCount, 4);
  EXPECT_NEAR(TotalArea(drawing()), 8, 1e-3);
  for (int i = 1; i <= 4; ++i) EXPECT_LT(Area(ShapeAt(i)), 4 - 0.5);
  EXPECT_EQ(session.UndoHistory.HistoryPos, steps + 1);
  EXPECT_TRUE(session.Modified);
  EXPECT_EQ(state().Tool, kToolNone);
  EXPECT_TRUE(state().Cut.CutPath.empty());
}

TEST_F(ScissorsTest, HeldButtonLaysFreeHandPointsAlongTheWay) {
  AddBox(-2, -2, 4, 4);
  StartFreeCut();
  Press(-3, -3);
  // A curve drawn with the button held: an arc bulging up through the box.
  for (float x = -3; x <= 3.01f; x += 0.05f) Move(x, 1.5f - x * x / 6, 1);
  Release(3, 0);
  EXPECT_GT(state().Cut.CutPath.size(), 20u);
  OnDoubleClick(session);

  ASSERT_EQ(drawing().ShapeCount, 2);
  EXPECT_NEAR(TotalArea(drawing()), 16, 1e-2);
}

TEST_F(ScissorsTest, DoubleClickOnAPolygonWithoutAPathCutsAlongItsOutline) {
  AddBox(-4, -1, 6, 2);  // area 12
  const int cutter = Add(ShapeOf(kPolygon, {{0, -3}, {4, -3}, {4, 3}, {0, 3}}, 0xC08030));
  const std::int16_t cutterId = IdOf(cutter);
  const Points outline = PointsOf(ShapeAt(cutter));
  const int steps = session.UndoHistory.HistoryPos;
  StartFreeCut();
  DoubleClick(3, 2);  // inside the cutter only

  ASSERT_EQ(drawing().ShapeCount, 3);
  const Shape& top = lastShape();
  EXPECT_EQ(PointsOf(top), outline);
  EXPECT_NE(top.Id, cutterId);
  // The box is split where the cutter's left side crossed it.
  EXPECT_NEAR(TotalArea(drawing(), 1, 2), 12, 1e-3);
  EXPECT_NEAR(std::max(Area(ShapeAt(1)), Area(ShapeAt(2))), 8, 1e-3);
  EXPECT_EQ(session.UndoHistory.HistoryPos, steps + 1);

  // A double click on empty canvas with no path changes nothing.
  const Drawing before = drawing();
  StartFreeCut();
  DoubleClick(-12, 10);
  EXPECT_EQ(drawing(), before);
  EXPECT_EQ(session.UndoHistory.HistoryPos, steps + 1);
}

TEST_F(ScissorsTest, ChoosingTheScissorsAgainAbandonsAPathInProgress) {
  AddBox(-2, -1, 4, 2);
  StartFreeCut();
  Click(-5, 5);
  Click(5, 5);  // a path above the box
  StartFreeCut();
  Click(0, -5);
  DoubleClick(0, 5);  // the new path alone crosses the box
  ASSERT_EQ(drawing().ShapeCount, 2);
  EXPECT_NEAR(Area(ShapeAt(1)), 4, 1e-3);
}

}  // namespace
}  // namespace vz::test
