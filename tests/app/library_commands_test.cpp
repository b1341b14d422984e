// vzkit dump and vzkit pack on piece libraries and coursewares: the JSON
// names every entry and page, and packing a dump gives the same bytes, even
// for the stale bytes earlier versions left behind.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "../model/sample_drawing.h"
#include "../model/temp_folder.h"
#include "app/commands.h"
#include "model/course_file.h"
#include "model/piece_library_file.h"

namespace vz::app {
namespace {

using vz::testing::ReadBytes;
using vz::testing::SampleDrawing;
using vz::testing::TempFolder;
using vz::testing::WriteBytes;

// Holds what one command run gave back, the exit code and the text written to each stream, so a
// test can check all three after the run.
struct CommandRun {
  int code = 0;
  std::string out;
  std::string err;
};

// Runs either command through the shared signature of arguments, output stream and error stream,
// with in-memory streams, and returns the code together with the captured text.
CommandRun Invoke(int (*command)(const Args&, std::ostream&, std::ostream&), const Args& args) {
  std::ostringstream out, err;
  const int code = command(args, out, err);
  return {code, out.str(), err.str()};
}

// One codec for every helper, built from a default CodePage on first use, so the libraries and
// courses in a test are all encoded alike.
const TextCodec& Codec() {
  static const TextCodec codec{CodePage{}};
  return codec;
}

// Builds library bytes by appending the pieces one at a time, rescanning the bytes built so far
// before each append, so three pieces give what three appends to one file would. An empty list
// gives an empty string.
std::string Library(const std::vector<Drawing>& pieces) {
  std::string bytes;
  for (const Drawing& piece : pieces) {
    Result<std::string> next = AppendPiece(bytes, ScanLibraryBytes(bytes, Codec()), piece, Codec());
    EXPECT_TRUE(next.Ok()) << next.Error();
    bytes = *next;
  }
  return bytes;
}

// Encodes the course into a ByteWriter and returns its buffer; a failed encoding marks the test
// failed, but the buffer is still returned.
std::string CourseBytes(const Course& course) {
  ByteWriter out;
  EXPECT_TRUE(EncodeCourse(course, Codec(), out).Ok());
  return out.Buffer();
}

// The sample drawing with its action log, note text and music name emptied.
Drawing Piece() {
  Drawing d = SampleDrawing();
  d.ActionLog.clear();
  d.NoteText.clear();
  d.MusicName.clear();
  return d;
}

// Each case is written to a file, dumped to JSON and packed back under an "out-" name, and it must
// come back byte for byte, including the 37 bytes past the last piece and the tail of a longer
// course under a shorter one.
TEST(LibraryDumpPack, AreExactInverses) {
  Course course;
  course.CourseName = "C:\\课件\\lesson.vzc";
  // Entry 0 of Pages is empty and PageCount counts the rest: four entries, three pages. The names
  // mix Windows separators and non-ASCII text.
  course.Pages = {"", "one.vzl", "二.vzl", "three.vzl"};
  course.PageCount = 3;
  Course shorter = course;  // saved again with two pages over the old file
  shorter.Pages.pop_back();
  shorter.PageCount = 2;
  // A default course with its page array emptied, for the "without a page array" case.
  Course none;
  none.Pages.clear();

  // The shorter-over-longer case is the shorter course followed by the longer course's bytes past
  // that length, as a file overwritten in place without being shortened would hold. Some
  // extensions are in mixed letter case, and those files must dump and pack like the rest.
  const struct {
    const char* what;
    const char* name;
    std::string bytes;
  } cases[] = {
      {"three pieces", "lib.vzp", Library({Piece(), Piece(), Piece()})},
      {"a deleted last piece's bytes behind the mark", "lib.vzp",
       Library({Piece(), Piece()}) + std::string(37, '\x5A')},
      {"an emptied library", "lib.VZP", BlankPieceEntry(Codec())},
      {"an empty file", "lib.vzp", ""},
      {"a course", "c.vzc", CourseBytes(course)},
      {"a shorter course over a longer one", "c.vzc",
       CourseBytes(shorter) + CourseBytes(course).substr(CourseBytes(shorter).size())},
      {"a course without a page array", "c.Vzc", CourseBytes(none)},
  };
  // Each case gets its own TempFolder so that files from earlier cases can't leak into it;
  // SCOPED_TRACE labels any failure with the case.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TempFolder folder;
    WriteBytes(folder.File(c.name), c.bytes);
    // ASSERT_EQ returns from the whole test function, so a failed dump also skips the cases after
    // it.
    const CommandRun dumped = Invoke(RunDump, {folder.File(c.name)});
    ASSERT_EQ(dumped.code, 0) << dumped.err;
    WriteBytes(folder.File("in.json"), dumped.out);
    // The output name keeps the case's extension, so the packed file has the same kind of name as
    // the input.
    const CommandRun packed =
        Invoke(RunPack, {folder.File("in.json"), folder.File(std::string("out-") + c.name)});
    ASSERT_EQ(packed.code, 0) << packed.err;
    EXPECT_EQ(ReadBytes(folder.File(std::string("out-") + c.name)), c.bytes);
  }
}

// Two pieces followed by "xyz": the dump lists one entry per piece, each with its copy of the
// shape count and its drawing, and shows the three extra bytes as lowercase hex, 'x' 'y' 'z' as 78
// 79 7a.
TEST(LibraryDumpPack, TheJsonNamesEntriesAndPages) {
  TempFolder folder;
  std::string bytes = Library({Piece(), Piece()}) + "xyz";
  WriteBytes(folder.File("lib.vzp"), bytes);
  const auto library = nlohmann::json::parse(Invoke(RunDump, {folder.File("lib.vzp")}).out);
  ASSERT_EQ(library["Pieces"].size(), 2u);
  EXPECT_EQ(library["Pieces"][0]["ShapeCountCopy"], SampleDrawing().ShapeCount);
  EXPECT_EQ(library["Pieces"][0]["Drawing"]["PieceMark"], 1);
  EXPECT_EQ(library["Pieces"][1]["Drawing"]["PieceMark"], 999);
  EXPECT_EQ(library["TrailingBytes"], "78797a");

  // A course dumps to exactly its three keys, with the empty page 0 kept in the array; comparing
  // parsed JSON ignores key order and spacing.
  Course course;
  course.CourseName = "/a/lesson.vzc";
  course.Pages = {"", "one.vzl"};
  course.PageCount = 1;
  WriteBytes(folder.File("c.vzc"), CourseBytes(course));
  const auto json = nlohmann::json::parse(Invoke(RunDump, {folder.File("c.vzc")}).out);
  EXPECT_EQ(json,
            nlohmann::json::parse(
                R"({"CourseName": "/a/lesson.vzc", "Pages": ["", "one.vzl"], "PageCount": 1})"));
}

// Each bad JSON must make pack exit 1 with the path of the faulty field in the error, and no
// output file may be left; a course file cut short must make dump exit 1 and name the file.
TEST(LibraryDumpPack, BadInputSaysWhereAndWritesNothing) {
  const struct {
    const char* what;
    const char* name;
    const char* json;
    const char* error;
  } cases[] = {
      {"no pieces", "o.vzp", R"({"Piece": []})", "Pieces: missing"},
      {"a count copy too large", "o.vzp",
       R"({"Pieces": [{"ShapeCountCopy": 40000, "GroupCountCopy": 0, "Drawing": {}}]})",
       "Pieces[0].ShapeCountCopy"},
      {"a drawing field missing", "o.vzp",
       R"({"Pieces": [{"ShapeCountCopy": 0, "GroupCountCopy": 0, "Drawing": {"PieceMark": 1}}]})",
       "Pieces[0].Drawing.ShapeCount: missing"},
      {"odd trailing digits", "o.vzp", R"({"Pieces": [], "TrailingBytes": "abc"})",
       "TrailingBytes"},
      {"a page count beyond the pages", "o.vzc",
       R"({"CourseName": "x", "Pages": ["", "a.vzl"], "PageCount": 2})", "PageCount"},
      {"a page that is no text", "o.vzc",
       R"({"CourseName": "x", "Pages": ["", 3], "PageCount": 1})", "Pages[1]"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TempFolder folder;
    WriteBytes(folder.File("in.json"), c.json);
    const CommandRun packed = Invoke(RunPack, {folder.File("in.json"), folder.File(c.name)});
    EXPECT_EQ(packed.code, 1);
    EXPECT_NE(packed.err.find(c.error), std::string::npos) << packed.err;
    // Not even a partly written output file may exist.
    EXPECT_FALSE(std::filesystem::exists(folder.File(c.name)));
  }

  // The literal is split so that "ab" isn't read as more hex digits of the \x00 escape, and the
  // explicit length of 4 keeps the zero byte that would otherwise end the string.
  TempFolder folder;
  WriteBytes(folder.File("cut.vzc"), std::string("\x05\x00"
                                                 "ab",
                                                 4));
  const CommandRun dumped = Invoke(RunDump, {folder.File("cut.vzc")});
  EXPECT_EQ(dumped.code, 1);
  EXPECT_NE(dumped.err.find("cut.vzc"), std::string::npos);
}

}  // namespace
}  // namespace vz::app
