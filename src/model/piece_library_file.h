// Piece libraries (.vzp): no header, just piece entries one after another
// from byte 0. An entry is the piece's shape count and group count (int16
// each, copies of the record's own), then one Drawing record. The last piece
// carries PieceMark 999, every other one 1.
//
// A library ends after the entry marked 999, at an entry with neither shapes
// nor labels (what an emptied library holds), or at the end of the file.
// Positions are 1-based, as the library's offset table has always kept them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/byte_io.h"
#include "model/code_page.h"
#include "model/drawing.h"
#include "model/result.h"

namespace vz {

inline constexpr std::int16_t kPieceMarkMore = 1;
inline constexpr std::int16_t kPieceMarkLast = 999;
// The piece count is a 16-bit number.
inline constexpr int kMaxPieces = 32767;

// A piece is something to show: a shape or a label.
inline bool HasItems(const Drawing& d) { return d.ShapeCount > 0 || d.LabelCount > 0; }

// Appends one entry: the count copies taken from the record, then the record.
Status EncodePieceEntry(const Drawing& piece, const TextCodec& codec, ByteWriter& out);

// The entry at the reader's position. The count copies only told the old
// reader how to size its arrays; the record's own blocks say it here. A
// record of the older library layout fails with StatusCode::kOldLayout.
Result<Drawing> DecodePieceEntry(ByteReader& in, const TextCodec& codec);

// Why the scan stopped.
enum class LibraryEnd {
  kLastMark,    // after the piece marked 999
  kBlankEntry,  // at an entry with neither shapes nor labels
  kFileEnd,     // fewer bytes left than an entry needs
  kOldLayout,   // at an entry of the older layout
  kDamaged,     // at an entry that cannot be read
  kFull,        // after kMaxPieces pieces
};

struct LibraryScan {
  // Element 0 = the piece count; element k = the 1-based position of piece
  // k; element count + 1 = the position just after the last piece.
  std::vector<std::int32_t> PieceOffsets{0, 1};
  LibraryEnd End = LibraryEnd::kFileEnd;
  Status EndReason;  // why the stopping entry could not be read

  int PieceCount() const { return PieceOffsets.empty() ? 0 : PieceOffsets[0]; }
  // What lies behind the pieces is known: writing may drop it.
  bool Writable() const {
    return End == LibraryEnd::kLastMark || End == LibraryEnd::kBlankEntry ||
           End == LibraryEnd::kFileEnd;
  }
};

// Finds the pieces of a library's bytes. Entries found before one that
// cannot be read stay counted.
LibraryScan ScanLibraryBytes(std::string_view bytes, const TextCodec& codec);

// Piece k (1-based) of a scanned library.
Result<Drawing> PieceAt(std::string_view bytes, const LibraryScan& scan, int k,
                        const TextCodec& codec);

// The bytes of a blank entry: counts 0 and the blank drawing.
std::string BlankPieceEntry(const TextCodec& codec);

// The library with `piece` added as its new last piece (marked 999): the old
// last piece's mark becomes 1, and nothing is kept behind the new piece.
// Fails on a library that is full or not Writable.
Result<std::string> AppendPiece(std::string_view bytes, const LibraryScan& scan,
                                const Drawing& piece, const TextCodec& codec);

// The library without piece k: later pieces move down one place, a new last
// piece takes the 999 mark, and the file ends behind the last piece. Without
// its only piece a library holds one blank entry. A moved or re-marked entry
// of the older layout fails the whole removal with StatusCode::kOldLayout.
Result<std::string> RemovePiece(std::string_view bytes, const LibraryScan& scan, int k,
                                const TextCodec& codec);

// Every entry of a file in order, as far as entries can be read, whatever
// their marks, and the bytes behind the last one: the raw view the command
// line's dump gives, which packs back to the same bytes.
struct LibraryEntry {
  std::int16_t ShapeCountCopy = 0;
  std::int16_t GroupCountCopy = 0;
  Drawing Record;
};
struct LibraryEntries {
  std::vector<LibraryEntry> Entries;
  std::string Trailing;
  Status Stop;  // why the entry after the last could not be read, if any
};
LibraryEntries SplitLibraryEntries(std::string_view bytes, const TextCodec& codec);
// The bytes of those entries and the trailing bytes; fails when a record
// cannot be encoded.
Result<std::string> JoinLibraryEntries(const LibraryEntries& entries, const TextCodec& codec);

}  // namespace vz
