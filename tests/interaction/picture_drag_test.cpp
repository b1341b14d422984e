// The background picture under the pointer: the frame, the move (mode 20),
// the resize (mode 21), and its place surviving redraws.
#include "canvas_fixture.h"
#include "interaction/background_picture.h"
#include "interaction/picture_drags.h"
#include "model/picture_placement.h"

namespace vz::test {
namespace {

RasterImage Picture(int width, int height) {
  RasterImage image;
  image.Width = width;
  image.Height = height;
  image.Pixels.assign(std::size_t(width) * height, 0x808080);
  return image;
}

class PictureDragTest : public CanvasTest {
 protected:
  // 200 x 100 pixels: 8 x 4 units, centred: from (-4, 2) to (4, -2).
  PictureDragTest() { PlaceBackgroundPicture(session, Picture(200, 100), "/p/sky.jpg"); }
};

TEST_F(PictureDragTest, DraggingThePictureMovesItAndMarksThePattern) {
  Move(1, 1);
  EXPECT_TRUE(session.State.PictureFrameShown);
  Press(1, 1);
  EXPECT_EQ(session.State.DragMode, kDragPicture);
  Move(2, 0);
  Move(3, -1);
  Release(3, -1);
  const Segment& p = session.PicturePlacement;
  EXPECT_FLOAT_EQ(p.From.X, -2);
  EXPECT_FLOAT_EQ(p.From.Y, 0);
  EXPECT_EQ(PictureScaleThousandths(p), 1000);
  EXPECT_TRUE(session.Modified);
  EXPECT_EQ(session.State.DragMode, kDragNone);
  // Painted again at its new place into the background image.
  const std::vector<DrawCall> paints = surface.CallsOf(Op::Picture);
  ASSERT_GE(paints.size(), 2u);
  EXPECT_EQ(paints.back().Units, (std::vector<float>{-2, 0, 8, -4}));
}

// The picture's place is saved with the pattern, so only a drag that moved or
// resized it is a change to save.
TEST_F(PictureDragTest, ClickOnThePictureIsNoChange) {
  for (const ToolCode tool : {kToolNone, kToolUniformScale}) {
    SCOPED_TRACE(tool);
    session.Modified = false;
    session.State.Tool = tool;
    const Segment before = session.PicturePlacement;
    Press(1, 1);
    ASSERT_NE(session.State.DragMode, kDragNone);
    Release(1, 1);
    EXPECT_EQ(session.PicturePlacement, before);
    EXPECT_FALSE(session.Modified);
  }
}

TEST_F(PictureDragTest, DraggingAwayFromTheCornerToTwiceTheDistanceDoublesTheScale) {
  session.State.Tool = kToolUniformScale;
  Press(0, 0);  // the corner is at (-4, 2)
  EXPECT_EQ(session.State.DragMode, kDragPictureScale);
  EXPECT_EQ(session.State.Tool, kToolNone);
  Move(4, -2);
  Release(4, -2);
  EXPECT_EQ(PictureScaleThousandths(session.PicturePlacement), 2000);
  EXPECT_FLOAT_EQ(session.PicturePlacement.From.X, -4);
  EXPECT_EQ(surface.CallsOf(Op::Picture).back().Units, (std::vector<float>{-4, 2, 16, -8}));
  // Back onto the corner: the picture shrinks to the smallest scale, never to
  // "fit and centre".
  session.State.Tool = kToolUniformScale;
  Press(0, 0);
  Move(-4, 2);
  Release(-4, 2);
  EXPECT_EQ(PictureScaleThousandths(session.PicturePlacement), 1);
  EXPECT_FLOAT_EQ(session.PicturePlacement.From.X, -4);
}

// The frame is a hover cue for grabbing the picture; after a move or a
// resize it must not stay on the canvas just because the pointer is still on
// the picture.
TEST_F(PictureDragTest, NoFrameIsLeftAfterAMoveOrResize) {
  for (const bool resize : {false, true}) {
    SCOPED_TRACE(resize ? "resize" : "move");
    if (resize) session.State.Tool = kToolUniformScale;
    Move(1, 0);
    Press(1, 0);
    Move(2, -1);
    Release(2, -1);
    HoverAfterRelease(session, 2, -1);
    EXPECT_FALSE(session.State.PictureFrameShown);
    Move(2.5f, -0.5f);  // still on the picture
    EXPECT_FALSE(session.State.PictureFrameShown);
    Move(15, -11);  // off it, and back: the cue returns
    Move(2, -1);
    EXPECT_TRUE(session.State.PictureFrameShown);
  }
}

TEST_F(PictureDragTest, ThePictureFollowsTheViewAndTheBackgroundColour) {
  const int painted = int(surface.CallsOf(Op::Picture).size());
  RedrawCanvas(session);
  EXPECT_EQ(int(surface.CallsOf(Op::Picture).size()), painted);  // nothing changed
  session.CurrentDrawing.BackColor = 0x00FFFF;
  RedrawCanvas(session);
  EXPECT_EQ(int(surface.CallsOf(Op::Picture).size()), painted + 1);
  ScrollHorizontal(session.View, 60);
  ApplyView(session.View, surface);
  RedrawCanvas(session);
  EXPECT_EQ(int(surface.CallsOf(Op::Picture).size()), painted + 2);
}

TEST_F(PictureDragTest, RemovingThePictureLeavesNothingToHit) {
  RemoveBackgroundPicture(session);
  EXPECT_TRUE(session.Picture.Path.empty());
  EXPECT_FALSE(PicturePlaced(session.PicturePlacement));
  Press(1, 1);
  EXPECT_NE(session.State.DragMode, kDragPicture);
  EXPECT_EQ(session.State.Hit.OnPicture, 0);
}

}  // namespace
}  // namespace vz::test
