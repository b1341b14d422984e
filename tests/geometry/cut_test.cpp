// The free cut: which shapes a path breaks, into which pieces, with which ids
// and colours.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cut_fixtures.h"
#include "geometry/cut_drawing.h"
#include "geometry/cut_points.h"
#include "geometry/cut_split.h"
#include "geometry/link_descriptor.h"
#include "geometry/link_edit.h"
#include "geometry/piece_tools.h"
#include "model/color.h"

namespace vz {
namespace {

using testing::DrawingOf;
using testing::HasPoint;
using testing::MakeShape;
using testing::Path;
using testing::PolygonArea;
using testing::Square;

// Every cut takes this pixel mapping of an 800 by 600 canvas.
const PixelMapping kCanvas = CanvasMapping(800, 600);

// Reads shapes 1..ShapeCount, so areas come in drawing order.
std::vector<double> Areas(const Drawing& drawing) {
  std::vector<double> areas;
  for (int i = 1; i <= drawing.ShapeCount; ++i) areas.push_back(PolygonArea(drawing.Shapes[i]));
  return areas;
}

// An empty Areas list means the cut must leave the drawing exactly equal to the input.
struct CutCase {
  std::string Name;
  std::vector<Shape> Shapes;
  std::vector<Vertex> Path;
  std::vector<double> Areas;  // of the resulting shapes, in drawing order
};

// Worked bend case: the path meets x=0 and x=4 at y=5/3 and peaks at (2,3), so the region below it
// is 2·(5/3+3)/2·2 = 28/3, leaving 20/3 above. With two squares, the pieces of each shape stay
// together in its place: 12 and 4 for the first, 4 and 12 for the second.
TEST(CutDrawing, PiecesOfTypicalPaths) {
  const Shape square = Square(0, 0, 4);
  const Shape cube = MakeShape(kCuboid, {{0, 4}, {0, 0}, {4, 0}, {5, 1}, {5, 5}, {1, 5}, {4, 4}});
  const Shape mirror = Square(0, 0, 4, kPolygon + kMirrorOffset);
  const CutCase cases[] = {
      {"straight through", {square}, Path({{2, -1}, {2, 5}}), {8, 8}},
      {"from side middle to side middle", {square}, Path({{2, 0}, {2, 4}}), {8, 8}},
      {"ends inside", {square}, Path({{2, -1}, {2, 2}}), {16}},
      {"only touches a side", {square}, Path({{-1, 0}, {5, 0}}), {16}},
      {"misses", {square}, Path({{5, -1}, {5, 5}}), {16}},
      {"bite from one side", {square}, Path({{1, -1}, {1, 1}, {3, 1}, {3, -1}}), {14, 2}},
      {"bend inside", {square}, Path({{-1, 1}, {2, 3}, {5, 1}}), {28.0 / 3, 20.0 / 3}},
      {"two overlapping squares",
       {square, Square(2, 2, 4)},
       Path({{-1, 3}, {7, 3}}),
       {12, 4, 4, 12}},
      {"cube and mirror image stay whole", {cube, mirror}, Path({{2, -1}, {2, 6}}), {}},
  };
  for (const CutCase& c : cases) {
    SCOPED_TRACE(c.Name);
    Drawing drawing = MakeBlankDrawing();
    for (const Shape& s : c.Shapes) AddShape(drawing, s);
    const Drawing cut = CutDrawing(c.Path, drawing, false, kCanvas);
    if (c.Areas.empty()) {
      // Whole-drawing equality, so even ids and headers must be untouched when nothing is cut.
      EXPECT_EQ(cut, drawing);
      continue;
    }
    const std::vector<double> areas = Areas(cut);
    // Asserted first so the loop below never indexes past the expected list.
    ASSERT_EQ(areas.size(), c.Areas.size());
    for (std::size_t i = 0; i < areas.size(); ++i) EXPECT_NEAR(areas[i], c.Areas[i], 1e-3) << i;
  }
}

// A cut that starts or passes at a corner must not give that corner twice to
// a piece: the angle tool would find no neighbour there, and a child moving
// the triangle of a parallelogram would drag a doubled point.
TEST(CutDrawing, CornersOnTheCutAreNotRepeated) {
  // Parallelogram of area 12. A height from (2,3) meets the base at (2,0), giving a triangle of
  // area 3 and a quadrilateral of area 9, with the corner appearing only once in each.
  const Shape parallelogram = MakeShape(kPolygon, {{0, 0}, {4, 0}, {6, 3}, {2, 3}});
  struct CornerCase {
    std::string Name;
    Shape Cut;
    std::vector<Vertex> Path;
    std::vector<int> PointCounts;
    std::vector<double> Areas;
  };
  const CornerCase cases[] = {
      {"height from a corner", parallelogram, Path({{2, 3}, {2, -1}}), {3, 4}, {3, 9}},
      {"through a corner from outside", parallelogram, Path({{2, 4}, {2, -1}}), {3, 4}, {3, 9}},
      {"diagonal through two corners", Square(0, 0, 4), Path({{-1, -1}, {5, 5}}), {3, 3}, {8, 8}},
      {"along the closing edge", Square(0, 0, 4), Path({{0, -1}, {0, 5}}), {4}, {16}},
  };
  for (const CornerCase& c : cases) {
    SCOPED_TRACE(c.Name);
    const Drawing cut = CutDrawing(c.Path, DrawingOf({c.Cut}), false, kCanvas);
    ASSERT_EQ(cut.ShapeCount, static_cast<int>(c.Areas.size()));
    for (int i = 1; i <= cut.ShapeCount; ++i) {
      const Shape& piece = cut.Shapes[i];
      EXPECT_EQ(piece.VertexCount, c.PointCounts[i - 1]) << "piece " << i;
      EXPECT_NEAR(PolygonArea(piece), c.Areas[i - 1], 1e-3) << "piece " << i;
      for (int k = 1; k <= piece.VertexCount; ++k) {
        const Vertex& next = piece.Vertices[k == piece.VertexCount ? 1 : k + 1];
        // The closing pair from the last point back to point 1 is checked too.
        EXPECT_GT(Distance(piece.Vertices[k], next), 0.05) << "piece " << i << " point " << k;
      }
    }
  }
}

// Of the two pieces, the one holding point 1 keeps the shape's header record and id; the other
// gets a new id, a lighter fill and zeroed styles.
TEST(CutDrawing, FirstPieceKeepsTheRecordAndTheOtherIsNewAndLighter) {
  Shape square = Square(0, 0, 4);
  square.Vertices[0].Name = "out- 9,";
  square.Vertices[0].Aux = 0;
  Drawing drawing = DrawingOf({Square(10, 10, 1), square});
  const int next = NextShapeId(drawing);  // 4: ids 2 and 3 are taken
  const Drawing cut = CutDrawing(Path({{2, -1}, {2, 5}}), drawing, false, kCanvas);
  ASSERT_EQ(cut.ShapeCount, 3);
  const Shape& first = cut.Shapes[2];
  const Shape& second = cut.Shapes[3];
  EXPECT_EQ(first.Id, 3);
  EXPECT_EQ(first.Kind, kPolygon);
  EXPECT_EQ(first.FillColor, square.FillColor);
  EXPECT_EQ(first.LineColor, square.LineColor);
  EXPECT_EQ(first.FillStyle, square.FillStyle);
  EXPECT_EQ(first.Vertices[0].Name, "out- 9,");
  EXPECT_TRUE(HasPoint(first, 0, 0));  // the piece that holds point 1

  // The new piece's id is the old id plus the next free id: 3 + 4 = 7.
  EXPECT_EQ(second.Id, 3 + next);
  const Color lighter = ShadeColor(square.FillColor, 1.2);
  EXPECT_EQ(second.FillColor, lighter);
  EXPECT_EQ(second.LineColor, lighter);
  EXPECT_EQ(second.FillStyle, 0);
  EXPECT_EQ(second.LineStyle, 0);
  EXPECT_EQ(second.LineWidth, 0);
  EXPECT_EQ(second.Vertices[0], Vertex{});
  EXPECT_TRUE(HasPoint(second, 4, 4));
  // The uncut shape is untouched.
  EXPECT_EQ(cut.Shapes[1], drawing.Shapes[1]);
}

// The inner bend at (2,3) must become a corner of both pieces so they share the whole cut line.
TEST(CutDrawing, BendBecomesACornerOfBothPieces) {
  const Drawing cut =
      CutDrawing(Path({{-1, 1}, {2, 3}, {5, 1}}), DrawingOf({Square(0, 0, 4)}), false, kCanvas);
  ASSERT_EQ(cut.ShapeCount, 2);
  EXPECT_TRUE(HasPoint(cut.Shapes[1], 2, 3));
  EXPECT_TRUE(HasPoint(cut.Shapes[2], 2, 3));
}

TEST(PairCrossings, OddCountEndingInsideKeepsTheFirstChord) {
  // Enters, leaves, enters again and stops inside: the middle crossing turns
  // into a bend so that one chord remains.
  const Shape square = Square(0, 0, 4);
  const std::vector<Vertex> points =
      CutPoints(Path({{1, -1}, {1, 5}, {3, 5}, {3, 2}}), square, false, kCanvas);
  ASSERT_FALSE(points.empty());
  EXPECT_TRUE(IsCrossing(points.front()));
  EXPECT_TRUE(IsCrossing(points.back()));
  int crossings = 0;
  for (const Vertex& v : points) crossings += IsCrossing(v);
  // Every chord needs an entry and an exit, so an even count is what leaves whole chords.
  EXPECT_EQ(crossings % 2, 0);
}

// (0.05,0) and (0.09,0) lie close to the kept (0,0), (0.2,0) is far enough to keep, and (0.25,0)
// is close to it, so two points remain.
TEST(CleanPath, DropsPointsCloseToTheLastKept) {
  const auto cleaned = CleanPath(Path({{0, 0}, {0.05f, 0}, {0.09f, 0}, {0.2f, 0}, {0.25f, 0}}));
  ASSERT_EQ(cleaned.size(), 2u);
  EXPECT_FLOAT_EQ(cleaned[1].X, 0.2f);
}

// The closed loop starts at (1,1) inside the square; (6,6) is its only outside point. The same
// cycle is rotated to (6,6),(1,3),(1,1),(3,1),(6,6), keeping the size.
TEST(RestartOutside, StartsTheClosedPathOutsideTheShape) {
  const auto path = Path({{1, 1}, {3, 1}, {6, 6}, {1, 3}, {1, 1}});
  const auto restarted = RestartOutside(path, Square(0, 0, 4), kCanvas);
  ASSERT_EQ(restarted.size(), path.size());
  EXPECT_FLOAT_EQ(restarted.front().X, 6);
  EXPECT_FLOAT_EQ(restarted.back().X, 6);
  EXPECT_FLOAT_EQ(restarted[2].X, 1);  // then round through the start again
}

TEST(CutAlongPath, CutterOutlineCutsAndComesBackOnTopUnlinked) {
  // Square 2, cutter 3 overlapping its top right corner, a line 4 as the
  // mirror axis of the cutter's image 5.
  Drawing drawing =
      DrawingOf({Square(0, 0, 4), Square(2, 2, 4), MakeShape(kPolyline, {{10, -5}, {10, 5}})});
  // A nonzero result means the image was added, making four shapes.
  ASSERT_NE(MakeMirrorImage(drawing, 2, 3, 1), 0);
  ASSERT_EQ(drawing.ShapeCount, 4);

  // A single click point with shape index 2 uses the cutter's own outline as the path.
  CutAlongPath(drawing, Path({{3, 3}}), 2, kCanvas);

  // The square in two, the axis line, the cutter on top; the image is gone.
  ASSERT_EQ(drawing.ShapeCount, 4);
  // The two pieces still cover the square, and the second is the 2 by 2 overlap with the cutter.
  EXPECT_NEAR(PolygonArea(drawing.Shapes[1]) + PolygonArea(drawing.Shapes[2]), 16, 1e-3);
  EXPECT_NEAR(PolygonArea(drawing.Shapes[2]), 4, 1e-3);
  EXPECT_EQ(drawing.Shapes[3].Kind, kPolyline);
  const Shape& cutter = drawing.Shapes[4];
  EXPECT_NEAR(PolygonArea(cutter), 16, 1e-3);
  // The cutter comes back with an id above every remaining shape's id.
  for (int i = 1; i < 4; ++i) EXPECT_LT(drawing.Shapes[i].Id, cutter.Id);
  EXPECT_TRUE(OutList(cutter).empty());
}

// A chord running along one side splits nothing: the square stays one piece with its two ends
// added, 4 + 2 = 6 points, and keeps its colour.
TEST(SplitByChord, ChordJoiningNeighboursOnlyInsertsItsEnds) {
  const Shape square = Square(0, 0, 4);
  const auto pieces = SplitByChord(square, Path({{1, 0}, {3, 0}}));
  ASSERT_EQ(pieces.size(), 1u);
  EXPECT_EQ(pieces[0].VertexCount, 6);
  EXPECT_EQ(pieces[0].FillColor, square.FillColor);
}

TEST(CutDrawing, DamagedShapeRecordIsReadOnlyAsFarAsItGoes) {
  Shape broken = Square(0, 0, 4);
  // The test expects only the four stored points to be used, so the pieces still add up to 16.
  broken.VertexCount = 40;  // more than the stored points
  Drawing drawing = MakeBlankDrawing();
  AppendShape(drawing, broken);
  const Drawing cut = CutDrawing(Path({{2, -1}, {2, 5}}), drawing, false, kCanvas);
  ASSERT_EQ(cut.ShapeCount, 2);
  EXPECT_NEAR(PolygonArea(cut.Shapes[1]) + PolygonArea(cut.Shapes[2]), 16, 1e-3);
}

}  // namespace
}  // namespace vz
