// A courseware page made the pattern on the canvas. A page is a whole
// pattern, opened as the open dialog opens one, with a page's own rules:
// its clip lies over the canvas (which stays visible), an empty log is
// looked for where older versions kept it, and the courseware stays open.
#pragma once

#include <string>

#include "animation/animation.h"
#include "interaction/canvas_session.h"
#include "model/drawing.h"
#include "shell/media_session.h"

namespace vz {

// The document fields a page sets.
struct PageDocument {
  std::string PatternPath;  // where the ordinary save commands write the page
  std::string PicturePath;  // the background picture; empty = none
};

// What opening a page asks of the window.
class PageWindow {
 public:
  virtual ~PageWindow() = default;
  // Loads the picture and paints it behind the figures, as placed (a scale
  // of 0 fits and centres it), and sets where it lies; false when the file
  // cannot be found or read.
  virtual bool ShowPicture(const std::string& path, Segment& placement) = 0;
  virtual void RemovePicture() = 0;
  virtual void ShowNote(const std::string& text) = 0;  // the note box Text2
};

struct PageOpening {
  CanvasSession& Session;
  Animation& Playback;
  MediaSession* Media = nullptr;  // music and clip; skipped when missing
  PageDocument& Document;
  PageWindow& Window;
};

// Makes `page`, read from `path`, the drawing on the canvas: its picture and
// clip, its note, its log and music; the history starts again from it and
// the measurement table is emptied. A picture that cannot be found gives
// message 23 and the page opens without it.
void OpenPatternAsPage(PageOpening& opening, Drawing page, const std::string& path);

}  // namespace vz
