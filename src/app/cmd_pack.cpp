// `vzkit pack [--codepage NAME] FILE.json OUT`: the inverse of dump; the
// output's extension (.vzl, .vzp or .vzc) says what the JSON describes.
#include <fstream>
#include <ostream>

#include "app/command_line.h"
#include "app/library_json.h"
#include "app/pattern_json.h"
#include "model/file_io.h"
#include "model/pattern_file.h"

namespace vz::app {
namespace {

// The JSON gives version and record; EncodePattern writes them in the named code page.
Result<std::string> PatternFile(const nlohmann::ordered_json& json, const CodePage& page) {
  const Result<PatternBytes> pattern = PatternFromJson(json);
  if (!pattern.Ok()) return pattern.Failure();
  return EncodePattern(pattern->Version, pattern->Record, page);
}

// The JSON becomes library entries, joined into one file through the codec.
Result<std::string> LibraryFile(const nlohmann::ordered_json& json, const TextCodec& codec) {
  const Result<LibraryEntries> library = LibraryFromJson(json);
  if (!library.Ok()) return library.Failure();
  return JoinLibraryEntries(*library, codec);
}

// The trailing bytes that dump kept are appended unchanged after the encoded record.
Result<std::string> CourseFile(const nlohmann::ordered_json& json, const TextCodec& codec) {
  const Result<CourseJson> course = CourseFromJson(json);
  if (!course.Ok()) return course.Failure();
  ByteWriter out;
  if (Status encoded = EncodeCourse(course->Record, codec, out); !encoded.Ok()) return encoded;
  out.Bytes(course->Trailing);
  return std::move(out.Buffer());
}

}  // namespace

// Exit code 2 for the command line, 1 for reading, parsing, converting or saving, 0 on success.
int RunPack(const Args& args, std::ostream&, std::ostream& err) {
  const CommandSpec& command = *FindCommand("pack");
  const ParsedArgs parsed = ParseArgs(command, args);
  if (!parsed.Error.empty()) {
    err << "vzkit pack: " << parsed.Error << "\n" << UsageLine(command);
    return 2;
  }
  CodePage page;
  if (const auto name = parsed.Value("--codepage")) page.Name = *name;
  const std::string& input = parsed.Operands[0];
  const std::string& output = parsed.Operands[1];

  const Result<std::string> text = ReadWholeFile(input);
  if (!text.Ok()) {
    err << "vzkit pack: " << text.Error() << "\n";
    return 1;
  }
  nlohmann::ordered_json json;
  try {
    // Malformed JSON ends here with the input's name and the parser's message.
    json = nlohmann::ordered_json::parse(*text);
  } catch (const nlohmann::json::exception& e) {
    err << "vzkit pack: " << input << ": " << e.what() << "\n";
    return 1;
  }
  // Each branch below replaces this placeholder.
  Result<std::string> bytes = Status::Failure("");
  // The output's extension, not the JSON, decides the kind; anything neither pattern nor library
  // is packed as courseware.
  const FileKind kind = KindOfFile(output);
  if (kind == FileKind::Pattern) {
    bytes = PatternFile(json, page);
  } else {
    const TextCodec codec(page);
    // An unusable code page fails before the JSON is looked at.
    if (!codec.Usable().Ok()) {
      bytes = codec.Usable();
    } else {
      bytes = kind == FileKind::Library ? LibraryFile(json, codec) : CourseFile(json, codec);
    }
  }
  if (!bytes.Ok()) {
    err << "vzkit pack: " << input << ": " << bytes.Error() << "\n";
    return 1;
  }
  // Nothing is written until all the bytes are built, so a conversion failure leaves OUT as it
  // was.
  const Status saved = SaveFileAtomically(output, *bytes);
  if (!saved.Ok()) {
    err << "vzkit pack: " << saved.Error() << "\n";
    return 1;
  }
  return 0;
}

}  // namespace vz::app
