// The byte layout of pattern files: the blank pattern, round trips, the
// earlier layout, long texts and the checks that refuse damaged records.
#include <gtest/gtest.h>

#include <string>

#include "model/pattern_file.h"
#include "sample_drawing.h"

namespace vz {
namespace {

using testing::SampleDrawing;

// On failure the helper records it and returns an empty string, so later byte comparisons fail
// too.
std::string Encode(const Drawing& d, std::int16_t version = kPatternVersion,
                   const CodePage& page = {}) {
  const Result<std::string> bytes = EncodePattern(version, d, page);
  EXPECT_TRUE(bytes.Ok()) << bytes.Error();
  return bytes.Ok() ? *bytes : std::string();
}

// Flattens a decode Result into plain fields, so callers can check the error text and compare
// drawings without unwrapping.
struct Decoded {
  bool ok = false;
  std::int16_t version = 0;
  Drawing drawing;
  std::string error;
};

Decoded Decode(std::string_view bytes, const CodePage& page = {}) {
  Decoded r;
  Result<PatternBytes> file = DecodePattern(bytes, page);
  r.ok = file.Ok();
  r.error = file.Error();
  if (r.ok) {
    r.version = file->Version;
    r.drawing = std::move(file->Record);
  }
  return r;
}

// Puts a little-endian value into the bytes at the offset.
std::string Patched(std::string bytes, std::size_t offset, std::int64_t value, int size) {
  // The value is written low byte first. For example, -1 with size 4 writes FF FF FF FF.
  for (int i = 0; i < size; ++i) bytes[offset + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
  return bytes;
}

// The length is given as 104 because the bytes contain NULs. The layout runs: version at 0,
// PieceMark at 2, ShapeCount at 4, the Shapes block at 6, GroupCount at 38, the Groups block at
// 40, LabelCount at 56, the Labels block at 58, BackColor at 90, and the three string lengths at
// 94, 96 and 98.
const std::string kBlankPattern(
    "\x32\x00"                                  // FormatVersion 50
    "\x00\x00\x00\x00"                          // PieceMark, ShapeCount
    "\x01\x00\x01\x00\x00\x00\x00\x00\x00\x00"  // Shapes: one element
    "\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00"
    "\x00\x00"                                  // GroupCount
    "\x01\x00\x01\x00\x00\x00\x00\x00\x00\x00"  // Groups: one element
    "\x00\x00\x00\x00\x00\x00"
    "\x00\x00"                                  // LabelCount
    "\x01\x00\x01\x00\x00\x00\x00\x00\x00\x00"  // Labels: one element
    "\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00"
    "\xFF\xFF\xFF\x00"               // BackColor white
    "\x00\x00\x00\x00\x04\x00None",  // ActionLog, NoteText, MusicName
    104);

TEST(PatternBytes, BlankPatternIsTheDocumented104Bytes) {
  EXPECT_EQ(Encode(MakeBlankDrawing()), kBlankPattern);
  const Decoded back = Decode(kBlankPattern);
  ASSERT_TRUE(back.ok) << back.error;
  EXPECT_EQ(back.version, 50);
  EXPECT_EQ(back.drawing, MakeBlankDrawing());
}

TEST(PatternBytes, EveryFieldSurvivesARoundTripInBothCodePages) {
  for (const char* page : {"GB18030", "BIG5"}) {
    Drawing d = SampleDrawing();
    // The Big5 pass swaps texts for traditional forms that Big5 can hold, including a vertex name
    // with commas.
    if (std::string(page) == "BIG5") {
      d.Labels[1].Text = "三角形的面積";  // Big5 has no simplified forms
      d.ActionLog = "T,中文*;";
      d.NoteText = "筆記";
      d.MusicName = "None";
      d.Shapes[2].Vertices[1].Name = "終點";
      d.Shapes[1].Vertices[2].Name = "頂點B,0.5,-0.25";
    }
    const std::string bytes = Encode(d, kPatternVersion, CodePage{page});
    const Decoded back = Decode(bytes, CodePage{page});
    ASSERT_TRUE(back.ok) << back.error;
    EXPECT_EQ(back.drawing, d) << page;
    // Re-encoding the decoded drawing must give identical bytes, so decoding drops nothing and
    // encoding depends only on the drawing.
    EXPECT_EQ(Encode(back.drawing, back.version, CodePage{page}), bytes) << page;
  }
}

TEST(PatternBytes, StringLengthCountsBytesNotCharacters) {
  Drawing d = MakeBlankDrawing();
  d.MusicName = "小星星";
  const std::string bytes = Encode(d);
  // Three characters take six bytes in the default code page, so the prefix holds 6, not 3.
  EXPECT_EQ(bytes.substr(bytes.size() - 8), std::string("\x06\x00\xD0\xA1\xD0\xC7\xD0\xC7", 8));
}

TEST(PatternBytes, VersionDecidesWhereTheRecordStarts) {
  const struct {
    std::int16_t version;
    bool hasVersionField;
  } cases[] = {{1, false}, {40, false}, {41, true}, {50, true}, {32767, true}};
  for (const auto& c : cases) {
    Drawing d = SampleDrawing();
    // Files up to version 40 have no version field and begin with a PieceMark equal to the
    // version. They are therefore 2 bytes shorter, and the version is read back from PieceMark.
    d.PieceMark = c.hasVersionField ? 0 : c.version;
    const std::string bytes = Encode(d, c.version);
    EXPECT_EQ(bytes.size(), Encode(SampleDrawing()).size() - (c.hasVersionField ? 0 : 2));
    const Decoded back = Decode(bytes);
    ASSERT_TRUE(back.ok) << back.error;
    EXPECT_EQ(back.version, c.version);
    EXPECT_EQ(back.drawing, d);
  }
}

TEST(PatternBytes, VersionsNoPatternFileHasAreRefused) {
  for (std::int16_t version : {0, -1, -32768}) {
    EXPECT_FALSE(EncodePattern(version, MakeBlankDrawing()).Ok());
    // The same versions are refused on both paths: patched into a file's first two bytes, and as
    // an argument to EncodePattern.
    const Decoded back = Decode(Patched(kBlankPattern, 0, version, 2));
    EXPECT_FALSE(back.ok);
    EXPECT_NE(back.error.find("not a pattern file"), std::string::npos) << back.error;
  }
  EXPECT_FALSE(EncodePattern(7, MakeBlankDrawing()).Ok())
      << "an earlier-layout file must start with a PieceMark equal to its version";
}

TEST(PatternBytes, BytesBehindTheRecordAreIgnored) {
  // Reading stops at the record's end, so a shorter save over an older file still reads.
  const Decoded back = Decode(kBlankPattern + "stale bytes of a longer, older record");
  ASSERT_TRUE(back.ok) << back.error;
  EXPECT_EQ(back.drawing, MakeBlankDrawing());
}

// Offsets follow the blank layout. Offset 6 is the Shapes dimension count, 8 its element count and
// 12 its lower bound. Offset 50 is Groups[0].MemberCount and 86 is the Labels[0].Text length. Each
// error must name the failing field.
TEST(PatternBytes, DamagedRecordsAreRefusedWithTheFieldNamed) {
  const struct {
    const char* what;
    std::string bytes;
    const char* error;
  } cases[] = {
      {"empty file", "", "empty file"},
      {"one byte", "\x32", "too short"},
      {"cut in the middle", kBlankPattern.substr(0, 60), "record ends early in Labels"},
      {"cut in the music name", kBlankPattern.substr(0, 103), "MusicName"},
      {"two-dimensional array", Patched(kBlankPattern, 6, 2, 2), "2 dimensions"},
      {"negative element count", Patched(kBlankPattern, 8, -1, 4), "negative element count"},
      {"absurd element count", Patched(kBlankPattern, 8, 0x7FFFFFFF, 4), "bytes left"},
      {"lower bound 1", Patched(kBlankPattern, 12, 1, 4), "lower bound 1"},
      {"count beyond the array", Patched(kBlankPattern, 4, 1, 2), "ShapeCount"},
      {"negative count", Patched(kBlankPattern, 56, -3, 2), "negative count -3"},
      {"members missing", Patched(kBlankPattern, 50, 2, 2), "Groups[0].MemberCount"},
      {"text longer than the file", Patched(kBlankPattern, 86, 0xFFFF, 2), "Labels[0].Text"},
  };
  for (const auto& c : cases) {
    const Decoded back = Decode(c.bytes);
    EXPECT_FALSE(back.ok) << c.what;
    EXPECT_NE(back.error.find(c.error), std::string::npos) << c.what << ": " << back.error;
  }
}

TEST(PatternBytes, PresentButEmptyArrayReadsAsAbsent) {
  // No writer makes it, but it names no element, so nothing is lost.
  std::string bytes = kBlankPattern.substr(0, 6) +
                      std::string("\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00", 10) +
                      kBlankPattern.substr(38);
  const Decoded back = Decode(bytes);
  ASSERT_TRUE(back.ok) << back.error;
  EXPECT_TRUE(back.drawing.Shapes.empty());
}

TEST(PatternBytes, CountsBeyondTheArraysAreNotWritten) {
  Drawing d = SampleDrawing();
  d.Shapes[1].VertexCount = 9;
  const Result<std::string> bytes = EncodePattern(kPatternVersion, d);
  EXPECT_FALSE(bytes.Ok());
  EXPECT_NE(bytes.Error().find("Shapes[1].VertexCount"), std::string::npos) << bytes.Error();
  d = MakeBlankDrawing();
  d.Shapes.clear();
  // A count of 1 with no array at all is refused as well, not only a count above stored elements.
  d.ShapeCount = 1;
  EXPECT_FALSE(EncodePattern(kPatternVersion, d).Ok());
}

std::string ActionLines(std::size_t atLeast) {
  std::string log;
  // Entries are appended until the log reaches the size asked for. Each entry ends in ';', which
  // marks where it may be cut.
  for (int i = 0; log.size() < atLeast; ++i) log += "M,1,0," + std::to_string(i) + ",2.5,;";
  return log;
}

TEST(PatternBytes, LongTextsRoundTripAndOlderReadersSeeWholeLines) {
  Drawing d = SampleDrawing();
  // These texts exceed the 65535 bytes a 16-bit length can hold. They travel whole in a trailing
  // block marked VZLNGTXT, while the record carries a shortened copy.
  d.ActionLog = ActionLines(200000);
  d.Labels[1].Text = std::string(40000, 'x') + std::string(30000, 'y') + "汉字";
  std::string chinese;
  for (int i = 0; i < 40000; ++i) chinese += "图";
  d.NoteText = chinese;  // no break anywhere: cut at the byte limit
  const std::string bytes = Encode(d);
  const Decoded back = Decode(bytes);
  ASSERT_TRUE(back.ok) << back.error;
  EXPECT_EQ(back.drawing, d);

  // A reader that stops at the record sees a shorter but sound action log.
  const std::size_t block = bytes.find("VZLNGTXT");
  ASSERT_NE(block, std::string::npos);
  // Decoding only up to the marker acts like a reader that knows nothing of the block. Its action
  // log must be a prefix of the full log that ends on a whole ';' entry.
  const Decoded old = Decode(std::string_view(bytes).substr(0, block));
  ASSERT_TRUE(old.ok) << old.error;
  EXPECT_LE(old.drawing.ActionLog.size(), 65535u);
  EXPECT_EQ(old.drawing.ActionLog.back(), ';');
  EXPECT_EQ(d.ActionLog.compare(0, old.drawing.ActionLog.size(), old.drawing.ActionLog), 0);
  EXPECT_EQ(old.drawing.MusicName, d.MusicName);
}

TEST(PatternBytes, DamagedLongTextBlockIsRefused) {
  Drawing d = MakeBlankDrawing();
  d.ActionLog = ActionLines(70000);
  const std::string bytes = Encode(d);
  // Judging by the case names, the block holds an entry count, a string selector and a length.
  // Each case damages one of these four-byte fields after the eight-byte marker, or cuts the file
  // short.
  const std::size_t block = bytes.find("VZLNGTXT");
  ASSERT_NE(block, std::string::npos);
  const struct {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"cut short", bytes.substr(0, bytes.size() - 1)},
      {"no entries", Patched(bytes, block + 8, 0, 4)},
      {"unknown string", Patched(bytes, block + 12, 99, 4)},
      {"huge length", Patched(bytes, block + 16, 0x7FFFFFFF, 4)},
  };
  for (const auto& c : cases) EXPECT_FALSE(Decode(c.bytes).ok) << c.what;
}

}  // namespace
}  // namespace vz
