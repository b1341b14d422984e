// Piece library files as they come from disk: the scan, every piece it
// found, and the two changes the library pane makes (store and delete),
// whose results must scan again to what they promise. The raw split that
// `vzkit dump` shows must join back to the very same bytes.
#include <cstdint>
#include <string>
#include <string_view>

#include "check.h"
#include "model/piece_library_file.h"

using namespace vz;

namespace {

const TextCodec& Codec() {
  static const TextCodec codec{CodePage{}};
  return codec;
}

Drawing OneSquare() {
  Drawing piece = MakeBlankDrawing();
  Shape s = BlankShape();
  s.Id = 1;
  s.Kind = kPolygon;
  s.Vertices = {Vertex{}, Vertex{"", 0, 0, 0, 0}, Vertex{"", 1, 0, 0, 0}, Vertex{"", 1, 1, 0, 0}};
  s.VertexCount = 3;
  piece.Shapes.push_back(s);
  piece.ShapeCount = 1;
  piece.Groups.resize(2);
  return piece;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const LibraryScan scan = ScanLibraryBytes(bytes, Codec());
  const int count = scan.PieceCount();
  fuzz::Require(count >= 0 && scan.PieceOffsets.size() == static_cast<std::size_t>(count) + 2,
                "the offset table holds the count, each piece and the end");
  for (int k = 1; k <= count; ++k) {
    fuzz::Require(scan.PieceOffsets[k] < scan.PieceOffsets[k + 1] &&
                      static_cast<std::size_t>(scan.PieceOffsets[k + 1]) <= size + 1,
                  "pieces lie in order inside the file");
    const Result<Drawing> piece = PieceAt(bytes, scan, k, Codec());
    fuzz::Require(piece.Ok(), "a piece the scan counted reads", piece.Ok() ? "" : piece.Error());
    fuzz::Require(HasItems(*piece), "a counted piece shows something");
  }

  const Result<std::string> stored = AppendPiece(bytes, scan, OneSquare(), Codec());
  if (stored.Ok()) {
    const LibraryScan after = ScanLibraryBytes(*stored, Codec());
    fuzz::Require(after.PieceCount() == count + 1, "a stored piece is counted once more");
    fuzz::Require(after.End == LibraryEnd::kLastMark, "the stored piece is marked last");
  }
  if (count > 0) {
    const Result<std::string> removed = RemovePiece(bytes, scan, 1, Codec());
    if (removed.Ok()) {
      const LibraryScan after = ScanLibraryBytes(*removed, Codec());
      fuzz::Require(after.PieceCount() == count - 1, "a deleted piece is counted no more");
    }
  }

  const LibraryEntries entries = SplitLibraryEntries(bytes, Codec());
  const Result<std::string> joined = JoinLibraryEntries(entries, Codec());
  fuzz::Require(joined.Ok(), "entries that read also write", joined.Ok() ? "" : joined.Error());
  fuzz::Require(*joined == bytes, "joining the split entries gives the same bytes");
  return 0;
}
