// The symmetry tool through the pointer machine: a shape or a temporary
// group mirrored in an edge chosen by the second click, and the messages for
// a missing target or axis.
#include "interaction/symmetry_tool.h"

#include <gtest/gtest.h>

#include "geometry/link_descriptor.h"
#include "geometry/link_update.h"
#include "interaction/tool_endings.h"
#include "transform_fixture.h"

namespace vz::test {
namespace {

class SymmetryTest : public TransformTest {
 protected:
  SymmetryTest() {
    AddBox(-5, 1, 2, 2);                                    // 1: the shape to mirror
    AddBox(-5, -4, 2, 1);                                   // 2: a second shape
    Add(ShapeOf(kPolygon, {{0, -10}, {1, -10}, {0, 10}}));  // 3: edge 3 is the line x = 0
  }
  void Mirror(float x1, float y1, float x2, float y2) {
    SelectTool(session, kSymmetryButton);
    Click(x1, y1);
    Click(x2, y2);
  }
};

TEST_F(SymmetryTest, MirrorImageIsLinkedToItsSourceAndTheAxis) {
  const int steps = session.UndoHistory.HistoryPos;
  Mirror(-4, 2, 0, 5);
  ASSERT_EQ(drawing().ShapeCount, 4);
  const Shape& image = ShapeAt(4);
  EXPECT_TRUE(Near(PointsOf(image), {{5, 1}, {3, 1}, {3, 3}, {5, 3}}));
  EXPECT_EQ(image.Kind, kPolygon + kMirrorOffset);
  EXPECT_EQ("in-" + InDescriptor(image), MirrorInPart(IdOf(1), IdOf(3), 3));
  for (int source : {1, 3})
    EXPECT_EQ(OutListIds(OutList(ShapeAt(source))), std::vector<std::int16_t>{image.Id});
  EXPECT_EQ(session.UndoHistory.HistoryPos, steps + 1);
  EXPECT_TRUE(session.Modified);
  EXPECT_EQ(state().Tool, kToolNone);

  // The image follows a later change of its source.
  SelectTool(session, kUniformScaleButton);
  Press(-3, 2);
  Move(-2, 2, 1);
  Release(-2, 2);
  EXPECT_TRUE(Near(PointsOf(ShapeAt(4)), PointsOf(RecomputeLinked(drawing(), IdOf(4)))));
  EXPECT_FLOAT_EQ(ShapeAt(4).Vertices[1].X, -ShapeAt(1).Vertices[1].X);
}

TEST_F(SymmetryTest, TemporaryGroupMirrorsItsShapesOnly) {
  TextLabel label;
  label.Id = 1;
  label.Left = -5;
  label.Top = 6;
  label.Text = "A";
  AddLabel(session.CurrentDrawing, label);
  MakeTemporaryGroup({IdOf(1), LabelMember(1), IdOf(2)});
  Mirror(-9, 9, 0, 5);  // the first press may fall anywhere
  ASSERT_EQ(drawing().ShapeCount, 5);
  EXPECT_EQ(drawing().LabelCount, 1);
  EXPECT_EQ("in-" + InDescriptor(ShapeAt(4)), MirrorInPart(IdOf(1), IdOf(3), 3));
  EXPECT_EQ("in-" + InDescriptor(ShapeAt(5)), MirrorInPart(IdOf(2), IdOf(3), 3));
  EXPECT_EQ(OutListIds(OutList(ShapeAt(3))), (std::vector<std::int16_t>{IdOf(4), IdOf(5)}));
  EXPECT_FALSE(state().TempGroupActive);
}

TEST_F(SymmetryTest, MissingTargetOrAxisIsAskedFor) {
  struct Case {
    const char* Name;
    std::pair<float, float> First, Second;
    std::vector<int> Messages;
  };
  const Case cases[] = {
      {"first click on nothing", {9, 9}, {9, 9}, {kChooseShapeMessage}},
      {"second click inside, off every edge", {-4, 2}, {-4, -3.5f}, {kChooseAxisMessage}},
      {"second click on nothing", {-4, 2}, {9, 9}, {kChooseAxisMessage}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    host.Messages.clear();
    const Drawing before = drawing();
    Mirror(c.First.first, c.First.second, c.Second.first, c.Second.second);
    EXPECT_EQ(MessageNumbers(), c.Messages);
    EXPECT_EQ(drawing(), before);
    EXPECT_EQ(state().Tool, kToolNone);
    EXPECT_EQ(state().ClickCount, 0);
  }
}

}  // namespace
}  // namespace vz::test
