// Pattern files on disk: saving over an old file, refusing write-protected
// ones, and the version probe.
#include "model/pattern_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <optional>

#include "sample_drawing.h"
#include "temp_folder.h"

namespace vz {
namespace {

using testing::ReadBytes;
using testing::SampleDrawing;
using testing::TempFolder;
using testing::WriteBytes;

// The version probe reads the file's first two bytes, so the record that follows starts at byte
// offset 2. A non-ASCII file name is used so the path has to reach the file system unchanged.
TEST(PatternFile, WrittenFileReadsBackFromOffsetTwo) {
  TempFolder folder;
  const std::string path = folder.File("图案.vzl");
  ASSERT_TRUE(WritePatternFile(path, SampleDrawing()).Ok());
  EXPECT_EQ(*ReadFormatVersion(path), 50);
  const auto back = ReadPatternRecord(path, 2);
  ASSERT_TRUE(back.Ok()) << back.Error();
  EXPECT_EQ(*back, SampleDrawing());
}

// Saving a blank drawing over the longer sample must leave a file exactly the blank size, not the
// old length with its tail kept.
TEST(PatternFile, RewritingWithAShorterRecordLeavesNoStaleBytes) {
  TempFolder folder;
  const std::string path = folder.File("a.vzl");
  ASSERT_TRUE(WritePatternFile(path, SampleDrawing()).Ok());
  ASSERT_TRUE(WritePatternFile(path, MakeBlankDrawing()).Ok());
  // 104 bytes: the 2 version bytes plus the 102-byte blank record that the piece library tests
  // also count on.
  EXPECT_EQ(std::filesystem::file_size(path), 104u);
  // Nothing but the pattern is left in the folder.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()),
                          std::filesystem::directory_iterator()),
            1);
}

// Mode 0444 takes write permission from everyone. The save must report kReadOnly rather than
// replace the file, and the old bytes must stay.
TEST(PatternFile, WriteProtectedTargetIsRefusedAndKept) {
  TempFolder folder;
  const std::string path = folder.File("kept.vzl");
  WriteBytes(path, "old contents");
  ::chmod(path.c_str(), 0444);
  const Status result = WritePatternFile(path, MakeBlankDrawing());
  EXPECT_EQ(result.Code(), StatusCode::kReadOnly) << result.Error();
  EXPECT_EQ(ReadBytes(path), "old contents");
}

// There are two failure paths. One is a target folder that does not exist, where the message
// carries the system's reason. The other is text the chosen code page cannot encode, where the
// message names the field.
TEST(PatternFile, FailedSaveReportsTheReasonAndKeepsTheOldFile) {
  TempFolder folder;
  // The folder "missing" is never created, so opening the target fails and its system error text
  // must appear in the message.
  Status result = WritePatternFile(folder.File("missing/x.vzl"), MakeBlankDrawing());
  EXPECT_EQ(result.Code(), StatusCode::kFailed);
  EXPECT_NE(result.Error().find("No such file or directory"), std::string::npos) << result.Error();

  const std::string path = folder.File("old.vzl");
  WriteBytes(path, "old contents");
  Drawing unwritable = MakeBlankDrawing();
  // This is a simplified character, which the BIG5 code page has no code for, so encoding NoteText
  // fails before the old file is touched.
  unwritable.NoteText = "汉";
  result = WritePatternFile(path, unwritable, CodePage{"BIG5"});
  EXPECT_EQ(result.Code(), StatusCode::kFailed);
  EXPECT_NE(result.Error().find("NoteText"), std::string::npos) << result.Error();
  EXPECT_EQ(ReadBytes(path), "old contents");
}

// Writing through a symbolic link must change the file it points at and leave the link in place as
// a link.
TEST(PatternFile, SavingThroughALinkReplacesTheLinkedFile) {
  TempFolder folder;
  const std::string real = folder.File("real.vzl");
  const std::string link = folder.File("link.vzl");
  WriteBytes(real, "old");
  std::filesystem::create_symlink(real, link);
  ASSERT_TRUE(WritePatternFile(link, MakeBlankDrawing()).Ok());
  EXPECT_TRUE(std::filesystem::is_symlink(link));
  // The target now holds the blank drawing: 2 version bytes plus 102 record bytes.
  EXPECT_EQ(std::filesystem::file_size(real), 104u);
}

// The version is a signed 16-bit value from the first two bytes, low byte first. So 32 00 gives
// 50, FF FF gives -1, and bytes after the first two are ignored. A missing file or one shorter
// than two bytes gives 0.
TEST(PatternFile, FormatVersionOfShortAndMissingFilesIsZero) {
  TempFolder folder;
  const struct {
    const char* name;
    std::optional<std::string> bytes;  // none: no file
    std::int16_t version;
  } cases[] = {
      {"missing.vzl", std::nullopt, 0},
      {"empty.vzl", "", 0},
      {"one.vzl", "\x32", 0},
      {"old.vzl", std::string("\x07\x00", 2), 7},
      {"new.vzl", std::string("\x32\x00xx", 4), 50},
      {"neg.vzl", "\xFF\xFF", -1},
  };
  for (const auto& c : cases) {
    if (c.bytes) WriteBytes(folder.File(c.name), *c.bytes);
    // The result is dereferenced in every case, the missing file included, so the probe must
    // always yield a value.
    EXPECT_EQ(*ReadFormatVersion(folder.File(c.name)), c.version) << c.name;
  }
}

TEST(PatternFile, ReadErrorsNameTheFile) {
  TempFolder folder;
  const auto none = ReadPatternRecord(folder.File("none.vzl"), 2);
  EXPECT_FALSE(none.Ok());
  EXPECT_NE(none.Error().find("none.vzl"), std::string::npos) << none.Error();
  // The file has a valid version, 50, and then only two zero bytes, too few for a record.
  WriteBytes(folder.File("cut.vzl"), std::string("\x32\x00\x00\x00", 4));
  const auto cut = ReadPatternRecord(folder.File("cut.vzl"), 2);
  EXPECT_FALSE(cut.Ok());
  EXPECT_NE(cut.Error().find("cut.vzl: record ends early"), std::string::npos) << cut.Error();
  // Offset 99 lies past the end of the 4-byte file.
  EXPECT_FALSE(ReadPatternRecord(folder.File("cut.vzl"), 99).Ok());
}

TEST(PatternFile, ALaterShorterFileIsNotReadWithTheStaleBytesOfAnEarlierOne) {
  // Files are read into a buffer kept between reads: the cut file's record
  // must end where the file does, not run on into the longer file's bytes.
  TempFolder folder;
  const std::string full = folder.File("full.vzl");
  ASSERT_TRUE(WritePatternFile(full, SampleDrawing()).Ok());
  const std::string bytes = ReadBytes(full);
  WriteBytes(folder.File("cut.vzl"), bytes.substr(0, bytes.size() - 1));
  // Two rounds, so each read follows a read of the other file and state left over in either order
  // would show.
  for (int round = 0; round < 2; ++round) {
    ASSERT_TRUE(ReadPatternFile(full).Ok());
    const auto cut = ReadPatternFile(folder.File("cut.vzl"));
    EXPECT_FALSE(cut.Ok());
    EXPECT_NE(cut.Error().find("record ends early"), std::string::npos) << cut.Error();
    EXPECT_FALSE(ReadPatternRecord(folder.File("cut.vzl"), 2).Ok());
  }
  // The buffer starts longer than the file and full of other bytes. The result must be exactly the
  // file, with none of the old fill left.
  std::string buffer(10000, 'x');
  const auto read = ReadFileInto(full, buffer);
  ASSERT_TRUE(read.Ok());
  EXPECT_EQ(*read, bytes);
  EXPECT_EQ(*ReadWholeFile(full), bytes);
}

// TakeLegacyPageLog fills an empty ActionLog from the name of the first vertex of element 0, keeps
// a log that is already set, and leaves the log empty when that vertex is absent.
TEST(LegacyContents, PageLogFromTheHeaderAndStrayLogIntoTheNote) {
  Drawing page = MakeBlankDrawing();
  // One vertex is enough to give element 0 a header vertex whose name holds the old log.
  page.Shapes[0].Vertices.resize(1);
  page.Shapes[0].Vertices[0].Name = "D,1,2;U,1,2;";
  TakeLegacyPageLog(page);
  EXPECT_EQ(page.ActionLog, "D,1,2;U,1,2;");
  page.ActionLog = "M,3,4;";
  TakeLegacyPageLog(page);  // a log of its own wins
  EXPECT_EQ(page.ActionLog, "M,3,4;");
  Drawing bare = MakeBlankDrawing();  // element 0 without a header vertex
  TakeLegacyPageLog(bare);
  EXPECT_EQ(bare.ActionLog, "");

  struct Case {
    const char* Log;
    const char* Note;
    const char* WantLog;
    const char* WantNote;
  };
  // The first case, "D,1,2;", is kept as the log. Text that is not a log moves to the note, after
  // the old note text. An empty log leaves the note as it is.
  const Case cases[] = {
      {"D,1,2;", "note", "D,1,2;", "note"},
      {"more words", "note ", "", "note more words"},
      {"", "note", "", "note"},
  };
  for (const Case& c : cases) {
    Drawing d = MakeBlankDrawing();
    d.ActionLog = c.Log;
    d.NoteText = c.Note;
    MoveStrayLogToNote(d);
    EXPECT_EQ(d.ActionLog, c.WantLog) << c.Log;
    EXPECT_EQ(d.NoteText, c.WantNote) << c.Log;
  }
}

}  // namespace
}  // namespace vz
