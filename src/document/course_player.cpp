#include "document/course_player.h"

#include <filesystem>

#include "animation/log_reading.h"
#include "animation/playback.h"
#include "document/file_names.h"
#include "document/messages.h"
#include "model/pattern_file.h"
#include "model/piece_library_file.h"
#include "shell/pattern_media.h"
#include "shell/text_tables.h"

namespace vz {
namespace {

namespace fs = std::filesystem;

constexpr int kNoCourseName = 26;
constexpr int kNoPages = 27;
constexpr int kPageNotFound = 30;
constexpr int kEmptyPage = 31;
constexpr int kDamagedPage = 32;
constexpr int kOldVersion = 34;
constexpr int kMissingOrEmpty = 35;

constexpr int kUiNewPattern = 2;
constexpr int kUiCourseCaption = 27;
constexpr int kUiMovedAway = 41;

// While auto play holds a page its animation may play this far.
constexpr int kAutoPlayStepLimit = 5;

PageOpening Opening(CourseContext& c) {
  return {c.Session, c.Playback, c.Media, c.Document, c.Window};
}

void SetAutoPlay(CourseContext& c, bool on) {
  c.Player.AutoPlay = on;
  c.Player.AutoCaption = on ? "Stop" : "Auto";
  c.Window.SetAutoTimer(on);
}

bool HasLog(const CanvasSession& session) { return !IsBlankLog(session.ActionLog); }

void StopPagePlayback(CourseContext& c) {
  SetPlaybackTimer(c.Playback, false);
  c.Session.AnimationState = kAnimationIdle;
  c.Playback.StepIndex = 0;
  c.Session.ActionLog.clear();
}

// Moves to `page` (already wrapped) and shows it.
void TurnTo(CourseContext& c, int page) {
  StopPagePlayback(c);
  c.Player.CurrentPage = page;
  // The result does not matter: a page that fails leaves the one before on
  // the canvas, and the counter moves on all the same.
  (void)OpenPage(c, c.Player.OpenCourse.Pages[page]);
  c.Player.PageLabel = PageLabelText(page, StoredPageCount(c.Player.OpenCourse));
  c.Window.PageControlsChanged();
  RedrawCanvas(c.Session);
  ResetCanvasState(c.Session.State, c.Session.Surface);
}

std::string Bracketed(const std::string& path) { return " [" + FileTitle(path) + "] "; }

}  // namespace

std::string PageLabelText(int page, int count) {
  return std::to_string(page) + " of " + std::to_string(count);
}

void StartCourse(CourseContext& context, const Course& course, const std::string& folder,
                 bool nameBlank) {
  CoursePlayer& player = context.Player;
  CloseCourse(context);
  player.OpenCourse = course;
  if (nameBlank) {
    Say(context.Session, kNoCourseName);
    return;
  }
  const int count = StoredPageCount(course);
  if (count <= 0) {
    Say(context.Session, kNoPages);
    HidePageControls(context);
    return;
  }
  for (int i = 1; i <= count; ++i) {
    player.OpenCourse.Pages[i] = ResolveStoredName(folder, course.Pages[i]);
  }
  player.CurrentPage = 1;
  if (OpenPage(context, player.OpenCourse.Pages[1])) {
    SetAutoPlay(context, false);
    player.ButtonsShown = true;
    player.LabelShown = true;
    player.PageLabel = PageLabelText(1, count);
  } else {
    player.OpenCourse = Course{};
    player.CurrentPage = 0;
  }
  context.Window.PageControlsChanged();
  context.Window.HideEditor();
  RedrawCanvas(context.Session);
  ResetCanvasState(context.Session.State, context.Session.Surface);
}

bool OpenPage(CourseContext& context, const std::string& path) {
  const CanvasSession& session = context.Session;
  const std::string file = FindFileIgnoringCase(path);
  std::error_code error;
  const std::string folder = FolderOf(file);
  if (!folder.empty() && !fs::is_directory(folder, error)) {
    Say(session, kPageNotFound, "", Bracketed(path) + UiText(session.Language, kUiMovedAway));
    return false;
  }
  const Result<std::int16_t> version = ReadFormatVersion(file);
  if (!version.Ok()) {
    SayError(session, version.Error());
    return false;
  }
  if (*version == 0) {
    Say(session, kMissingOrEmpty);
    // What an earlier version left behind when it probed a missing page.
    if (fs::is_regular_file(file, error) && fs::file_size(file, error) == 0) fs::remove(file, error);
    return false;
  }
  const std::optional<std::size_t> offset = RecordOffset(*version);
  if (!offset) {
    Say(session, kDamagedPage, Bracketed(path));
    return false;
  }
  if (*offset == 0) Say(session, kOldVersion);
  Result<Drawing> page = ReadPatternRecord(file, *offset);
  if (!page.Ok()) {
    Say(session, kDamagedPage, Bracketed(path));
    return false;
  }
  if (!HasItems(*page) && IsBlankLog(page->ActionLog)) {
    Say(session, kEmptyPage, Bracketed(path));
    return false;
  }
  PageOpening opening = Opening(context);
  OpenPatternAsPage(opening, std::move(*page), file);
  context.Window.SetCaption(UiText(session.Language, kUiCourseCaption) + " [" +
                            FileTitle(context.Player.OpenCourse.CourseName) + "]" + " -- [" +
                            FileTitle(file) + "]");
  return true;
}

void NextPage(CourseContext& context) {
  const int count = StoredPageCount(context.Player.OpenCourse);
  if (count == 0) return;
  const int page = context.Player.CurrentPage + 1;
  TurnTo(context, page > count ? 1 : page);
}

void PreviousPage(CourseContext& context) {
  const int count = StoredPageCount(context.Player.OpenCourse);
  if (count == 0) return;
  const int page = context.Player.CurrentPage - 1;
  TurnTo(context, page < 1 ? count : std::min(page, count));
}

void ToggleAutoPlay(CourseContext& context) {
  if (context.Player.AutoPlay) {
    SetAutoPlay(context, false);
  } else {
    SetAutoPlay(context, true);
    context.Player.AutoPlayStart = context.Window.Now();
    if (HasLog(context.Session)) StartPlayback(context.Session, context.Playback);
  }
  context.Window.PageControlsChanged();
}

void AutoPlayTick(CourseContext& context) {
  CoursePlayer& player = context.Player;
  if (!player.AutoPlay) return;
  if (context.Window.Now() - player.AutoPlayStart <= kAutoPlaySeconds) return;
  if (context.Playback.StepIndex >= kAutoPlayStepLimit) return;
  NextPage(context);
  if (HasLog(context.Session)) StartPlayback(context.Session, context.Playback);
  player.AutoPlayStart = context.Window.Now();
}

void CloseCourse(CourseContext& context) {
  CoursePlayer& player = context.Player;
  SetAutoPlay(context, false);
  context.Window.ClearCanvas();
  player.ButtonsShown = false;
  player.LabelShown = false;
  context.Window.PageControlsChanged();
  context.Window.ClearHelpBox();
  context.Window.ShowNote("");
  context.Session.Editor.Text.clear();
  context.Session.Editor.Visible = false;
  if (context.Session.Hooks.EditorChanged) context.Session.Hooks.EditorChanged();
  if (context.Media != nullptr) CloseCourseMedia(*context.Media);
  context.Document.PatternPath.clear();
  context.Window.SetCaption(UiText(context.Session.Language, kUiNewPattern));
  player.CurrentPage = 0;
}

void HidePageControls(CourseContext& context) {
  context.Player.ButtonsShown = false;
  context.Player.LabelShown = false;
  context.Window.PageControlsChanged();
}

}  // namespace vz
