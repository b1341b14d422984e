// Courseware files: the record's bytes, saving over a longer course, and
// damaged records.
#include "model/course_file.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "temp_folder.h"

namespace vz {
namespace {

using testing::TempFolder;
using testing::WriteBytes;

// Page 0 is the empty placeholder and PageCount 2 covers the two named pages. The Chinese page
// name checks that the code page is used.
Course TwoPages() {
  Course c;
  c.CourseName = "C:\\课件\\unit.vzc";
  c.Pages = {"", "a.vzl", "第二页.vzl"};
  c.PageCount = 2;
  return c;
}

// EXPECT_TRUE records a failure but still returns what the writer holds, so a failing encode shows
// up again as a byte mismatch.
std::string Encode(const Course& course) {
  const TextCodec codec{CodePage{}};
  ByteWriter out;
  EXPECT_TRUE(EncodeCourse(course, codec, out).Ok());
  return out.Buffer();
}

// The view goes straight to the reader, so the caller's bytes must stay alive while DecodeCourse
// runs.
Result<Course> Decode(std::string_view bytes) {
  const TextCodec codec{CodePage{}};
  ByteReader in(bytes);
  return DecodeCourse(in, codec);
}

TEST(CourseFile, RecordIsTheNameThePageBlockAndTheCount) {
  Course c;
  c.CourseName = "x.vzc";
  c.Pages = {"", "p.vzl"};
  c.PageCount = 1;
  // The length is passed explicitly because the record contains NUL bytes. It adds up as 2+5, then
  // 10, then 2, then 2+5, then 2, which is 28.
  const std::string expected(
      "\x05\x00x.vzc"                              // CourseName
      "\x01\x00\x02\x00\x00\x00\x00\x00\x00\x00"  // Pages: one dimension, 2 elements, bound 0
      "\x00\x00"                                   // element 0, empty
      "\x05\x00p.vzl"                              // element 1
      "\x01\x00",                                  // PageCount
      28);
  EXPECT_EQ(Encode(c), expected);
}

TEST(CourseFile, ChineseNamesTravelInTheCodePage) {
  const std::string bytes = Encode(TwoPages());
  // "第二页" is six bytes in GB18030, the length counts bytes.
  EXPECT_NE(bytes.find(std::string("\x0A\x00", 2) + "\xB5\xDA\xB6\xFE\xD2\xB3.vzl"),
            std::string::npos);
  // Decoding must give back every field, including the empty element 0.
  const Result<Course> back = Decode(bytes);
  ASSERT_TRUE(back.Ok()) << back.Error();
  EXPECT_EQ(*back, TwoPages());
}

TEST(CourseFile, ACourseSavedAgainWithFewerPagesReadsBackShorter) {
  TempFolder folder;
  const std::string path = folder.File("unit.vzc");
  Course three = TwoPages();
  three.Pages.push_back("c.vzl");
  three.PageCount = 3;
  ASSERT_TRUE(WriteCourseFile(path, three).Ok());
  // The longer size is kept so the second save can be checked to have truncated the file.
  const auto longer = std::filesystem::file_size(path);
  ASSERT_TRUE(WriteCourseFile(path, TwoPages()).Ok());
  EXPECT_LT(std::filesystem::file_size(path), longer);
  const Result<Course> back = ReadCourseFile(path);
  ASSERT_TRUE(back.Ok()) << back.Error();
  EXPECT_EQ(back->PageCount, 2);
  // Size 3 is element 0 plus the two pages; the third page of the earlier save does not reappear.
  EXPECT_EQ(back->Pages.size(), 3u);
}

TEST(CourseFile, OldFilesWithStaleBytesBehindTheRecordStillRead) {
  TempFolder folder;
  const std::string path = folder.File("old.vzc");
  // The trailing bytes look like one more length-prefixed string. Reading stops at the end of the
  // record, so they are ignored.
  WriteBytes(path, Encode(TwoPages()) + "\x05\x00stale");
  const Result<Course> back = ReadCourseFile(path);
  ASSERT_TRUE(back.Ok()) << back.Error();
  EXPECT_EQ(*back, TwoPages());
}

TEST(CourseFile, DamagedRecordsAreRefused) {
  const std::string good = Encode(TwoPages());
  // Every proper prefix must fail, the empty one included, so no field is optional.
  for (std::size_t cut = 0; cut < good.size(); ++cut)
    EXPECT_FALSE(Decode(good.substr(0, cut)).Ok()) << "cut at " << cut;

  // The last two bytes hold PageCount, low byte first. For example, -1 becomes FF FF.
  auto withCount = [&](std::int16_t count) {
    std::string bytes = good;
    bytes[bytes.size() - 2] = static_cast<char>(count & 0xFF);
    bytes[bytes.size() - 1] = static_cast<char>((count >> 8) & 0xFF);
    return bytes;
  };
  // The element count follows the name and the dimension count.
  const std::size_t nameBytes =
      static_cast<unsigned char>(good[0]) | static_cast<unsigned char>(good[1]) << 8;
  // The result is the offset of the four-byte element count: the name's length prefix, the name
  // itself, then the two-byte dimension count.
  const std::size_t block = 2 + nameBytes + 2;
  std::string huge = good;
  // Offset block+3 is the top byte of the element count.
  huge[block + 3] = '\x7F';  // two billion elements
  std::string bounded = good;
  // The four-byte lower bound follows the count, and offset block+4 is its low byte.
  bounded[block + 4] = '\x01';  // lower bound 1
  std::string twoDimensions = good;
  twoDimensions[block - 2] = '\x02';
  struct Case {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"count above the pages", withCount(3)},
      {"negative count", withCount(-1)},
      {"element count beyond the file", huge},
      {"lower bound 1", bounded},
      {"two dimensions", twoDimensions},
  };
  // This confirms that block-2 really holds the dimension count 1, so the patched offsets hit the
  // intended fields.
  ASSERT_EQ(good.substr(block - 2, 2), std::string("\x01\x00", 2));
  for (const Case& c : cases) {
    const Result<Course> r = Decode(c.bytes);
    EXPECT_FALSE(r.Ok()) << c.name;
    EXPECT_FALSE(r.Error().empty()) << c.name;
  }
  // Zero pages is in range, while 3 (above the stored pages) and -1 are not.
  EXPECT_TRUE(Decode(withCount(0)).Ok());
}

TEST(CourseFile, MissingAndEmptyFilesAreErrors) {
  TempFolder folder;
  EXPECT_FALSE(ReadCourseFile(folder.File("missing.vzc")).Ok());
  WriteBytes(folder.File("empty.vzc"), "");
  // A file that exists but holds no bytes fails just as a missing one does.
  EXPECT_FALSE(ReadCourseFile(folder.File("empty.vzc")).Ok());
}

TEST(CourseFile, ACountThatDoesNotFitIsNotWritten) {
  Course c = TwoPages();
  c.PageCount = 5;
  const TextCodec codec{CodePage{}};
  ByteWriter out;
  // The count exceeds the stored pages, so encoding fails before any byte reaches the writer.
  EXPECT_FALSE(EncodeCourse(c, codec, out).Ok());
  EXPECT_TRUE(out.Buffer().empty());
}

}  // namespace
}  // namespace vz
