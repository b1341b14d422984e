// Finding the program's data folders and the calculator.
#include "shell/program_folders.h"

#include <cctype>
#include <filesystem>
#include <sstream>

namespace vz {

namespace {

// A lone "/" is kept, so the root never becomes an empty folder; "/opt/vz//" becomes "/opt/vz".
std::string WithoutTrailingSeparator(std::string folder) {
  while (folder.size() > 1 && (folder.back() == '/' || folder.back() == '\\')) folder.pop_back();
  return folder;
}

// The full path of the first of the names found in a folder of the search
// path, trying the names in their order.
std::string FindOnSearchPath(const std::vector<std::string>& names, const std::string& searchPath,
                             const std::function<bool(const std::string&)>& isExecutable) {
  std::vector<std::string> folders;
  std::stringstream stream(searchPath);
  // Empty search-path entries are skipped rather than read as the current folder.
  for (std::string folder; std::getline(stream, folder, ':');) {
    if (!folder.empty()) folders.push_back(WithoutTrailingSeparator(folder));
  }
  // Names take priority over folder order: the first name found anywhere on the path wins, even
  // when a later name lies in an earlier folder.
  for (const std::string& name : names) {
    for (const std::string& folder : folders) {
      const std::string path = folder + "/" + name;
      if (isExecutable(path)) return path;
    }
  }
  return {};
}

}  // namespace

// The executable's folder comes first and then its sibling share/vzkit, so "/usr/bin" gives
// "/usr/share/vzkit".
std::vector<std::string> ProgramFolderCandidates(const std::string& executableFolder) {
  const std::string folder = WithoutTrailingSeparator(executableFolder);
  const std::filesystem::path installed =
      std::filesystem::path(folder).parent_path() / "share" / "vzkit";
  return {folder, installed.lexically_normal().string()};
}

std::string ProgramFolder(const std::string& executableFolder,
                          const std::function<bool(const std::string&)>& isFolder) {
  for (const std::string& candidate : ProgramFolderCandidates(executableFolder)) {
    // A candidate counts only when it holds the music or handbook folder; if neither candidate
    // does, the executable's own folder is used as is.
    if (isFolder(candidate + "/mid") || isFolder(candidate + "/HandBook")) return candidate;
  }
  return WithoutTrailingSeparator(executableFolder);
}

std::string HandbookPath(const std::string& programFolder, Script script) {
  // Traditional script opens the zh_TW handbook; every other script opens zh_CN.
  return programFolder + (script == Script::Traditional ? "/HandBook/zh_TW/index.html"
                                                        : "/HandBook/zh_CN/index.html");
}

std::string MusicFolder(const std::string& programFolder) { return programFolder + "/mid"; }

const std::vector<std::string>& CalculatorCandidates() {
  // The calculators are listed in order of preference, because FindOnSearchPath returns the first
  // name it finds.
  static const std::vector<std::string> names = {"gnome-calculator", "kcalc",         "galculator",
                                                 "mate-calc",        "qalculate-gtk", "xcalc"};
  return names;
}

std::string FindCalculator(const std::string& searchPath,
                           const std::function<bool(const std::string&)>& isExecutable) {
  return FindOnSearchPath(CalculatorCandidates(), searchPath, isExecutable);
}

bool DesktopCanShowHtml(const std::string& searchPath, const std::string& browserVariable,
                        const std::vector<std::string>& mimeTables,
                        const std::function<bool(const std::string&)>& isExecutable) {
  // Browsers with a window of their own; the console ones xdg-open also
  // tries would show nothing to a teacher at the desktop.
  std::vector<std::string> browsers = {
      "x-www-browser", "firefox",  "firefox-esr", "chromium", "chromium-browser",
      "google-chrome", "epiphany", "konqueror",   "falkon",   "midori",
      "seamonkey",     "opera",    "vivaldi",     "brave-browser"};
  // $BROWSER is a list like "firefox %s:w3m"; its first program counts.
  const std::string first = browserVariable.substr(0, browserVariable.find_first_of(": "));
  // An absolute path that can be run settles the question at once; any other first program is
  // tried ahead of the built-in browser names.
  if (!first.empty()) {
    if (first.front() == '/' && isExecutable(first)) return true;
    browsers.insert(browsers.begin(), first);
  }
  if (!FindOnSearchPath(browsers, searchPath, isExecutable).empty()) return true;
  for (const std::string& table : mimeTables) {
    std::stringstream lines(table);
    for (std::string line; std::getline(lines, line);) {
      // Only lines that begin with "text/html=" count; the ten characters of that key are cut off,
      // and the line counts if anything other than separators remains.
      if (line.rfind("text/html=", 0) != 0) continue;
      const std::string handlers = line.substr(10);
      if (handlers.find_first_not_of("; \r\t") != std::string::npos) return true;
    }
  }
  return false;
}

}  // namespace vz

namespace vz {

std::vector<std::string> MusicListRows(const std::vector<std::string>& folderListing) {
  std::vector<std::string> rows = {"None"};
  // Rows are grouped by extension, matched in any letter case: all ".mid" files first, then ".wav"
  // and so on, each group in listing order, so {"b.MP3", "a.mid"} gives None, a.mid, b.MP3.
  for (const char* extension : {".mid", ".wav", ".mp3", ".wma", ".ogg"}) {
    for (const std::string& name : folderListing) {
      // A name of four characters or fewer, such as ".mid" alone, has no name before its extension
      // and is skipped.
      if (name.size() <= 4) continue;
      std::string tail = name.substr(name.size() - 4);
      for (char& c : tail) c = char(std::tolower(static_cast<unsigned char>(c)));
      if (tail == extension) rows.push_back(name);
    }
  }
  return rows;
}

}  // namespace vz
