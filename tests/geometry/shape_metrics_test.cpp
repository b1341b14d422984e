// Centres, extremes, circle and rectangle recognition, and the measurements.
#include "geometry/shape_metrics.h"

#include <gtest/gtest.h>

#include "geometry/transform.h"
#include "metric_fixtures.h"

namespace vz {
namespace {

using test::Cube;
using test::DrawingOf;
using test::GroupOf;
using test::MakeShape;
using test::RegularShape;

// The cube's centre (1, 1) comes from its front face, the triangle's from the mean of its three
// points ((0+3+0)/3, (0+0+3)/3), and a shape with no points gives 0.
TEST(ShapeCentre, CubeUsesItsFrontFace) {
  const Vertex c = ShapeCentre(Cube());
  EXPECT_FLOAT_EQ(c.X, 1);
  EXPECT_FLOAT_EQ(c.Y, 1);
  const Vertex t = ShapeCentre(MakeShape(kPolygon, {{0, 0}, {3, 0}, {0, 3}}));
  EXPECT_FLOAT_EQ(t.X, 1);
  EXPECT_FLOAT_EQ(t.Y, 1);
  EXPECT_EQ(ShapeCentre(MakeShape(kPolygon, {})).X, 0);
}

// VertexCount says 500 but only two points are stored, so every measure reads just those two: the
// centre x is (2+4)/2 = 3, and the perimeter is 4 because the closed outline runs 2 out and 2
// back.
TEST(ShapeCentre, DamagedCountReadsOnlyStoredPoints) {
  Shape s = MakeShape(kPolygon, {{2, 2}, {4, 2}});
  s.VertexCount = 500;
  EXPECT_EQ(PointCount(s), 2);
  EXPECT_FLOAT_EQ(ShapeCentre(s).X, 3);
  EXPECT_FLOAT_EQ(Perimeter(s), 4);
}

// Id 10002 is a label and 77 has no shape, so only the four points of shapes 2 and 3 count: x
// (0+2+4+6)/4 = 3, y (0+0+4+4)/4 = 2. An empty or labels-only group yields 999 on each axis.
TEST(GroupCentre, SkipsLabelsAndMissingShapes) {
  const Drawing d = DrawingOf(
      {MakeShape(kPolygon, {{0, 0}, {2, 0}}, 2), MakeShape(kPolygon, {{4, 4}, {6, 4}}, 3)});
  const Vertex c = GroupCentre(d, GroupOf({2, 3, 10002, 77}));
  EXPECT_FLOAT_EQ(c.X, 3);
  EXPECT_FLOAT_EQ(c.Y, 2);
  EXPECT_EQ(GroupCentre(d, GroupOf({})).X, 999);
  EXPECT_EQ(GroupCentre(d, GroupOf({10002, 10003})).Y, 999);  // labels only
}

// On a tie the earlier point wins: (5, 1) beats (5, 2) for rightmost, and (5, 2) beats (-1, 2) for
// top. The returned point also carries the stored name.
TEST(ExtremeVertex, FirstPointWinsATie) {
  Shape s = MakeShape(kPolygon, {{0, 0}, {5, 1}, {5, 2}, {-1, 2}});
  s.Vertices[3].Name = "C";
  EXPECT_EQ(ExtremeVertex(s, ExtremeSide::kRight).Y, 1);
  EXPECT_EQ(ExtremeVertex(s, ExtremeSide::kTop).X, 5);
  EXPECT_EQ(ExtremeVertex(s, ExtremeSide::kTop).Name, "C");  // a copy of the point
  EXPECT_EQ(ExtremeVertex(s, ExtremeSide::kLeft).X, -1);
  EXPECT_EQ(ExtremeVertex(s, ExtremeSide::kBottom).Y, 0);

  const Drawing d = DrawingOf({s, MakeShape(kPolygon, {{9, 9}, {-4, 0}}, 3)});
  EXPECT_EQ(GroupExtremeVertex(d, GroupOf({2, 3}), ExtremeSide::kLeft).X, -4);
  EXPECT_EQ(GroupExtremeVertex(d, GroupOf({2, 3}), ExtremeSide::kTop).Y, 9);
  // An empty group gives a point at y 0.
  EXPECT_EQ(GroupExtremeVertex(d, GroupOf({}), ExtremeSide::kTop).Y, 0);
}

// Roundness needs all three conditions: the regular kind, enough points (6 is too few), and equal
// radii, which the 1.5 vertical stretch breaks.
TEST(IsCircle, NeedsKindFiveManyPointsAndEqualRadii) {
  struct Case {
    const char* Name;
    Shape S;
    bool Expected;
  } cases[] = {
      {"36-gon", RegularShape(36, 1, 2, 3), true},
      {"72-gon", RegularShape(72, 0, 0, 10), true},
      {"hexagon", RegularShape(6, 0, 0, 3), false},
      {"36-gon of kind 0", RegularShape(36, 0, 0, 3, kPolygon), false},
      {"stretched", ScaleVertical(RegularShape(36, 0, 0, 3), MakePoint(0, 0), 1.5f, 0, {}), false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsCircle(c.S), c.Expected) << c.Name;
}

// The sheared square has edges (100, 0) and (0.01, 100), whose raw dot product is 1. That fails
// even though the angle is nearly right, while the turned unit square keeps its dot products near
// zero.
TEST(IsRectangle, ToleranceOnUnnormalisedDotProducts) {
  const Shape square = MakeShape(kPolygon, {{0, 0}, {1, 0}, {1, 1}, {0, 1}});
  Shape regular = square;
  regular.Kind = kRegular;
  struct Case {
    const char* Name;
    Shape S;
    bool Expected;
  } cases[] = {
      {"square", square, true},
      {"turned by 0.1 degrees", RotateShape(square, MakePoint(0.3f, 0.2f), 0.1f), true},
      {"large square sheared a little",
       MakeShape(kPolygon, {{0, 0}, {100, 0}, {100.01f, 100}, {0.01f, 100}}), false},
      {"parallelogram", MakeShape(kPolygon, {{0, 0}, {2, 0}, {3, 1}, {1, 1}}), false},
      {"kind 5", regular, false},
      {"triangle", MakeShape(kPolygon, {{0, 0}, {1, 0}, {1, 1}}), false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsRectangle(c.S), c.Expected) << c.Name;
}

// For the 72-gon of radius 10, the perimeter 62.84 is 2 × 3.142 × 10 and the area 314.2 is 3.142 ×
// 100. A hexagon gets six sides equal to its radius, 6 × 10.
TEST(Measurements, CircleUsesRoundedConstants) {
  const Shape circle = RegularShape(72, 0, 0, 10);
  EXPECT_NEAR(Perimeter(circle), 62.84f, 1e-4);
  EXPECT_NEAR(Area(circle), 314.2f, 1e-3);
  EXPECT_NEAR(Diameter(circle), 20, 1e-5);
  // A hexagon is measured along its outline.
  EXPECT_NEAR(Perimeter(RegularShape(6, 0, 0, 10)), 60, 1e-4);
}

// The area is the absolute shoelace sum, so the point order does not matter. The perimeter closes
// the outline, while the curve length leaves out the last-to-first edge, giving 4 and 3.
TEST(Measurements, AreaIgnoresOrientationAndCurveLengthIsOpen) {
  const Shape ccw = MakeShape(kPolygon, {{0, 0}, {1, 0}, {1, 1}, {0, 1}});
  const Shape cw = MakeShape(kPolygon, {{0, 0}, {0, 1}, {1, 1}, {1, 0}});
  EXPECT_FLOAT_EQ(Area(ccw), 1);
  EXPECT_FLOAT_EQ(Area(cw), 1);
  EXPECT_FLOAT_EQ(Perimeter(ccw), 4);
  EXPECT_FLOAT_EQ(CurveLength(ccw), 3);
  // A figure-eight's lobes cancel.
  EXPECT_FLOAT_EQ(Area(MakeShape(kPolygon, {{0, 0}, {2, 2}, {2, 0}, {0, 2}})), 0);
  EXPECT_EQ(Area(MakeShape(kPolygon, {})), 0);
  EXPECT_EQ(Perimeter(MakeShape(kPolygon, {})), 0);
}

// Two shapes have id 4, and the later one (index 2) is returned. Id 0 reports no match even though
// shape 3 carries it. The inflated count still finds only the stored shapes.
TEST(FindShape, LaterShapeWinsAndIdZeroIsNone) {
  Drawing d = DrawingOf(
      {MakeShape(kPolygon, {}, 4), MakeShape(kPolygon, {}, 4), MakeShape(kPolygon, {}, 0)});
  EXPECT_EQ(FindShape(d, 4), 2);
  EXPECT_EQ(FindShape(d, 0), 0);
  EXPECT_EQ(FindShape(d, 9), 0);
  d.ShapeCount = 40;  // damaged count
  EXPECT_EQ(FindShape(d, 4), 2);
}

}  // namespace
}  // namespace vz
