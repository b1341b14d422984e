// A courseware as a live lesson: the browser edition with the courseware and
// its pages, which open in the page as they open in the window (figures can
// be moved, cut and measured; recorded animations are replayed by the
// engine). Everything the page needs is in what it loads by <script>, so it
// also works opened straight from a folder or a USB stick (file://), where
// browsers refuse to fetch the engine's .wasm or the lesson's files.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "model/course_file.h"
#include "model/result.h"
#include "texts/script.h"

namespace vz::app {

// Where the browser edition's built site may be: $VZKIT_WEB_SITE alone when
// it is set; else, in the order tried, "web" beside the program, the
// installed share/vzkit/web, and the build tree's build-web/site beside the
// program's build folder.
std::vector<std::string> WebSiteCandidates(const std::string& executableFolder,
                                           const char* siteVariable);

// The first candidate holding an index.html, or "".
std::string FindWebSite(const std::vector<std::string>& candidates);

// The files a lesson consists of, by the path the page opens them at:
// the courseware under its own name, each page by its path relative to the
// courseware's folder (a page elsewhere by its absolute path), and each
// page's background picture likewise. A page or picture that cannot be read
// is left out and said in `problems` (the page then says so as the window
// does).
struct LessonFiles {
  std::string Course;                         // the courseware's name, as opened
  std::map<std::string, std::string> Files;   // path -> bytes
  std::vector<std::string> Problems;
};
LessonFiles CollectLessonFiles(const std::string& coursePath, const Course& course);

// lesson.js: the lesson and the engine's WebAssembly as data for the page
// (`window.VZKIT_LESSON = {open, script, files, wasm}`, files and wasm in
// base64; script "simplified" or "traditional").
std::string LessonScript(const LessonFiles& lesson, Script script, const std::string& wasm);

// The site's index.html with lesson.js loaded before its own scripts.
std::string LiveIndexHtml(const std::string& siteIndex);

// Writes the live lesson into `folder`: the site's files, the lesson's
// files beside them under lesson/, lesson.js and index.html.
Status WriteLiveLesson(const std::string& site, const LessonFiles& lesson, Script script,
                       const std::string& folder);

}  // namespace vz::app
