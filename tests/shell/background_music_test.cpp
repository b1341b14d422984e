/*
 * Tests the background-music functions against a fake player and a temporary library whose user
 * folder is searched before its shipped folder. The fixture puts three files in place and fills
 * the chooser list once in its constructor. Each test then calls PlayBackgroundMusic, StopMusic,
 * ListenMusic, StoreMusicInPattern or ShowRecordedMusic and checks three things: the paths the
 * fake player received, how many times it was stopped, and the chooser's rows, text and selected
 * index. Files added after construction reach the rows only when a later call rereads the folders,
 * as StopMusic does.
 */
#include "shell/background_music.h"

#include <gtest/gtest.h>

#include "media_fakes.h"

namespace vz {
namespace {

using test::FakeMusicPlayer;
using test::MusicFolders;

// Traced cases: "Song 1" loses its space and gains ".mid" to become "Song1.mid". "NONE", "
// none\t", "no ne" and blanks all mean no music, because whitespace is dropped and the check
// ignores letter case. The control byte is dropped, and an existing extension keeps its case. The
// literal "a\x01" "b.wav" is split so that the hex escape stops after 01 and does not swallow the
// b.
TEST(MusicNameTest, CleansAsThePlayerTakesIt) {
  const struct {
    const char* Stored;
    const char* Played;
  } cases[] = {
      {"Song 1", "Song1.mid"},      {"NONE", ""},           {"", ""},
      {" none\t", ""},              {"no ne", ""},          {"a\x01" "b.wav", "ab.wav"},
      {"tune.MP3", "tune.MP3"},     {"小星星", "小星星.mid"}, {"   ", ""},
  };
  // Streaming c.Stored names the failing case in the test output.
  for (const auto& c : cases) EXPECT_EQ(CleanMusicName(c.Stored), c.Played) << c.Stored;
}

// An absolute data-home argument is used as given, while an empty or relative one falls back to
// the home folder's .local/share, as the XDG Base Directory rules require.
TEST(MusicNameTest, UserFolderFollowsXdg) {
  EXPECT_EQ(UserMusicFolder("/x/data", "/home/u"), "/x/data/VZ_Kit/mid");
  EXPECT_EQ(UserMusicFolder("", "/home/u"), "/home/u/.local/share/VZ_Kit/mid");
  EXPECT_EQ(UserMusicFolder("relative", "/home/u"), "/home/u/.local/share/VZ_Kit/mid");
}

class BackgroundMusicTest : public ::testing::Test {
 protected:
  BackgroundMusicTest() {
    MusicFolders::Add(folders.Shipped, "Song1.mid");
    MusicFolders::Add(folders.Shipped, "Bells.wav");
    MusicFolders::Add(folders.User, "mine.mp3");
    media.Library = folders.Library();
    media.Player = &player;
    // The rows are read here, so files that later tests add need a reread before they appear.
    FillMusicList(media);
  }
  MusicFolders folders;
  FakeMusicPlayer player;
  MediaSession media;
};

// The user folder's files come before the shipped ones. notes.txt and the dot-named recording are
// left out, and the shipped A.MID is hidden because it matches a.mid when letter case is ignored.
TEST_F(BackgroundMusicTest, ListReadsUserFolderFirstInFourPassesEach) {
  MusicFolders::Add(folders.User, "b.WMA");
  MusicFolders::Add(folders.User, "take.ogg");
  MusicFolders::Add(folders.User, "a.mid");
  MusicFolders::Add(folders.User, "notes.txt");
  MusicFolders::Add(folders.User, ".recording-12.wav");
  MusicFolders::Add(folders.Shipped, "A.MID");  // the user's a.mid hides it
  StopMusic(media);
  EXPECT_EQ(media.Chooser.Rows,
            (std::vector<std::string>{"None", "a.mid", "mine.mp3", "b.WMA", "take.ogg", "Song1.mid",
                                      "Bells.wav"}));
}

// A library whose only folder does not exist still lists the "None" row and shows it.
TEST_F(BackgroundMusicTest, MissingFoldersListOnlyNone) {
  media.Library = {{folders.Root.File("nowhere")}};
  FillMusicList(media);
  EXPECT_EQ(media.Chooser.Rows, std::vector<std::string>{"None"});
  EXPECT_EQ(media.Chooser.Text, "None");
}

// "Song 1" is cleaned to "Song1.mid" and found in the shipped folder, and the text and the
// selected row both name the file.
TEST_F(BackgroundMusicTest, SpacedNamePlaysTheMidiFile) {
  PlayBackgroundMusic(media, "Song 1");
  EXPECT_EQ(player.Played, std::vector<std::string>{folders.Shipped + "/Song1.mid"});
  EXPECT_EQ(media.Chooser.Text, "Song1.mid");
  EXPECT_EQ(media.Chooser.Rows[media.Chooser.Selected], "Song1.mid");
}

// "NONE" and "" select row 0 but neither stop nor start the player, so the single earlier play
// stands with zero stops.
TEST_F(BackgroundMusicTest, NoMusicShowsNoneAndLetsTheMusicPlayOn) {
  PlayBackgroundMusic(media, "Song1");
  for (const char* name : {"NONE", ""}) {
    PlayBackgroundMusic(media, name);
    EXPECT_EQ(media.Chooser.Text, "None");
    EXPECT_EQ(media.Chooser.Selected, 0);
  }
  EXPECT_EQ(player.Played.size(), 1u);
  EXPECT_EQ(player.Stops, 0);
}

TEST_F(BackgroundMusicTest, NameInAnotherLetterCaseIsFound) {
  PlayBackgroundMusic(media, "SONG1.MID");
  EXPECT_EQ(player.Played, std::vector<std::string>{folders.Shipped + "/Song1.mid"});
  EXPECT_EQ(media.Chooser.Text, "Song1.mid");
}

// An exact match anywhere wins. Without one, the first match that ignores case, in library order,
// is played, which puts the user folder first.
TEST_F(BackgroundMusicTest, ExactNameInAnyFolderBeatsACaseVariant) {
  MusicFolders::Add(folders.User, "SONG1.mid");
  PlayBackgroundMusic(media, "Song1.mid");
  EXPECT_EQ(player.Played.back(), folders.Shipped + "/Song1.mid");
  PlayBackgroundMusic(media, "song1.mid");  // no exact file: the user's variant comes first
  EXPECT_EQ(player.Played.back(), folders.User + "/SONG1.mid");
}

// An unresolved name stops the current music and shows the name with no row selected (-1). A
// player that refuses to play also leaves one more stop counted and no message shown.
TEST_F(BackgroundMusicTest, MissingOrUnplayableMusicStopsWhatPlayedAndSaysNothing) {
  PlayBackgroundMusic(media, "Song1");
  PlayBackgroundMusic(media, "gone.mid");
  EXPECT_EQ(player.Stops, 1);
  EXPECT_EQ(media.Chooser.Text, "gone.mid");
  EXPECT_EQ(media.Chooser.Selected, -1);

  player.Fails = true;
  PlayBackgroundMusic(media, "Bells.wav");
  EXPECT_EQ(player.Stops, 2);
  EXPECT_EQ(media.Chooser.Text, "Bells.wav");
}

// Parent references with either separator, and ".." alone, never reach the player. A Windows
// absolute path is reduced to its file name and looked up in the library.
TEST_F(BackgroundMusicTest, StoredNameCannotLeaveTheLibrary) {
  testing::WriteBytes(folders.Root.File("secret.mid"), "x");
  PlayBackgroundMusic(media, "..\\secret.mid");
  PlayBackgroundMusic(media, "../secret.mid");
  PlayBackgroundMusic(media, "..");
  EXPECT_TRUE(player.Played.empty());
  // A Windows path keeps its file name.
  PlayBackgroundMusic(media, "C:\\VZ_Kit\\mid\\Song1.mid");
  EXPECT_EQ(player.Played, std::vector<std::string>{folders.Shipped + "/Song1.mid"});
}

// While the chooser shows "None", ListenMusic plays the drawing's stored name. Otherwise it plays
// the chooser text after trimming it.
TEST_F(BackgroundMusicTest, ListenPlaysTheChosenRowOrThePatternsMusic) {
  Drawing drawing = MakeBlankDrawing();
  drawing.MusicName = "song1.mid";
  ListenMusic(media, drawing);  // the list shows "None"
  EXPECT_EQ(player.Played, std::vector<std::string>{folders.Shipped + "/Song1.mid"});

  media.Chooser.Text = " Bells.wav ";
  ListenMusic(media, drawing);
  EXPECT_EQ(player.Played.back(), folders.Shipped + "/Bells.wav");
}

// Storing "None" gives "none", which CleanMusicName later reads as no music.
TEST_F(BackgroundMusicTest, StoreKeepsTheTrimmedLowerCaseName) {
  Drawing drawing = MakeBlankDrawing();
  media.Chooser.Text = "  Song1.MID ";
  StoreMusicInPattern(media, drawing);
  EXPECT_EQ(drawing.MusicName, "song1.mid");
  media.Chooser.Text = "None";
  StoreMusicInPattern(media, drawing);
  EXPECT_EQ(drawing.MusicName, "none");
}

// StopMusic stops the player once, rereads the folders and keeps index 2. The text then follows
// whatever row sits at that index after the reread.
TEST_F(BackgroundMusicTest, StopRereadsTheFoldersAndKeepsTheChosenRow) {
  media.Chooser.Selected = 2;
  media.Chooser.Text = media.Chooser.Rows[2];
  MusicFolders::Add(folders.User, "new.wav");
  StopMusic(media);
  EXPECT_EQ(player.Stops, 1);
  EXPECT_NE(std::find(media.Chooser.Rows.begin(), media.Chooser.Rows.end(), "new.wav"),
            media.Chooser.Rows.end());
  EXPECT_EQ(media.Chooser.Selected, 2);
  EXPECT_EQ(media.Chooser.Text, media.Chooser.Rows[2]);
}

// "later" matches nothing at first (-1). After later.mid is copied in, the stop's reread resolves
// the shown name to "later.mid" and selects its row, which lies past row 0 ("None").
TEST_F(BackgroundMusicTest, StopFindsAPatternsMusicCopiedInMeanwhile) {
  PlayBackgroundMusic(media, "later");
  EXPECT_EQ(media.Chooser.Selected, -1);
  MusicFolders::Add(folders.User, "later.mid");
  StopMusic(media);
  EXPECT_EQ(media.Chooser.Text, "later.mid");
  EXPECT_GT(media.Chooser.Selected, 0);
}

// With only the user folder, the rows are "None" and "mine.mp3". Index 3 no longer exists, so the
// selection falls back to row 0.
TEST_F(BackgroundMusicTest, StopWithTheChosenRowGoneShowsNone) {
  media.Chooser.Selected = 3;
  media.Library = {{folders.User}};
  StopMusic(media);
  EXPECT_EQ(media.Chooser.Selected, 0);
  EXPECT_EQ(media.Chooser.Text, "None");
}

// The recording was added after the list was filled, yet it is found and selected, and the music
// already playing is not stopped.
TEST_F(BackgroundMusicTest, SavedRecordingIsShownChosenWhileTheMusicPlaysOn) {
  PlayBackgroundMusic(media, "Song1");
  MusicFolders::Add(folders.User, "我的歌.wav");
  ShowRecordedMusic(media, "我的歌.wav");
  EXPECT_EQ(media.Chooser.Rows[media.Chooser.Selected], "我的歌.wav");
  EXPECT_EQ(media.Chooser.Text, "我的歌.wav");
  EXPECT_EQ(player.Stops, 0);
}

// With no player attached, the chooser text still tracks the cleaned name through both calls.
TEST_F(BackgroundMusicTest, WithoutAPlayerTheListStillFollows) {
  media.Player = nullptr;
  PlayBackgroundMusic(media, "Song 1");
  StopMusic(media);
  EXPECT_EQ(media.Chooser.Text, "Song1.mid");
}

}  // namespace
}  // namespace vz
