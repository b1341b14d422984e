// Linked shapes: mirror images and rotation copies following their sources,
// propagation, the cascading delete and the detached copy.
#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "cut_fixtures.h"
#include "geometry/coordinate.h"
#include "geometry/link_descriptor.h"
#include "geometry/link_edit.h"
#include "geometry/link_update.h"
#include "geometry/transform.h"
#include "geometry/vertex_edit.h"

namespace vz {
namespace {

using testing::DrawingOf;
using testing::HasPoint;
using testing::MakeShape;
using testing::Square;

// A polygon at (1,1), (3,1), (2,3); edge 1 runs from the first point to the second, along y = 1,
// which the own-edge mirror test relies on.
Shape Triangle() { return MakeShape(kPolygon, {{1, 1}, {3, 1}, {2, 3}}); }

// Moves the shape at `index` by (dx, dy) and lets its dependents follow.
void MoveAndPropagate(Drawing& drawing, int index, float dx, float dy,
                      PropagationContext& context) {
  // Translating by the offset from (0,0) to (dx,dy) shifts every point by (dx,dy); the result
  // replaces the shape in place, so dependents read the moved source from the drawing.
  drawing.Shapes[index] = TranslateShape(drawing.Shapes[index], MakePoint(0, 0), MakePoint(dx, dy));
  const Shape moved = drawing.Shapes[index];
  context.Visited.clear();  // a new pointer move
  // Clearing Visited first means no shape counts as already updated from an earlier move; the
  // tests below reuse one context for several moves in a row.
  UpdateDependents(drawing, moved, context);
}

TEST(MirrorImage, FollowsSourceAndAxisDuringADrag) {
  // Triangle 2, square 3 whose edge 2 (x = 6) is the axis; the image is 4.
  Drawing drawing = DrawingOf({Triangle(), Square(4, 0, 2)});
  // The arguments are the source index, the axis shape index and the axis edge; the image is
  // appended at index 3 with the next id, 4.
  ASSERT_EQ(MakeMirrorImage(drawing, 1, 2, 2), 3);
  const Shape& image = drawing.Shapes[3];
  EXPECT_EQ(image.Id, 4);
  EXPECT_EQ(image.Kind, kPolygon + kMirrorOffset);
  EXPECT_EQ(image.Vertices[0].Name, MirrorInPart(2, 3, 2));
  // Both the source and the axis shape list the image in their out part, so moving either one
  // redraws it.
  EXPECT_EQ(OutList(drawing.Shapes[1]), " 4,");
  EXPECT_EQ(OutList(drawing.Shapes[2]), " 4,");
  // (1,1) mirrored in x = 6 lands at 6 + (6 - 1) = 11.
  EXPECT_TRUE(HasPoint(image, 11, 1));

  PropagationContext context;
  MoveAndPropagate(drawing, 1, 0, 1, context);  // the triangle up by one
  // (1,1) moved up to (1,2) mirrors to (11,2).
  EXPECT_TRUE(HasPoint(drawing.Shapes[3], 11, 2));
  MoveAndPropagate(drawing, 2, 1, 0, context);  // the axis right by one
  // With the axis at x = 7, (1,2) mirrors to 7 + 6 = 13.
  EXPECT_TRUE(HasPoint(drawing.Shapes[3], 13, 2));
  // Propagation recomputes points only; the link text still names source 2, axis 3 and edge 2.
  EXPECT_EQ(drawing.Shapes[3].Vertices[0].Name, MirrorInPart(2, 3, 2));
}

TEST(MirrorImage, InOwnEdgeIsListedTwiceAndRedrawnOnce) {
  Drawing drawing = DrawingOf({Triangle()});
  ASSERT_EQ(MakeMirrorImage(drawing, 1, 1, 1), 2);
  // The triangle is source and axis at once, so the image id 3 is recorded once for each role.
  EXPECT_EQ(OutList(drawing.Shapes[1]), " 3, 3,");

  // The caller hears of the image once, with where it was and where it is.
  PropagationContext context;
  std::vector<std::pair<Shape, Shape>> moved;
  // Each redrawn shape is reported as a pair: before and after.
  context.Moved = [&moved](const Shape& before, const Shape& after) {
    moved.emplace_back(before, after);
  };
  const Shape imageBefore = drawing.Shapes[2];
  MoveAndPropagate(drawing, 1, 0.5f, 0, context);
  // Only one report, although id 3 is listed twice in the source's out list.
  ASSERT_EQ(moved.size(), 1u);
  EXPECT_EQ(moved[0].first, imageBefore);
  EXPECT_EQ(moved[0].second, drawing.Shapes[2]);
  // Edge 1 runs along y = 1, so the apex (2,3) mirrors to (2,-1); after the half-unit shift it is
  // (2.5,-1).
  EXPECT_TRUE(HasPoint(drawing.Shapes[2], 2.5f, -1));
}

TEST(MirrorImage, TakesOverAPointAddedToTheSource) {
  Drawing drawing = DrawingOf({Triangle(), MakeShape(kPolyline, {{-5, 0}, {-5, 5}})});
  // The image mirrors the triangle in edge 1 of the polyline, the line x = -5.
  ASSERT_EQ(MakeMirrorImage(drawing, 1, 2, 1), 3);
  drawing.Shapes[3].Vertices[1].Name = "A'";
  // Only the source gains the point here; the image keeps three points until UpdateDependents
  // below rebuilds it.
  drawing.Shapes[1] = InsertVertex(drawing.Shapes[1], MakePoint(2, 0.5f), 1);
  PropagationContext context;
  UpdateDependents(drawing, drawing.Shapes[1], context);
  const Shape& image = drawing.Shapes[3];
  EXPECT_EQ(image.VertexCount, 4);
  // (2,0.5) mirrored in x = -5 is -5 - 7 = -12, with y unchanged.
  EXPECT_TRUE(HasPoint(image, -12, 0.5f));
  EXPECT_EQ(image.Vertices[1].Name, "A'");  // kept points keep their names
}

TEST(RotationCopy, FractionOfATurnIsKeptAfterTheSourceMoves) {
  Shape source = Triangle();
  source.Vertices[0].X = -1;  // turns about the origin
  Drawing drawing = DrawingOf({source});
  PropagationContext context;
  const int copy = RotateByAngle(drawing, 1, 51.42857f, context);
  ASSERT_EQ(copy, 2);
  EXPECT_EQ(drawing.Shapes[2].Kind, kRotationOffset);
  // The fields are source id 2, then centre shape -1 and centre point 0 from the source's header
  // point, then the angle.
  EXPECT_EQ(drawing.Shapes[2].Vertices[0].Name, "in-rotps, 2,-1, 0, 51.42857,");
  EXPECT_EQ(drawing.Shapes[2].Vertices[0].X, -1);

  MoveAndPropagate(drawing, 1, 3, -2, context);
  for (int i = 1; i <= 3; ++i) {
    const Vertex& from = drawing.Shapes[1].Vertices[i];
    const Vertex& to = drawing.Shapes[2].Vertices[i];
    const double turn = std::atan2(to.Y, to.X) - std::atan2(from.Y, from.X);
    // The difference of two atan2 values can be off by a whole turn; remainder(..., 360) folds it
    // into -180..180 before the comparison.
    EXPECT_NEAR(std::remainder(turn * 180 / 3.141592653575, 360), 51.42857, 1e-4);
  }
}

TEST(RotationCopy, WithoutCentreTurnsInPlace) {
  Drawing drawing = DrawingOf({Square(0, 0, 2)});
  PropagationContext context;
  // A return of 0 means no copy: the drawing keeps one shape, and the square itself is turned by
  // 90 degrees.
  EXPECT_EQ(RotateByAngle(drawing, 1, 90, context), 0);
  EXPECT_EQ(drawing.ShapeCount, 1);
  EXPECT_TRUE(HasPoint(drawing.Shapes[1], 2, 0));
  EXPECT_TRUE(HasPoint(drawing.Shapes[1], 0, 2));
  EXPECT_NEAR(drawing.Shapes[1].Vertices[1].X, 2, 1e-5);  // point 1 went round
}

TEST(RotationCopy, ChainAboutOneVertexTurnsWithTheFirstSource) {
  // Shape 2 turns about point 1 of shape 3 (at the origin).
  Shape source = Square(1, 0, 1);
  source.Vertices[0].X = 3;
  source.Vertices[0].Y = 1;
  Drawing drawing = DrawingOf({source, MakeShape(kPolyline, {{0, 0}, {0, -3}})});
  PropagationContext context;
  const int first = RotateByAngle(drawing, 1, 90, context);
  // The second turn is applied to the first copy, which keeps the same centre, so shape 4 ends up
  // as a half turn of the source about the origin.
  const int second = RotateByAngle(drawing, first, 90, context);
  ASSERT_EQ(second, 4);
  EXPECT_EQ(OutList(drawing.Shapes[2]), " 4, 5,");  // the centre's shape knows both
  // (1,0) turned twice by 90 degrees about the origin is (-1,0).
  EXPECT_TRUE(HasPoint(drawing.Shapes[4], -1, 0));

  MoveAndPropagate(drawing, 1, 1, 0, context);  // source from x 1..2 to 2..3
  // (2,0) turned a quarter turn about the origin is (0,2).
  EXPECT_TRUE(HasPoint(drawing.Shapes[3], 0, 2));
  // A half turn takes (2,0) to (-2,0).
  EXPECT_TRUE(HasPoint(drawing.Shapes[4], -2, 0));
  MoveAndPropagate(drawing, 2, 0, 1, context);  // the centre up by one
  // With the centre now at (0,1), a half turn sends (2,0) to (-2,2) and (3,1) to (-3,1).
  EXPECT_TRUE(HasPoint(drawing.Shapes[4], -2, 2));
  EXPECT_TRUE(HasPoint(drawing.Shapes[4], -3, 1));
}

TEST(RecomputeLinked, UnusableLinksLeaveTheShapeAsItIs) {
  const char* names[] = {
      "in-symmetl,,",             // numbers missing: no source 0
      "in-symmetl, 2, 3, 9,",     // axis edge beyond the axis shape's points
      "in-symmetl, 40, 3, 1,",    // source gone
      "in-rotps, 2, 40, 1, 90,",  // centre shape gone
      "in-rotps, 2, 3, 7, 90,",   // centre point gone
      "in-unknown, 2, 3, 1,",
      "in-symmetl, 99999, 3, 1,",  // an id that cannot exist
  };
  // Each name is tried on a drawing where ids 2 and 3 exist, so only the flaw noted beside it can
  // make the link unusable.
  for (const char* name : names) {
    Shape derived = Square(5, 5, 1, kPolygon + kMirrorOffset);
    derived.Vertices[0].Name = name;
    const Drawing drawing = DrawingOf({Triangle(), Square(0, 0, 1), derived});
    // RecomputeLinked takes an id, 4 here for the shape at index 3, and returns that shape
    // unchanged when its link cannot be followed.
    EXPECT_EQ(RecomputeLinked(drawing, 4), drawing.Shapes[3]) << name;
  }
  // An id with no shape in the drawing gives a shape with no points.
  EXPECT_EQ(RecomputeLinked(DrawingOf({Triangle()}), 9).VertexCount, 0);
}

TEST(UpdateDependents, CyclesAndStaleIdsEndQuietly) {
  Shape a = Square(0, 0, 1);
  // The header names are written by hand: a and b mirror each other, and a also lists id 77, which
  // no shape has.
  a.Vertices[0].Name = "in-symmetl, 3, 3, 1,out- 3, 77,";
  Shape b = Square(2, 0, 1);
  b.Vertices[0].Name = "in-symmetl, 2, 2, 1,out- 2,";
  Drawing drawing = DrawingOf({a, b});
  PropagationContext context;
  UpdateDependents(drawing, drawing.Shapes[1], context);
  // Only ids 2 and 3 get recorded: the path back to 2 ends at an already visited shape, and 77
  // adds nothing.
  EXPECT_EQ(context.Visited.size(), 2u);
}

TEST(DeleteShapeLinked, RemovesExactlyTheDerivedShapes) {
  Drawing drawing = MakeBlankDrawing();
  // Ids 15 and 17 contain the digits of 1, 5 and 7, so keeping those three shows the out list is
  // read as whole ids.
  for (int id : {1, 5, 7, 15, 17}) {
    Shape shape = Square(0, 0, 1);
    shape.Id = static_cast<std::int16_t>(id);
    AppendShape(drawing, shape);
  }
  drawing.Shapes[4].Vertices[0].Name = "out- 17,";
  // Index 4 holds id 15; its out list takes id 17 along with it.
  DeleteShapeLinked(drawing, 4);
  ASSERT_EQ(drawing.ShapeCount, 3);
  EXPECT_EQ(drawing.Shapes[1].Id, 1);
  EXPECT_EQ(drawing.Shapes[2].Id, 5);
  EXPECT_EQ(drawing.Shapes[3].Id, 7);
}

TEST(DeleteShapeLinked, SourceOrAxisTakesTheImageAlong) {
  for (int deleted : {1, 2}) {
    Drawing drawing = DrawingOf({Triangle(), Square(4, 0, 2), Square(10, 10, 1)});
    const int image = MakeMirrorImage(drawing, 1, 2, 2);
    // The second image mirrors the first in edge 4 of the axis square, so it depends on both the
    // first image and the square.
    ASSERT_NE(MakeMirrorImage(drawing, image, 2, 4), 0);  // an image of the image
    DeleteShapeLinked(drawing, deleted);
    // Deleting the triangle removes image 5 and, through it, image 6; deleting the square removes
    // both directly, as their axis. Either way, the other first shape and id 4 remain.
    ASSERT_EQ(drawing.ShapeCount, 2) << deleted;
    EXPECT_EQ(drawing.Shapes[2].Id, 4);
  }
}

TEST(DeleteGroupMembersLinked, TakesLinkedShapesAlong) {
  Drawing drawing = DrawingOf({Triangle(), Square(4, 0, 2), Square(10, 10, 1)});
  MakeMirrorImage(drawing, 1, 2, 2);
  ShapeGroup group;
  group.MemberCount = 2;
  // Element 0 is unused, and the members are ids: 2, the triangle, and 4, the far square. The
  // image, id 5, goes too because its source does.
  group.Members = {0, 2, 4};
  AddGroup(drawing, group);
  DeleteGroupMembersLinked(drawing, drawing.Groups[1]);
  ASSERT_EQ(drawing.ShapeCount, 1);  // the axis square stays
  EXPECT_EQ(drawing.Shapes[1].Id, 3);
  // The group itself is removed along with its members.
  EXPECT_EQ(drawing.GroupCount, 0);
}

TEST(DetachedCopy, MirrorImageBecomesAPlainUnnamedShape) {
  Drawing drawing = DrawingOf({Triangle(), Square(4, 0, 2)});
  drawing.Shapes[1].Vertices[1].Name = "A,0.2,0.3";
  const int image = MakeMirrorImage(drawing, 1, 2, 2);
  // Header X is set to 3 so the check below shows that the copy resets it to 0.
  drawing.Shapes[image].Vertices[0].X = 3;
  const Shape copy = DetachedCopy(drawing.Shapes[image]);
  // The mirror offset is taken off the kind, leaving a plain polygon.
  EXPECT_EQ(copy.Kind, kPolygon);
  EXPECT_TRUE(copy.Vertices[0].Name.empty());
  EXPECT_EQ(copy.Vertices[0].X, 0);
  // The copy's header Aux keeps the id of the image it was taken from.
  EXPECT_EQ(copy.Vertices[0].Aux, drawing.Shapes[image].Id);
  for (int i = 1; i <= copy.VertexCount; ++i) EXPECT_TRUE(copy.Vertices[i].Name.empty());
  // A one-point source gives an empty copy.
  EXPECT_EQ(DetachedCopy(MakeShape(kPolygon, {{1, 1}})).VertexCount, 0);
}

TEST(MakeGroupMirrorImages, LabelsAreSkipped) {
  Drawing drawing =
      DrawingOf({Triangle(), Square(4, 0, 2), MakeShape(kPolyline, {{8, 0}, {8, 1}})});
  ShapeGroup group;
  group.MemberCount = 3;
  // Element 0 is unused; 10002 is the label member the test name refers to and gets no image, so
  // only ids 2 and 3 are mirrored.
  group.Members = {0, 2, 10002, 3};
  // The axis is edge 1 of the polyline at index 3, the line x = 8.
  MakeGroupMirrorImages(drawing, group, 3, 1);
  ASSERT_EQ(drawing.ShapeCount, 5);
  EXPECT_EQ(drawing.Shapes[4].Kind, kPolygon + kMirrorOffset);
  EXPECT_EQ(drawing.Shapes[5].Kind, kPolygon + kMirrorOffset);
  // The axis shape lists both new images, ids 5 and 6.
  EXPECT_EQ(OutList(drawing.Shapes[3]), " 5, 6,");
}

}  // namespace
}  // namespace vz
