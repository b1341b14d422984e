/*
 * These tests drive the clip and music calls through one MediaSession whose screen, music player
 * and message host are fakes that record what they were asked to do. Each test reads the outcome
 * back from the fakes' fields and from media.Video. Without a clip the canvas is visible; a loaded
 * clip takes a rectangle cut from the last canvas rectangle. The pattern-media calls add music, a
 * lookup of the clip file that ignores case, and message 23 when the clip's folder is missing.
 */
#include "shell/video_clip.h"

#include <gtest/gtest.h>

#include "media_fakes.h"
#include "recorders.h"
#include "shell/background_music.h"
#include "shell/pattern_media.h"

namespace vz {
namespace {

using test::FakeMusicPlayer;
using test::FakeVideoScreen;

// Each test gets a fresh fixture. media holds pointers to screen, player and host, and members are
// destroyed in reverse order, so media goes before the fakes it points at.
class VideoClipTest : public ::testing::Test {
 protected:
  VideoClipTest() {
    media.Screen = &screen;
    media.Player = &player;
    media.MessageHost = &host;
    media.Canvas = {10, 20, 600, 400};
    // Song1.mid in the shipped folder is the only song, and later tests expect both "song 1" and
    // "Song1" to resolve to it.
    test::MusicFolders::Add(folders.Shipped, "Song1.mid");
    media.Library = folders.Library();
    // Runs after Library is set, since the music list is filled from it.
    FillMusicList(media);
  }

  test::MusicFolders folders;
  FakeVideoScreen screen;
  FakeMusicPlayer player;
  test::RecordingHost host;
  MediaSession media;
};

TEST_F(VideoClipTest, LoadShowsTheClipInPlaceOfTheCanvas) {
  // Chosen is what the fake file dialog returns; a test that leaves it empty gets a cancelled
  // dialog.
  screen.Chosen = "/clips/ball.mp4";
  LoadVideo(media);
  EXPECT_EQ(screen.DialogTitle, UiText(Script::Simplified, 26));
  EXPECT_EQ(screen.DialogFilter, VideoFileFilter());
  EXPECT_FALSE(screen.CanvasVisible);
  EXPECT_TRUE(screen.Shown);
  EXPECT_EQ(screen.Path, "/clips/ball.mp4");
  // The clip keeps the canvas's left, top and height but is 3 pixels narrower: 600 becomes 597.
  EXPECT_EQ(screen.Area, (PixelRect{10, 20, 597, 400}));
  EXPECT_EQ(media.Video.VideoPath, "/clips/ball.mp4");
  EXPECT_TRUE(media.Video.VideoShown);
}

TEST_F(VideoClipTest, CancelledLoadChangesNothing) {
  LoadVideo(media);
  EXPECT_TRUE(screen.CanvasVisible);
  EXPECT_FALSE(screen.Shown);
  EXPECT_FALSE(media.Video.VideoShown);
}

TEST_F(VideoClipTest, CloseBringsTheCanvasBack) {
  screen.Chosen = "/clips/ball.mp4";
  LoadVideo(media);
  CloseVideo(media);
  EXPECT_TRUE(screen.CanvasVisible);
  EXPECT_FALSE(screen.Shown);
  EXPECT_EQ(screen.Path, "");
  EXPECT_EQ(media.Video.VideoPath, "");
  EXPECT_FALSE(media.Video.VideoShown);
}

TEST_F(VideoClipTest, SidePanelToggleGivesTheClipTheCanvasWidth) {
  screen.Chosen = "/clips/ball.mp4";
  LoadVideo(media);
  FollowCanvas(media, {10, 20, 800, 400});
  EXPECT_EQ(screen.Area, (PixelRect{10, 20, 797, 400}));
  // Without a clip only the canvas is remembered, for the next one.
  CloseVideo(media);
  // With no clip on show the screen area stays at 797; the new 500 canvas only takes effect at the
  // next load, as 497.
  FollowCanvas(media, {10, 20, 500, 400});
  EXPECT_EQ(screen.Area.Width, 797);
  screen.Chosen = "/clips/ball.mp4";
  LoadVideo(media);
  EXPECT_EQ(screen.Area.Width, 497);
}

// With no screen, each call must return without touching the session or dereferencing the null
// pointer.
TEST_F(VideoClipTest, MissingScreenSkipsEveryStep) {
  media.Screen = nullptr;
  LoadVideo(media);
  CloseVideo(media);
  FollowCanvas(media, {0, 0, 1, 1});
  EXPECT_FALSE(media.Video.VideoShown);
}

TEST_F(VideoClipTest, OpenedPatternStartsItsMusicAndShowsItsClip) {
  testing::WriteBytes(folders.Root.File("Ball.AVI"), "RIFF");
  // The file on disk is "Ball.AVI" but the lower-case name is asked for, and the opened path must
  // be the one on disk.
  OpenPatternMedia(media, "song 1", folders.Root.File("ball.avi"), MediaOrigin::OpenDialog);
  EXPECT_EQ(player.Played, std::vector<std::string>{folders.Shipped + "/Song1.mid"});
  // Names stored on a case-blind system find the file in any case.
  EXPECT_EQ(media.Video.VideoPath, folders.Root.File("Ball.AVI"));
  EXPECT_TRUE(media.Video.VideoShown);
  EXPECT_FALSE(screen.CanvasVisible);
  // A clip opened with a pattern is 1 pixel narrower and 3 shorter than the canvas (599 x 397),
  // unlike LoadVideo's 597 x 400.
  EXPECT_EQ(screen.Area, (PixelRect{10, 20, 599, 397}));
  EXPECT_TRUE(host.Shown.empty());
}

TEST_F(VideoClipTest, CoursewarePageLaysItsClipOverTheShownCanvas) {
  testing::WriteBytes(folders.Root.File("ball.avi"), "RIFF");
  // From a courseware page the clip is laid over the canvas, which stays visible.
  OpenPatternMedia(media, "None", folders.Root.File("ball.avi"), MediaOrigin::CoursewarePage);
  EXPECT_TRUE(screen.Shown);
  EXPECT_TRUE(screen.CanvasVisible);
}

TEST_F(VideoClipTest, PatternWithoutAClipClosesTheOneOnShow) {
  screen.Chosen = "/clips/ball.mp4";
  LoadVideo(media);
  // An empty clip path closes whatever clip is on show.
  OpenPatternMedia(media, "None", "", MediaOrigin::CoursewarePage);
  EXPECT_TRUE(screen.CanvasVisible);
  EXPECT_FALSE(screen.Shown);
  EXPECT_FALSE(media.Video.VideoShown);
}

TEST_F(VideoClipTest, ClipInAMissingFolderGivesMessage23AndNoClip) {
  OpenPatternMedia(media, "None", folders.Root.File("gone/ball.avi"), MediaOrigin::OpenDialog);
  ASSERT_EQ(host.Shown.size(), 1u);
  EXPECT_EQ(host.Shown[0].Text, MessageText(Script::Simplified, 23));
  EXPECT_FALSE(media.Video.VideoShown);
  EXPECT_EQ(media.Video.VideoPath, "");
  EXPECT_TRUE(screen.CanvasVisible);
}

// When only the file is missing, its path still goes to the screen and no message is shown.
TEST_F(VideoClipTest, MissingClipInAnExistingFolderIsTriedWithoutAWord) {
  OpenPatternMedia(media, "None", folders.Root.File("ball.avi"), MediaOrigin::OpenDialog);
  EXPECT_TRUE(host.Shown.empty());
  EXPECT_EQ(screen.Path, folders.Root.File("ball.avi"));
}

TEST_F(VideoClipTest, ClearingClosesTheClipButTheMusicGoesOn) {
  PlayBackgroundMusic(media, "Song1");
  screen.Chosen = "/clips/ball.mp4";
  LoadVideo(media);
  // Clearing closes the clip but neither stops the player nor changes the chooser's text.
  ClearPatternMedia(media);
  EXPECT_FALSE(media.Video.VideoShown);
  EXPECT_TRUE(screen.CanvasVisible);
  EXPECT_EQ(player.Stops, 0);
  EXPECT_EQ(media.Chooser.Text, "Song1.mid");

  // Resets the chooser to "None", still without stopping the music.
  CloseCourseMedia(media);
  EXPECT_EQ(media.Chooser.Text, "None");
  EXPECT_EQ(player.Stops, 0);

  // Only starting a new pattern stops the player, once.
  NewPatternMedia(media);
  EXPECT_EQ(player.Stops, 1);
}

TEST(CopyBesidePatternTest, CopiesTheClipIntoThePatternsFolder) {
  testing::TempFolder root;
  std::filesystem::create_directories(root.File("clips"));
  std::filesystem::create_directories(root.File("lesson"));
  testing::WriteBytes(root.File("clips/ball.avi"), "new clip");
  testing::WriteBytes(root.File("lesson/ball.avi"), "old clip");
  // An empty string means success; the copy overwrites the same-named file in the pattern's folder
  // and adds no other file.
  EXPECT_EQ(CopyBesidePattern(root.File("clips/ball.avi"), root.File("lesson/shapes.vzl")), "");
  EXPECT_EQ(testing::ReadBytes(root.File("lesson/ball.avi")), "new clip");
  EXPECT_EQ(FolderFileNames(root.File("lesson")), std::vector<std::string>{"ball.avi"});
}

TEST(CopyBesidePatternTest, ClipAlreadyBesideThePatternIsLeftAlone) {
  testing::TempFolder root;
  testing::WriteBytes(root.File("Ball.avi"), "clip");
  EXPECT_EQ(CopyBesidePattern(root.File("Ball.avi"), root.File("shapes.vzl")), "");
  // The comparison ignores letter case, as the stored name is found in any case.
  EXPECT_EQ(CopyBesidePattern(root.Path() + "/BALL.AVI", root.File("shapes.vzl")), "");
  EXPECT_EQ(FolderFileNames(root.Path()), std::vector<std::string>{"Ball.avi"});
}

TEST(CopyBesidePatternTest, FailedCopyKeepsTheOlderCopyAndSaysWhy) {
  testing::TempFolder root;
  std::filesystem::create_directories(root.File("lesson"));
  testing::WriteBytes(root.File("lesson/ball.avi"), "old clip");
  // A non-empty return is the reason for the failure, and the older copy is left untouched.
  EXPECT_NE(CopyBesidePattern(root.File("gone/ball.avi"), root.File("lesson/shapes.vzl")), "");
  EXPECT_EQ(testing::ReadBytes(root.File("lesson/ball.avi")), "old clip");
  EXPECT_EQ(FolderFileNames(root.File("lesson")), std::vector<std::string>{"ball.avi"});
}

}  // namespace
}  // namespace vz
