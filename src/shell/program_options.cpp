// Reading and writing the program's options: one "name=value" a line.
#include "shell/program_options.h"

#include <filesystem>
#include <fstream>

#include "shell/settings_file.h"
#include "texts/file_failure.h"

namespace vz {

namespace {

constexpr const char* kFractionLabelsKey = "fraction-labels";
constexpr const char* kLargeControlsKey = "large-controls";

}  // namespace

std::string ProgramOptionsPath(const std::string& settingsPath) {
  const std::filesystem::path settings(settingsPath);
  // A path with no folder part has no parent, so the options get an empty path too; reading it
  // then gives the defaults and writing it fails in SaveConfigurationFile instead of writing into
  // the working folder.
  if (settingsPath.empty() || !settings.has_parent_path()) return {};
  return (settings.parent_path() / "options.txt").string();
}

ProgramOptions ReadProgramOptions(const std::string& path) {
  ProgramOptions options;
  std::ifstream file(path);
  std::string line;
  while (std::getline(file, line)) {
    // Drops a carriage return, so a file saved with CRLF line ends still matches "0" and "1".
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const auto equals = line.find('=');
    // Splits at the first '=': "large-controls=1" gives the name "large-controls" and the value
    // "1". A line with no '=' is skipped.
    if (equals == std::string::npos) continue;
    const std::string name = line.substr(0, equals);
    const std::string value = line.substr(equals + 1);
    // Only "0" or "1" counts; any other value leaves the default or an earlier line's value. When
    // a name repeats, the last line wins.
    if (value != "0" && value != "1") continue;
    if (name == kFractionLabelsKey) options.FractionLabels = value == "1";
    if (name == kLargeControlsKey) options.LargeControls = value == "1";
  }
  return options;
}

Status WriteProgramOptions(const std::string& path, const ProgramOptions& options) {
  std::string text =
      std::string(kFractionLabelsKey) + "=" + (options.FractionLabels ? "1" : "0") + "\n";
  // The line is written only once a choice exists, so an unset choice reads back as nothing.
  if (options.LargeControls)
    text += std::string(kLargeControlsKey) + "=" + (*options.LargeControls ? "1" : "0") + "\n";
  return SaveConfigurationFile(path, text);
}

void StoreProgramOptions(const ProgramOptions& options, const std::string& path, const Voice& voice) {
  const Status stored = WriteProgramOptions(path, options);
  if (!stored.Ok()) ShowFailure(voice, stored, FileAction::kWriting, path);
}

}  // namespace vz
