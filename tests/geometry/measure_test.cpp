// The measurement table: row bookkeeping, the text of each kind of row in
// both scripts, number formatting and the live refresh.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cut_fixtures.h"
#include "measure_fixtures.h"
#include "geometry/measure_table.h"

namespace vz {
namespace {

using testing::DrawingOf;
using testing::MakeShape;
using testing::RegularShape;
using testing::RowWords;

// In these tests an edge index is given only for segment rows and a vertex index only for angle
// rows; the others stay 0.
MeasureHit Hit(int shape, int edge = 0, int vertex = 0) {
  MeasureHit hit;
  hit.ShapeIndex = static_cast<std::int16_t>(shape);
  hit.EdgeIndex = static_cast<std::int16_t>(edge);
  hit.VertexIndex = static_cast<std::int16_t>(vertex);
  return hit;
}

Shape NamedSquare() {
  Shape square = testing::Square(0, 0, 4);
  // The blank before C and the text after D's first comma do not reach the row texts, which show
  // ABCD and DA.
  const char* names[] = {"A", "B", " C", "D,0.4,-0.2"};
  for (int i = 0; i < 4; ++i) square.Vertices[i + 1].Name = names[i];
  return square;
}

TEST(MeasureTable, EleventhRowPushesOutTheFirst) {
  MeasureTable table;
  for (int i = 1; i <= 10; ++i) EXPECT_EQ(AddRow(table, kMeasureArea, Hit(i)), i);
  // The table holds ten rows: the eleventh add drops row 1, moves the others up by one and returns
  // 10.
  EXPECT_EQ(AddRow(table, kMeasureSegment, Hit(11)), 10);
  EXPECT_EQ(table.RowCount, 10);
  EXPECT_EQ(table.RowHit[1].ShapeIndex, 2);
  EXPECT_EQ(table.RowHit[10].ShapeIndex, 11);
  EXPECT_EQ(table.RowKind[10], kMeasureSegment);
}

TEST(MeasureTable, RemovingARowMovesTheLaterOnesUp) {
  MeasureTable table;
  for (int i = 1; i <= 5; ++i) {
    AddRow(table, kMeasureArea, Hit(i));
    table.RowText[i] = "row " + std::to_string(i);
  }
  // Rows 4 and 5 move up to 3 and 4, and row 5 is left with no kind and no text.
  RemoveRow(table, 3);
  EXPECT_EQ(table.RowCount, 4);
  EXPECT_EQ(table.RowText[3], "row 4");
  EXPECT_EQ(table.RowText[4], "row 5");
  EXPECT_EQ(table.RowHit[4].ShapeIndex, 5);
  EXPECT_EQ(table.RowKind[5], kMeasureNone);
  EXPECT_EQ(table.RowText[5], "");

  RemoveRow(table, 0);  // not a row
  RemoveRow(table, 11);
  RemoveRow(table, 7);  // an empty row only loses its text
  EXPECT_EQ(table.RowCount, 4);
  ClearTable(table);
  EXPECT_EQ(table.RowCount, 0);
  // Clearing empties the texts as well as the count.
  EXPECT_EQ(table.RowText[1], "");
}

TEST(FormatMeasure, PatternsRoundHalfAwayFromZero) {
  // Worked cases: 0.05, 2.25 and -1.25 round away from zero to 0.1, 2.3 and -1.3; -0.01 rounds to
  // 0.0 without a minus sign; 999.96 carries over to 1000.0.
  const struct {
    double Value;
    const std::string& Pattern;
    const char* Text;
  } cases[] = {
      {3.14159, kCoarsePrecision, "3.1"}, {3.14159, kFinePrecision, "3.142"},
      {0.05, kCoarsePrecision, "0.1"},    {2.25, kCoarsePrecision, "2.3"},
      {0, kCoarsePrecision, "0.0"},       {999.96, kCoarsePrecision, "1000.0"},
      {62.84, kFinePrecision, "62.840"},  {-1.25, kCoarsePrecision, "-1.3"},
      {-0.01, kCoarsePrecision, "0.0"},   {12345.678, kFinePrecision, "12345.678"},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatMeasure(c.Value, c.Pattern), c.Text) << c.Value;
}

TEST(MeasureRow, TextsOfEachKind) {
  Shape segment = MakeShape(kPolyline, {{0, 0}, {3.14159f, 0}, {3.14159f, 2}});
  segment.Vertices[1].Name = "P";
  segment.Vertices[2].Name = "Q";
  // The L-shape's area is 4 by 2 plus 2 by 2, which is 12; its point 4, (2,2), is the inner
  // corner, whose inside angle of 270 degrees is reported as 90.0 between the arms.
  const Shape lShape = MakeShape(kPolygon, {{0, 0}, {4, 0}, {4, 2}, {2, 2}, {2, 4}, {0, 4}});
  const Drawing drawing =
      DrawingOf({NamedSquare(), segment, lShape, RegularShape(72, 10), testing::Square(0, 0, 4)});

  struct Case {
    const char* Name;
    int Kind;
    MeasureHit Hit;
    const std::string& Precision;
    bool Traditional;
    std::string Text;
  };
  // Closing edge 4 runs from D back to A; length 3.14159 gives 3.1 or 3.142 by precision; the
  // curve PQ is 3.14159 plus 2, about 5.1; a polygon gives no curve text.
  const Case cases[] = {
      {"closing edge", kMeasureSegment, Hit(1, 4), kCoarsePrecision, false, "线段DA 的长度 = 4.0"},
      {"coarse length", kMeasureSegment, Hit(2, 1), kCoarsePrecision, false, "线段PQ 的长度 = 3.1"},
      {"fine length", kMeasureSegment, Hit(2, 1), kFinePrecision, false, "线段PQ 的长度 = 3.142"},
      {"reflex corner", kMeasureAngle, Hit(3, 0, 4), kCoarsePrecision, false, "∠ 的大小 = 90.0°"},
      {"first corner of a polygon", kMeasureAngle, Hit(1, 0, 1), kCoarsePrecision, false,
       "∠A 的大小 = 90.0°"},
      {"circle perimeter", kMeasurePerimeter, Hit(4), kFinePrecision, false, "圆  的周长 = 62.840"},
      {"figure perimeter", kMeasurePerimeter, Hit(1), kCoarsePrecision, false,
       "图形 ABCD 的周长 = 16.0"},
      {"figure area", kMeasureArea, Hit(3), kCoarsePrecision, false, "图形  的面积 = 12.0"},
      {"circle area", kMeasureArea, Hit(4), kCoarsePrecision, true, "圓  的面積 = 314.2"},
      {"curve", kMeasureCurve, Hit(2), kCoarsePrecision, true, "曲線 PQ 的長度 = 5.1"},
      {"curve of a polygon", kMeasureCurve, Hit(1), kCoarsePrecision, false, ""},
      {"diameter", kMeasureDiameter, Hit(4), kCoarsePrecision, true, "圓  的直徑 = 20.0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    MeasureTable table;
    table.Precision = c.Precision;
    const MeasureTexts texts = RowWords(c.Traditional);
    const int row = AddRow(table, c.Kind, c.Hit);
    // MeasureRow's result tests true on success, and the text goes to RowText at the row AddRow
    // returned.
    ASSERT_TRUE(MeasureRow(table, drawing, texts, c.Kind, c.Hit, row));
    EXPECT_EQ(table.RowText[row], c.Text);
  }
}

// Every point of a closed outline is a corner, whatever the figure was made
// by: a rotation copy shares the corner it was turned about with its source.
TEST(MeasureRow, AnglesAtTheEndsOfClosedOutlines) {
  // Only the kind offset differs from a plain square; the corners are measured the same way.
  Shape copy = testing::Square(0, 0, 4, kPolygon + kRotationOffset);
  Shape mirror = testing::Square(0, 0, 4, kPolygon + kMirrorOffset);
  // The sector's point 4 is its centre (0,0); closing the outline gives it arms to (0,4) and
  // (4,0), 90 degrees apart.
  Shape sector = MakeShape(kSector, {{4, 0}, {2.828f, 2.828f}, {0, 4}, {0, 0}});
  const Drawing drawing = DrawingOf({copy, mirror, sector});
  const struct {
    const char* Name;
    MeasureHit Hit;
    std::string Text;
  } cases[] = {
      {"first point of a rotation copy", Hit(1, 0, 1), "∠ 的大小 = 90.0°"},
      {"last point of a mirror image", Hit(2, 0, 4), "∠ 的大小 = 90.0°"},
      {"centre of a sector", Hit(3, 0, 4), "∠ 的大小 = 90.0°"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    MeasureTable table;
    const MeasureTexts texts = RowWords(false);
    const int row = AddRow(table, kMeasureAngle, c.Hit);
    ASSERT_TRUE(MeasureRow(table, drawing, texts, kMeasureAngle, c.Hit, row));
    EXPECT_EQ(table.RowText[row], c.Text);
  }
}

TEST(MeasureRow, AngleAtAnOpenEndAsksForAVertex) {
  const Drawing drawing = DrawingOf({MakeShape(kPolyline, {{0, 0}, {3, 0}, {3, 2}})});
  MeasureTable table;
  const MeasureTexts texts = RowWords(false);
  const int row = AddRow(table, kMeasureAngle, Hit(1, 0, 1));
  // Point 1 of an open polyline has only one arm, so the outcome is kNeedsCorner instead of a
  // text.
  EXPECT_EQ(MeasureRow(table, drawing, texts, kMeasureAngle, Hit(1, 0, 1), row).Outcome,
            MeasureOutcome::kNeedsCorner);
  EXPECT_EQ(table.RowCount, 1);  // the caller removes the row

  // The middle point has both arms.
  EXPECT_TRUE(MeasureRow(table, drawing, texts, kMeasureAngle, Hit(1, 0, 2), row));
  // (3,0) has arms to (0,0) and (3,2), at right angles.
  EXPECT_EQ(table.RowText[row], "∠ 的大小 = 90.0°");
}

TEST(RefreshRows, FollowsTheFigureAndDropsRowsThatNoLongerFit) {
  Drawing drawing =
      DrawingOf({testing::Square(0, 0, 1), testing::Square(0, 0, 2), testing::Square(0, 0, 3),
                 MakeShape(kPolyline, {{0, 0}, {3, 0}, {3, 2}})});
  const MeasureTexts texts = RowWords(false);
  MeasureTable table;
  // Adds a row for the kind and hit and fills it straight away; an ASSERT inside a lambda ends
  // only the lambda, not the test.
  const auto measure = [&](int kind, const MeasureHit& hit) {
    ASSERT_TRUE(MeasureRow(table, drawing, texts, kind, hit, AddRow(table, kind, hit)));
  };
  measure(kMeasureArea, Hit(3));
  measure(kMeasureSegment, Hit(1, 4));
  measure(kMeasureAngle, Hit(3, 0, 1));
  measure(kMeasureArea, Hit(4));
  ASSERT_EQ(table.RowCount, 4);

  drawing.Shapes[3].Vertices[3].X = 5;  // a vertex dragged
  // RefreshRows recomputes each row from its stored kind and hit: the area of square 3 goes from 9
  // to 12.
  RefreshRows(table, drawing, texts);
  EXPECT_EQ(table.RowText[1], "图形  的面积 = 12.0");
  EXPECT_EQ(table.RowCount, 4);

  // With shape 2 deleted the area row measures the polyline that is now
  // shape 3; the angle row lands on its end point, the edge row on an edge
  // that is gone and the last row on no shape: all three go, silently.
  RemoveShapeAt(drawing, 2);
  // Square 1 drops to three points, so its edge 4, measured by row 2, no longer exists.
  drawing.Shapes[1].VertexCount = 3;
  RefreshRows(table, drawing, texts);
  EXPECT_EQ(table.RowCount, 1);
  // The polyline (0,0), (3,0), (3,2) closes to a triangle of half of 3 by 2, so 3.0.
  EXPECT_EQ(table.RowText[1], "图形  的面积 = 3.0");
  // Dropped rows are cleared: row 2 has no kind left.
  EXPECT_EQ(table.RowKind[2], kMeasureNone);
}

TEST(NameText, VisibleNameAndBlanks) {
  Vertex v;
  v.Name = "A,0.3,-0.2";
  // Only the text before the first comma is the visible name.
  EXPECT_EQ(NameText(v), "A");
  v.Name = "B";
  EXPECT_EQ(NameText(v), "B");
  // Spaces, tabs, carriage returns and line feeds are all removed, inside the text as well as at
  // its ends.
  EXPECT_EQ(StripBlanks(" A\tB\r\n C "), "ABC");
  EXPECT_EQ(StripBlanks("∠ Ａ"), "∠Ａ");  // multi-byte letters stay whole
}

}  // namespace
}  // namespace vz
