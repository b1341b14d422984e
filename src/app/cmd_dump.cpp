// `vzkit dump [--metrics] [--codepage NAME] FILE.vzl`: a pattern file as JSON.
#include <ostream>

#include "app/commands.h"
#include "app/pattern_json.h"
#include "model/pattern_file.h"

namespace vz::app {

int RunDump(const Args& args, std::ostream& out, std::ostream& err) {
  bool metrics = false;
  CodePage page;
  std::string path;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--metrics") {
      metrics = true;
    } else if (args[i] == "--codepage" && i + 1 < args.size()) {
      page.Name = args[++i];
    } else if (path.empty() && !args[i].starts_with("--")) {
      path = args[i];
    } else {
      path.clear();
      break;
    }
  }
  if (path.empty()) {
    err << "usage: vzkit dump [--metrics] [--codepage NAME] FILE.vzl\n";
    return 2;
  }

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
