/*
 * Pins how action-log text is read and written: numbers are read leniently and saturated into
 * integers and colours, they are written back within float precision, and the log is split into
 * lines and each line into separated fields.
 */
#include "animation/log_reading.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "model/lenient_number.h"
#include "model/log_numbers.h"

namespace vz::test {
namespace {

TEST(LogReadingTest, NumbersAreReadLeniently) {
  // Leading blanks are skipped and reading stops at the first character that cannot continue the
  // number, so "12abc" gives 12 and "1.2.3" gives 1.2. Text without digits gives 0, and so does
  // 1E999.
  const std::pair<const char*, double> rows[] = {
      {"1.5", 1.5},   {" 14", 14},     {"-.25", -.25},   {".5", .5},      {"1E-03", 0.001},
      {"2.5E+2", 250}, {"", 0},        {"   ", 0},       {"abc", 0},      {"12abc", 12},
      {"1e", 1},      {"-", 0},        {"+3", 3},        {"1.2.3", 1.2},  {"7E", 7},
      {"1E999", 0},   {"-0", 0},       {"4294967295", 4294967295.0}};
  for (auto [text, value] : rows) EXPECT_DOUBLE_EQ(ReadLenientNumber(text), value) << '"' << text << '"';
}

TEST(LogReadingTest, IntegersSaturateAndColoursKeepThirtyTwoBits) {
  EXPECT_EQ(LogInt16(2.5), 2);
  EXPECT_EQ(LogInt16(-1.6), -2);
  // Values beyond the 16-bit range stop at its ends, and NaN gives 0.
  EXPECT_EQ(LogInt16(1e9), 32767);
  EXPECT_EQ(LogInt16(-1e9), -32768);
  EXPECT_EQ(LogInt16(NAN), 0);
  EXPECT_EQ(LogColour(16777215), 0xFFFFFFu);
  // A colour far past 32 bits stops at the largest 32-bit value.
  EXPECT_EQ(LogColour(1e20), 0xFFFFFFFFu);
}

TEST(LogReadingTest, WrittenNumbersReadBackToTheSameFloat) {
  // Written with no leading zero, at most seven significant digits and a two-digit exponent, so
  // 1234567.5 becomes 1234568.
  const std::pair<float, const char*> rows[] = {
      {1.5f, "1.5"}, {-2, "-2"}, {.5f, ".5"}, {-.25f, "-.25"}, {0.1f, ".1"}, {1234567.5f, "1234568"},
      {1e-5f, "1E-05"}};
  for (auto [value, text] : rows) EXPECT_EQ(LogNumber(value), text);
  // Seven significant digits: the float read back lies within a unit in the
  // seventh digit of the one written.
  std::mt19937 random(7);
  // A fixed seed gives the same thousand coordinates on every run.
  std::uniform_real_distribution<float> coordinate(-40, 40);
  for (int i = 0; i < 1000; ++i) {
    const float v = coordinate(random);
    const double back = ReadLenientNumber(LogNumber(v));
    EXPECT_NEAR(back, v, std::fabs(v) * 1e-6 + 1e-12) << LogNumber(v);
  }
}

TEST(LogReadingTest, SplittingKeepsEmptyLinesAndDropsTheTail) {
  // The first entry holds the line count. Text after the last ';' is dropped, and the empty lines
  // between separators are kept.
  EXPECT_EQ(SplitActionLog("B,1;G,1;tail"), (std::vector<std::string>{"2", "B,1", "G,1"}));
  EXPECT_EQ(SplitActionLog(";;"), (std::vector<std::string>{"2", "", ""}));
  EXPECT_EQ(SplitActionLog("no line"), (std::vector<std::string>{"0"}));
  EXPECT_EQ(SplitActionLog(""), (std::vector<std::string>{"0"}));
}

TEST(LogReadingTest, FieldsNeedTheirSeparator) {
  // With '*' as the separator, the comma in "a,b" stays part of the text, and " 14" reads as 14
  // despite its blank.
  LogFields fields(" 14* 1*a,b*", "*");
  double v = 0;
  std::string_view text;
  ASSERT_TRUE(fields.NextNumber(v));
  EXPECT_EQ(v, 14);
  ASSERT_TRUE(fields.NextNumber(v));
  ASSERT_TRUE(fields.NextText(text));
  EXPECT_EQ(text, "a,b");
  EXPECT_FALSE(fields.HasMore());
  EXPECT_FALSE(fields.NextText(text));
}

}  // namespace
}  // namespace vz::test
