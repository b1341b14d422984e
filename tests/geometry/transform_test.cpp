// Shears, flips, edge placement, rotation centres and the group steps.
#include "geometry/transform.h"

#include <gtest/gtest.h>

#include <vector>

#include "geometry/drag_rotation.h"
#include "geometry/edge_placement.h"
#include "geometry/shape_metrics.h"
#include "metric_fixtures.h"

namespace vz {
namespace {

using test::DrawingOf;
using test::GroupOf;
using test::MakeShape;

// Builds a point from two coordinates.
Vertex P(float x, float y) { return MakePoint(x, y); }

// Compares both coordinates of point i within 1e-5 and names the point on failure.
void ExpectPoint(const Shape& s, int i, float x, float y) {
  EXPECT_NEAR(s.Vertices[i].X, x, 1e-5) << "point " << i;
  EXPECT_NEAR(s.Vertices[i].Y, y, 1e-5) << "point " << i;
}

// The fifth point (0, 1) lies inside the square. It moves the shape's centre to y 0.2 and shows
// whether points on the centre line stay.
Shape Square() { return MakeShape(kPolygon, {{-2, -2}, {2, -2}, {2, 2}, {-2, 2}, {0, 1}}); }

// Three pixels at 25 pixels per unit is 0.12 units, the press distance below which a shear does
// nothing.
constexpr float kThreePixels = 3.0f / 25;

// The pointer at x 1 rises by 1, a slope of 1 per unit from the fixed line x 0. The side at x 2
// therefore rises 2 and the side at x −2 sinks 2.
TEST(ShearVertical, FixedLineDependsOnTheKey) {
  const Shape s = Square();
  const ShearFrame frame = ShapeShearFrame(s);
  // No key, grabbed right of the centre: the right side follows the pointer,
  // the left side moves the other way, the centre line stays.
  const Shape both = ShearVertical(s, frame, P(1, 0), P(1, 1), kNoKey, kThreePixels);
  ExpectPoint(both, 2, 2, 0);
  ExpectPoint(both, 1, -2, -4);
  ExpectPoint(both, 5, 0, 1);
  // Shift: the leftmost points stay.
  const Shape one = ShearVertical(s, frame, P(1, 0), P(1, 1), kShiftKey, kThreePixels);
  ExpectPoint(one, 1, -2, -2);
  ExpectPoint(one, 4, -2, 2);
  ExpectPoint(one, 2, 2, -2 + 4.0f / 3);
  // Ctrl has no shear, and a press 2 px from the centre line changes nothing.
  EXPECT_EQ(ShearVertical(s, frame, P(1, 0), P(1, 1), kCtrlKey, kThreePixels), s);
  // The press at x 0.08 is within 0.12 of the centre line.
  EXPECT_EQ(ShearVertical(s, frame, P(0.08f, 0), P(0.08f, 3), kNoKey, kThreePixels), s);
}

// The frame comes from both members, so with Shift the fixed line is the group's lowest y, −6. The
// press at y 2 is 8 above it and moves 1, so point 1 at y −2 moves 4/8 = 0.5.
TEST(ShearHorizontal, ShiftKeepsTheFarSideUsingTheGroupExtremes) {
  const Drawing d = DrawingOf({Square(), MakeShape(kPolygon, {{0, -6}, {1, -6}}, 3)});
  const ShapeGroup group = GroupOf({2, 3});
  const ShearFrame frame = GroupShearFrame(d, group, GroupCentre(d, group));
  // Grabbed above the pivot: the group's lowest point (y = −6) is fixed.
  const Shape r = ShearHorizontal(Square(), frame, P(0, 2), P(1, 2), kShiftKey, kThreePixels);
  ExpectPoint(r, 1, -1.5f, -2);
  ExpectPoint(r, 3, 3, 2);
  // Without the group, the pivot is the square's centre at y 0.2. The press at y 2 is 1.8 above
  // it, so point 1, 2.2 below, moves −2.2/1.8.
  const Shape free =
      ShearHorizontal(Square(), ShapeShearFrame(Square()), P(0, 2), P(1, 2), kNoKey, kThreePixels);
  ExpectPoint(free, 3, 3, 2);
  ExpectPoint(free, 1, -2 - 2.2f / 1.8f, -2);  // the shape's own pivot: y 0.2
}

// An up-down flip keeps x and mirrors y about the centre, so flipping twice restores the points
// within 1e-5. A left-right flip about x 1 takes 0.3 to 1.7. Point 0 keeps its name.
TEST(FlipShape, TwiceGivesTheStartBack) {
  Shape s = MakeShape(kPolygon, {{0.3f, 0.1f}, {2.7f, -1.9f}, {1.1f, 5.3f}});
  s.Vertices[0].Name = "in-x";
  const Vertex c = ShapeCentre(s);
  const Shape once = FlipShape(s, c, FlipDirection::kUpDown);
  EXPECT_NE(once, s);
  EXPECT_FLOAT_EQ(once.Vertices[1].X, 0.3f);
  const Shape twice = FlipShape(once, c, FlipDirection::kUpDown);
  for (int i = 1; i <= 3; ++i) ExpectPoint(twice, i, s.Vertices[i].X, s.Vertices[i].Y);
  const Shape lr = FlipShape(s, P(1, 0), FlipDirection::kLeftRight);
  EXPECT_FLOAT_EQ(lr.Vertices[1].X, 1.7f);
  EXPECT_EQ(lr.Vertices[0].Name, "in-x");
}

// The group centre is x 3, from (0+2+4+6)/4, so (0, 0) becomes (6, 0). The callback reports shape
// indices in the group's order (id 3 is index 2, id 2 is index 1). Label 10005 and shape 4 are not
// touched.
TEST(FlipGroup, FlipsMembersAboutTheGroupCentreAndReportsEach) {
  Drawing d =
      DrawingOf({MakeShape(kPolygon, {{0, 0}, {2, 0}}, 2), MakeShape(kPolygon, {{4, 0}, {6, 0}}, 3),
                 MakeShape(kPolygon, {{9, 9}, {8, 8}}, 4)});
  std::vector<int> changed;
  FlipGroup(d, GroupOf({3, 2, 10005}), FlipDirection::kLeftRight,
            [&](Drawing&, int index) { changed.push_back(index); });
  EXPECT_EQ(changed, (std::vector<int>{2, 1}));
  ExpectPoint(d.Shapes[1], 1, 6, 0);
  ExpectPoint(d.Shapes[2], 2, 0, 0);
  ExpectPoint(d.Shapes[3], 1, 9, 9);
}

// Moving from (1, 1) to (3, 0) shifts by (2, −1). A 90° turn about (1, 1) is anticlockwise, and
// the by-reference form derives the same 90° from the directions (4, 0) and (0, 2).
TEST(TranslateAndRotate, KeepEverythingButCoordinates) {
  Shape s = MakeShape(kCuboid, {{1, 1}, {2, 1}});
  s.FillColor = 0x123456;
  const Shape moved = TranslateShape(s, P(1, 1), P(3, 0));
  ExpectPoint(moved, 2, 4, 0);
  EXPECT_EQ(moved.Kind, kCuboid);
  EXPECT_EQ(moved.FillColor, 0x123456);
  ExpectPoint(RotateShape(s, P(1, 1), 90), 2, 1, 2);
  ExpectPoint(RotateShapeByRef(s, P(1, 1), P(5, 1), P(1, 3)), 2, 1, 2);
}

// The edge (0, 0)-(3, 1) rises atan(1/3) ≈ 18.43°, so it is turned −18.43° about its left end
// whatever the order of its ends. In the vertical mode the lower end is the start, and an edge
// 18.43° off vertical gives +18.43.
TEST(EdgePlacement, TurnsAboutTheLeftEndAtMostAQuarterTurn) {
  Vertex start;
  EXPECT_NEAR(EdgePlacementTurn(P(0, 0), P(3, 1), true, &start), -18.43, 0.005);
  EXPECT_NEAR(EdgePlacementTurn(P(3, 1), P(0, 0), true, &start), -18.43, 0.005);
  EXPECT_EQ(start, P(0, 0));
  EXPECT_NEAR(EdgePlacementTurn(P(0, 0), P(-3, 1), true, &start), 18.43, 0.005);
  EXPECT_EQ(start, P(-3, 1));
  EXPECT_EQ(EdgePlacementTurn(P(0, 0), P(4, 0), true, nullptr), 0);
  EXPECT_EQ(EdgePlacementTurn(P(1, 5), P(1, 0), false, &start), 0);
  EXPECT_EQ(start, P(1, 0));  // the lower end
  EXPECT_NEAR(EdgePlacementTurn(P(0, 0), P(1, 3), false, nullptr), 18.43, 0.005);
}

// Edge 3 of the triangle closes from point 3 (0, 0) to point 1 (3, 1). It turns by −18.43° about
// (0, 0), which puts (3, 1) at (√10, 0).
TEST(EdgePlacement, TurnsTheShapeOrItsWholeGroup) {
  const Shape tri = MakeShape(kPolygon, {{3, 1}, {0, 2}, {0, 0}}, 2);
  Drawing d = DrawingOf({tri, MakeShape(kPolygon, {{3, 1}, {5, 5}}, 3)});
  std::vector<int> changed;
  const ShapeChanged note = [&](Drawing&, int index) { changed.push_back(index); };
  PlaceEdgeHorizontal(d, 1, 3, 0, note);  // the closing edge (0, 0)-(3, 1)
  ExpectPoint(d.Shapes[1], 1, std::sqrt(10.0f), 0);
  ExpectPoint(d.Shapes[1], 3, 0, 0);
  EXPECT_EQ(d.Shapes[2].Vertices[1].X, 3);  // not grouped: stays
  EXPECT_EQ(changed, (std::vector<int>{1}));

  d.Shapes[1] = tri;
  d.Groups.push_back(GroupOf({2, 3}));
  d.GroupCount = 1;
  changed.clear();
  // With a group holding both shapes, the other member turns about the same point, and the
  // callback reports both indices.
  PlaceEdgeHorizontal(d, 1, 3, 1, note);
  ExpectPoint(d.Shapes[2], 1, std::sqrt(10.0f), 0);
  EXPECT_EQ(changed, (std::vector<int>{1, 2}));

  // An edge or shape index that does not exist leaves the drawing equal to its copy.
  const Drawing before = d;
  PlaceEdgeVertical(d, 1, 9, 0, note);  // no such edge
  PlaceEdgeVertical(d, 7, 1, 0, note);  // no such shape
  EXPECT_EQ(d, before);
}

// Point 0 of a shape holds the centre choice. (0, 0) selects the shape's centre, (−1, 0) the
// origin, and (id, n) point n of that shape, so (2, 3) gives (4, 4). A missing point or shape
// gives no value.
TEST(RotationCentre, ReadFromTheHeader) {
  Shape a = MakeShape(kPolygon, {{0, 0}, {4, 0}, {4, 4}}, 2);
  Shape b = MakeShape(kPolygon, {{1, 1}, {3, 1}}, 3);
  Drawing d = DrawingOf({a, b});
  auto withHeader = [](Shape s, float x, float y) {
    s.Vertices[0].X = x;
    s.Vertices[0].Y = y;
    return s;
  };
  EXPECT_EQ(RotationCentre(d, b), ShapeCentre(b));
  EXPECT_EQ(RotationCentre(d, withHeader(b, -1, 0)), P(0, 0));
  EXPECT_EQ(RotationCentre(d, withHeader(b, 2, 3)), P(4, 4));
  EXPECT_FALSE(RotationCentre(d, withHeader(b, 2, 4)).has_value());  // no point 4
  EXPECT_FALSE(RotationCentre(d, withHeader(b, 9, 1)).has_value());  // no shape 9

  // The same header rules hold in a group. A member's (3, 2) picks point 2 of shape 3, which is
  // (3, 1). Without any header the group centre is used, and an empty group gives no value.
  d.Shapes[1] = withHeader(a, 3, 2);
  EXPECT_EQ(GroupRotationCentre(d, GroupOf({2, 3})), P(3, 1));
  d.Shapes[1] = withHeader(a, -1, 0);
  EXPECT_EQ(GroupRotationCentre(d, GroupOf({2, 3})), P(0, 0));
  d.Shapes[1] = a;
  EXPECT_EQ(GroupRotationCentre(d, GroupOf({2, 3})), GroupCentre(d, GroupOf({2, 3})));
  EXPECT_FALSE(GroupRotationCentre(d, GroupOf({})).has_value());
}

// The move step shifts both the shape and label 10002 by (1, 2). The rotation step turns 90° about
// (0, 2), taking (2, 2) to (0, 4), but leaves the label where it was.
TEST(GroupSteps, MoveCarriesLabelsAndRotationLeavesThem) {
  Drawing d = DrawingOf({MakeShape(kPolygon, {{1, 0}, {2, 0}}, 2)});
  TextLabel label;
  label.Id = 2;
  label.Left = 5;
  label.Top = 5;
  d.Labels.push_back(label);
  d.LabelCount = 1;
  const ShapeGroup g = GroupOf({2, 10002});
  MoveGroupStep(d, g, P(0, 0), P(1, 2));
  ExpectPoint(d.Shapes[1], 1, 2, 2);
  EXPECT_EQ(d.Labels[1].Left, 6);
  EXPECT_EQ(d.Labels[1].Top, 7);
  RotateGroupStep(d, g, P(0, 2), P(1, 2), P(0, 3));
  ExpectPoint(d.Shapes[1], 1, 0, 4);
  EXPECT_EQ(d.Labels[1].Left, 6);
}

}  // namespace
}  // namespace vz
