/*
 * Turns file names stored by courseware and patterns into paths on this system, and finds files
 * whose name differs only in letter case. ResolveStoredName rewrites a stored name, JoinPath
 * builds the path, and FindFileIgnoringCase walks it one part at a time. It accepts a
 * case-insensitive match only when exactly one directory entry fits. UnusedFileName relies on that
 * lookup, so a new name avoids every existing spelling.
 */
#include "document/file_names.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

namespace vz {
namespace {

namespace fs = std::filesystem;

// Lowers byte by byte through std::tolower, so only single-byte letters change case.
std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

// "C:" needs a letter before the colon, so "1:x" and "a" are not drive names.
bool HasDriveLetter(const std::string& name) {
  return name.size() >= 2 && name[1] == ':' && std::isalpha(static_cast<unsigned char>(name[0]));
}

// The one entry of `folder` whose name matches `name` but for letter case.
bool FindEntryIgnoringCase(const fs::path& folder, const std::string& name, fs::path& found) {
  // Counts every entry that fits: "A.vzl" and "a.vzl" together give 2, and the search fails rather
  // than pick one. An unreadable folder leaves the loop empty and gives 0.
  const std::string wanted = Lower(name);
  std::error_code error;
  int matches = 0;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
    if (Lower(entry.path().filename().string()) != wanted) continue;
    found = entry.path();
    ++matches;
  }
  return matches == 1;
}

}  // namespace

std::string JoinPath(const std::string& folder, const std::string& name) {
  if (folder.empty()) return name;
  // "/tmp/" + "a" gives "/tmp/a", not "/tmp//a".
  if (folder.back() == '/') return folder + name;
  return folder + "/" + name;
}

std::string ResolveStoredName(const std::string& folder, const std::string& stored) {
  std::string name = stored;
  std::replace(name.begin(), name.end(), '\\', '/');
  // "C:\x\a.vzl" becomes "C:/x/a.vzl", whose last part "a.vzl" is joined to the folder; "C:a.vzl"
  // has no slash and drops its first two characters instead.
  if (HasDriveLetter(name)) {
    const std::size_t slash = name.find_last_of('/');
    return JoinPath(folder, slash == std::string::npos ? name.substr(2) : name.substr(slash + 1));
  }
  if (!name.empty() && name.front() == '/') return name;
  return JoinPath(folder, name);
}

std::string FindFileIgnoringCase(const std::string& path) {
  std::error_code error;
  // An exact hit returns at once, without listing any folder.
  if (path.empty() || fs::exists(path, error)) return path;
  const fs::path wanted(path);
  fs::path built = wanted.root_path();
  if (built.empty()) built = ".";
  bool relative = !wanted.has_root_path();
  for (const fs::path& part : wanted.relative_path()) {
    const fs::path exact = built / part;
    fs::path found;
    // An exact part wins over a case-only match, even when both exist.
    if (fs::exists(exact, error)) {
      built = exact;
    } else if (FindEntryIgnoringCase(built, part.string(), found)) {
      built = found;
    } else {
      // One unmatched or ambiguous part gives back the original path, not a partial one.
      return path;
    }
  }
  std::string result = built.string();
  if (relative && result.rfind("./", 0) == 0) result.erase(0, 2);
  return result;
}

std::string UnusedFileName(const std::string& folder, const std::string& stem,
                           const std::string& extension) {
  const auto taken = [](const std::string& path) {
    std::error_code error;
    // Tests through the case-insensitive lookup, so "A.vzl" on disk makes "a.vzl" taken.
    return fs::exists(FindFileIgnoringCase(path), error);
  };
  // With "a.vzl" and "a (2).vzl" taken, the loop returns "a (3).vzl".
  std::string path = JoinPath(folder, stem + extension);
  // A folder holding thousands of copies is beyond anyone's patience; the
  // bound only keeps the loop finite.
  for (int n = 2; taken(path) && n < 100000; ++n)
    path = JoinPath(folder, stem + " (" + std::to_string(n) + ")" + extension);
  return path;
}

// Compares the text only; "/a//b" and "/a/b" differ.
bool SamePathIgnoringCase(const std::string& a, const std::string& b) {
  return Lower(a) == Lower(b);
}

}  // namespace vz
