/*
 * Turns drawings into pattern file bytes and back, and reads and writes those files on disk. The
 * first int16 decides, through RecordOffset, where the Drawing record starts. Encoding and
 * decoding each build a TextCodec from the code page and stop with its failure when the codec is
 * unusable. Reading goes through ReadPattern, which fills a per-thread buffer and hands a view of
 * it to a decode function. Writing encodes the current version and leaves the disk work to
 * SaveFileAtomically.
 */
#include "model/pattern_file.h"

#include <cerrno>
#include <cstring>
#include <fstream>

#include "model/byte_io.h"
#include "model/drawing_codec.h"

namespace vz {

namespace {

// Pattern files are read into one buffer per thread, kept for the next
// read (see ReadFileInto). A buffer grown beyond this is given back after
// its read rather than held for good.
constexpr std::size_t kKeptReadBuffer = std::size_t{64} << 20;

template <class Decode>
auto ReadPattern(const std::string& path, Decode&& decode) -> decltype(decode(std::string_view())) {
  // The view from ReadFileInto points into this buffer, so the decode has to run before the buffer
  // can be released below. Being thread_local keeps reads on separate threads apart.
  thread_local std::string buffer;
  const Result<std::string_view> bytes = ReadFileInto(path, buffer);
  if (!bytes.Ok()) return bytes.Failure();
  auto result = decode(*bytes);
  if (buffer.capacity() > kKeptReadBuffer) std::string().swap(buffer);
  return result;
}

}  // namespace

std::optional<std::size_t> RecordOffset(std::int16_t version) {
  if (version >= 1 && version <= kLastLegacyVersion) return 0;
  // Versions above 50 are accepted too: 60 gives 2, while 0 or a negative number gives nothing.
  if (version > kLastLegacyVersion) return 2;
  return std::nullopt;
}

Result<std::string> EncodePattern(std::int16_t version, const Drawing& drawing,
                                  const CodePage& page) {
  const auto offset = RecordOffset(version);
  if (!offset) {
    return Status::Failure("format version " + std::to_string(version) +
                           " is not a pattern file version");
  }
  // An earlier-layout file is recognised by its first int16, which is the
  // record's PieceMark; any other mark would read back as a different file.
  if (*offset == 0 && drawing.PieceMark != version) {
    return Status::Failure("a format version " + std::to_string(version) +
                           " file starts with its record, so PieceMark must be " +
                           std::to_string(version));
  }
  TextCodec codec(page);
  if (!codec.Usable().Ok()) return codec.Usable();
  ByteWriter out;
  if (*offset == 2) out.I16(version);
  if (Status encoded = EncodeDrawing(drawing, codec, out); !encoded.Ok()) return encoded;
  return std::move(out.Buffer());
}

Result<PatternBytes> DecodePattern(std::string_view bytes, const CodePage& page) {
  ByteReader in(bytes);
  PatternBytes file;
  if (!in.ReadI16(file.Version)) {
    return Status::Failure(bytes.empty() ? "empty file" : "file too short for a pattern");
  }
  const auto offset = RecordOffset(file.Version);
  if (!offset) {
    return Status::Failure("not a pattern file (format version " + std::to_string(file.Version) +
                           ")");
  }
  TextCodec codec(page);
  if (!codec.Usable().Ok()) return codec.Usable();
  // The record reader starts again over the whole bytes. At offset 0, the int16 just read as the
  // version is read a second time, as PieceMark.
  ByteReader record(bytes, *offset);
  Result<Drawing> drawing = DecodeDrawing(record, codec);
  if (!drawing.Ok()) return drawing.Failure();
  file.Record = std::move(*drawing);
  return file;
}

Result<PatternBytes> ReadPatternFile(const std::string& path, const CodePage& page) {
  return ReadPattern(path, [&page](std::string_view bytes) { return DecodePattern(bytes, page); });
}

void TakeLegacyPageLog(Drawing& page) {
  if (!page.ActionLog.empty() || page.Shapes.empty() || page.Shapes[0].Vertices.empty()) return;
  page.ActionLog = page.Shapes[0].Vertices[0].Name;
}

void MoveStrayLogToNote(Drawing& drawing) {
  // An empty log stays as it is; "abc", lacking the closing ";", is appended to NoteText.
  if (drawing.ActionLog.empty() || drawing.ActionLog.back() == ';') return;
  drawing.NoteText += drawing.ActionLog;
  drawing.ActionLog.clear();
}

Status WritePatternFile(const std::string& path, const Drawing& drawing, const CodePage& page) {
  const Result<std::string> bytes = EncodePattern(kPatternVersion, drawing, page);
  if (!bytes.Ok()) return Status::Failure("cannot save " + path + ": " + bytes.Error());
  return SaveFileAtomically(path, *bytes);
}

Result<std::int16_t> ReadFormatVersion(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    // errno is copied before the message is built, since strerror and the string work may change
    // it.
    const int err = errno;
    if (err == ENOENT) return std::int16_t{0};
    return Status::Failure("cannot open " + path + ": " + std::strerror(err), StatusCode::kFailed, err);
  }
  unsigned char b[2] = {0, 0};
  in.read(reinterpret_cast<char*>(b), 2);
  if (in.gcount() < 2) return std::int16_t{0};
  // Little-endian: bytes 0x32 0x00 give 50, and 0xFF 0xFF gives -1.
  return static_cast<std::int16_t>(b[0] | (b[1] << 8));
}

Result<Drawing> ReadPatternRecord(const std::string& path, std::size_t offset,
                                  const CodePage& page) {
  return ReadPattern(path, [&](std::string_view bytes) -> Result<Drawing> {
    // An offset equal to the size passes this test and leaves the decoder to fail on the empty
    // rest.
    if (offset > bytes.size()) {
      return Status::Failure(path + ": no record at byte " + std::to_string(offset));
    }
    TextCodec codec(page);
    if (!codec.Usable().Ok()) return codec.Usable();
    ByteReader in(bytes, offset);
    Result<Drawing> drawing = DecodeDrawing(in, codec);
    // Unlike the errors of ReadPatternFile, decoder errors here carry the path.
    if (!drawing.Ok()) return Status::Failure(path + ": " + drawing.Error());
    return drawing;
  });
}

}  // namespace vz
