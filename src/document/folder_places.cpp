/*
 * Builds the list of places offered by the folder choosers and interprets a path typed into their
 * path field. FolderPlaces keeps only the standard folders that exist. It adds the last folder
 * used unless that folder already appears after normalising. ResolveTypedPath trims the text,
 * removes quotes, decodes file addresses, expands "~" and makes the path absolute. It then asks
 * the filesystem whether the result is a folder or a file. FirstReadableFolder chooses where a
 * dialog opens, trying its candidates in order.
 */
#include "document/folder_places.h"

#include <filesystem>
#include <system_error>

#include "texts/ui_string_numbers.h"

namespace vz {

namespace {

namespace fs = std::filesystem;

// An empty path is rejected before the filesystem is asked; any filesystem error also counts as no
// folder.
bool IsFolder(const std::string& path) {
  std::error_code error;
  return !path.empty() && fs::is_directory(path, error);
}

// The same folder written twice ("/home/a/" and "/home/a") is one place.
std::string Normal(const std::string& path) {
  // lexically_normal resolves "." and ".." as text only; the loop strips trailing slashes but
  // keeps a lone "/".
  std::string normal = fs::path(path).lexically_normal().string();
  while (normal.size() > 1 && normal.back() == '/') normal.pop_back();
  return normal;
}

std::string Trim(const std::string& text) {
  const std::size_t first = text.find_first_not_of(" \t\r\n");
  // An all-blank text gives an empty string.
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// Returns -1 for anything that is not a hex digit, so "%zz" is copied literally.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// "file:///tmp/a%20b" → "/tmp/a b".
std::string PathOfFileAddress(const std::string& address) {
  std::string rest = address.substr(7);  // after "file://"
  const std::size_t slash = rest.find('/');
  rest = slash == std::string::npos ? "/" : rest.substr(slash);  // the host, if any, goes
  std::string path;
  for (std::size_t i = 0; i < rest.size(); ++i) {
    // A "%" needs two hex digits after it: "%4" at the end is kept as text. "%20" gives 2*16+0 =
    // 32, a space.
    if (rest[i] == '%' && i + 2 < rest.size() && HexDigit(rest[i + 1]) >= 0 &&
        HexDigit(rest[i + 2]) >= 0) {
      path += char(HexDigit(rest[i + 1]) * 16 + HexDigit(rest[i + 2]));
      i += 2;
    } else {
      path += rest[i];
    }
  }
  return path;
}

}  // namespace

std::vector<FolderPlace> FolderPlaces(const StandardFolders& folders,
                                      const std::string& lastFolder, Script script) {
  std::vector<FolderPlace> places;
  // The order here is the order in which the places are listed.
  const std::pair<int, const std::string*> standard[] = {{kHomePlace, &folders.Home},
                                                         {kDocumentsPlace, &folders.Documents},
                                                         {kPicturesPlace, &folders.Pictures},
                                                         {kDesktopPlace, &folders.Desktop}};
  bool lastListed = false;
  for (const auto& [caption, folder] : standard) {
    if (!IsFolder(*folder)) continue;
    places.push_back({UiText(script, caption), *folder});
    // Only folders that exist and were listed count as duplicates; the comparison is on normalised
    // text, so "/home/a/" matches "/home/a".
    lastListed = lastListed || (!lastFolder.empty() && Normal(*folder) == Normal(lastFolder));
  }
  // The last folder goes at the end, and only when it exists.
  if (!lastListed && IsFolder(lastFolder))
    places.push_back({UiText(script, kLastFolderPlace), lastFolder});
  return places;
}

TypedPath ResolveTypedPath(const std::string& text, const std::string& currentFolder,
                           const std::string& home) {
  std::string path = Trim(text);
  // Quotes are removed only when both ends carry the same mark; "\"a" is kept as it is.
  if (path.size() >= 2 && (path.front() == '"' || path.front() == '\'') &&
      path.back() == path.front())
    path = Trim(path.substr(1, path.size() - 2));
  if (path.rfind("file://", 0) == 0) path = PathOfFileAddress(path);
  // "~/x" becomes home + "/x"; "~user" is left as it is and is then treated as relative.
  if (path == "~" || path.rfind("~/", 0) == 0) path = home + path.substr(1);
  // Text that was a file address or started with "~" is already absolute here, so only plain
  // relative names are joined.
  if (!path.empty() && path.front() != '/') path = (fs::path(currentFolder) / path).string();

  TypedPath typed;
  // Blank input returns an empty Path, which GoToTypedPath takes as nothing typed and answers with
  // no message.
  if (path.empty()) return typed;
  typed.Path = Normal(path);
  std::error_code error;
  // A missing path still keeps its normalised Path, so the message can show it.
  const fs::file_status status = fs::status(typed.Path, error);
  if (fs::is_directory(status)) {
    typed.Folder = typed.Path;
    typed.Found = true;
  } else if (fs::exists(status)) {
    const fs::path file(typed.Path);
    // A typed file opens its parent folder, with FileName naming the entry to select.
    typed.Folder = file.parent_path().string();
    typed.FileName = file.filename().string();
    typed.Found = true;
  }
  return typed;
}

std::string FirstReadableFolder(const std::vector<std::string>& candidates) {
  for (const std::string& folder : candidates) {
    std::error_code error;
    if (folder.empty()) continue;
    // The folder counts as readable when a listing can be started on it.
    fs::directory_iterator listing(folder, error);
    if (!error) return folder;
  }
  // When no candidate can be listed, the last one is returned anyway; an empty candidate list
  // gives an empty string.
  return candidates.empty() ? std::string() : candidates.back();
}

}  // namespace vz
