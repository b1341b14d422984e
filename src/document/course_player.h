// The courseware open in the main window: its pages shown one at a time on
// the canvas, stepped with "<" (Command5) and ">" (Command4), counted in the
// label Label2, and turned by themselves with Command8 ("自动"/"停止")
// driven by the timer Timer2. A page is a whole pattern, opened as the open
// dialog opens one; the ordinary save commands write it back to its file.
#pragma once

#include <functional>
#include <string>

#include "document/pattern_document.h"
#include "model/course_file.h"
#include "shell/media_session.h"

namespace vz {

// Command8's caption in the script: "自动" while auto play is off (pressing
// it starts it), "停止" while it is on.
std::string AutoButtonCaption(Script script, bool autoPlay);

// A page under auto play stays longer than this many seconds.
inline constexpr double kAutoPlaySeconds = 5;

struct CoursePlayer {
  Course OpenCourse;
  int CurrentPage = 0;  // 1-based; 0 = no courseware open
  bool AutoPlay = false;
  double AutoPlayStart = 0;  // when the current page was reached under auto play
  // Set while a page is being opened: its clip lies over the canvas, which
  // stays shown, where a pattern's clip would replace it.
  bool OpeningPage = false;

  // The page controls as they show.
  bool ButtonsShown = false;  // Command4, Command5, Command8
  bool LabelShown = false;    // Label2
  std::string PageLabel;      // "2 / 5"
  std::string AutoCaption = AutoButtonCaption(Script::Simplified, false);
};

// What the player asks of the window besides the document's desk.
class CourseWindow {
 public:
  virtual ~CourseWindow() = default;
  // Seconds on a clock that never runs backwards; only differences count.
  virtual double Now() const = 0;
  virtual void SetAutoTimer(bool running) = 0;  // Timer2
  // The player's page controls changed: show them as CoursePlayer says.
  virtual void PageControlsChanged() = 0;
  virtual void ClearHelpBox() = 0;  // Text1
  virtual void HideEditor() = 0;
};

struct CourseContext {
  CoursePlayer& Player;
  Document& Doc;
  CourseWindow& Window;
  MediaSession* Media = nullptr;  // the music list goes back to "None"
};

// The editor's open button: closes what was shown, then shows page 1 of
// `course`. Relative page names lie in `folder`; `nameBlank` says the
// editor's name box is empty, which refuses the start.
void StartCourse(CourseContext& context, const Course& course, const std::string& folder,
                 bool nameBlank);
// One page onto the canvas. False, with the page and media left as they
// were, when it cannot be shown (messages 30, 31, 32 and 35); message 34
// warns of a page of an older version, which is then read from byte 0.
bool OpenPage(CourseContext& context, const std::string& path);
void NextPage(CourseContext& context);        // Command4, and auto play
void PreviousPage(CourseContext& context);    // Command5
void ToggleAutoPlay(CourseContext& context);  // Command8
void AutoPlayTick(CourseContext& context);    // Timer2
// Close_Course, and before another pattern or courseware takes the canvas.
void CloseCourse(CourseContext& context);
// The editor's messages 26 and 27 take the page controls away.
void HidePageControls(CourseContext& context);
// Auto play off, as clearing the canvas wants it.
void StopAutoPlay(CourseContext& context);

// The hooks the document borrows from a player; `context` makes the player's
// context at each call, as the window that owns both does.
CourseHooks PlayerHooks(const CoursePlayer& player, std::function<CourseContext()> context);

// "n / m": the page counter reads the same in both scripts.
std::string PageLabelText(int page, int count);
// After a switch of script the page controls speak the new one.
void RefreshPageControls(CourseContext& context);

}  // namespace vz
