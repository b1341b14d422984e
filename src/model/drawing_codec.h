// The byte encoding of one Drawing record, shared by pattern files, piece
// libraries and courseware pages.
//
// A record is its fields in order with no padding; arrays are blocks of an
// int16 dimension count (0 = absent, 1 = present), an int32 element count, an
// int32 lower bound and the elements. Strings are a 16-bit byte count and the
// code-page bytes.
//
// Texts longer than 65535 bytes (long action logs) do not fit a 16-bit count.
// Such a string field holds a prefix that older readers can use on its own:
// the text up to its last ";" (whole action-log lines) or else up to its last
// byte below 0x30 (never half of a double-byte character), or else the first
// 65535 bytes. The rest follows directly behind the record in a continuation
// block that older readers never look at:
//   8 bytes "VZLNGTXT", int32 entry count, then per entry
//   int32 string ordinal (0-based, counting every string of the record in
//   writing order), int32 byte count, the remaining bytes.
// Entries are in rising ordinal order and only strings that need one get one.
#pragma once

#include <string>

#include "model/byte_io.h"
#include "model/code_page.h"
#include "model/drawing.h"
#include "model/result.h"

namespace vz {

inline constexpr std::size_t kMaxShortString = 65535;

// Appends the record (and its continuation block when needed). Fails without
// writing when a count exceeds its array or a text cannot be encoded.
Status EncodeDrawing(const Drawing& drawing, const TextCodec& codec, ByteWriter& out);

// Reads a record (and its continuation block, if one follows) from the
// reader's position. Counts must fit the stored arrays, element counts the
// bytes left, and lower bounds must be 0; anything else is an error naming
// the field and the byte offset. A negative LabelCount, the mark of an older
// library layout, fails with StatusCode::kOldLayout.
Result<Drawing> DecodeDrawing(ByteReader& in, const TextCodec& codec);

}  // namespace vz
