// The lenient number reading every stored text uses: link descriptors, the
// offsets of vertex names and the action log.
#pragma once

#include <string_view>

namespace vz {

// Leading blanks, an optional sign, digits with one optional "." and an
// optional exponent (E-03; D as the old files may write it) up to the first
// character that does not fit. An exponent without digits is ignored ("5e"
// reads 5). Anything unreadable, an empty text, or a value too large for a
// double reads 0, so callers never see infinities or NaN.
double ReadLenientNumber(std::string_view text);

}  // namespace vz
