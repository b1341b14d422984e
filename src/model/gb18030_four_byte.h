// GB18030's four-byte codes of the basic plane, found with a decoder alone.
//
// Where the C library can decode GB18030 but not encode it (the browser's),
// the encoder reads the decoder backwards. Decoding all 39,420 four-byte codes
// up front took seconds there (its decoder searches a table for each one), so
// a character's code is worked out when it is first written instead: the
// four-byte codes number the basic plane's remaining characters in order, so
// the count of characters below it that have a shorter code places it, and
// the decoder confirms the guess.
#pragma once

#include <iconv.h>

#include <string>
#include <vector>

namespace vz {

// The four bytes of `c` (U+0080..U+FFFF, no surrogate), or "" when it has
// none. `twoByte` holds, sorted, every character the code page writes in two
// bytes.
std::string Gb18030FourByteCode(iconv_t decoder, const std::vector<char32_t>& twoByte, char32_t c);

}  // namespace vz
