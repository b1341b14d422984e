/*
 * Checks Gb18030FourByteCode. Given a GB18030-to-UTF-32LE iconv decoder and the sorted characters
 * that have two-byte codes, it returns a character's four-byte code, or "" when there is none. The
 * first test builds that list by decoding every two-byte pair, then compares each basic-plane
 * result against iconv's own encoder. The second test covers ASCII, surrogates and a character
 * beyond the basic plane.
 */
#include "model/gb18030_four_byte.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace vz {
namespace {

// Here the C library encodes GB18030 itself, so every basic-plane character
// the browser's encoder works out from the decoder can be checked against it.
std::string Converted(iconv_t cd, const std::string& in) {
  // iconv takes char**, so const is cast away; the input is only read.
  char* inPtr = const_cast<char*>(in.data());
  std::size_t inLeft = in.size();
  char out[16];
  char* outPtr = out;
  std::size_t outLeft = sizeof out;
  // This resets the shift state, because the same descriptor is reused for every call.
  iconv(cd, nullptr, nullptr, nullptr, nullptr);
  // A conversion error or leftover input yields "", which the tests treat as no code.
  if (iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) == static_cast<std::size_t>(-1) || inLeft != 0)
    return "";
  return std::string(out, sizeof out - outLeft);
}

std::string Utf32(char32_t c) {
  // The bytes are written low byte first, matching the UTF-32LE used by the converters.
  return {char(c & 0xFF), char(c >> 8 & 0xFF), char(c >> 16 & 0xFF), char(c >> 24)};
}

TEST(Gb18030FourByte, EveryBasicPlaneCodeIsTheEncodersOwn) {
  const iconv_t decoder = iconv_open("UTF-32LE", "GB18030");
  const iconv_t encoder = iconv_open("GB18030", "UTF-32LE");
  ASSERT_NE(decoder, reinterpret_cast<iconv_t>(-1));
  ASSERT_NE(encoder, reinterpret_cast<iconv_t>(-1));
  std::vector<char32_t> twoByte;
  for (int lead = 0x81; lead <= 0xFE; ++lead) {
    for (int trail = 0x40; trail <= 0xFE; ++trail) {
      const std::string decoded = Converted(decoder, {char(lead), char(trail)});
      // Four bytes means exactly one decoded character; invalid pairs give "".
      if (decoded.size() != 4) continue;
      // A few two-byte codes stand for characters beyond the basic plane.
      const auto byte = [&](int i) { return char32_t(static_cast<unsigned char>(decoded[i])); };
      const char32_t c = byte(0) | byte(1) << 8 | byte(2) << 16 | byte(3) << 24;
      if (c >= 0x80) twoByte.push_back(c);
    }
  }
  // Several pairs can decode to the same character, so the list is sorted and deduplicated.
  std::sort(twoByte.begin(), twoByte.end());
  twoByte.erase(std::unique(twoByte.begin(), twoByte.end()), twoByte.end());

  int checked = 0, wrong = 0;
  for (char32_t c = 0x80; c <= 0xFFFF; ++c) {
    if (c >= 0xD800 && c <= 0xDFFF) continue;
    const std::string expected = Converted(encoder, Utf32(c));
    const std::string found = Gb18030FourByteCode(decoder, twoByte, c);
    // Characters with a one- or two-byte code must get "" from the function under test.
    if (expected.size() != 4) {
      EXPECT_EQ(found, "") << std::hex << unsigned(c) << " has a shorter code";
      continue;
    }
    ++checked;
    // Only the first five mismatches are reported, so a systematic error does not flood the log.
    if (found != expected && ++wrong <= 5) ADD_FAILURE() << "U+" << std::hex << unsigned(c);
  }
  EXPECT_EQ(wrong, 0);
  EXPECT_GT(checked, 39000);  // the standard's 39,420 less the few it reassigned
  iconv_close(decoder);
  iconv_close(encoder);
}

TEST(Gb18030FourByte, CharactersOutsideTheBasicPlaneOrSurrogatesHaveNone) {
  const iconv_t decoder = iconv_open("UTF-32LE", "GB18030");
  for (const char32_t c : {char32_t(0x41), char32_t(0xD800), char32_t(0xDFFF), char32_t(0x10000)})
    EXPECT_EQ(Gb18030FourByteCode(decoder, {}, c), "") << std::hex << unsigned(c);
  iconv_close(decoder);
}

}  // namespace
}  // namespace vz
