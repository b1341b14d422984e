// `vzkit dump [--metrics] [--codepage NAME] FILE`: a pattern (.vzl), piece
// library (.vzp) or courseware (.vzc) as JSON; the extension says which.
#include <ostream>

#include "app/command_line.h"
#include "app/library_json.h"
#include "app/pattern_json.h"
#include "model/file_io.h"
#include "model/pattern_file.h"

namespace vz::app {
namespace {

// Patterns go through ReadPatternFile with the code page; the other kinds are read whole and
// decoded here.
Result<nlohmann::ordered_json> DumpPattern(const std::string& path, const CodePage& page,
                                           bool metrics) {
  const Result<PatternBytes> file = ReadPatternFile(path, page);
  if (!file.Ok()) return file.Failure();
  return PatternToJson(file->Version, file->Record, metrics);
}

Result<nlohmann::ordered_json> DumpLibrary(const std::string& bytes, const TextCodec& codec,
                                           bool metrics, std::ostream& err) {
  // A stop while splitting is only a note; the dump still goes on.
  const LibraryEntries entries = SplitLibraryEntries(bytes, codec);
  // What cannot be read as entries still travels, as trailing bytes.
  if (!entries.Stop.Ok()) err << "vzkit dump: note: " << entries.Stop.Error() << "\n";
  return LibraryToJson(entries, metrics);
}

Result<nlohmann::ordered_json> DumpCourse(const std::string& bytes, const TextCodec& codec) {
  // An empty file fails before any decoding.
  if (bytes.empty()) return Status::Failure("empty file");
  ByteReader in(bytes);
  const Result<Course> course = DecodeCourse(in, codec);
  if (!course.Ok()) return course.Failure();
  // The bytes after the decoded course travel with it as its trailing part.
  return CourseToJson(*course, bytes.substr(in.Position()));
}

}  // namespace

// Exit code 2 for a bad command line, 1 for a file that cannot be read, converted or written, 0
// otherwise.
int RunDump(const Args& args, std::ostream& out, std::ostream& err) {
  const CommandSpec& command = *FindCommand("dump");
  const ParsedArgs parsed = ParseArgs(command, args);
  if (!parsed.Error.empty()) {
    err << "vzkit dump: " << parsed.Error << "\n" << UsageLine(command);
    return 2;
  }
  const bool metrics = parsed.Has("--metrics");
  CodePage page;
  if (const auto name = parsed.Value("--codepage")) page.Name = *name;
  const std::string& path = parsed.Operands[0];

  // Every branch below replaces this placeholder.
  Result<nlohmann::ordered_json> json = Status::Failure("");
  // Only the extension decides; anything neither pattern nor library is read as courseware.
  const FileKind kind = KindOfFile(path);
  if (kind == FileKind::Pattern) {
    json = DumpPattern(path, page, metrics);
  } else {
    const TextCodec codec(page);
    const Result<std::string> bytes = ReadWholeFile(path);
    // The code page is checked before the read result, so an unusable code page is reported even
    // for a missing file.
    if (!codec.Usable().Ok()) {
      json = codec.Usable();
    } else if (!bytes.Ok()) {
      json = bytes.Failure();
    } else if (kind == FileKind::Library) {
      json = DumpLibrary(*bytes, codec, metrics, err);
    } else {
      json = DumpCourse(*bytes, codec);
    }
  }
  if (!json.Ok()) {
    err << "vzkit dump: " << path << ": " << json.Error() << "\n";
    return 1;
  }
  // A JSON library exception while producing the text becomes exit 1 instead of leaving the
  // command.
  try {
    out << JsonText(*json) << "\n";
  } catch (const nlohmann::json::exception& e) {
    err << "vzkit dump: " << path << ": " << e.what() << "\n";
    return 1;
  }
  // A stream that failed during writing still gives 1.
  return out ? 0 : 1;
}

}  // namespace vz::app
