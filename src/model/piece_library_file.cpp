/*
 * Reads and edits piece library files: a run of entries, each made of two int16 copies of the
 * shape and group counts and a Drawing record whose PieceMark tells whether another piece follows.
 * ScanLibraryBytes walks the entries once and builds the LibraryScan table. PieceOffsets[0] holds
 * the piece count, element k (k = 1..count) holds the start of piece k plus one, and element
 * count+1 holds the end of the last piece plus one. PieceAt, AppendPiece and RemovePiece cut the
 * bytes along that table after checking it still fits them, and the edits return a new buffer.
 * SplitLibraryEntries and JoinLibraryEntries take the bytes apart into decoded entries and put
 * them back byte for byte.
 */
#include "model/piece_library_file.h"

#include <limits>

#include "model/drawing_codec.h"

namespace vz {
namespace {

// The record's PieceMark follows the two count copies.
constexpr std::size_t kMarkOffset = 4;

// The copies go to the caller's variables so that splitting can keep them; they are not compared
// with the record's own counts.
Result<Drawing> DecodeEntry(ByteReader& in, const TextCodec& codec, std::int16_t& shapeCopy,
                            std::int16_t& groupCopy) {
  if (!in.ReadI16(shapeCopy) || !in.ReadI16(groupCopy)) {
    return Status::Failure("entry ends early in its count copies (byte " +
                           std::to_string(in.Position()) + ")");
  }
  return DecodeDrawing(in, codec);
}

std::size_t StartOf(const LibraryScan& scan, int k) {
  // Positions are stored one above the byte position: a table value of 1 is byte 0.
  return static_cast<std::size_t>(scan.PieceOffsets[k]) - 1;
}

// The scan's table must describe these bytes: every position inside them
// and rising.
Status CheckTable(std::string_view bytes, const LibraryScan& scan) {
  const int count = scan.PieceCount();
  // The table needs element 0 plus count+1 boundaries, so one piece needs three elements.
  if (count < 0 || scan.PieceOffsets.size() < static_cast<std::size_t>(count) + 2) {
    return Status::Failure("the library's piece table is incomplete");
  }
  for (int k = 1; k <= count + 1; ++k) {
    const std::int32_t position = scan.PieceOffsets[k];
    // A position may equal size+1, the end of the bytes; for an empty library, only element 1 is
    // checked.
    if (position < 1 || static_cast<std::size_t>(position) - 1 > bytes.size() ||
        (k > 1 && position <= scan.PieceOffsets[k - 1])) {
      return Status::Failure("the library changed since it was opened");
    }
  }
  return {};
}

// Piece k read where the table says, ending where the table says.
Result<Drawing> EntryAt(std::string_view bytes, const LibraryScan& scan, int k,
                        const TextCodec& codec) {
  const std::size_t start = StartOf(scan, k);
  const std::size_t end = StartOf(scan, k + 1);
  // Cutting the bytes at the table's end keeps the decoder from reading into the next entry.
  ByteReader in(bytes.substr(0, end), start);
  Result<Drawing> piece = DecodePieceEntry(in, codec);
  if (!piece.Ok()) {
    return Status::Failure("piece " + std::to_string(k) + ": " + piece.Error(),
                           piece.Failure().Code());
  }
  // A piece that decodes shorter than its slot means the table no longer matches the bytes.
  if (in.Remaining() != 0) {
    return Status::Failure("piece " + std::to_string(k) +
                           " does not end where the library's table says");
  }
  return piece;
}

void SetMark(std::string& bytes, std::size_t entryStart, std::int16_t mark) {
  const auto bits = static_cast<std::uint16_t>(mark);
  // The mark is written little-endian into the copied bytes: mark 258 writes 0x02, then 0x01.
  bytes[entryStart + kMarkOffset] = static_cast<char>(bits & 0xFF);
  bytes[entryStart + kMarkOffset + 1] = static_cast<char>(bits >> 8);
}

Status Refusal(const LibraryScan& scan) {
  if (scan.End == LibraryEnd::kOldLayout) {
    return Status::Failure("the library holds entries of an older layout", StatusCode::kOldLayout);
  }
  return Status::Failure(
      "the library cannot be changed: the entry behind its last piece cannot be read (" +
      scan.EndReason.Error() + ")");
}

}  // namespace

Status EncodePieceEntry(const Drawing& piece, const TextCodec& codec, ByteWriter& out) {
  // On an encoding failure, the buffer is cut back to this size, so no partial entry stays in it.
  const std::size_t start = out.Buffer().size();
  out.I16(piece.ShapeCount);
  out.I16(piece.GroupCount);
  if (Status encoded = EncodeDrawing(piece, codec, out); !encoded.Ok()) {
    out.Buffer().resize(start);
    return encoded;
  }
  return {};
}

Result<Drawing> DecodePieceEntry(ByteReader& in, const TextCodec& codec) {
  std::int16_t shapeCopy = 0;
  std::int16_t groupCopy = 0;
  return DecodeEntry(in, codec, shapeCopy, groupCopy);
}

LibraryScan ScanLibraryBytes(std::string_view bytes, const TextCodec& codec) {
  LibraryScan scan;
  scan.PieceOffsets = {0, 1};
  if (bytes.empty()) return scan;
  // Positions are kept plus one in an int32, so the size must stay below the int32 maximum.
  if (bytes.size() >= static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) {
    scan.End = LibraryEnd::kDamaged;
    scan.EndReason = Status::Failure("the file is too large for a piece library");
    return scan;
  }
  std::size_t position = 0;
  int count = 0;
  for (;;) {
    if (count == kMaxPieces) {
      scan.End = LibraryEnd::kFull;
      break;
    }
    ByteReader in(bytes, position);
    Result<Drawing> entry = DecodePieceEntry(in, codec);
    if (!entry.Ok()) {
      // kOldLayout is kept apart from other failures, since Refusal reports it with its own code.
      scan.End = entry.Failure().Code() == StatusCode::kOldLayout ? LibraryEnd::kOldLayout
                                                                  : LibraryEnd::kDamaged;
      scan.EndReason = entry.Failure();
      break;
    }
    // A blank entry, such as BlankPieceEntry writes, ends the scan without being counted, so a
    // library holding only one reads as empty.
    if (!HasItems(*entry)) {
      scan.End = LibraryEnd::kBlankEntry;
      break;
    }
    ++count;
    const std::size_t end = in.Position();
    // The placeholder at the back becomes this piece's start, and its end is pushed as the new
    // back. Entries touch, so an end is also the next start.
    scan.PieceOffsets.back() = static_cast<std::int32_t>(position + 1);
    scan.PieceOffsets.push_back(static_cast<std::int32_t>(end + 1));
    // A last mark ends the scan even when bytes follow it; those bytes lie outside the table.
    if (entry->PieceMark == kPieceMarkLast) {
      scan.End = LibraryEnd::kLastMark;
      break;
    }
    // Not even the two count copies of another entry fit behind it.
    if (end + 1 >= bytes.size()) {
      scan.End = LibraryEnd::kFileEnd;
      break;
    }
    position = end;
  }
  scan.PieceOffsets[0] = count;
  return scan;
}

Result<Drawing> PieceAt(std::string_view bytes, const LibraryScan& scan, int k,
                        const TextCodec& codec) {
  if (k < 1 || k > scan.PieceCount()) {
    return Status::Failure("no piece " + std::to_string(k) + " in the library");
  }
  if (Status table = CheckTable(bytes, scan); !table.Ok()) return table;
  return EntryAt(bytes, scan, k, codec);
}

std::string BlankPieceEntry(const TextCodec& codec) {
  ByteWriter out;
  // The blank drawing always encodes.
  (void)EncodePieceEntry(MakeBlankDrawing(), codec, out);
  return std::move(out.Buffer());
}

Result<std::string> AppendPiece(std::string_view bytes, const LibraryScan& scan,
                                const Drawing& piece, const TextCodec& codec) {
  if (!scan.Writable()) return Refusal(scan);
  const int count = scan.PieceCount();
  if (count >= kMaxPieces) {
    return Status::Failure("the library already holds " + std::to_string(kMaxPieces) + " pieces");
  }
  if (Status table = CheckTable(bytes, scan); !table.Ok()) return table;
  // The bytes are copied only up to the end of the last piece, so anything the scan stopped at is
  // dropped. For an empty library, StartOf(scan, 1) is 0, and the new piece replaces the blank
  // entry.
  std::string out(bytes.substr(0, StartOf(scan, count + 1)));
  if (count > 0) {
    // The old last piece is read as the old writer rewrote it, and so must
    // be whole before its mark changes.
    Result<Drawing> last = EntryAt(bytes, scan, count, codec);
    if (!last.Ok()) return last.Failure();
    // The old last piece now says more pieces follow.
    SetMark(out, StartOf(scan, count), kPieceMarkMore);
  }
  Drawing stored = piece;
  stored.PieceMark = kPieceMarkLast;
  ByteWriter entry;
  if (Status encoded = EncodePieceEntry(stored, codec, entry); !encoded.Ok()) return encoded;
  out += entry.Buffer();
  return out;
}

Result<std::string> RemovePiece(std::string_view bytes, const LibraryScan& scan, int k,
                                const TextCodec& codec) {
  const int count = scan.PieceCount();
  if (k < 1 || k > count) {
    return Status::Failure("no piece " + std::to_string(k) + " in the library");
  }
  if (!scan.Writable()) return Refusal(scan);
  if (Status table = CheckTable(bytes, scan); !table.Ok()) return table;
  // Removing the only piece leaves one blank entry, which the next scan reads as an empty library.
  if (count == 1) return BlankPieceEntry(codec);
  if (k == count) {
    Result<Drawing> before = EntryAt(bytes, scan, k - 1, codec);
    if (!before.Ok()) return before.Failure();
    std::string out(bytes.substr(0, StartOf(scan, k)));
    // The piece before becomes the last; the removed piece and any bytes behind it are cut off.
    SetMark(out, StartOf(scan, k - 1), kPieceMarkLast);
    return out;
  }
  // Every entry that moves is read first: a removal stops as a whole, never
  // half way through the move.
  for (int i = k + 1; i <= count; ++i) {
    Result<Drawing> moved = EntryAt(bytes, scan, i, codec);
    if (!moved.Ok()) return moved.Failure();
  }
  std::string out(bytes.substr(0, StartOf(scan, k)));
  // Pieces k+1..count move down unchanged. The last one keeps its last mark, and any bytes behind
  // it are cut off.
  out += bytes.substr(StartOf(scan, k + 1), StartOf(scan, count + 1) - StartOf(scan, k + 1));
  return out;
}

LibraryEntries SplitLibraryEntries(std::string_view bytes, const TextCodec& codec) {
  LibraryEntries split;
  std::size_t position = 0;
  // Unlike the scan, this loop is not stopped by marks or blank entries; only the end of the bytes
  // or a failure stops it.
  while (position < bytes.size()) {
    ByteReader in(bytes, position);
    LibraryEntry entry;
    Result<Drawing> record = DecodeEntry(in, codec, entry.ShapeCountCopy, entry.GroupCountCopy);
    if (!record.Ok()) {
      split.Stop = Status::Failure(
          "entry " + std::to_string(split.Entries.size() + 1) + ": " + record.Error(),
          record.Failure().Code());
      break;
    }
    // Only an entry that writes back to its own bytes is listed; anything
    // else (an empty array stored with a dimension) stays raw, so joining
    // the split always gives the same file.
    ByteWriter again;
    again.I16(entry.ShapeCountCopy);
    again.I16(entry.GroupCountCopy);
    if (!EncodeDrawing(*record, codec, again).Ok() ||
        again.Buffer() != bytes.substr(position, in.Position() - position)) {
      split.Stop = Status::Failure("entry " + std::to_string(split.Entries.size() + 1) +
                                   ": stored in a form that does not write back the same");
      break;
    }
    entry.Record = std::move(*record);
    split.Entries.push_back(std::move(entry));
    position = in.Position();
  }
  // Everything from the first entry that failed or did not write back stays raw here, and joining
  // appends it as it is.
  split.Trailing.assign(bytes.substr(position));
  return split;
}

Result<std::string> JoinLibraryEntries(const LibraryEntries& entries, const TextCodec& codec) {
  ByteWriter out;
  for (std::size_t i = 0; i < entries.Entries.size(); ++i) {
    const LibraryEntry& entry = entries.Entries[i];
    out.I16(entry.ShapeCountCopy);
    out.I16(entry.GroupCountCopy);
    if (Status encoded = EncodeDrawing(entry.Record, codec, out); !encoded.Ok()) {
      return Status::Failure("entry " + std::to_string(i + 1) + ": " + encoded.Error());
    }
  }
  out.Bytes(entries.Trailing);
  return std::move(out.Buffer());
}

}  // namespace vz
