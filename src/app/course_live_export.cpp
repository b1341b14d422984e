/*
 * Gathers a courseware's files and writes them, with the browser edition's built site, into a
 * folder that loads without fetching anything. CollectLessonFiles reads the courseware, each
 * stored page and each page's background picture into one map keyed by the path the page opens
 * them at, and notes any it cannot read. WriteLiveLesson copies the site, holds back its
 * index.html and keeps its .wasm, writes the lesson's relative files under lesson/, then lesson.js
 * from LessonScript, and last index.html with lesson.js loaded before the site's first script.
 */
#include "app/course_live_export.h"

#include <QByteArray>
#include <filesystem>
#include <system_error>

#include "document/file_names.h"
#include "model/file_io.h"
#include "model/media_markers.h"
#include "model/pattern_file.h"
#include "shell/pattern_media.h"

namespace vz::app {
namespace {

namespace fs = std::filesystem;

std::string Base64(const std::string& bytes) {
  return QByteArray::fromStdString(bytes).toBase64().toStdString();
}

// A JSON string of a path (names may hold quotes, backslashes or any
// character the file system allows).
std::string JsonString(const std::string& text) {
  std::string out = "\"";
  // Goes byte by byte, so the bytes of a multi-byte UTF-8 character, all 0x80 or above, pass
  // through unchanged.
  for (const char c : text) {
    const auto u = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (u < 0x20) {
      static const char* const kHex = "0123456789abcdef";
      out += "\\u00";
      out += kHex[u >> 4];
      out += kHex[u & 15];
    } else if (c == '<') {
      out += "\\u003c";  // never "</script>" inside a script
    } else {
      out += c;
    }
  }
  return out + "\"";
}

// The path a file is opened at in the page: relative to the courseware's
// folder when it lies inside it, else as it is.
std::string PagePath(const fs::path& folder, const fs::path& file) {
  std::error_code error;
  const fs::path relative = fs::relative(file, folder, error);
  // A first element of ".." means the file lies outside the folder: with folder /a/c and file
  // /a/x/p.vzp the relative path is ../x/p.vzp, so the absolute path is used instead.
  if (!error && !relative.empty() && *relative.begin() != "..") return relative.generic_string();
  return fs::absolute(file, error).generic_string();
}

// Returns false on a read failure, after recording the error, so the caller skips the page's
// picture; a path already present is overwritten.
bool Add(LessonFiles& lesson, const fs::path& folder, const std::string& path) {
  Result<std::string> bytes = ReadWholeFile(path);
  if (!bytes.Ok()) {
    lesson.Problems.push_back(bytes.Error());
    return false;
  }
  lesson.Files[PagePath(folder, path)] = std::move(*bytes);
  return true;
}

}  // namespace

std::vector<std::string> WebSiteCandidates(const std::string& executableFolder,
                                           const char* siteVariable) {
  // A site named outright is the only one: a wrong name is said, not
  // quietly replaced by another copy of the edition.
  if (siteVariable != nullptr && *siteVariable != '\0') return {siteVariable};
  std::vector<std::string> candidates;
  const fs::path here(executableFolder);
  candidates.push_back((here / "web").string());
  // lexically_normal folds the "..", e.g. /usr/bin/../share/vzkit/web becomes
  // /usr/share/vzkit/web.
  candidates.push_back((here / ".." / "share" / "vzkit" / "web").lexically_normal().string());
  // build/src/app/vzkit beside build-web/site in a source tree.
  candidates.push_back((here / ".." / ".." / ".." / "build-web" / "site").lexically_normal().string());
  return candidates;
}

std::string FindWebSite(const std::vector<std::string>& candidates) {
  std::error_code error;
  // With the error_code overload a missing folder only yields false, so the next candidate is
  // tried.
  for (const std::string& folder : candidates)
    if (fs::is_regular_file(fs::path(folder) / "index.html", error)) return folder;
  return {};
}

LessonFiles CollectLessonFiles(const std::string& coursePath, const Course& course) {
  LessonFiles lesson;
  std::error_code error;
  // An absolute folder, so that PagePath can make each page relative to it.
  const fs::path folder = fs::absolute(coursePath, error).parent_path();
  lesson.Course = fs::path(coursePath).filename().string();
  Add(lesson, folder, coursePath);
  // Pages are numbered from 1.
  for (int i = 1; i <= StoredPageCount(course); ++i) {
    const std::string page =
        FindFileIgnoringCase(ResolveStoredName(folder.string(), course.Pages[i]));
    // An unreadable page keeps only its noted problem, and its picture is not looked for.
    if (!Add(lesson, folder, page)) continue;
    // The page's background picture, where the page will look for it.
    Result<PatternBytes> pattern = ReadPatternFile(page);
    if (!pattern.Ok()) continue;
    // The picture's path is resolved against the page's own folder.
    const MediaRefs media = TakeMediaMarkers(pattern->Record, FolderOf(page));
    if (!media.PicturePath.empty()) Add(lesson, folder, FindFileIgnoringCase(media.PicturePath));
  }
  return lesson;
}

std::string LessonScript(const LessonFiles& lesson, Script language, const std::string& wasm) {
  std::string script = "// The lesson and the engine as data, so that nothing is fetched.\n";
  script += "window.VZKIT_LESSON = {\n  open: " + JsonString(lesson.Course) + ",\n  script: \"" +
            (language == Script::Traditional ? "traditional" : "simplified") + "\",\n  files: {\n";
  // The map yields paths in sorted order, so the same lesson gives the same lesson.js; the
  // trailing comma is valid in a JavaScript object literal.
  for (const auto& [path, bytes] : lesson.Files)
    script += "    " + JsonString(path) + ": \"" + Base64(bytes) + "\",\n";
  script += "  },\n  wasm: \"" + Base64(wasm) + "\"\n};\n";
  return script;
}

std::string LiveIndexHtml(const std::string& siteIndex) {
  const std::string tag = "<script src=\"lesson.js\"></script>\n";
  // Inserted before the first script so that window.VZKIT_LESSON exists when the site's own
  // scripts run; with no script tag it goes before </body>, or at the very end.
  const std::size_t first = siteIndex.find("<script");
  if (first == std::string::npos) {
    const std::size_t end = siteIndex.rfind("</body>");
    return end == std::string::npos ? siteIndex + tag : siteIndex.substr(0, end) + tag + siteIndex.substr(end);
  }
  return siteIndex.substr(0, first) + tag + siteIndex.substr(first);
}

Status WriteLiveLesson(const std::string& site, const LessonFiles& lesson, Script script,
                       const std::string& folder) {
  std::error_code error;
  const fs::path target(folder);
  std::string wasm;
  std::string index;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(site, error)) {
    if (!entry.is_regular_file(error)) continue;
    const fs::path relative = fs::relative(entry.path(), site, error);
    Result<std::string> bytes = ReadWholeFile(entry.path().string());
    if (!bytes.Ok()) return bytes.Failure();
    // Only the site's top-level index.html is held back, to be rewritten with the lesson.js tag.
    if (relative == "index.html") {
      index = std::move(*bytes);
      continue;
    }
    // A copy, since the bytes are also saved below; with several .wasm files the last one visited
    // is kept.
    if (entry.path().extension() == ".wasm") wasm = *bytes;
    fs::create_directories((target / relative).parent_path(), error);
    if (Status saved = SaveFileAtomically((target / relative).string(), *bytes); !saved.Ok())
      return saved;
  }
  if (error) return Status::Failure(site + ": " + error.message());
  // Both are needed: index.html to rewrite, and the .wasm to embed in lesson.js.
  if (index.empty() || wasm.empty())
    return Status::Failure(site + ": the browser edition is incomplete (no index.html or .wasm)");
  for (const auto& [path, bytes] : lesson.Files) {
    // Pages from outside the courseware's folder stay in lesson.js only.
    if (fs::path(path).is_absolute()) continue;
    const fs::path file = target / "lesson" / path;
    fs::create_directories(file.parent_path(), error);
    if (Status saved = SaveFileAtomically(file.string(), bytes); !saved.Ok()) return saved;
  }
  if (Status saved = SaveFileAtomically((target / "lesson.js").string(), LessonScript(lesson, script, wasm));
      !saved.Ok())
    return saved;
  // index.html is written last, after every file it loads.
  return SaveFileAtomically((target / "index.html").string(), LiveIndexHtml(index));
}

}  // namespace vz::app
