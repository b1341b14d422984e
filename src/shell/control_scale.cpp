#include "shell/control_scale.h"

#include <filesystem>
#include <system_error>

#include "model/file_io.h"
#include "texts/file_failure.h"

namespace vz {

float ControlScale(bool large, int screenHeightPx) {
  if (!large) return 1;
  return screenHeightPx >= kLargestControlsScreenHeight ? kLargestControlScale
                                                         : kLargeControlScale;
}

bool LargeControlsByDefault(int screenHeightPx) {
  return screenHeightPx >= kLargeControlsScreenHeight;
}

std::string ControlSizeFilePath(const std::string& screenSettingsPath) {
  if (screenSettingsPath.empty()) return {};
  return (std::filesystem::path(screenSettingsPath).parent_path() / "Controls.vzd").string();
}

std::optional<bool> ReadLargeControls(const std::string& path) {
  if (path.empty()) return std::nullopt;
  const Result<std::string> text = ReadWholeFile(path);
  if (!text.Ok()) return std::nullopt;
  // A line ending of either kind, as an editor may have left it.
  const std::string line = text->substr(0, text->find_first_of("\r\n"));
  if (line == "large=1") return true;
  if (line == "large=0") return false;
  return std::nullopt;
}

Status WriteLargeControls(const std::string& path, bool large) {
  namespace fs = std::filesystem;
  if (path.empty()) return Status::Failure("no configuration folder ($HOME is not set)");
  std::error_code error;
  const fs::path target(path);
  if (target.has_parent_path()) fs::create_directories(target.parent_path(), error);
  if (error)
    return Status::Failure(target.parent_path().string() + ": " + error.message(),
                           StatusCode::kFailed, error.value());
  return SaveFileAtomically(path, large ? "large=1\n" : "large=0\n");
}

void StoreLargeControls(const std::string& path, bool large, Host& host, Script script) {
  const Status stored = WriteLargeControls(path, large);
  if (!stored.Ok()) ShowFailure({&host, script}, stored, FileAction::kWriting, path);
}

}  // namespace vz
