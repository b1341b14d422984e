// The lesson measurements: the angle sum of a polygon, the area of pieces
// together and a part named as a share of its whole, as numbers and as live
// rows of the measurement table.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "cut_fixtures.h"
#include "geometry/divide.h"
#include "geometry/lesson_measures.h"
#include "geometry/measure_table.h"
#include "measure_fixtures.h"

namespace vz {
namespace {

using testing::DrawingOf;
using testing::MakeShape;
using testing::RegularShape;
using testing::RowWords;
using testing::Square;

TEST(InteriorAngleSum, SimplePolygonsAddUpTheirCorners) {
  const struct {
    const char* Name;
    Shape Figure;
    int Corners;
    double Degrees;
  } cases[] = {
      {"triangle", MakeShape(kPolygon, {{0, 0}, {4, 0}, {1, 3}}), 3, 180},
      {"square", testing::Square(0, 0, 4), 4, 360},
      {"clockwise square", MakeShape(kPolygon, {{0, 0}, {0, 4}, {4, 4}, {4, 0}}), 4, 360},
      {"regular hexagon", RegularShape(6, 5), 6, 720},
      {"L shape with a reflex corner",
       MakeShape(kPolygon, {{0, 0}, {4, 0}, {4, 2}, {2, 2}, {2, 4}, {0, 4}}), 6, 720},
      {"mirror image of a triangle", MakeShape(kPolygon + kMirrorOffset, {{0, 0}, {4, 0}, {1, 3}}),
       3, 180},
      {"rotation copy of a pentagon", RegularShape(5, 3), 5, 540},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    const std::optional<AngleSum> sum = InteriorAngleSum(c.Figure);
    ASSERT_TRUE(sum.has_value());
    EXPECT_EQ(sum->Corners, c.Corners);
    EXPECT_NEAR(sum->Degrees, c.Degrees, 1e-3);
  }
}

TEST(InteriorAngleSum, RefusesWhatIsNoSimplePolygon) {
  Shape cuboid = MakeShape(kCuboid, {{0, 0}, {0, -2}, {2, -2}, {3, -1}, {3, 1}, {1, 1}, {2, 0}});
  const struct {
    const char* Name;
    Shape Figure;
  } cases[] = {
      {"polyline", MakeShape(kPolyline, {{0, 0}, {4, 0}, {1, 3}})},
      {"cuboid", cuboid},
      {"cylinder", MakeShape(kCylinder, {{0, 0}, {4, 0}, {1, 3}})},
      {"sector", MakeShape(kSector, {{4, 0}, {2.828f, 2.828f}, {0, 4}, {0, 0}})},
      {"circle", RegularShape(72, 10)},
      {"crossing outline", MakeShape(kPolygon, {{0, 0}, {4, 4}, {4, 0}, {0, 4}})},
      {"corner resting on an edge", MakeShape(kPolygon, {{0, 0}, {4, 0}, {4, 4}, {2, 0}, {0, 4}})},
      {"edge folding back", MakeShape(kPolygon, {{0, 0}, {4, 0}, {2, 0}, {2, 3}})},
      {"zero-length edge", MakeShape(kPolygon, {{0, 0}, {4, 0}, {4, 0}, {1, 3}})},
      {"flat triangle", MakeShape(kPolygon, {{0, 0}, {2, 0}, {4, 0}})},
      {"two points", MakeShape(kPolygon, {{0, 0}, {2, 0}})},
  };
  for (const auto& c : cases) EXPECT_FALSE(InteriorAngleSum(c.Figure).has_value()) << c.Name;
}

TEST(ShareText, SmallestDenominatorInLowestTermsElsePercent) {
  const struct {
    double Part;
    double Whole;
    const char* Text;
  } cases[] = {
      {12, 48, "1/4"},      {100.0 / 3, 100, "1/3"}, {37.5, 100, "3/8"}, {37, 99, "37/99"},
      {48, 48, "1"},        {96, 48, "2"},
      {371.3, 1000, "37.1%"},
      {0.01, 1000, "0.0%"},  // no share of at least 1/100
  };
  for (const auto& c : cases) {
    const std::optional<std::string> text = ShareText({c.Part, c.Whole, 0}, kCoarsePrecision);
    ASSERT_TRUE(text.has_value()) << c.Part << "/" << c.Whole;
    EXPECT_EQ(*text, c.Text) << c.Part << "/" << c.Whole;
  }
  EXPECT_FALSE(ShareText({1, 0, 0}, kCoarsePrecision).has_value());
}

// Pieces of a division are their fraction up to the rounding of their points
// wherever they lie; a ratio that only comes near a fraction is a percentage.
TEST(ShareText, FractionsOnlyForWhatIsOneUpToRounding) {
  PropagationContext links;
  // Four strips of a rectangle away from the origin, and an equal rectangle.
  const Shape rectangle =
      MakeShape(kPolygon, {{13.3f, -7.1f}, {16.2f, -7.1f}, {16.2f, -4.4f}, {13.3f, -4.4f}});
  Drawing strips = DrawingOf({rectangle});
  ASSERT_TRUE(DivideRectangle(strips, 1, 4, links));
  // Twelve narrow strips of a square where the points are coarsest.
  const Shape square = Square(15.1f, 14.3f, 3);
  Drawing narrow = DrawingOf({square});
  ASSERT_TRUE(DivideRectangle(narrow, 1, 12, links));
  // A small circle cut into thirds, and an equal circle: the sectors' chords
  // are not the circle's.
  const Shape circle = RegularShape(72, 2.3f, 14.7f, 9.1f);
  Drawing thirds = DrawingOf({circle});
  ASSERT_TRUE(DivideCircle(thirds, 1, 3, links));
  // A circle inscribed in a square: pi/4.
  const Shape inscribed = RegularShape(72, 2, 3, 3);
  const Shape around = Square(1, 1, 4);
  // A triangle of area 4.935 in a square of 16: 0.3084, within 8e-4 of 4/13.
  const Shape triangle = MakeShape(kPolygon, {{0, 0}, {4.7f, 0}, {1, 2.1f}});
  const Shape four = Square(0, 0, 4);

  std::vector<const Shape*> allStrips;
  for (int i = 1; i <= strips.ShapeCount; ++i) allStrips.push_back(&strips.Shapes[i]);
  const struct {
    const char* Name;
    const Shape& Part;
    std::vector<const Shape*> Whole;
    const char* Coarse;
    const char* Fine;
  } cases[] = {
      {"strip of an equal rectangle", strips.Shapes[2], {&rectangle}, "1/4", "1/4"},
      {"strip of the strips", strips.Shapes[3], allStrips, "1/4", "1/4"},
      {"narrow strip of an equal square", narrow.Shapes[7], {&square}, "1/12", "1/12"},
      {"third of an equal circle", thirds.Shapes[2], {&circle}, "1/3", "1/3"},
      {"circle in a square", inscribed, {&around}, "78.5%", "78.540%"},
      {"triangle near 4/13", triangle, {&four}, "30.8%", "30.844%"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    const ShareAreas areas = MeasureShare(c.Part, c.Whole);
    EXPECT_EQ(ShareText(areas, kCoarsePrecision), c.Coarse);
    EXPECT_EQ(ShareText(areas, kFinePrecision), c.Fine);
  }
}

// A rectangle 8 by 6 divided into four strips, and one equal rectangle.
struct DividedRectangle {
  Drawing Figures = DrawingOf({MakeShape(kPolygon, {{0, 0}, {8, 0}, {8, 6}, {0, 6}}),
                               MakeShape(kPolygon, {{20, 0}, {28, 0}, {28, 6}, {20, 6}})});
  std::int16_t EqualId = Figures.Shapes[2].Id;
  std::vector<std::int16_t> Strips;

  DividedRectangle() {
    PropagationContext links;
    EXPECT_TRUE(DivideRectangle(Figures, 1, 4, links));
    for (int i = 1; i <= Figures.ShapeCount; ++i)
      if (Figures.Shapes[i].Id != EqualId) Strips.push_back(Figures.Shapes[i].Id);
  }
};

MeasureHit ShapeHit(int index) {
  MeasureHit hit;
  hit.ShapeIndex = static_cast<std::int16_t>(index);
  return hit;
}

MeasureHit GroupHit(const std::vector<std::int16_t>& members, int clicked = 1) {
  MeasureHit hit = ShapeHit(clicked);
  hit.Members = members;
  return hit;
}

MeasureHit ShareHit(MeasureHit whole, int part) {
  whole.PartIndex = static_cast<std::int16_t>(part);
  return whole;
}

int IndexOf(const Drawing& drawing, std::int16_t id) { return FindShape(drawing, id); }

TEST(LessonRows, TextsInBothScripts) {
  DividedRectangle fixture;
  ASSERT_EQ(fixture.Strips.size(), 4u);
  Drawing drawing = fixture.Figures;
  Shape circle = RegularShape(72, 10, 50, 50);
  AddShape(drawing, circle);
  const int circleIndex = drawing.ShapeCount;
  AddShape(drawing, circle);
  PropagationContext links;
  ASSERT_TRUE(DivideCircle(drawing, circleIndex, 3, links));
  const int sectorIndex = drawing.ShapeCount;  // the pieces come last
  int wholeCircle = 0;
  for (int i = 1; i <= drawing.ShapeCount; ++i)
    if (drawing.Shapes[i].VertexCount == 72) wholeCircle = i;
  ASSERT_GT(wholeCircle, 0);
  AddShape(drawing, RegularShape(5, 3));
  const int pentagon = drawing.ShapeCount;
  const int strip = IndexOf(drawing, fixture.Strips[1]);
  const int equalRectangle = IndexOf(drawing, fixture.EqualId);

  const struct {
    const char* Name;
    int Kind;
    MeasureHit Hit;
    bool Traditional;
    std::string Text;
    const std::string& Precision = kCoarsePrecision;
  } cases[] = {
      {"four strips together", kMeasurePiecesArea, GroupHit(fixture.Strips), false, "4块 S=48.0"},
      {"traditional", kMeasurePiecesArea, GroupHit(fixture.Strips), true, "4塊 S=48.0"},
      {"one strip alone", kMeasurePiecesArea, ShapeHit(strip), false, "1块 S=12.0"},
      {"pentagon", kMeasureAngleSum, ShapeHit(pentagon), false, "5边形 ∠和=540.0°"},
      {"pentagon, traditional", kMeasureAngleSum, ShapeHit(pentagon), true, "5邊形 ∠和=540.0°"},
      {"pentagon, fine", kMeasureAngleSum, ShapeHit(pentagon), false, "5边形 ∠和=540.000°",
       kFinePrecision},
      {"strip of an equal rectangle", kMeasureShare, ShareHit(ShapeHit(equalRectangle), strip),
       false, "部分占整体 1/4"},
      {"strip of the strips", kMeasureShare, ShareHit(GroupHit(fixture.Strips), strip), true,
       "部分佔整體 1/4"},
      {"third of an equal circle", kMeasureShare, ShareHit(ShapeHit(wholeCircle), sectorIndex),
       false, "部分占整体 1/3"},
      {"pentagon of a rectangle", kMeasureShare, ShareHit(ShapeHit(equalRectangle), pentagon),
       false, "部分占整体 44.581%", kFinePrecision},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    MeasureTable table;
    table.Precision = c.Precision;
    const MeasureTexts texts = RowWords(c.Traditional);
    ASSERT_TRUE(MeasureRow(table, drawing, texts, c.Kind, c.Hit, AddRow(table, c.Kind, c.Hit)));
    EXPECT_EQ(table.RowText[1], c.Text);
  }
}

TEST(LessonRows, AngleSumOfAnOpenFigureAsksForAVertex) {
  const Drawing drawing = DrawingOf({MakeShape(kPolyline, {{0, 0}, {3, 0}, {3, 2}})});
  MeasureTable table;
  const int row = AddRow(table, kMeasureAngleSum, ShapeHit(1));
  EXPECT_EQ(MeasureRow(table, drawing, RowWords(false), kMeasureAngleSum, ShapeHit(1), row).Outcome,
            MeasureOutcome::kNeedsCorner);
  EXPECT_EQ(table.RowCount, 1);  // the caller removes the row
}

TEST(LessonRows, GroupRowsFollowTheirMembersByIdAndGoWithThem) {
  DividedRectangle fixture;
  Drawing& drawing = fixture.Figures;
  const MeasureTexts texts = RowWords(false);
  MeasureTable table;
  const auto measure = [&](int kind, const MeasureHit& hit) {
    ASSERT_TRUE(MeasureRow(table, drawing, texts, kind, hit, AddRow(table, kind, hit)));
  };
  // The equal rectangle stands first, the strips after it.
  const int strip = IndexOf(drawing, fixture.Strips[0]);
  ASSERT_EQ(IndexOf(drawing, fixture.EqualId), 1);
  measure(kMeasurePiecesArea, GroupHit(fixture.Strips));
  measure(kMeasureShare, ShareHit(GroupHit(fixture.Strips), 2));
  measure(kMeasureAngleSum, ShapeHit(2));
  EXPECT_EQ(table.RowText[2], "部分占整体 1/4");

  // A strip moved across, and the equal rectangle deleted so that every strip
  // moves up one place: the group rows find their members by id.
  for (int i = 1; i <= 4; ++i) drawing.Shapes[strip].Vertices[i].X += 30;
  RemoveShapeAt(drawing, IndexOf(drawing, fixture.EqualId));
  RefreshRows(table, drawing, texts);
  EXPECT_EQ(table.RowText[1], "4块 S=48.0");
  EXPECT_EQ(table.RowText[2], "部分占整体 1/4");
  EXPECT_EQ(table.RowText[3], "4边形 ∠和=360.0°");

  // The strip now at place 2 stretched to twice its width: the sum and the
  // share follow.
  Shape& stretched = drawing.Shapes[2];
  float left = 1e9f;
  float right = -1e9f;
  for (int i = 1; i <= 4; ++i) {
    left = std::min(left, stretched.Vertices[i].X);
    right = std::max(right, stretched.Vertices[i].X);
  }
  for (int i = 1; i <= 4; ++i)
    if (stretched.Vertices[i].X == right) stretched.Vertices[i].X += right - left;
  RefreshRows(table, drawing, texts);
  EXPECT_EQ(table.RowText[1], "4块 S=60.0");
  EXPECT_EQ(table.RowText[2], "部分占整体 2/5");

  // One member deleted: both group rows go, silently; the angle sum row keeps
  // to its place.
  RemoveShapeAt(drawing, IndexOf(drawing, fixture.Strips[0]));
  RefreshRows(table, drawing, texts);
  EXPECT_EQ(table.RowCount, 1);
  EXPECT_EQ(table.RowKind[1], kMeasureAngleSum);
}

}  // namespace
}  // namespace vz
