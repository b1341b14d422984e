#include "model/gb18030_four_byte.h"

#include <algorithm>

namespace vz {
namespace {

constexpr long kFourByteCount = 4L * 10 * 126 * 10;  // 0x81308130 .. 0x8439FE39
// How far from the guess the decoder is asked before giving up: the standard's
// few later reassignments move a character by one or two places.
constexpr long kSearch = 64;

std::string CodeOfIndex(long n) {
  std::string bytes(4, '\0');
  bytes[3] = char(0x30 + n % 10);
  n /= 10;
  bytes[2] = char(0x81 + n % 126);
  n /= 126;
  bytes[1] = char(0x30 + n % 10);
  bytes[0] = char(0x81 + n / 10);
  return bytes;
}

char32_t Decoded(iconv_t decoder, const std::string& bytes) {
  char* in = const_cast<char*>(bytes.data());
  std::size_t inLeft = bytes.size();
  unsigned char out[8];
  char* outPtr = reinterpret_cast<char*>(out);
  std::size_t outLeft = sizeof out;
  iconv(decoder, nullptr, nullptr, nullptr, nullptr);
  if (iconv(decoder, &in, &inLeft, &outPtr, &outLeft) == static_cast<std::size_t>(-1) ||
      inLeft != 0 || outLeft != 4)
    return 0;
  return char32_t(out[0] | out[1] << 8 | out[2] << 16 | out[3] << 24);
}

}  // namespace

std::string Gb18030FourByteCode(iconv_t decoder, const std::vector<char32_t>& twoByte,
                                char32_t c) {
  if (c < 0x80 || c > 0xFFFF || (c >= 0xD800 && c <= 0xDFFF)) return "";
  if (std::binary_search(twoByte.begin(), twoByte.end(), c)) return "";
  // The 2005 edition gave U+1E3F the two-byte code of U+E7C7, which took
  // U+1E3F's four-byte place, far from where the count puts it.
  if (c == 0xE7C7) {
    const std::string swapped = "\x81\x35\xF4\x37";
    if (Decoded(decoder, swapped) == c) return swapped;
  }
  const long shorter = std::lower_bound(twoByte.begin(), twoByte.end(), c) - twoByte.begin();
  const long guess = long(c) - 0x80 - shorter - (c > 0xDFFF ? 0x800 : 0);
  for (long step = 0; step <= kSearch; ++step) {
    for (const long n : {guess + step, guess - step}) {
      if (n < 0 || n >= kFourByteCount || (step == 0 && n != guess)) continue;
      std::string bytes = CodeOfIndex(n);
      if (Decoded(decoder, bytes) == c) return bytes;
      if (step == 0) break;
    }
  }
  return "";
}

}  // namespace vz
