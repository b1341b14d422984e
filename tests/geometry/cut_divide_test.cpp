// Equal division: strips, sectors and triangles, their colours and ids, and
// the shapes that are refused.
#include <gtest/gtest.h>

#include <cmath>

#include "cut_fixtures.h"
#include "geometry/coordinate.h"
#include "geometry/divide.h"
#include "geometry/link_descriptor.h"
#include "geometry/link_edit.h"
#include "geometry/piece_tools.h"
#include "geometry/shape_metrics.h"
#include "model/color.h"

namespace vz {
namespace {

using testing::DrawingOf;
using testing::HasPoint;
using testing::MakeShape;
using testing::PolygonArea;
using testing::RegularShape;

// Quarter-circle sector of radius 5: 19 arc points at 5° steps from angle 0 to π/2, then the
// centre, 20 vertices in all.
Shape Sector19() {
  Shape sector = MakeShape(kSector, {});
  for (int i = 0; i < 19; ++i) {
    const double a = 3.141592653575 / 2 * i / 18;
    sector.Vertices.push_back(MakePoint(5 * std::cos(a), 5 * std::sin(a)));
  }
  sector.Vertices.push_back(MakePoint(0, 0));
  sector.VertexCount = 20;
  return sector;
}

TEST(DivideRectangle, StripsFollowTheLongerSide) {
  struct Case {
    const char* Name;
    Shape Rectangle;
    // Strip i begins at (i − 1) times this offset, so the cut runs across the longer side.
    float StripX, StripY;  // offset from one strip's first point to the next
  };
  const Case cases[] = {
      {"first side longer", MakeShape(kPolygon, {{0, 0}, {6, 0}, {6, 2}, {0, 2}}), 2, 0},
      {"second side longer", MakeShape(kPolygon, {{0, 0}, {2, 0}, {2, 6}, {0, 6}}), 0, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    Shape rectangle = c.Rectangle;
    // Both vertex names go whole to the first strip only; the later strips start with an empty
    // vertex 0 name.
    rectangle.Vertices[0].Name = "in-rotps, 9, 0, 0, 90,";
    rectangle.Vertices[1].Name = "A";
    Drawing drawing = DrawingOf({rectangle});
    PropagationContext context;
    ASSERT_EQ(DivideShape(drawing, 1, 3, context), 0);
    ASSERT_EQ(drawing.ShapeCount, 3);
    for (int i = 1; i <= 3; ++i) {
      const Shape& strip = drawing.Shapes[i];
      EXPECT_EQ(strip.VertexCount, 4);
      EXPECT_NEAR(PolygonArea(strip), 4, 1e-4);
      EXPECT_TRUE(HasPoint(strip, c.StripX * (i - 1), c.StripY * (i - 1)));
      // The shade factor falls by a sixth per strip: 1, about 0.833, then about 0.667.
      EXPECT_EQ(strip.FillColor, ShadeColor(rectangle.FillColor, 1 - 0.5 * (i - 1) / 3));
      EXPECT_EQ(strip.LineColor, rectangle.LineColor);
      EXPECT_EQ(strip.FillStyle, rectangle.FillStyle);
    }
    // The strips take ids 2, 3 and 4 in order. In the circle case below, the first sector keeps
    // the circle's own id.
    EXPECT_EQ(drawing.Shapes[1].Id, 2);
    EXPECT_EQ(drawing.Shapes[1].Vertices[0].Name, "in-rotps, 9, 0, 0, 90,");
    EXPECT_EQ(drawing.Shapes[1].Vertices[1].Name, "A");  // taken over whole
    EXPECT_EQ(drawing.Shapes[2].Id, 3);
    EXPECT_EQ(drawing.Shapes[3].Id, 4);
    EXPECT_TRUE(drawing.Shapes[2].Vertices[0].Name.empty());
  }
}

TEST(DivideCircle, CircleIntoEqualSectors) {
  Drawing drawing = DrawingOf({RegularShape(72, 10, 1, 2)});
  const Shape circle = drawing.Shapes[1];
  PropagationContext context;
  ASSERT_TRUE(DivideCircle(drawing, 1, 4, context));
  ASSERT_EQ(drawing.ShapeCount, 4);
  for (int i = 1; i <= 4; ++i) {
    const Shape& sector = drawing.Shapes[i];
    EXPECT_EQ(sector.Kind, kSector);
    // The centre sits last, at index 21, with every mark cleared. As the sector centres show, the
    // circle is centred at (1, 2).
    EXPECT_EQ(sector.VertexCount, 21);
    EXPECT_FLOAT_EQ(sector.Vertices[21].X, 1);
    EXPECT_FLOAT_EQ(sector.Vertices[21].Y, 2);
    // Sector shades rise as 0.625, 0.75, 0.875 and 1, unlike the strips' falling shades.
    EXPECT_EQ(sector.FillColor, ShadeColor(circle.FillColor, 0.5 + 0.5 * i / 4));
    for (int j = 1; j <= 21; ++j) EXPECT_EQ(sector.Vertices[j].Mark, 0);
  }
  EXPECT_EQ(drawing.Shapes[1].Id, circle.Id);
  EXPECT_NEAR(drawing.Shapes[1].Vertices[1].X, circle.Vertices[1].X, 1e-4);
  EXPECT_NEAR(drawing.Shapes[1].Vertices[1].Y, circle.Vertices[1].Y, 1e-4);
  // Each sector ends where the next begins.
  EXPECT_NEAR(drawing.Shapes[1].Vertices[20].X, drawing.Shapes[2].Vertices[1].X, 1e-4);
  EXPECT_NEAR(drawing.Shapes[2].Vertices[1].X, 1, 1e-4);
  // The second sector starts a quarter turn on, at the centre plus the radius straight up: (1,
  // 12).
  EXPECT_NEAR(drawing.Shapes[2].Vertices[1].Y, 12, 1e-4);
}

TEST(DivideCircle, RegularPolygonFallsIntoItsTriangles) {
  Drawing drawing = DrawingOf({RegularShape(6, 3)});
  PropagationContext context;
  // The hexagon yields six triangles meeting at its centre, whatever part count is asked for.
  ASSERT_EQ(DivideShape(drawing, 1, 4, context), 0);
  ASSERT_EQ(drawing.ShapeCount, 6);
  for (int i = 1; i <= 6; ++i) {
    EXPECT_EQ(drawing.Shapes[i].Kind, kPolygon);
    EXPECT_EQ(drawing.Shapes[i].VertexCount, 3);
    EXPECT_TRUE(HasPoint(drawing.Shapes[i], 0, 0));
  }
}

TEST(DivideSector, SectorIntoEqualSectors) {
  Drawing drawing = DrawingOf({Sector19()});
  PropagationContext context;
  ASSERT_EQ(DivideShape(drawing, 1, 2, context), 0);
  ASSERT_EQ(drawing.ShapeCount, 2);
  // Each half of the quarter sector runs from (5, 0) to (0, 5), and each keeps the centre as its
  // last vertex.
  for (int i = 1; i <= 2; ++i) EXPECT_EQ(drawing.Shapes[i].VertexCount, 12);  // 11 arc points
  EXPECT_NEAR(drawing.Shapes[1].Vertices[1].X, 5, 1e-4);
  EXPECT_NEAR(drawing.Shapes[2].Vertices[11].X, 0, 1e-4);
  EXPECT_NEAR(drawing.Shapes[2].Vertices[11].Y, 5, 1e-4);
}

TEST(DivideShape, RefusalsLeaveTheDrawingAlone) {
  Shape locked = testing::Square(0, 0, 4);
  // Aux = 1 on vertex 0 locks the shape, so dividing it returns kDivisionLocked.
  locked.Vertices[0].Aux = 1;
  struct Case {
    const char* Name;
    Shape Target;
    int Parts;
    int Message;
  };
  const Case cases[] = {
      {"locked", locked, 3, kDivisionLocked},
      {"parallelogram", MakeShape(kPolygon, {{0, 0}, {4, 0}, {5, 2}, {1, 2}}), 3, kDivisionWrongKind},
      {"polyline", MakeShape(kPolyline, {{0, 0}, {4, 0}, {4, 2}, {0, 2}}), 3, kDivisionWrongKind},
      {"side too short", MakeShape(kPolygon, {{0, 0}, {4, 0}, {4, 0.001f}, {0, 0.001f}}), 3, 0},
      {"absurd count", testing::Square(0, 0, 4), 3000, 0},
      {"circle into one", RegularShape(36, 2), 1, 0},
      {"locked circle",
       [] {
         Shape s = RegularShape(36, 2);
         s.Vertices[0].Aux = 1;
         return s;
       }(),
       3, kDivisionLocked},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    Drawing drawing = DrawingOf({c.Target});
    const Drawing before = drawing;
    PropagationContext context;
    EXPECT_EQ(DivideShape(drawing, 1, c.Parts, context), c.Message);
    EXPECT_EQ(drawing, before);
  }
}

TEST(DivideShape, LinkedShapesFollowTheFirstPiece) {
  // Square 2 mirrored in the vertical line 3 (x = 10) as shape 4.
  Drawing drawing = DrawingOf({MakeShape(kPolygon, {{0, 0}, {6, 0}, {6, 2}, {0, 2}}),
                               MakeShape(kPolyline, {{10, -5}, {10, 5}})});
  ASSERT_EQ(MakeMirrorImage(drawing, 1, 2, 1), 3);
  PropagationContext context;
  ASSERT_EQ(DivideShape(drawing, 1, 3, context), 0);
  // The mirror is found by its id 4. Its points now mirror only the first 2-wide strip in x = 10,
  // reaching 20 and 18. They no longer mirror the whole rectangle, which would reach x = 14.
  const int mirror = FindShape(drawing, 4);
  ASSERT_NE(mirror, 0);
  EXPECT_TRUE(HasPoint(drawing.Shapes[mirror], 20, 0));
  EXPECT_TRUE(HasPoint(drawing.Shapes[mirror], 18, 2));
  EXPECT_FALSE(HasPoint(drawing.Shapes[mirror], 14, 0));
}

}  // namespace
}  // namespace vz
