// `vzkit dump [--metrics] [--codepage NAME] FILE.vzl`: a pattern file as JSON.
#include <ostream>

#include "app/command_line.h"
#include "app/pattern_json.h"
#include "model/pattern_file.h"

namespace vz::app {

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

  const Result<PatternBytes> file = ReadPatternFile(path, page);
  if (!file.Ok()) {
    err << "vzkit dump: " << path << ": " << file.Error() << "\n";
    return 1;
  }
  try {
    out << JsonText(PatternToJson(file->Version, file->Record, metrics)) << "\n";
  } catch (const nlohmann::json::exception& e) {
    err << "vzkit dump: " << path << ": " << e.what() << "\n";
    return 1;
  }
  return out ? 0 : 1;
}

}  // namespace vz::app
