// Pattern files (.vzl): an int16 format version (50 when written) followed by
// one Drawing record. Files whose first int16 is 1..40 come from earlier
// versions that had no version field; their record starts at offset 0 (so
// the version read is their PieceMark).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "model/code_page.h"
#include "model/drawing.h"
#include "model/file_io.h"
#include "model/result.h"

namespace vz {

inline constexpr std::int16_t kPatternVersion = 50;
inline constexpr std::int16_t kLastLegacyVersion = 40;

// Where the record of a file with this version starts: 0 for 1..40, 2 for 41
// and above, nothing for a version that no pattern file has.
std::optional<std::size_t> RecordOffset(std::int16_t version);

// The bytes of a pattern file of the given version (50 for new files; a
// legacy version writes the record alone and requires PieceMark to match).
Result<std::string> EncodePattern(std::int16_t version, const Drawing& drawing,
                                  const CodePage& page = {});

struct PatternBytes {
  std::int16_t Version = 0;  // the file's first int16
  Drawing Record;
};

// The version and record of a whole file's bytes. Bytes behind the record
// are ignored: earlier versions rewrote files without truncating them.
Result<PatternBytes> DecodePattern(std::string_view bytes, const CodePage& page = {});

// Reads and decodes a whole pattern file. The error is the reader's (with
// the path) or the decoder's (without it).
Result<PatternBytes> ReadPatternFile(const std::string& path, const CodePage& page = {});

// Earlier versions kept a courseware page's action log in the header vertex
// name of Shapes element 0. A page whose ActionLog is empty takes it from
// there; the header is left as it was.
void TakeLegacyPageLog(Drawing& page);

// A recorded action log always ends with ";". Any other text in the field
// was a note of an earlier version: it moves to the end of NoteText and the
// ActionLog becomes empty. Used when a pattern is opened.
void MoveStrayLogToNote(Drawing& drawing);

// Saves version 50 and the drawing atomically (see SaveFileAtomically).
Status WritePatternFile(const std::string& path, const Drawing& drawing,
                        const CodePage& page = {});

// The first int16 of the file; 0 for a missing file or one shorter than two
// bytes. Fails on other read failures.
Result<std::int16_t> ReadFormatVersion(const std::string& path);

// The record starting at the offset (2 for current files, 0 for earlier ones).
Result<Drawing> ReadPatternRecord(const std::string& path, std::size_t offset,
                                  const CodePage& page = {});

}  // namespace vz
