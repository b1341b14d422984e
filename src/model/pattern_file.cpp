#include "model/pattern_file.h"

#include <cerrno>
#include <cstring>
#include <fstream>

#include "model/byte_io.h"
#include "model/drawing_codec.h"

namespace vz {

std::optional<std::size_t> RecordOffset(std::int16_t version) {
  if (version >= 1 && version <= kLastLegacyVersion) return 0;
  if (version > kLastLegacyVersion) return 2;
  return std::nullopt;
}

bool EncodePattern(std::int16_t version, const Drawing& drawing, const CodePage& page,
                   std::string& bytes, std::string& error) {
  const auto offset = RecordOffset(version);
  if (!offset) {
    error = "format version " + std::to_string(version) + " is not a pattern file version";
    return false;
  }
  // An earlier-layout file is recognised by its first int16, which is the
  // record's PieceMark; any other mark would read back as a different file.
  if (*offset == 0 && drawing.PieceMark != version) {
    error = "a format version " + std::to_string(version) +
            " file starts with its record, so PieceMark must be " + std::to_string(version);
    return false;
  }
  TextCodec codec(page);
  if (!codec.Error().empty()) {
    error = codec.Error();
    return false;
  }
  ByteWriter out;
  if (*offset == 2) out.I16(version);
  if (!EncodeDrawing(drawing, codec, out, error)) return false;
  bytes = std::move(out.Buffer());
  return true;
}

bool DecodePattern(std::string_view bytes, const CodePage& page, std::int16_t& version,
                   Drawing& drawing, std::string& error) {
  ByteReader in(bytes);
  if (!in.ReadI16(version)) {
    error = bytes.empty() ? "empty file" : "file too short for a pattern";
    return false;
  }
  const auto offset = RecordOffset(version);
  if (!offset) {
    error = "not a pattern file (format version " + std::to_string(version) + ")";
    return false;
  }
  TextCodec codec(page);
  if (!codec.Error().empty()) {
    error = codec.Error();
    return false;
  }
  ByteReader record(bytes, *offset);
  return DecodeDrawing(record, codec, drawing, error);
}

void TakeLegacyPageLog(Drawing& page) {
  if (!page.ActionLog.empty() || page.Shapes.empty() || page.Shapes[0].Vertices.empty()) return;
  page.ActionLog = page.Shapes[0].Vertices[0].Name;
}

void MoveStrayLogToNote(Drawing& drawing) {
  if (drawing.ActionLog.empty() || drawing.ActionLog.back() == ';') return;
  drawing.NoteText += drawing.ActionLog;
  drawing.ActionLog.clear();
}

SaveResult WritePatternFile(const std::string& path, const Drawing& drawing, const CodePage& page) {
  std::string bytes;
  std::string error;
  if (!EncodePattern(kPatternVersion, drawing, page, bytes, error)) {
    return {SaveStatus::Failed, "cannot save " + path + ": " + error};
  }
  return SaveFileAtomically(path, bytes);
}

std::optional<std::int16_t> ReadFormatVersion(const std::string& path, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    if (errno == ENOENT) return 0;
    error = "cannot open " + path + ": " + std::strerror(errno);
    return std::nullopt;
  }
  unsigned char b[2] = {0, 0};
  in.read(reinterpret_cast<char*>(b), 2);
  if (in.gcount() < 2) return 0;
  return static_cast<std::int16_t>(b[0] | (b[1] << 8));
}

std::optional<Drawing> ReadPatternRecord(const std::string& path, std::size_t offset,
                                         std::string& error, const CodePage& page) {
  std::string bytes;
  if (!ReadWholeFile(path, bytes, error)) return std::nullopt;
  if (offset > bytes.size()) {
    error = path + ": no record at byte " + std::to_string(offset);
    return std::nullopt;
  }
  TextCodec codec(page);
  if (!codec.Error().empty()) {
    error = codec.Error();
    return std::nullopt;
  }
  ByteReader in(bytes, offset);
  Drawing drawing;
  std::string why;
  if (!DecodeDrawing(in, codec, drawing, why)) {
    error = path + ": " + why;
    return std::nullopt;
  }
  return drawing;
}

}  // namespace vz
