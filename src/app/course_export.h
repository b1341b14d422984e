// A courseware as a web page: one index.html holding every page as the
// canvas shows it at start-up, an animated GIF of each page that has an
// action log, the page's note, and a slideshow (previous, next, "n of m",
// the arrow keys). Pictures are embedded as data URLs and nothing comes
// from the network, so the file works offline, on a school's website or on
// a tablet.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "model/course_file.h"

namespace vz::app {

struct ExportedPage {
  std::string Title;    // the page file's title
  std::string Note;     // the page's NoteText
  std::string Png;      // the start-up picture, PNG bytes
  std::string Gif;      // the played animation, GIF bytes; empty without a log
  std::string Problem;  // why the page could not be shown; empty when it was
};

// The pages of `course` (names as stored) found beside the courseware in
// `folder`, each rendered at width x height pixels. A page that cannot be
// read keeps its title and says why.
std::vector<ExportedPage> RenderCoursePages(const Course& course, const std::string& folder,
                                            int width, int height);

// The whole page; `title` heads it and names the browser's tab.
std::string CourseHtml(const std::string& title, const std::vector<ExportedPage>& pages);

// HTML text for any UTF-8 string.
std::string HtmlEscape(const std::string& text);

}  // namespace vz::app
