/*
 * Tests how a typed recording name becomes a file name. RecordingFileName drops blanks and
 * characters that a path or the music list cannot carry, and sets the extension from the chosen
 * format. When nothing is left, it falls back to the script's default name, and it numbers the
 * name past those already taken. CleanMusicName from the background music list must leave the
 * result unchanged, so playback finds the saved file.
 */
#include "shell/sound_recording.h"

#include <gtest/gtest.h>

#include "shell/background_music.h"

namespace vz {
namespace {

TEST(RecordingNameTest, TypedNameBecomesAFileTheListCanPlay) {
  // Taken names compare without regard to case, so a typed me with wav passes me.wav and ME2.wav
  // and becomes me3.wav. An empty or dots-only name becomes the default 录音, which is taken, so 2
  // is added. Only the same extension clashes, so me.ogg is free.
  const std::vector<std::string> taken = {"Song1.mid", "me.wav", "ME2.wav", "录音.wav"};
  const struct {
    const char* Typed;
    RecordingFormat Format;
    const char* Saved;
  } cases[] = {
      {"my song", RecordingFormat::Wav, "mysong.wav"},  // blanks would be lost on playback
      {"my song", RecordingFormat::Ogg, "mysong.ogg"},
      {"a/b\\c:d*e?f\"g<h>i|j", RecordingFormat::Wav, "abcdefghij.wav"},
      {"../../etc/x", RecordingFormat::Wav, "etcx.wav"},
      {"tune.WAV", RecordingFormat::Ogg, "tune.ogg"},
      {"...", RecordingFormat::Wav, "录音2.wav"},
      {"", RecordingFormat::Wav, "录音2.wav"},
      {"me", RecordingFormat::Wav, "me3.wav"},  // the list ignores letter case
      {"me", RecordingFormat::Ogg, "me.ogg"},
      {"song1", RecordingFormat::Wav, "song1.wav"},
      {"小\t星星", RecordingFormat::Wav, "小星星.wav"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(RecordingFileName(c.Typed, c.Format, taken, Script::Simplified), c.Saved) << c.Typed;
  }
  EXPECT_EQ(RecordingFileName("", RecordingFormat::Wav, {}, Script::Traditional), "錄音.wav");
}

TEST(RecordingNameTest, SavedNamePlaysBackUnderTheSameName) {
  for (const char* typed : {"my song", "a.b", "NONE", "x\x7f"}) {
    const std::string saved = RecordingFileName(typed, RecordingFormat::Wav, {}, Script::Simplified);
    EXPECT_EQ(CleanMusicName(saved), saved) << typed;
  }
}

TEST(RecordingNameTest, LongNameIsCutAtACharacterBoundary) {
  std::string typed;
  for (int i = 0; i < 100; ++i) typed += "星";  // three bytes each
  const std::string saved = RecordingFileName(typed, RecordingFormat::Wav, {}, Script::Simplified);
  EXPECT_LE(saved.size(), 130u);
  // Each 星 is three UTF-8 bytes; once .wav is dropped, the stem must be a whole number of them, so
  // the cut never splits a character.
  EXPECT_EQ((saved.size() - 4) % 3, 0u);
}

}  // namespace
}  // namespace vz
