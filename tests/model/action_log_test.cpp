/*
 * FormatLogLine writes each kind of log record as a letter, comma-separated fields and a closing
 * ";", and ParseLogLine reads one record back without that ";". The first test turns every kind
 * into text and back. The second feeds short, malformed or oversized lines and fixes what the
 * reader makes of them, where nullopt means the line is dropped.
 */
#include "model/action_log.h"

#include <gtest/gtest.h>

namespace vz::test {
namespace {

// Numbers are written without a leading zero (.5) and without a trailing one. Text records
// separate fields with "*" and put a blank before non-negative numbers, so commas and blanks
// inside a label pass through unchanged.
TEST(ActionLogTest, EveryLineTypeIsWrittenAsRecordedAndReadBack) {
  struct Row {
    const char* Name;
    LogLine Line;
    const char* Bytes;
  };
  // clang-format off
  const Row rows[] = {
      {"press", LogPress{0, 1, 0, 1.5f, -2, std::nullopt}, "D,0,1,0,1.5,-2,;"},
      {"press with its list value", LogPress{45, 1, 0, 0, 0, 6}, "D,45,1,0,0,0,6,;"},
      {"press of a fraction", LogPress{16, 2, 3, .5f, -.25f, 12}, "D,16,2,3,.5,-.25,12,;"},
      {"move", LogMove{1, 0, -1.125f, 1.5f}, "M,1,0,-1.125,1.5,;"},
      {"release with the sides", LogRelease{45, 1, 0, 2, 0, 6}, "U,45,1,0,2,0,6,;"},
      {"release", LogRelease{0, 1, 0, 1.5f, -2, std::nullopt}, "U,0,1,0,1.5,-2,;"},
      {"palette press", LogPalettePress{0, 1, 0, 10, 20, 65280}, "C,0,1,0,10,20,65280,;"},
      {"fill-style press", LogFillStylePress{3, 1, 0, 2.5f, 4}, "S,3,1,0,2.5,4,;"},
      {"group", LogGroup{}, "G,1;"},
      {"double click", LogDoubleClick{}, "B,1;"},
      {"new label", LogText{14, 1, 2, 255, "Hi", 0}, "T, 14* 1* 2* 255*Hi* 0*;"},
      {"label with commas and blanks", LogText{20, -1.25f, .5f, 0, " a, b ,c ", 3},
       "T, 20*-1.25* .5* 0* a, b ,c * 3*;"},
  };
  // clang-format on
  for (const Row& row : rows) {
    SCOPED_TRACE(row.Name);
    const std::string bytes = FormatLogLine(row.Line);
    EXPECT_EQ(bytes, row.Bytes);
    ASSERT_EQ(bytes.back(), ';');
    // The ";" is cut off first because ParseLogLine takes a record without its terminator.
    const std::optional<LogLine> read = ParseLogLine(std::string_view(bytes).substr(0, bytes.size() - 1));
    ASSERT_TRUE(read.has_value());
    EXPECT_TRUE(*read == row.Line);
  }
}

// A field ends at a comma or "*", and a last value with no separator after it is left out.
// Overlarge numbers are clamped: 99999 becomes 32767, and ±1E+40 becomes ±1e30.
TEST(ActionLogTest, LinesAreReadAsThePlayerAlwaysReadThem) {
  struct Row {
    const char* Name;
    const char* Line;  // without its ";"
    std::optional<LogLine> Expected;
  };
  // clang-format off
  const Row rows[] = {
      {"unknown letter", "Z,1", std::nullopt},
      {"empty line", "", std::nullopt},
      {"a field short", "D,0,1,0,1.5", std::nullopt},
      {"text without its text", "T, 14* 1* 2* 255*", std::nullopt},
      {"second character ignored", "D 0,1,0,2,3,", LogPress{0, 1, 0, 2, 3, std::nullopt}},
      {"star ends a pointer field", "M,1*0*2*3*", LogMove{1, 0, 2, 3}},
      {"unfinished value left out", "D,22,1,0,2,3,14", LogPress{22, 1, 0, 2, 3, std::nullopt}},
      {"numbers saturate and stay finite", "D,99999,1,0,1E+40,-1E+40,",
       LogPress{32767, 1, 0, 1e30f, -1e30f, std::nullopt}},
      {"group with anything after it", "G,x", LogGroup{}},
      {"text without its index", "T, 14* 1* 2* 255*Hi*",
       LogText{14, 1, 2, 255, "Hi", std::nullopt}},
      {"text with a comma", "T,8*0*0*16777215*x,y*0*", LogText{8, 0, 0, 0xFFFFFF, "x,y", 0}},
  };
  // clang-format on
  for (const Row& row : rows) {
    SCOPED_TRACE(row.Name);
    // Comparing the optionals means every nullopt row must be rejected outright, not read as some
    // default record.
    EXPECT_TRUE(ParseLogLine(row.Line) == row.Expected);
  }
}

}  // namespace
}  // namespace vz::test
