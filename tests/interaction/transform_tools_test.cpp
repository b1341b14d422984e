// Scaling and shearing by dragging: one shape, the temporary group and the
// background picture, through the pointer machine.
#include "interaction/transform_tools.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "geometry/link_edit.h"
#include "geometry/link_update.h"
#include "geometry/shape_metrics.h"
#include "geometry/solids.h"
#include "interaction/background_picture.h"
#include "interaction/figure_builders.h"
#include "model/picture_placement.h"
#include "transform_fixture.h"

namespace vz::test {
namespace {

using Map = std::function<std::pair<float, float>(float x, float y)>;

Points Mapped(const Points& points, const Map& map) {
  Points out;
  for (const auto& [x, y] : points) out.push_back(map(x, y));
  return out;
}

// A 4 x 2 rectangle about the origin: its centre, the pivot, is (0, 0).
const Points kBox = {{-2, -1}, {2, -1}, {2, 1}, {-2, 1}};

class ShapeDragTest : public TransformTest {
 protected:
  ShapeDragTest() { Add(ShapeOf(kPolygon, kBox)); }
};

TEST_F(ShapeDragTest, EveryMoveRecomputesFromTheShapeAtThePress) {
  struct Case {
    const char* Name;
    int Button;
    DragModeCode Mode;
    std::pair<float, float> From;
    std::pair<float, float> To;
    Map Expected;
  };
  const Case cases[] = {
      {"uniform", kUniformScaleButton, kDragUniformScale, {1, 0}, {2, 0},
       [](float x, float y) { return std::pair{2 * x, 2 * y}; }},
      {"vertical", kVerticalScaleButton, kDragVerticalScale, {0, 1}, {0, 2},
       [](float x, float y) { return std::pair{x, 2 * y}; }},
      {"horizontal", kHorizontalScaleButton, kDragHorizontalScale, {1, 0}, {3, 0},
       [](float x, float y) { return std::pair{3 * x, y}; }},
      {"oblique along x", kObliqueScaleButton, kDragObliqueScale, {1, 0}, {2, 0},
       [](float x, float y) { return std::pair{2 * x, y}; }},
      {"vertical shear", kVerticalShearButton, kDragVerticalShear, {1, 0.5f}, {1, 1.5f},
       [](float x, float y) { return std::pair{x, y + x}; }},
      {"horizontal shear", kHorizontalShearButton, kDragHorizontalShear, {0.5f, 1}, {1.5f, 1},
       [](float x, float y) { return std::pair{x + y, y}; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    ShapeAt(1) = ShapeOf(kPolygon, kBox);
    const int steps = session.UndoHistory.HistoryPos;
    session.Modified = false;
    SelectTool(session, c.Button);
    Press(c.From.first, c.From.second);
    EXPECT_EQ(state().DragMode, c.Mode);
    EXPECT_EQ(PointsOf(state().Drag.ShapeAtPress), kBox);

    // Back and forth: the drawing always shows the start copy transformed
    // by the whole way from the press point, never a sum of steps.
    Move(c.To.first, c.To.second, 1);
    Move(c.From.first, c.From.second, 1);
    EXPECT_TRUE(Near(PointsOf(ShapeAt(1)), kBox));
    Move(c.To.first, c.To.second, 1);
    Move(c.To.first, c.To.second, 1);
    const Points expected = Mapped(kBox, c.Expected);
    EXPECT_TRUE(Near(PointsOf(ShapeAt(1)), expected));

    Release(c.To.first, c.To.second);
    EXPECT_TRUE(Near(PointsOf(ShapeAt(1)), expected));
    EXPECT_EQ(state().Tool, kToolNone);
    EXPECT_EQ(state().DragMode, kDragNone);
    EXPECT_TRUE(session.Modified);
    EXPECT_EQ(session.UndoHistory.HistoryPos, steps + 1);
  }
}

TEST_F(ShapeDragTest, ShiftAndCtrlAreReadFromEachMove) {
  // Points level with the press point and three units to its side.
  ShapeAt(1) = ShapeOf(kPolygon, {{0, 1}, {3, 1}, {3, -1}, {0, -1}, {-3, -1}, {-3, 1}});
  SelectTool(session, kVerticalScaleButton);
  Press(0, 1);
  // Shift: the pull fades with the distance from the press point, to 0.41
  // at three units.
  Move(0, 2, 1, kShiftKey);
  EXPECT_FLOAT_EQ(ShapeAt(1).Vertices[1].Y, 2);
  EXPECT_NEAR(ShapeAt(1).Vertices[2].Y - 1, std::exp(-0.9), 1e-5);
  // Shift released during the drag: the plain scaling again.
  Move(0, 2, 1, kNoKey);
  EXPECT_FLOAT_EQ(ShapeAt(1).Vertices[2].Y, 2);
  // Ctrl: both sides move the way of the press side.
  Move(0, 2, 1, kCtrlKey);
  EXPECT_GT(ShapeAt(1).Vertices[4].Y, -1);
  // Alt (bit 4) chooses nothing.
  Move(0, 2, 1, kShiftKey | 4);
  EXPECT_NEAR(ShapeAt(1).Vertices[2].Y - 1, std::exp(-0.9), 1e-5);
}

TEST_F(ShapeDragTest, ThePreviewIsDrawnInXorOverTheGreyedShape) {
  SelectTool(session, kUniformScaleButton);
  surface.Calls.clear();
  Press(1, 0);
  const auto atPress = surface.CallsOf(Op::Polygon);
  ASSERT_GE(atPress.size(), 2u);
  EXPECT_EQ(atPress.front().State.Fill, 0xA0A0A0u);
  EXPECT_EQ(atPress.front().State.Mode, kDrawCopy);
  EXPECT_EQ(atPress.back().State.Mode, kDrawXor);

  // Each move erases the last outline and draws the new one.
  surface.Calls.clear();
  Move(2, 0, 1);
  const auto atMove = surface.CallsOf(Op::Polygon);
  ASSERT_EQ(atMove.size(), 2u);
  for (const auto& call : atMove) EXPECT_EQ(call.State.Mode, kDrawXor);
  EXPECT_NE(atMove[0].Pixels, atMove[1].Pixels);
}

TEST_F(ShapeDragTest, LockedShapeIsRefusedAndAMissIsIgnored) {
  ShapeAt(1).Vertices[0].Aux = 1;
  for (int button : {kUniformScaleButton, kVerticalScaleButton, kHorizontalScaleButton,
                     kObliqueScaleButton, kVerticalShearButton, kHorizontalShearButton}) {
    SCOPED_TRACE(button);
    host.Messages.clear();
    SelectTool(session, button);
    const ToolCode tool = state().Tool;
    Press(9, 9);  // empty canvas: nothing happens, the tool stays
    EXPECT_EQ(state().Tool, tool);
    EXPECT_EQ(state().DragMode, kDragNone);
    EXPECT_TRUE(host.Messages.empty());

    Press(1, 0);
    Move(2, 0, 1);
    Release(2, 0);
    EXPECT_EQ(MessageNumbers(), std::vector<int>{42});
    EXPECT_EQ(PointsOf(ShapeAt(1)), kBox);
    EXPECT_EQ(state().Tool, kToolNone);
    EXPECT_FALSE(session.Modified);
  }
}

TEST_F(ShapeDragTest, ObliqueScaleOfSolidsTurnsAboutTheirOwnPivot) {
  const Shape cuboid = MakeCuboid(MakePoint(4, 0), MakePoint(6, 2), 0xFF, 0.04f);
  const Shape cylinder = MakeCylinder(MakePoint(-8, 0), MakePoint(-6, 3), 0xFF);
  const int cube = Add(cuboid);
  const int cyl = Add(cylinder);
  const auto midpoint = [](const Vertex& a, const Vertex& b) {
    return std::pair{(a.X + b.X) / 2, (a.Y + b.Y) / 2};
  };
  struct Case {
    int Button;
    int Shape;
    std::pair<float, float> At;
    std::pair<float, float> Pivot;
  };
  const Case cases[] = {
      {kObliqueScaleButton, cube, {5, 1}, midpoint(cuboid.Vertices[1], cuboid.Vertices[3])},
      // Left of the line that joins the bottom arc to the top's front rim:
      // the cylinder's inside test counts all its points.
      {kObliqueScaleButton, cyl, {-7.5f, 1.5f},
       midpoint(cylinder.Vertices[1], cylinder.Vertices[kCylinderTopLeft])},
      {kUniformScaleButton, cube, {5, 1},
       std::pair{ShapeCentre(cuboid).X, ShapeCentre(cuboid).Y}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Button);
    SelectTool(session, c.Button);
    Press(c.At.first, c.At.second);
    ASSERT_EQ(state().Hit.ShapeIndex, c.Shape);
    EXPECT_FLOAT_EQ(state().Pivot.X, c.Pivot.first);
    EXPECT_FLOAT_EQ(state().Pivot.Y, c.Pivot.second);
    Release(c.At.first, c.At.second);
  }
}

TEST_F(ShapeDragTest, MirrorImageFollowsEveryMove) {
  // A line x = 5 as the axis; the box's mirror image lies on its right.
  const int axis = Add(ShapeOf(kPolyline, {{5, -5}, {5, 5}}));
  const int mirror = MakeMirrorImage(session.CurrentDrawing, 1, axis, 1);
  ASSERT_GT(mirror, 0);
  SelectTool(session, kUniformScaleButton);
  Press(1, 0);
  Move(2, 0, 1);
  const Points expected = Mapped(kBox, [](float x, float y) { return std::pair{10 - 2 * x, 2 * y}; });
  EXPECT_TRUE(Near(PointsOf(ShapeAt(mirror)), expected));
  Release(2, 0);
  EXPECT_TRUE(Near(PointsOf(ShapeAt(mirror)), expected));
}

class GroupDragTest : public TransformTest {
 protected:
  GroupDragTest() {
    // Two boxes whose centres average to (0, 0), and a label.
    AddBox(-5, -1, 2, 2);
    AddBox(3, -1, 2, 2);
    TextLabel label;
    label.Id = 4;
    label.Left = 1;
    label.Top = 6;
    label.Text = "A";
    session.CurrentDrawing.Labels.push_back(label);
    session.CurrentDrawing.LabelCount = 1;
  }
};

TEST_F(GroupDragTest, EveryToolDragsTheWholeGroup) {
  const std::pair<int, DragModeCode> tools[] = {
      {kVerticalShearButton, kDragGroupVerticalShear},
      {kHorizontalShearButton, kDragGroupHorizontalShear},
      {kUniformScaleButton, kDragGroupUniformScale},
      {kVerticalScaleButton, kDragGroupVerticalScale},
      {kHorizontalScaleButton, kDragGroupHorizontalScale},
      {kObliqueScaleButton, kDragGroupObliqueScale},
  };
  for (const auto& [button, mode] : tools) {
    SCOPED_TRACE(button);
    MakeTemporaryGroup({IdOf(1), IdOf(2), 4 + kLabelIdOffset});
    SelectTool(session, button);
    Press(9, 9);  // anywhere: the group is the target
    EXPECT_EQ(state().DragMode, mode);
    EXPECT_FLOAT_EQ(state().Pivot.X, 0);
    EXPECT_FLOAT_EQ(state().Pivot.Y, 0);
    ResetCanvasState(state(), &surface);
  }
}

TEST_F(GroupDragTest, MembersScaleFromTheirStartCopiesAndLabelsStay) {
  const Points left = PointsOf(ShapeAt(1));
  const Points right = PointsOf(ShapeAt(2));
  const TextLabel label = drawing().Labels[1];
  MakeTemporaryGroup({IdOf(1), 4 + kLabelIdOffset, IdOf(2)});
  const int steps = session.UndoHistory.HistoryPos;
  SelectTool(session, kUniformScaleButton);
  Press(2, 0);
  Move(4, 0, 1);
  Move(3, 0, 1);
  Move(4, 0, 1);
  const auto doubled = [](float x, float y) { return std::pair{2 * x, 2 * y}; };
  EXPECT_TRUE(Near(PointsOf(ShapeAt(1)), Mapped(left, doubled)));
  EXPECT_TRUE(Near(PointsOf(ShapeAt(2)), Mapped(right, doubled)));
  EXPECT_EQ(drawing().Labels[1], label);

  Release(4, 0);
  EXPECT_TRUE(Near(PointsOf(ShapeAt(2)), Mapped(right, doubled)));
  EXPECT_FALSE(state().TempGroupActive);
  EXPECT_EQ(state().Tool, kToolNone);
  EXPECT_TRUE(session.Modified);
  EXPECT_EQ(session.UndoHistory.HistoryPos, steps + 1);
}

TEST_F(GroupDragTest, AShapeLinkedToTwoMembersFollowsBoth) {
  // The left box mirrored in the left edge of the right box: the image
  // depends on both members and must end up mirrored in the moved axis.
  const int mirror = MakeMirrorImage(session.CurrentDrawing, 1, 2, 4);
  ASSERT_GT(mirror, 0);
  MakeTemporaryGroup({IdOf(1), IdOf(2)});
  SelectTool(session, kUniformScaleButton);
  Press(2, 0);
  Move(4, 0, 1);
  Release(4, 0);
  const Shape expected = RecomputeLinked(drawing(), IdOf(mirror));
  EXPECT_TRUE(Near(PointsOf(ShapeAt(mirror)), PointsOf(expected)));
  // Mirrored in x = 6 now: the doubled left box from -10..-6 lands on 18..22.
  EXPECT_FLOAT_EQ(ShapeAt(mirror).Vertices[1].X, 22);
}

TEST_F(TransformTest, PictureScaleFollowsTheDistanceFromItsCorner) {
  // A picture of 8 x 6 units with its top-left corner at (-4, 3).
  RasterImage image;
  image.Width = 200;
  image.Height = 150;
  image.Pixels.assign(std::size_t(image.Width) * image.Height, 0x808080);
  PlaceBackgroundPicture(session, std::move(image), "/p/sky.jpg", -4, 3, 1);
  Segment& picture = session.PicturePlacement;
  int repaints = 0;
  session.Hooks.Redrawn = [&] { ++repaints; };

  SelectTool(session, kUniformScaleButton);
  Press(0, 0);  // 5 units from the corner
  EXPECT_EQ(state().DragMode, kDragPictureScale);
  EXPECT_EQ(state().Tool, kToolNone);
  Move(5, -9);  // 15 units
  EXPECT_EQ(PictureScaleThousandths(picture), 3000);
  Move(4, -3);  // twice the distance: twice the size
  EXPECT_EQ(PictureScaleThousandths(picture), 2000);
  EXPECT_TRUE(state().PictureFrameShown);
  EXPECT_FALSE(session.Modified);
  Release(4, -3);
  EXPECT_EQ(PictureScaleThousandths(picture), 2000);
  EXPECT_EQ(repaints, 1);
  EXPECT_TRUE(session.Modified);
  EXPECT_EQ(state().DragMode, kDragNone);

  // Onto the corner the picture keeps a sliver; far off it stops at the
  // field's largest value.
  SelectTool(session, kUniformScaleButton);
  Press(0, 0);
  Move(-4, 3);
  EXPECT_EQ(PictureScaleThousandths(picture), 1);
  Release(-4, 3);
  picture.To = MakePoint(30, 30);
  SetPictureScaleThousandths(picture, 30000);
  SelectTool(session, kUniformScaleButton);
  Press(-3, 2);
  Move(15, -11);
  EXPECT_EQ(PictureScaleThousandths(picture), 32767);
}

}  // namespace
}  // namespace vz::test
