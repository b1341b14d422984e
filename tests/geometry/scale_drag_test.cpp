// The scaling drags: factors with their lower bounds, the Shift and Ctrl
// variants, the solids' own fixed points and flip guards.
#include "geometry/scale_drag.h"

#include <gtest/gtest.h>

#include <cmath>

#include "geometry/shape_metrics.h"
#include "geometry/transform.h"
#include "metric_fixtures.h"

namespace vz {
namespace {

using test::Cube;
using test::MakeShape;

Vertex P(float x, float y) { return MakePoint(x, y); }

void ExpectPoint(const Shape& s, int i, float x, float y) {
  EXPECT_NEAR(s.Vertices[i].X, x, 1e-5) << "point " << i;
  EXPECT_NEAR(s.Vertices[i].Y, y, 1e-5) << "point " << i;
}

TEST(UniformScaleMove, FactorAndItsLowerBound) {
  const Shape s = MakeShape(kPolygon, {{1, 0}, {0, 1}, {-1, 0}});
  const Vertex c = P(0, 0);
  ExpectPoint(UniformScaleMove(s, c, P(2, 0), P(0, 4), false), 1, 2, 0);
  // Pressed 0.05 from the centre the reach counts as 0.1: factor 5, not 10.
  ExpectPoint(UniformScaleMove(s, c, P(0.05f, 0), P(0.5f, 0), false), 1, 5, 0);
  // A temporary group has no lower bound, and a press on its centre has no
  // factor at all.
  ExpectPoint(UniformScaleMove(s, c, P(0.05f, 0), P(0.5f, 0), true), 1, 10, 0);
  EXPECT_EQ(UniformScaleMove(s, c, c, P(3, 0), true), s);
}

TEST(VerticalScaleMove, NoKeyScalesHeightsAboutTheCentre) {
  Shape tri = MakeShape(kPolygon, {{-1, -1}, {1, -1}, {0, 2}});
  tri.Vertices[3].Name = "A";
  const Shape r = VerticalScaleMove(tri, ShapeCentre(tri), P(0, 1), P(0, 2), kNoKey, false);
  ExpectPoint(r, 1, -1, -2);
  ExpectPoint(r, 3, 0, 4);
  EXPECT_EQ(r.Vertices[3].Name, "A");
  // A press level with the centre gives no factor: the move changes nothing.
  EXPECT_EQ(VerticalScaleMove(tri, ShapeCentre(tri), P(3, 0), P(3, 2), kNoKey, false), tri);
}

TEST(VerticalScaleMove, KeyVariants) {
  // Points straight below the press point and 3 units to its side.
  const Shape s = MakeShape(kPolyline, {{0, -1}, {3, -1}, {0, 2}, {0, 0}});
  const Vertex q = P(0, 0);
  const Vertex press = P(0, 1);
  const Vertex up = P(0, 2);  // k = 2

  const Shape shift = VerticalScaleMove(s, q, press, up, kShiftKey, false);
  const float nearMove = shift.Vertices[1].Y + 1;
  const float farMove = shift.Vertices[2].Y + 1;
  EXPECT_FLOAT_EQ(nearMove, -1);
  EXPECT_NEAR(farMove / nearMove, 0.41, 0.005);
  EXPECT_FLOAT_EQ(shift.Vertices[2].X, 3);

  // Ctrl pressed above the centre and dragged up: everything moves up, the
  // more the farther from the centre.
  const Shape ctrl = VerticalScaleMove(s, q, press, up, kCtrlKey, false);
  EXPECT_FLOAT_EQ(ctrl.Vertices[1].Y, 0);
  EXPECT_FLOAT_EQ(ctrl.Vertices[3].Y, 4);
  EXPECT_FLOAT_EQ(ctrl.Vertices[4].Y, 0);

  // Shift and Ctrl at the first move (k = 1): the far side is pulled to 40 %.
  const Shape both = VerticalScaleMove(s, q, press, press, kShiftCtrlKey, false);
  EXPECT_FLOAT_EQ(both.Vertices[1].Y, -0.4f);
  EXPECT_FLOAT_EQ(both.Vertices[3].Y, 2);
  EXPECT_FLOAT_EQ(both.Vertices[4].Y, 0);
}

TEST(VerticalScaleMove, CubeMovesItsBottomAndStaysUpright) {
  const Shape cube = Cube();
  const Vertex c = ShapeCentre(cube);
  const Shape taller = VerticalScaleMove(cube, c, P(1, 0), P(1, -1), kNoKey, false);
  for (int i : {1, 5, 6, 7}) ExpectPoint(taller, i, cube.Vertices[i].X, cube.Vertices[i].Y);
  ExpectPoint(taller, 2, 0, -1);
  ExpectPoint(taller, 3, 2, -1);
  ExpectPoint(taller, 4, 3, 0);
  // Dragging the bottom 1 unit above the top: the cube grows 1 unit
  // downward instead of turning over.
  const Shape dragged = VerticalScaleMove(cube, c, P(1, 0), P(1, 3), kNoKey, false);
  ExpectPoint(dragged, 2, 0, 1);
  ExpectPoint(dragged, 3, 2, 1);
  // In a temporary group the factor is measured from the group's pivot and
  // nothing guards the cube: its bottom may pass its top.
  const Shape member = VerticalScaleMove(cube, P(0, 0), P(1, 1), P(1, -3), kNoKey, true);
  ExpectPoint(member, 2, 0, 8);
  ExpectPoint(member, 6, 1, 3);
}

// A cylinder of width 4 between y 0 and 4, in the stored layout: 1..19 the
// far half of the top ellipse, 20..38 the near half of the bottom one,
// 39..55 the near half of the top one.
Shape Cylinder() {
  Shape s = MakeShape(kCylinder, {});
  auto add = [&](double degrees, double y) {
    const double t = degrees * 3.141592653575 / 180;
    s.Vertices.push_back(MakePoint(2 + 2 * std::cos(t), y + 0.6 * std::sin(t)));
  };
  for (int i = 1; i <= 19; ++i) add((i - 1) * 10, 4);
  for (int i = 20; i <= 38; ++i) add((i - 2) * 10, 0);
  for (int i = 39; i <= 55; ++i) add((i - 20) * 10, 4);
  s.VertexCount = 55;
  return s;
}

TEST(VerticalScaleMove, CylinderMovesItsBottomArcAndStaysUpright) {
  const Shape cyl = Cylinder();
  const Vertex c = ShapeCentre(cyl);
  // Fixed at the front of the top rim (point 47, y 3.4); pressed 4 below it.
  const Shape taller = VerticalScaleMove(cyl, c, P(2, -0.6f), P(2, -1.6f), kNoKey, false);
  ExpectPoint(taller, 29, 2, -1.6f);
  ExpectPoint(taller, 20, 0, -1);
  ExpectPoint(taller, 19, 0, 4);
  ExpectPoint(taller, 47, 2, 3.4f);
  // Dragged 2 above the top rim: grown downward instead of turned over.
  const Shape guarded = VerticalScaleMove(cyl, c, P(2, -0.6f), P(2, 5.4f), kNoKey, false);
  ExpectPoint(guarded, 20, 0, 2);
}

TEST(HorizontalScaleMove, CubeWidthFollowsTheBackTopEdge) {
  const Shape cube = Cube();
  const Vertex c = ShapeCentre(cube);
  const Shape wider = HorizontalScaleMove(cube, c, P(3, 2), P(5, 2), kNoKey, false);
  for (int i : {1, 2, 6}) ExpectPoint(wider, i, cube.Vertices[i].X, cube.Vertices[i].Y);
  ExpectPoint(wider, 3, 4, 0);
  ExpectPoint(wider, 4, 5, 1);
  ExpectPoint(wider, 5, 5, 3);
  ExpectPoint(wider, 7, 4, 2);
  // Dragged far to the left of the back top left corner: no mirror image.
  const Shape guarded = HorizontalScaleMove(cube, c, P(3, 2), P(-2, 2), kNoKey, false);
  ExpectPoint(guarded, 5, 4, 3);
}

TEST(ObliqueScaleMove, StretchesAlongThePressDirection) {
  const Shape rect = MakeShape(kPolygon, {{-2, -1}, {2, -1}, {2, 1}, {-2, 1}});
  const Vertex c = ScalePivot(rect, ScaleTool::kOblique);
  const float theta = 0.7853982f;  // pressed at (1, 1)
  const Shape r = ObliqueScaleMove(rect, c, theta, P(1, 1), P(2, 1), kNoKey);
  ExpectPoint(r, 3, 3.5f, 2.5f);
  ExpectPoint(r, 1, -3.5f, -2.5f);
  EXPECT_EQ(r.Kind, kPolygon);
  EXPECT_FALSE(IsRectangle(r));
}

TEST(ObliqueScaleMove, CubeWithShiftShiftsItsBackFace) {
  const Shape cube = Cube();
  const Vertex c = ScalePivot(cube, ScaleTool::kOblique);
  EXPECT_EQ(c.X, 1);  // midpoint of points 1 and 3
  const Shape right = ObliqueScaleMove(cube, c, 0.8f, P(3, 3), P(4, 2), kShiftKey);
  for (int i : {4, 5, 6}) ExpectPoint(right, i, cube.Vertices[i].X + 1, cube.Vertices[i].Y);
  for (int i : {1, 2, 3, 7}) ExpectPoint(right, i, cube.Vertices[i].X, cube.Vertices[i].Y);
  // Left of point 7's x + 0.1 the pointer counts as being there.
  const Shape left = ObliqueScaleMove(cube, c, 0.8f, P(3, 3), P(0, 3), kShiftKey);
  ExpectPoint(left, 5, 2.1f, 3);
  // Without Shift the depth follows the factor from point 7.
  const Shape deeper = ObliqueScaleMove(cube, c, 0.8f, P(3, 3), P(4, 3), kNoKey);
  ExpectPoint(deeper, 5, 4, 4);
}

TEST(ScalePivot, SolidsTakeTheirOwnPivotOnlyForObliqueScaling) {
  const Shape cube = Cube();
  EXPECT_EQ(ScalePivot(cube, ScaleTool::kUniform), ShapeCentre(cube));
  const Vertex oblique = ScalePivot(cube, ScaleTool::kOblique);
  EXPECT_FLOAT_EQ(oblique.X, 1);
  EXPECT_FLOAT_EQ(oblique.Y, 1);
}

TEST(ClampedOffset, KeepsSignAndMinimum) {
  EXPECT_EQ(ClampedOffset(1, 0.95, 0.1), 0.1);
  EXPECT_EQ(ClampedOffset(0.95, 1, 0.1), -0.1);
  EXPECT_EQ(ClampedOffset(3, 1, 0.1), 2);
  EXPECT_EQ(ClampedOffset(1, 1, 0.1), 0);
}

}  // namespace
}  // namespace vz
