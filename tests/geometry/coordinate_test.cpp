// Plane primitives: angle quadrants, sentinels, segment gates and crossings.
#include "geometry/coordinate.h"

#include <gtest/gtest.h>

#include <cmath>

namespace vz {
namespace {

// Builds a plain point from two coordinates.
Vertex P(float x, float y) { return MakePoint(x, y); }

struct AngleCase {
  Vector2 U, V;
  float Expected;
};

TEST(AngleOf2Vec, QuadrantsAndZeroVectors) {
  // The angle is measured from u to v, counter-clockwise, in radians within [0, 2π). For example,
  // (1, 0) to (0, -1) gives 3π/2 rather than -π/2. Any zero vector yields 0.
  const AngleCase cases[] = {
      {{1, 0}, {1, 0}, 0},
      {{1, 0}, {0, 1}, 1.5707964f},
      {{1, 0}, {-1, 0}, 3.1415927f},
      {{1, 0}, {0, -1}, 4.712389f},
      {{1, 0}, {1, -1}, static_cast<float>(std::atan(-1.0) + 6.28318530715)},
      {{1, 0}, {-1, 1}, static_cast<float>(std::atan(-1.0) + 3.141592653575)},
      {{1, 0}, {-1, -1}, static_cast<float>(std::atan(1.0) + 3.141592653575)},
      {{0, 1}, {1, 0}, 4.712389f},  // measured from u, not from the x axis
      {{0, 0}, {1, 0}, 0},
      {{1, 0}, {0, 0}, 0},
      {{0.01f, 0}, {0, 0.05f}, 0},  // |u|·|v| below 0.001 counts as zero
  };
  for (const AngleCase& c : cases) {
    EXPECT_FLOAT_EQ(AngleOf2Vec(c.U, c.V), c.Expected)
        << "u=(" << c.U.X << "," << c.U.Y << ") v=(" << c.V.X << "," << c.V.Y << ")";
  }
}

TEST(AngleOf2Vec, DependsOnDirectionsOnly) {
  // Scaling either vector leaves the angle unchanged. DirAngle from (1, 1) to (1, 5), straight up,
  // gives π/2.
  EXPECT_EQ(AngleOf2Vec({1, 2}, {-3, 1}), AngleOf2Vec({10, 20}, {-0.3f, 0.1f}));
  EXPECT_EQ(DirAngle(P(1, 1), P(1, 5)), 1.5707964f);
}

TEST(CrossOf2Line, NearlyParallelLinesDoNotMeet) {
  // Lines that do not meet return 9999 in both coordinates. That sentinel differs from the 999
  // used by the segment functions below.
  const Vertex none = CrossOf2Line({1, 1, 0}, {2, 2, 5});
  EXPECT_EQ(none.X, 9999);
  EXPECT_EQ(none.Y, 9999);
  // Determinant 0.0005: still treated as parallel.
  EXPECT_EQ(CrossOf2Line({1, 0, 0}, {1, 0.0005f, 1}).X, 9999);
  const Vertex hit = CrossOf2Line(LineBy2Pnt(P(0, 0), P(2, 2)), LineBy2Pnt(P(0, 2), P(2, 0)));
  EXPECT_FLOAT_EQ(hit.X, 1);
  EXPECT_FLOAT_EQ(hit.Y, 1);
  EXPECT_TRUE(hit.Name.empty());
}

TEST(DistToLine, DegenerateLineIsZero) {
  // A line through two equal points gives distance 0. (5, 5) lies 4 from both y = 1 and x = 1.
  EXPECT_EQ(DistToLine(P(5, 5), LineBy2Pnt(P(1, 1), P(1, 1))), 0);
  EXPECT_FLOAT_EQ(DistToLine(P(5, 5), LineBy2Pnt(P(0, 1), P(3, 1))), 4);
  EXPECT_FLOAT_EQ(DistToLine(P(5, 5), LineBy2Pnt(P(1, 0), P(1, 3))), 4);
}

struct SegCase {
  Vertex Point, A, B;
  float Expected;
};

TEST(DistToSeg, OnlyPointsBesideTheSegmentAreMeasured) {
  // 999 means the point is not beside the segment. The slanted case works out as |1 − 1.5| / √2 ≈
  // 0.35355 from the line y = x.
  const SegCase cases[] = {
      {P(3, 2), P(0, 0), P(0, 4), 3},        // beside a vertical segment
      {P(3, 0.05f), P(0, 0), P(0, 4), 999},  // within 0.1 of its end
      {P(0, 6), P(0, 0), P(0, 4), 999},      // on the extension, beyond the end
      {P(2, -1), P(0, 0), P(4, 0), 1},       // beside a horizontal segment
      {P(5, 0), P(0, 0), P(4, 0), 999},
      {P(1, 1.5f), P(0, 0), P(4, 4), 0.35355338f},  // inside the box of a slanted one
      {P(-0.5f, 0), P(0, 0), P(4, 4), 999},
  };
  for (const SegCase& c : cases) {
    EXPECT_FLOAT_EQ(DistToSeg(c.Point, c.A, c.B), c.Expected)
        << "(" << c.Point.X << "," << c.Point.Y << ")";
  }
}

TEST(InSegBox, NearlyVerticalSegmentGateExcludesEnds) {
  // A segment leaning 0.1 over 4 still counts as nearly vertical. A point passes only when its y
  // is at least 0.1 from an end, so 0.1 passes and 0.09 fails.
  EXPECT_TRUE(InSegBox(P(3, 0.1f), P(0, 0), P(0.1f, 4)));
  EXPECT_FALSE(InSegBox(P(3, 0.09f), P(0, 0), P(0.1f, 4)));
  EXPECT_FALSE(InSegBox(P(3, 2), P(0, 0), P(0.2f, 4)));  // not nearly vertical any more
}

TEST(MirrorPnt, ReflectsAndKeepsPointsOnTheAxis) {
  // Mirroring in the x axis turns (2, 1) into (2, -1). Mirroring in y = x turns (2, 0) into (0,
  // 2).
  const Vertex m = MirrorPnt(P(2, 1), P(0, 0), P(1, 0));
  EXPECT_FLOAT_EQ(m.X, 2);
  EXPECT_FLOAT_EQ(m.Y, -1);
  Vertex named = P(3, 0);
  named.Name = "A";
  const Vertex same = MirrorPnt(named, P(0, 0), P(1, 0));
  EXPECT_EQ(same.X, 3);
  EXPECT_EQ(same.Y, 0);
  EXPECT_TRUE(same.Name.empty());  // a fresh point
  const Vertex diag = MirrorPnt(P(2, 0), P(0, 0), P(1, 1));
  EXPECT_NEAR(diag.X, 0, 1e-6);
  EXPECT_NEAR(diag.Y, 2, 1e-6);
}

TEST(Rotation, RotatePntAndRotateByRef) {
  Vertex p = P(1, 0);
  p.Name = "B";
  // Angles are in degrees, counter-clockwise: (1, 0) turned 90° about the origin becomes (0, 1).
  const Vertex r = RotatePnt(p, P(0, 0), 90);
  EXPECT_NEAR(r.X, 0, 1e-6);
  EXPECT_NEAR(r.Y, 1, 1e-6);
  EXPECT_EQ(r.Name, "B");  // a copy keeps the other fields

  // The point is turned about the first point by the angle between the rays to the second and
  // third. From (2, 1) to (1, 5) around (1, 1) is 90°, so (3, 1) goes to (1, 3). When the second
  // point equals the centre, nothing moves.
  const Vertex q = RotateByRef(P(3, 1), P(1, 1), P(2, 1), P(1, 5));
  EXPECT_NEAR(q.X, 1, 1e-6);
  EXPECT_NEAR(q.Y, 3, 1e-6);
  const Vertex unchanged = RotateByRef(P(3, 1), P(1, 1), P(1, 1), P(1, 5));
  EXPECT_EQ(unchanged.X, 3);
  EXPECT_EQ(unchanged.Y, 1);
}

TEST(LocalFrame, FromLocalUndoesToLocal) {
  const Vertex o = P(2, -1);
  const Vertex local = ToLocal(P(5, 3), o, 0.7f);
  // (5, 3) − (2, −1) = (3, 4), so the local point keeps length 5, and its squared length is 25.
  EXPECT_FLOAT_EQ(local.X * local.X + local.Y * local.Y, 25);
  const Vertex back = FromLocal(local, o, 0.7f);
  EXPECT_NEAR(back.X, 5, 1e-5);
  EXPECT_NEAR(back.Y, 3, 1e-5);
}

TEST(FootAndMove, Degenerate) {
  const Vertex foot = FootOnLine(P(1, 3), P(0, 0), P(4, 0));
  EXPECT_FLOAT_EQ(foot.X, 1);
  EXPECT_FLOAT_EQ(foot.Y, 0);
  // A degenerate line gives a foot of 9999. A zero direction leaves a point in place, and a zero
  // vector has a zero normal.
  EXPECT_EQ(FootOnLine(P(1, 3), P(2, 2), P(2, 2)).X, 9999);
  EXPECT_EQ(MovePnt(P(1, 1), {0, 0}, 5).X, 1);
  EXPECT_EQ(UnitNormal({0, 0}), (Vector2{0, 0}));
  EXPECT_EQ(UnitNormal({0, 2}), (Vector2{1, 0}));  // a quarter turn clockwise
}

struct CrossCase {
  const char* Name;
  Vertex A1, A2, B1, B2;
  bool Found;
  float X, Y;
};

TEST(CrossOf2Seg, EndsThatOnlyTouchCountAsMet) {
  // Segments meet when an end only touches the other segment. A gap of 0.01 or 0.1 counts as no
  // meeting, reported with the point (999, 999).
  const CrossCase cases[] = {
      {"crossing", P(0, 0), P(2, 2), P(0, 2), P(2, 0), true, 1, 1},
      {"touching end of second", P(0, 0), P(4, 0), P(2, 0), P(2, 3), true, 2, 0},
      {"touching end of first", P(0, 0), P(2, 0), P(2, -1), P(2, 1), true, 2, 0},
      {"second stops short", P(0, 0), P(4, 0), P(2, 0.01f), P(2, 3), false, 999, 999},
      {"first stops short", P(0, 0), P(1.9f, 0), P(2, -1), P(2, 1), false, 999, 999},
      {"parallel", P(0, 0), P(4, 0), P(0, 1), P(4, 1), false, 999, 999},
      {"degenerate", P(0, 0), P(0, 0), P(0, 1), P(4, 1), false, 999, 999},
  };
  for (const CrossCase& c : cases) {
    const SegmentCrossing r = CrossOf2Seg(c.A1, c.A2, c.B1, c.B2);
    EXPECT_EQ(r.Found, c.Found) << c.Name;
    EXPECT_FLOAT_EQ(r.Point.X, c.X) << c.Name;
    EXPECT_FLOAT_EQ(r.Point.Y, c.Y) << c.Name;
  }
}

}  // namespace
}  // namespace vz
