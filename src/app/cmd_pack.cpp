// `vzkit pack [--codepage NAME] FILE.json OUT.vzl`: the inverse of dump.
#include <fstream>
#include <ostream>

#include "app/command_line.h"
#include "app/pattern_json.h"
#include "model/file_io.h"
#include "model/pattern_file.h"

namespace vz::app {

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
    json = nlohmann::ordered_json::parse(*text);
  } catch (const nlohmann::json::exception& e) {
    err << "vzkit pack: " << input << ": " << e.what() << "\n";
    return 1;
  }
  const Result<PatternBytes> pattern = PatternFromJson(json);
  const Result<std::string> bytes =
      pattern.Ok() ? EncodePattern(pattern->Version, pattern->Record, page) : pattern.Failure();
  if (!bytes.Ok()) {
    err << "vzkit pack: " << input << ": " << bytes.Error() << "\n";
    return 1;
  }
  const Status saved = SaveFileAtomically(output, *bytes);
  if (!saved.Ok()) {
    err << "vzkit pack: " << saved.Error() << "\n";
    return 1;
  }
  return 0;
}

}  // namespace vz::app
