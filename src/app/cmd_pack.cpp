// `vzkit pack [--codepage NAME] FILE.json OUT.vzl`: the inverse of dump.
#include <fstream>
#include <ostream>

#include "app/commands.h"
#include "app/pattern_json.h"
#include "model/file_io.h"
#include "model/pattern_file.h"

namespace vz::app {

int RunPack(const Args& args, std::ostream&, std::ostream& err) {
  CodePage page;
  std::vector<std::string> paths;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--codepage" && i + 1 < args.size()) {
      page.Name = args[++i];
    } else {
      paths.push_back(args[i]);
    }
  }
  if (paths.size() != 2) {
    err << "usage: vzkit pack [--codepage NAME] FILE.json OUT.vzl\n";
    return 2;
  }
  const std::string& input = paths[0];
  const std::string& output = paths[1];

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
