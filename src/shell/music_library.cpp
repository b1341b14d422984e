// Reading the music folders and finding a pattern's music in them.
#include "shell/music_library.h"

#include <algorithm>
#include <filesystem>

#include "shell/program_folders.h"

namespace vz {

namespace {

bool SameIgnoringCase(const std::string& a, const std::string& b) {
  return a.size() == b.size() && AsciiLower(a) == AsciiLower(b);
}

std::string BareName(const std::string& name) {
  const std::size_t slash = name.find_last_of("/\\");
  return slash == std::string::npos ? name : name.substr(slash + 1);
}

bool IsRegularFile(const std::string& path) {
  std::error_code error;
  return std::filesystem::is_regular_file(path, error);
}

}  // namespace

std::string AsciiLower(std::string text) {
  for (char& c : text) {
    if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
  }
  return text;
}

std::string UserMusicFolder(const std::string& xdgDataHome, const std::string& home) {
  // The XDG rule: a relative XDG_DATA_HOME is invalid and ignored.
  const std::string base =
      !xdgDataHome.empty() && xdgDataHome.front() == '/' ? xdgDataHome : home + "/.local/share";
  return base + "/VZ_Kit/mid";
}

std::vector<std::string> FolderFileNames(const std::string& folder) {
  std::vector<std::string> names;
  std::error_code error;
  std::filesystem::directory_iterator entries(folder, error);
  for (; !error && entries != std::filesystem::directory_iterator(); entries.increment(error)) {
    std::error_code kindError;
    if (entries->is_regular_file(kindError)) names.push_back(entries->path().filename().string());
  }
  // A Linux listing comes in hash order; the school PCs this follows listed
  // a folder alphabetically, and children look for a tune by its name.
  std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
    const std::string la = AsciiLower(a), lb = AsciiLower(b);
    return la != lb ? la < lb : a < b;
  });
  return names;
}

std::vector<std::string> MusicLibraryRows(const MusicLibrary& library) {
  std::vector<std::string> rows = {"None"};
  for (const std::string& folder : library.Folders) {
    const std::vector<std::string> found = MusicListRows(FolderFileNames(folder));
    for (auto name = found.begin() + 1; name != found.end(); ++name) {
      if (name->front() == '.') continue;  // a recording still without a name
      const bool listed = std::any_of(rows.begin() + 1, rows.end(), [&](const std::string& row) {
        return SameIgnoringCase(row, *name);
      });
      if (!listed) rows.push_back(*name);
    }
  }
  return rows;
}

std::string FindFileIgnoringCase(const std::string& folder, const std::string& name) {
  if (name.empty() || name == "." || name == "..") return {};
  const std::string exact = folder + "/" + name;
  if (IsRegularFile(exact)) return exact;
  std::string match;
  for (const std::string& candidate : FolderFileNames(folder)) {
    if (!SameIgnoringCase(candidate, name)) continue;
    // Two files that differ only in case: neither is the one meant.
    if (!match.empty()) return {};
    match = folder + "/" + candidate;
  }
  return match;
}

std::string FindMusicFile(const MusicLibrary& library, const std::string& name) {
  const std::string bare = BareName(name);
  if (bare.empty() || bare == "." || bare == "..") return {};
  for (const std::string& folder : library.Folders) {
    const std::string exact = folder + "/" + bare;
    if (IsRegularFile(exact)) return exact;
  }
  for (const std::string& folder : library.Folders) {
    if (std::string found = FindFileIgnoringCase(folder, bare); !found.empty()) return found;
  }
  return {};
}

}  // namespace vz
