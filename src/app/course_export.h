// A courseware as a web page: one index.html holding every page as the
// canvas shows it at start-up, an animated GIF of each page that has an
// action log, the page's note, and a slideshow (previous, next, the page
// counter, automatic page turning, the arrow keys). Pictures are embedded as data URLs and nothing
// comes from the network, so the file works offline, on a school's website or on a tablet.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "model/course_file.h"
#include "render/canvas_view.h"
#include "texts/text_tables.h"

namespace vz::app {

struct ExportedPage {
  std::string Title;        // the page file's title
  std::string Note;         // the page's NoteText
  std::string Png;          // the start-up picture, PNG bytes
  std::string Gif;          // the played animation, GIF bytes; empty without a log
  int GifCentiseconds = 0;  // one round of the animation, the hold at its end included
  std::string Problem;      // why the page could not be shown; empty when it was
};

// How the pages are drawn: from the canvas at start-up, widened until the
// whole drawing shows (app/framing.h), into pictures of Width x Height
// pixels; texts in the script.
struct PageLook {
  CanvasView Start;
  int Width = 0;
  int Height = 0;
  Script Language = Script::Simplified;
};

// The canvas at start-up of width x height pixels, and pictures of that size.
PageLook LookOfSize(int width, int height, Script script = Script::Simplified);

// The pages of `course` (names as stored) found beside the courseware in
// `folder`. The animation of a page plays in the frame of its picture,
// widened when a figure moves out of it, so that both show the same part of
// the canvas. A page that cannot be read keeps its title and says why.
std::vector<ExportedPage> RenderCoursePages(const Course& course, const std::string& folder,
                                            const PageLook& look);

// The whole page; `title` heads it and names the browser's tab. Its own
// texts (the page counter, the buttons) are in the script.
std::string CourseHtml(const std::string& title, const std::vector<ExportedPage>& pages,
                       Script script);

// HTML text for any UTF-8 string.
std::string HtmlEscape(const std::string& text);

}  // namespace vz::app
