/*
 * Tests how video and picture references travel through a pattern file as marker shapes.
 * AddMediaMarkers appends a video marker and then a picture marker on top of the shapes.
 * TakeMediaMarkers removes markers only from the top, lowers ShapeCount, and returns their paths
 * joined to a folder together with the picture placement. The placement is a Segment with the
 * picture's left and top in From and its scale in To.Aux.
 */
#include "model/media_markers.h"

#include <gtest/gtest.h>

#include "model/pattern_file.h"
#include "sample_drawing.h"

namespace vz {
namespace {

using testing::SampleDrawing;

Segment Placement(float left, float top, std::int16_t scale) {
  Segment s;
  s.From.X = left;
  s.From.Y = top;
  s.From.Aux = 1;
  s.To.Aux = scale;
  return s;
}

TEST(MediaMarkers, TravelThroughAFileAndComeOffAgain) {
  Drawing d = SampleDrawing();
  const int shapes = d.ShapeCount;
  // Both paths are full, but the picture marker keeps only the file name.
  AddMediaMarkers(d, "/home/u/clips/片段.mp4", "/home/u/pics/背景.jpg", Placement(-3, 4.5f, 750));
  ASSERT_EQ(d.ShapeCount, shapes + 2);
  EXPECT_EQ(d.Shapes[shapes + 1].Kind, kVideoMarker);
  EXPECT_EQ(d.Shapes[shapes + 2].Kind, kPictureMarker);
  EXPECT_EQ(d.Shapes[shapes + 2].Vertices[0].Name, "背景.jpg");

  const Result<std::string> bytes = EncodePattern(kPatternVersion, d);
  ASSERT_TRUE(bytes.Ok()) << bytes.Error();
  Result<PatternBytes> file = DecodePattern(*bytes);
  ASSERT_TRUE(file.Ok()) << file.Error();
  Drawing& back = file->Record;
  // The folder given here, not the one the file was made from, prefixes both names.
  const MediaRefs refs = TakeMediaMarkers(back, "/srv/lesson");
  EXPECT_EQ(back.ShapeCount, shapes);
  EXPECT_EQ(refs.PicturePath, "/srv/lesson/背景.jpg");
  EXPECT_EQ(refs.VideoPath, "/srv/lesson/片段.mp4");
  EXPECT_EQ(refs.PicturePlacement, Placement(-3, 4.5f, 750));
}

TEST(MediaMarkers, EachMarkerMayComeAlone) {
  const struct {
    const char* video;
    const char* picture;
  } cases[] = {{"v.avi", ""}, {"", "p.bmp"}, {"", ""}};
  for (const auto& c : cases) {
    Drawing d = SampleDrawing();
    AddMediaMarkers(d, c.video, c.picture, Placement(1, 2, 1000));
    const MediaRefs refs = TakeMediaMarkers(d, "/x");
    // Only the items count; the array may keep the removed markers above them.
    d.Shapes.resize(d.ShapeCount + 1);
    Drawing expected = SampleDrawing();
    expected.Shapes.resize(expected.ShapeCount + 1);
    EXPECT_EQ(d, expected);
    // An empty name adds no marker, and its path comes back empty.
    EXPECT_EQ(refs.VideoPath, *c.video ? std::string("/x/") + c.video : "");
    EXPECT_EQ(refs.PicturePath, *c.picture ? std::string("/x/") + c.picture : "");
  }
}

TEST(MediaMarkers, ScaleZeroIgnoresThePositionAndColonNamesAreKept) {
  Drawing d = MakeBlankDrawing();
  AddMediaMarkers(d, "", "C:\\图片\\a.jpg", Placement(5, 6, 0));
  // The marker name is overwritten with a full Windows path. That path comes back unchanged
  // instead of being joined to /x.
  d.Shapes[1].Vertices[0].Name = "C:\\图片\\a.jpg";  // as earlier versions wrote it
  const MediaRefs refs = TakeMediaMarkers(d, "/x");
  EXPECT_EQ(refs.PicturePath, "C:\\图片\\a.jpg");
  // With scale 0 the stored left and top are dropped to 0.
  EXPECT_EQ(refs.PicturePlacement.From.X, 0);
  EXPECT_EQ(refs.PicturePlacement.From.Y, 0);
  EXPECT_EQ(refs.PicturePlacement.To.Aux, 0);
}

TEST(MediaMarkers, ElementZeroAndLowerShapesAreNeverMarkers) {
  Drawing d = MakeBlankDrawing();
  // Element 0 is never taken, even when its Kind says picture, and the array is not shortened.
  d.Shapes[0].Kind = kPictureMarker;  // damaged element 0
  EXPECT_EQ(TakeMediaMarkers(d, "/x").PicturePath, "");
  EXPECT_EQ(d.Shapes.size(), 1u);

  Shape picture = BlankShape();
  picture.Kind = kPictureMarker;  // a marker that is not on top stays a shape
  // A marker beneath an ordinary shape is not on top, so it stays a shape and the drawing does not
  // change.
  AppendShape(d, picture);
  AppendShape(d, BlankShape());
  const Drawing before = d;
  EXPECT_EQ(TakeMediaMarkers(d, "/x").PicturePath, "");
  EXPECT_EQ(d, before);
}

}  // namespace
}  // namespace vz
