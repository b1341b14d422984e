// A session drawn live while recording, saved, reopened and played must end
// with the same drawing, apart from what the player builds differently.
#include <gtest/gtest.h>

#include "animation_fixture.h"
#include "model/pattern_file.h"

namespace vz::test {
namespace {

class RoundTripTest : public AnimationTest {};

TEST_F(RoundTripTest, PlayedDrawingMatchesTheLiveOne) {
  SelectTool(session, kRectangleButton);
  Drag(-10, -8, -6, -5);  // before recording: part of the start drawing
  StartRecording(session, animation);

  SelectTool(session, kPolygonButton);
  Click(0, -6);
  Click(3, -6);
  Click(3, -9);
  DoubleClick(0, -9);
  DragFigure(kCircleButton, -3, 4, -1.5f, 4);
  DragFigure(kCuboidButton, 6, -6, 8, -4);
  DragFigure(kRectangleButton, 1.25f, 1, 4, 3.5f);
  Drag(-12, 8, -9.5f, 10.75f, kShiftKey);  // Shift repeats the rectangle
  const Drawing live = session.CurrentDrawing;
  ASSERT_EQ(live.ShapeCount, 6);

  const Result<std::string> bytes =
      EncodePattern(kPatternVersion, DrawingToSave(session, animation), CodePage{});
  ASSERT_TRUE(bytes.Ok()) << bytes.Error();
  StopAnimation(session, animation);

  Result<PatternBytes> file = DecodePattern(*bytes, CodePage{});
  ASSERT_TRUE(file.Ok()) << file.Error();
  Drawing reopened = std::move(file->Record);
  EXPECT_EQ(reopened.ShapeCount, 1);
  AdoptLoadedLog(session, animation, reopened, LogOrigin::OpenDialog);
  session.CurrentDrawing = reopened;
  ASSERT_TRUE(animation.Buttons.PlayEnabled);

  PlayHeadless(session, animation, -1);
  const Drawing& played = session.CurrentDrawing;
  ASSERT_EQ(played.ShapeCount, live.ShapeCount);
  for (int i = 1; i <= live.ShapeCount; ++i) {
    Shape expected = live.Shapes[i];
    const Shape& actual = played.Shapes[i];
    if (expected.Kind == kRegular && expected.VertexCount == 72) {
      // The player's circle has half the points on the same rim.
      EXPECT_EQ(actual.VertexCount, 36);
      for (int v = 1; v <= 36; ++v) {
        EXPECT_FLOAT_EQ(actual.Vertices[v].X, expected.Vertices[2 * v - 1].X);
        EXPECT_FLOAT_EQ(actual.Vertices[v].Y, expected.Vertices[2 * v - 1].Y);
      }
      continue;
    }
    if (expected.Vertices[0].Mark == -1) expected.Vertices[0].Mark = 0;  // not marked in replay
    EXPECT_EQ(actual, expected) << "shape " << i;
  }
  EXPECT_EQ(played.GroupCount, live.GroupCount);
  EXPECT_EQ(played.LabelCount, live.LabelCount);
}

}  // namespace
}  // namespace vz::test
