// Vertex and edge proximity, point-in-shape, rubber-band enclosure and the
// editing of single points.
#include "geometry/hit_test.h"

#include <gtest/gtest.h>

#include "geometry/vertex_edit.h"
#include "metric_fixtures.h"

namespace vz {
namespace {

using test::DrawingOf;
using test::MakeShape;
using test::RegularShape;

// 1000 by 800 canvas, which gives the 25 pixels per unit used below.
const PixelMapping kCanvas = CanvasMapping(1000, 800);

// (0.02,0) is near both point 1 and point 2, and the lower index wins. The hit at 3.05 and the
// miss at 3.06 pin the tolerance between 0.05 and 0.06.
TEST(VertexAt, FirstPointWithinTolerance) {
  const Shape s = MakeShape(kPolygon, {{0, 0}, {0.04f, 0}, {3, 3}});
  EXPECT_EQ(VertexAt(MakePoint(0.02f, 0), s), 1);
  EXPECT_EQ(VertexAt(MakePoint(3, 3.05f), s), 3);
  EXPECT_EQ(VertexAt(MakePoint(3, 3.06f), s), 0);
}

// Edge k runs from point k to point k+1, and edge VertexCount closes back to point 1 even for an
// open polyline. The 0.005 hit and the 0.02 miss bound the edge tolerance, and a shape with no
// points hits no edge.
TEST(EdgeAt, ClosingEdgeIsTestedLastAlsoForPolylines) {
  const Shape polyline = MakeShape(kPolyline, {{0, 0}, {4, 0}, {4, 4}, {0, 4}});
  struct Case {
    float X, Y;
    int Edge;
  } cases[] = {
      {2, 0.005f, 1}, {4.005f, 2, 2}, {2, 4, 3}, {0, 2, 4},  // closing edge: VertexCount
      {2, 0.02f, 0},  {2, 2, 0},      {0, 4, 3},  // a shared corner goes to the earlier edge
  };
  for (const Case& c : cases)
    EXPECT_EQ(EdgeAt(MakePoint(c.X, c.Y), polyline), c.Edge) << c.X << "," << c.Y;
  EXPECT_EQ(EdgeAt(MakePoint(0, 0), MakeShape(kPolygon, {})), 0);
}

TEST(InShape, EvenOddOnTheClosedOutline) {
  // A pentagram: its centre is enclosed twice and counts as outside.
  Shape star = MakeShape(kPolygon, {});
  const Shape pentagon = RegularShape(5, 0, 0, 5);
  // Taking every second corner makes the outline cross itself, so each tip is enclosed once and
  // the centre twice.
  for (int i : {1, 3, 5, 2, 4}) star.Vertices.push_back(pentagon.Vertices[i]);
  star.VertexCount = 5;
  // A U-shaped polyline: the loop it would form if closed counts as inside.
  const Shape u = MakeShape(kPolyline, {{0, 4}, {0, 0}, {4, 0}, {4, 4}});
  struct Case {
    const char* Name;
    const Shape& S;
    float X, Y;
    bool Inside;
  } cases[] = {
      {"star centre", star, 0, 0, false},      {"star tip", star, 4, 0, true},
      {"outside the star", star, 6, 0, false}, {"inside the open U", u, 2, 2, true},
      {"beside the U", u, 5, 2, false},
  };
  for (const Case& c : cases) EXPECT_EQ(InShape(c.S, c.X, c.Y, kCanvas), c.Inside) << c.Name;
  // One or two points enclose no area, so no point is inside them.
  EXPECT_FALSE(InShape(MakeShape(kPolygon, {{0, 0}}), 0, 0, kCanvas));
  EXPECT_FALSE(InShape(MakeShape(kPolygon, {{0, 0}, {4, 4}}), 2, 2, kCanvas));
}

TEST(InShape, DecidesOnWholePixels) {
  // 25 pixels per unit: the square's right edge is pixel column 600 and the
  // point 0.01 units left of it rounds onto that column, which is outside.
  const Shape square = MakeShape(kPolygon, {{0, 0}, {4, 0}, {4, 4}, {0, 4}});
  // 3.97 lies 0.75 pixels left of the edge and rounds onto a column inside it.
  EXPECT_TRUE(InShape(square, 3.97f, 2, kCanvas));
  EXPECT_FALSE(InShape(square, 3.99f, 2, kCanvas));
  EXPECT_TRUE(InShape(square, 0.01f, 2, kCanvas));  // the left column is inside
}

// Only the first shape lies wholly inside the band; the second reaches x=6. The label "A" inside
// joins as 10000 plus its id, the blank label is skipped, and "B" lies outside. Slot 0 of Members
// is unused.
TEST(ShapesInRect, WholeShapesThenNonBlankLabels) {
  Drawing d = DrawingOf({MakeShape(kPolygon, {{1, 1}, {2, 1}, {2, 2}}, 2),
                         MakeShape(kPolygon, {{1, 1}, {2, 1}, {6, 2}}, 3),
                         MakeShape(kPolyline, {{-1, -1}, {-2, -2}}, 4)});
  auto label = [](std::int16_t id, float left, float top, const char* text) {
    TextLabel l;
    l.Id = id;
    l.Left = left;
    l.Top = top;
    l.Text = text;
    return l;
  };
  d.Labels.push_back(label(2, 1, 3, "A"));
  d.Labels.push_back(label(3, 1, 3, "   "));
  d.Labels.push_back(label(4, 9, 3, "B"));
  d.LabelCount = 3;
  const ShapeGroup g = ShapesInRect(d, MakePoint(0, 4), MakePoint(5, 0), kCanvas);
  EXPECT_EQ(g.MemberCount, 2);
  EXPECT_EQ(g.Members, (std::vector<std::int16_t>{0, 2, 10002}));
}

// A flat edge keeps the pointer's X and solves for Y, and a steep one keeps Y and solves for X:
// (2,5) goes to (2,1) on y=x/2, and (5,2) goes to (1,2) on y=2x.
TEST(PointOnEdge, CarriesThePointerOntoTheLine) {
  struct Case {
    Vertex A, B, R;
    float X, Y;
  } cases[] = {
      {MakePoint(1, 0), MakePoint(1, 5), MakePoint(3, 2), 1, 2},  // vertical
      {MakePoint(0, 1), MakePoint(5, 1), MakePoint(3, 2), 3, 1},  // horizontal
      {MakePoint(0, 0), MakePoint(4, 2), MakePoint(2, 5), 2, 1},  // flat: straight down
      {MakePoint(0, 0), MakePoint(2, 4), MakePoint(5, 2), 1, 2},  // steep: sideways
  };
  for (const Case& c : cases) {
    const Vertex p = PointOnEdge(c.A, c.B, c.R);
    EXPECT_FLOAT_EQ(p.X, c.X);
    EXPECT_FLOAT_EQ(p.Y, c.Y);
  }
}

// (2,2) lies on the edge from point 2 to point 3, so it becomes point 3, (0,4) moves to point 4
// and the header is marked with 1. A miss leaves the count at 4 and the mark at 0.
TEST(VertexEdit, InsertMarksTheHeaderAndDeleteEmptiesSmallShapes) {
  const Shape tri = MakeShape(kPolygon, {{0, 0}, {4, 0}, {0, 4}});
  Vertex q = MakePoint(2, 2);
  q.Name = "Q";
  const Shape onEdge = InsertVertexOnEdge(tri, q);
  ASSERT_EQ(onEdge.VertexCount, 4);
  EXPECT_EQ(onEdge.Vertices[3].Name, "Q");
  EXPECT_EQ(onEdge.Vertices[4].X, 0);
  EXPECT_EQ(onEdge.Vertices[0].Mark, 1);
  const Shape missed = InsertVertexOnEdge(onEdge, MakePoint(1, 1));
  EXPECT_EQ(missed.VertexCount, 4);
  EXPECT_EQ(missed.Vertices[0].Mark, 0);
  EXPECT_EQ(InsertVertex(tri, q, 0).Vertices[1].Name, "Q");
  EXPECT_EQ(InsertVertex(tri, q, 3).Vertices[4].Name, "Q");

  // Deleting point 2 moves (0,4) up to point 2 and keeps the id. Any deletion from a two-point
  // shape, even at index 0 or 3, empties it and clears its id.
  const Shape two = DeleteVertex(tri, 2);
  EXPECT_EQ(two.VertexCount, 2);
  EXPECT_EQ(two.Vertices[2].Y, 4);
  EXPECT_EQ(two.Id, tri.Id);
  for (int i : {1, 0, 3}) {
    const Shape gone = DeleteVertex(two, i);
    EXPECT_EQ(gone.VertexCount, 0) << i;
    EXPECT_EQ(gone.Id, 0) << i;
  }
}

}  // namespace
}  // namespace vz
