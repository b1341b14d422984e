#include "document/media_files.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "model/media_markers.h"
#include "shell/music_library.h"
#include "shell/pattern_media.h"

namespace vz {

namespace {

bool IsFile(const std::string& path) {
  std::error_code error;
  return std::filesystem::is_regular_file(path, error);
}

bool IsFolder(const std::string& path) {
  std::error_code error;
  return std::filesystem::is_directory(path.empty() ? "." : path, error);
}

std::string InFolder(const std::string& folder, const std::string& name) {
  if (folder.empty()) return name;
  return folder.back() == '/' ? folder + name : folder + "/" + name;
}

// The file in `folder` by exact name or by the one name differing in case.
std::string Lookup(const std::string& folder, const std::string& name) {
  if (name.empty() || !IsFolder(folder)) return {};
  const std::string exact = InFolder(folder, name);
  if (IsFile(exact)) return exact;
  return FindFileIgnoringCase(folder.empty() ? "." : folder, name);
}

std::string JoinFolder(const std::string& folder, const std::string& part) {
  return folder.empty() ? part : InFolder(folder, part);
}

// The one subfolder of `folder` whose name differs from `name` in case only.
std::string FindFolderIgnoringCase(const std::string& folder, const std::string& name) {
  const std::string wanted = AsciiLower(name);
  std::string match;
  std::error_code error;
  for (std::filesystem::directory_iterator it(folder.empty() ? "." : folder, error), end;
       !error && it != end; it.increment(error)) {
    std::error_code kind;
    if (!it->is_directory(kind) || AsciiLower(it->path().filename().string()) != wanted) continue;
    if (!match.empty()) return {};  // two candidates: neither is the one meant
    match = JoinFolder(folder, it->path().filename().string());
  }
  return match;
}

}  // namespace

MediaFile FindMediaFile(const std::string& path, const std::string& patternFolder) {
  MediaFile found;
  if (path.empty()) return found;
  if (IsFile(path)) {
    found.Path = path;
    return found;
  }
  const std::string prefix = patternFolder.empty() ? "" : patternFolder + "/";
  if (path.find(':') != std::string::npos || path.compare(0, prefix.size(), prefix) != 0) {
    // An absolute name of another system: the file is sought beside the pattern.
    found.Path = Lookup(patternFolder, FileNameOf(path));
    found.FolderMissing = found.Path.empty() && !IsFolder(patternFolder);
    return found;
  }
  // A name relative to the pattern, each of its parts in any letter case.
  std::string relative = path.substr(prefix.size());
  std::replace(relative.begin(), relative.end(), '\\', '/');
  std::string folder = patternFolder;
  std::size_t start = 0;
  for (std::size_t slash; (slash = relative.find('/', start)) != std::string::npos;
       start = slash + 1) {
    const std::string part = relative.substr(start, slash - start);
    if (part.empty() || part == ".") continue;
    std::string next = JoinFolder(folder, part);
    if (!IsFolder(next)) next = FindFolderIgnoringCase(folder, part);
    if (next.empty()) {
      found.FolderMissing = true;
      return found;
    }
    folder = next;
  }
  found.Path = Lookup(folder, relative.substr(start));
  return found;
}

}  // namespace vz
