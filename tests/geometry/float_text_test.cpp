// The float text the measurement rows are rounded from must not change a
// digit from what the standard library's to_chars wrote before it.
#include "geometry/float_text.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#include "geometry/measure_table.h"

namespace vz {
namespace {

std::string ToChars(float value) {
  char text[80];
  const auto end = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed).ptr;
  return std::string(text, end);
}

float FromBits(std::uint32_t bits) {
  float value;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

TEST(ShortestFixedText, EdgeCases) {
  const struct {
    float Value;
    const char* Text;
  } cases[] = {
      {0.1f, "0.1"},
      {-0.0f, "-0"},
      {1234567.9f, "1234567.9"},
      {123456792.f, "123456792"},  // a whole float is written exactly, not as 123456790
      {1e-10f, "0.0000000001"},
      {std::numeric_limits<float>::denorm_min(), "0.000000000000000000000000000000000000000000001"},
      {std::numeric_limits<float>::infinity(), "inf"},
      {-std::numeric_limits<float>::quiet_NaN(), "-nan"},
  };
  for (const auto& c : cases) EXPECT_EQ(ShortestFixedText(c.Value), c.Text) << c.Text;
}

// Every exponent near the powers of two (where a float's interval is
// lopsided), and a sweep over all positive floats, against to_chars.
TEST(ShortestFixedText, SameAsToCharsAcrossTheFloats) {
  int compared = 0;
  auto same = [&](std::uint32_t bits) {
    ++compared;
    const float value = FromBits(bits);
    const std::string expected = ToChars(value);
    EXPECT_EQ(ShortestFixedText(value), expected) << std::hex << bits;
    return ShortestFixedText(value) == expected;
  };
  for (std::uint32_t exponent = 0; exponent < 255; ++exponent) {
    for (std::uint32_t low = 0; low < 12; ++low) {
      if (!same((exponent << 23) + low) || !same((exponent << 23) + 0x7FFFFF - low)) return;
    }
  }
  for (std::uint64_t bits = 1; bits < 0x7F800000; bits += 104729) {
    if (!same(static_cast<std::uint32_t>(bits)) || !same(static_cast<std::uint32_t>(bits) | 0x80000000u))
      return;
  }
  EXPECT_GT(compared, 40000);
}

// Lengths, angles and areas as the table meets them, through the rounding to
// the table's precision.
TEST(ShortestFixedText, MeasurementsRoundAsBefore) {
  for (int i = -20000; i <= 20000; ++i) {
    const double value = i * 0.0137 + i * i * 1e-5;
    EXPECT_EQ(ShortestFixedText(static_cast<float>(value)), ToChars(static_cast<float>(value)))
        << value;
  }
  EXPECT_EQ(FormatMeasure(999.96, kCoarsePrecision), "1000.0");
}

}  // namespace
}  // namespace vz
