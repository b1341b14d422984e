// Tools 56 to 58 on the canvas: what each press accepts, the message when it
// does not, the temporary group as the pieces or the whole, and tool 58's
// first press waiting for the second.
#include <gtest/gtest.h>

#include <string>

#include "canvas_fixture.h"
#include "geometry/coordinate.h"
#include "geometry/divide.h"
#include "geometry/measure_table.h"
#include "interaction/figure_builders.h"
#include "interaction/lesson_measure_press.h"
#include "texts/text_tables.h"

namespace vz::test {
namespace {

// Helpers build a rectangle divided into strips, select those strips as the temporary group with a
// frame drag, and make one measuring press.
class LessonMeasureTest : public CanvasTest {
 protected:
  // An 8 x 4 rectangle from (0, 0) cut into four 2 x 4 strips, and an equal
  // rectangle from (10, 0) as shape 1.
  void AddDividedRectangle() {
    Drawing& d = session.CurrentDrawing;
    AddShape(d, MakeRectangle(MakePoint(10, 0), MakePoint(18, 4), 0xFF));
    const int whole = AddShape(d, MakeRectangle(MakePoint(0, 0), MakePoint(8, 4), 0xFF00));
    PropagationContext links;
    ASSERT_EQ(DivideShape(d, whole, 4, links), kDivisionDone);
    ASSERT_EQ(d.ShapeCount, 5);
  }
  // The band from (-1, 5) to (9, -1) encloses the whole 8 x 4 area but stops short of shape 1 at x
  // 10, so only the four strips join the group.
  void SelectStrips() {
    SelectTool(session, kFrameButton);
    Drag(-1, 5, 9, -1);
    ASSERT_TRUE(state().TempGroupActive);
  }
  // Chooses the tool, then presses and releases at one point; a one-press tool is back at none
  // afterwards, while the share tool waits for a second press.
  void Measure(ToolCode tool, float x, float y) {
    SelectMeasureTool(session, tool);
    Click(x, y);
  }
  const std::string& Row(int row) const { return session.Measurements.RowText[row]; }
};

TEST_F(LessonMeasureTest, EachPressAddsItsRowOrSaysWhatToClick) {
  Drawing& d = session.CurrentDrawing;
  AddShape(d, MakeRectangle(MakePoint(0, 0), MakePoint(4, 3), 0xFF));
  AddShape(d, MakeRegularPolygon(MakePoint(-8, 0), MakePoint(-6, 0), 6, 0xFF));
  Shape triangle = MakeRectangle(MakePoint(0, 6), MakePoint(4, 9), 0xFF);
  // Only the count is cut to 3, and the angle-sum row then expects a three-sided figure summing to
  // 180.
  triangle.VertexCount = 3;
  AddShape(d, triangle);
  Shape polyline = MakeRectangle(MakePoint(6, -8), MakePoint(10, -5), 0xFF);
  polyline.Kind = kPolyline;
  AddShape(d, polyline);
  // A 72-sided regular polygon, the case named circle, which the angle-sum tool refuses with
  // message 14 like the polyline and the cuboid.
  AddShape(d, MakeRegularPolygon(MakePoint(-8, -8), MakePoint(-6, -8), 72, 0xFF));
  AddShape(d, MakeCuboid(MakePoint(10, 6), MakePoint(13, 9), 0xFF));

  struct Case {
    const char* Name;
    ToolCode Tool;
    float X, Y;
    int Message;  // 0 when the row is made
    std::string Text;
  };
  // Angle sums follow (n - 2) x 180: 3 sides give 180, 4 give 360 and 6 give 720; 12.0 is the 4 x
  // 3 rectangle; (14, -3) lies on no shape.
  const Case cases[] = {
      {"area of one shape", kToolMeasurePiecesArea, 2, 1, 0, "1块 S=12.0"},
      {"area of nothing", kToolMeasurePiecesArea, 14, -3, 13, ""},
      {"area of a polyline", kToolMeasurePiecesArea, 8, -8, 13, ""},
      {"triangle", kToolMeasureAngleSum, 1, 7, 0, "3边形 ∠和=180.0°"},
      {"rectangle", kToolMeasureAngleSum, 2, 1, 0, "4边形 ∠和=360.0°"},
      {"hexagon", kToolMeasureAngleSum, -8, 0, 0, "6边形 ∠和=720.0°"},
      {"angle sum of a polyline", kToolMeasureAngleSum, 8, -8, 14, ""},
      {"angle sum of a circle", kToolMeasureAngleSum, -8, -8, 14, ""},
      {"angle sum of a cuboid", kToolMeasureAngleSum, 11, 7, 14, ""},
      {"angle sum of nothing", kToolMeasureAngleSum, 14, -3, 14, ""},
      {"whole of nothing", kToolMeasureShare, 14, -3, 13, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    // Clearing per case leaves each case exactly its own message or its own row.
    host.Messages.clear();
    ClearTable(session.Measurements);
    Measure(c.Tool, c.X, c.Y);
    EXPECT_EQ(state().Tool, kToolNone);
    if (c.Message == 0) {
      EXPECT_TRUE(host.Messages.empty());
      ASSERT_EQ(session.Measurements.RowCount, 1);
      EXPECT_EQ(Row(1), c.Text);
    } else {
      ASSERT_EQ(host.Messages.size(), 1u);
      EXPECT_EQ(host.Messages[0].Text, MessageText(Script::Simplified, c.Message));
      EXPECT_EQ(session.Measurements.RowCount, 0);
    }
  }
}

TEST_F(LessonMeasureTest, PiecesOfTheTemporaryGroupStayOneRowWhileAStripMoves) {
  AddDividedRectangle();
  SelectStrips();
  // With the group active, a click on one strip counts all four 2 x 4 strips: 4 pieces of area 8
  // give S=32.0.
  Measure(kToolMeasurePiecesArea, 1, 2);
  ASSERT_EQ(session.Measurements.RowCount, 1);
  EXPECT_EQ(Row(1), "4块 S=32.0");
  EXPECT_FALSE(state().TempGroupActive);  // the click ended the group

  // The first strip carried across: the area did not change.
  Press(1, 2);
  // Button 1 held: the default pointer drags the strip left, and the row is checked mid-drag and
  // after release.
  Move(-4, 2, 1);
  EXPECT_EQ(Row(1), "4块 S=32.0");
  Move(-5, 6, 1);
  Release(-5, 6);
  EXPECT_EQ(Row(1), "4块 S=32.0");
  EXPECT_LT(drawing().Shapes[2].Vertices[1].X, 0);
}

TEST_F(LessonMeasureTest, ShareOfAWholeAndOfTheGroup) {
  AddDividedRectangle();
  Measure(kToolMeasureShare, 14, 2);
  EXPECT_EQ(state().Tool, kToolMeasureShare);  // waits for the part
  EXPECT_EQ(session.Measurements.RowCount, 0);
  Click(1, 2);
  EXPECT_EQ(state().Tool, kToolNone);
  ASSERT_EQ(session.Measurements.RowCount, 1);
  // A 2 x 4 strip against the 8 x 4 whole: 8 / 32 = 1/4.
  EXPECT_EQ(Row(1), "部分占整体 1/4");

  SelectStrips();
  Measure(kToolMeasureShare, 5, 2);
  Click(3, 2);
  ASSERT_EQ(session.Measurements.RowCount, 2);
  // The second row's hit holds the temporary group's four members, yet the share stays 8 of 32.
  EXPECT_EQ(session.Measurements.RowHit[2].Members.size(), 4u);
  EXPECT_EQ(Row(2), "部分占整体 1/4");
  EXPECT_TRUE(host.Messages.empty());
}

TEST_F(LessonMeasureTest, EscOrAnotherToolDropsTheWhole) {
  AddDividedRectangle();
  Measure(kToolMeasureShare, 14, 2);
  ASSERT_TRUE(state().PickedWhole.Picked);
  OnKey(session, 27);
  EXPECT_FALSE(state().PickedWhole.Picked);
  EXPECT_EQ(state().Tool, kToolNone);
  Click(1, 2);  // the default pointer: no row
  EXPECT_EQ(session.Measurements.RowCount, 0);

  // Another measurement between the two presses starts afresh.
  Measure(kToolMeasureShare, 14, 2);
  // The area row added here is the only row left after the miss below.
  Measure(kToolMeasureArea, 1, 2);
  EXPECT_FALSE(state().PickedWhole.Picked);
  Measure(kToolMeasureShare, 1, 2);
  EXPECT_TRUE(state().PickedWhole.Picked);
  // The point (1, 2) lies in the first strip, shape 2.
  EXPECT_EQ(state().PickedWhole.ShapeIndex, 2);

  // A miss explains and drops the whole.
  Click(14, -3);
  ASSERT_EQ(host.Messages.size(), 1u);
  EXPECT_EQ(host.Messages[0].Text, MessageText(Script::Simplified, 13));
  EXPECT_FALSE(state().PickedWhole.Picked);
  EXPECT_EQ(session.Measurements.RowCount, 1);  // the area row only
}

}  // namespace
}  // namespace vz::test
