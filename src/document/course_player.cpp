/*
 * Plays a courseware in the main window. StartCourse resolves the page paths and opens page 1.
 * OpenPage checks a page file step by step before opening it as a pattern. NextPage and
 * PreviousPage wrap around, and AutoPlayTick turns pages on a timer. CoursePlayer.CurrentPage is 0
 * when no courseware is open, and pages count from 1. While a page opens, the IsOpen hook is
 * detached and OpeningPage is set, so the pattern opening runs without an open courseware in view.
 * PlayerHooks hands these states to the rest of the document.
 */
#include "document/course_player.h"

#include <filesystem>
#include <utility>

#include "animation/log_reading.h"
#include "animation/playback.h"
#include "document/file_names.h"
#include "document/messages.h"
#include "model/pattern_file.h"
#include "model/piece_library_file.h"
#include "shell/pattern_media.h"
#include "texts/text_tables.h"
#include "texts/ui_string_numbers.h"

namespace vz {
namespace {

namespace fs = std::filesystem;

// While auto play holds a page its animation may play this far.
constexpr int kAutoPlayStepLimit = 5;

CanvasSession& Session(CourseContext& c) { return c.Doc.Canvas; }

// Keeps the flag, the button caption and the window's timer together, so they never disagree.
void SetAutoPlay(CourseContext& c, bool on) {
  c.Player.AutoPlay = on;
  c.Player.AutoCaption = AutoButtonCaption(c.Doc.Canvas.Language, on);
  c.Window.SetAutoTimer(on);
}

bool HasLog(const CanvasSession& session) { return !IsBlankLog(session.ActionLog); }

// Stops the current page's animation and empties its log, so the next page does not inherit
// either.
void StopPagePlayback(CourseContext& c) {
  SetPlaybackTimer(c.Doc.Player, false);
  Session(c).AnimationState = kAnimationIdle;
  c.Doc.Player.StepIndex = 0;
  Session(c).ActionLog.clear();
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
  RedrawCanvas(Session(c));
  ResetCanvasState(Session(c).State, Session(c).Surface);
}

// Puts one space around the brackets so it can sit inside a message text.
std::string Bracketed(const std::string& path) { return " [" + FileTitle(path) + "] "; }

// The pattern's own opening took the log by the open dialog's rule, which
// turns a log without its final ";" into note text; a page keeps it a log.
void KeepPageLog(CourseContext& c, const std::string& log, const std::string& note) {
  // When the opening left the log as the page had it, nothing changes. Otherwise the log and note
  // are restored and the playback lines reset to "0". The recording start is taken only for a
  // non-blank log, and then the animation is settled.
  CanvasSession& session = Session(c);
  if (session.ActionLog == log) return;
  session.ActionLog = log;
  session.CurrentDrawing.NoteText = note;
  c.Doc.Desk.SetNoteText(note);
  c.Doc.Player.PlaybackLines = {"0"};
  if (!IsBlankLog(log)) c.Doc.Player.RecordStartDrawing = session.CurrentDrawing;
  SettleAnimation(session, c.Doc.Player);
}

}  // namespace

// Page 2 of 5 gives "2 / 5".
std::string PageLabelText(int page, int count) {
  return std::to_string(page) + " / " + std::to_string(count);
}

std::string AutoButtonCaption(Script script, bool autoPlay) {
  return UiText(script, autoPlay ? kStopAutoPlayWord : kAutoPlayWord);
}

void RefreshPageControls(CourseContext& context) {
  context.Player.AutoCaption = AutoButtonCaption(Session(context).Language, context.Player.AutoPlay);
  context.Window.PageControlsChanged();
}

// Any open courseware is closed first. OpenCourse is set even when the name is blank or there are
// no pages. In those cases the function returns with CurrentPage still 0, as CloseCourse left it.
// If page 1 fails to open, the courseware is dropped again.
void StartCourse(CourseContext& context, const Course& course, const std::string& folder,
                 bool nameBlank) {
  CoursePlayer& player = context.Player;
  CloseCourse(context);
  player.OpenCourse = course;
  if (nameBlank) {
    ShowMessage(VoiceOf(Session(context)), kNoCourseNameMessage);
    return;
  }
  const int count = StoredPageCount(course);
  if (count <= 0) {
    ShowMessage(VoiceOf(Session(context)), kNoPagesMessage);
    HidePageControls(context);
    return;
  }
  player.OpenCourse.Pages.resize(static_cast<std::size_t>(count) + 1);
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
  RedrawCanvas(Session(context));
  ResetCanvasState(Session(context).State, Session(context).Surface);
}

// Runs these checks in order, each ending with a message: the page's folder must exist, the file
// must be readable, its format version nonzero and known, its record readable, and the page not
// empty. An offset of 0 only warns of an old version and carries on.
bool OpenPage(CourseContext& context, const std::string& path) {
  const CanvasSession& session = Session(context);
  const std::string file = FindFileIgnoringCase(path);
  std::error_code error;
  const std::string folder = FolderOf(file);
  if (!folder.empty() && !fs::is_directory(folder, error)) {
    ShowMessage(VoiceOf(session), kPageNotFoundMessage, "",
                Bracketed(path) + UiText(session.Language, kMovedAwaySuffix));
    return false;
  }
  if (SayIfMissingOrUnreadable(session, file)) return false;
  const Result<std::int16_t> version = ReadFormatVersion(file);
  if (!version.Ok()) {
    ShowFailure(VoiceOf(session), version.Failure(), FileAction::kReading, file);
    return false;
  }
  if (*version == 0) {
    ShowMessage(VoiceOf(session), kMissingOrEmptyMessage);
    // What an earlier version left behind when it probed a missing page.
    if (fs::is_regular_file(file, error) && fs::file_size(file, error) == 0)
      fs::remove(file, error);
    return false;
  }
  const std::optional<std::size_t> offset = RecordOffset(*version);
  if (!offset) {
    ShowMessage(VoiceOf(session), kDamagedPageMessage, Bracketed(path));
    return false;
  }
  if (*offset == 0) ShowMessage(VoiceOf(session), kOldVersionMessage);
  Result<Drawing> page = ReadPatternRecord(file, *offset, context.Doc.TextCodePage);
  if (!page.Ok()) {
    ShowMessage(VoiceOf(session), kDamagedPageMessage, Bracketed(path));
    return false;
  }
  if (!HasItems(*page) && IsBlankLog(page->ActionLog)) {
    ShowMessage(VoiceOf(session), kEmptyPageMessage, Bracketed(path));
    return false;
  }
  // A negative label count is taken as none.
  if (page->LabelCount < 0) page->LabelCount = 0;
  TakeLegacyPageLog(*page);
  const std::string log = page->ActionLog;
  const std::string note = page->NoteText;

  // Opening a pattern closes the courseware first; this pattern is its page.
  Document& doc = context.Doc;
  // IsOpen is detached and OpeningPage raised only for the OpenPattern call, then both are
  // restored, so hooks consulted during the opening see no open courseware.
  auto isOpen = std::exchange(doc.Course.IsOpen, nullptr);
  context.Player.OpeningPage = true;
  OpenPattern(doc, std::move(*page), file);
  context.Player.OpeningPage = false;
  doc.Course.IsOpen = std::move(isOpen);

  KeepPageLog(context, log, note);
  ShowCaption(doc, {file, context.Player.OpenCourse.CourseName});
  return true;
}

// With no courseware (CurrentPage 0) nothing happens; with three pages, page 3 wraps to 1.
void NextPage(CourseContext& context) {
  const int count = StoredPageCount(context.Player.OpenCourse);
  if (count == 0 || context.Player.CurrentPage == 0) return;
  const int page = context.Player.CurrentPage + 1;
  TurnTo(context, page > count ? 1 : page);
}

void PreviousPage(CourseContext& context) {
  const int count = StoredPageCount(context.Player.OpenCourse);
  if (count == 0 || context.Player.CurrentPage == 0) return;
  const int page = context.Player.CurrentPage - 1;
  // Page 1 wraps to the last page; the min guards a current page beyond the count.
  TurnTo(context, page < 1 ? count : std::min(page, count));
}

void ToggleAutoPlay(CourseContext& context) {
  if (context.Player.AutoPlay) {
    SetAutoPlay(context, false);
  } else {
    SetAutoPlay(context, true);
    // Turning auto play on starts its clock now and plays the current page's log, if it has one.
    context.Player.AutoPlayStart = context.Window.Now();
    if (HasLog(Session(context))) StartPlayback(Session(context), context.Doc.Player);
  }
  context.Window.PageControlsChanged();
}

// A page is turned only once more than kAutoPlaySeconds have passed and the page's animation has
// not reached its step limit. The clock restarts after each turn.
void AutoPlayTick(CourseContext& context) {
  CoursePlayer& player = context.Player;
  if (!player.AutoPlay) return;
  if (context.Window.Now() - player.AutoPlayStart <= kAutoPlaySeconds) return;
  if (context.Doc.Player.StepIndex >= kAutoPlayStepLimit) return;
  NextPage(context);
  if (HasLog(Session(context))) StartPlayback(Session(context), context.Doc.Player);
  player.AutoPlayStart = context.Window.Now();
}

void StopAutoPlay(CourseContext& context) {
  if (!context.Player.AutoPlay) return;
  SetAutoPlay(context, false);
  context.Window.PageControlsChanged();
}

// Resets the canvas to white, hides the page controls and the text editor, closes the course media
// and clears the path and caption. CurrentPage becomes 0 last, before the redraw.
void CloseCourse(CourseContext& context) {
  CoursePlayer& player = context.Player;
  SetAutoPlay(context, false);
  ClearCanvas(context.Doc);
  Session(context).CurrentDrawing.BackColor = kWhite;
  player.ButtonsShown = false;
  player.LabelShown = false;
  context.Window.PageControlsChanged();
  context.Window.ClearHelpBox();
  context.Doc.Desk.SetNoteText("");
  Session(context).Editor.Text.clear();
  Session(context).Editor.Visible = false;
  if (Session(context).Hooks.EditorChanged) Session(context).Hooks.EditorChanged();
  if (context.Media != nullptr) CloseCourseMedia(*context.Media);
  context.Doc.PatternPath.clear();
  ShowCaption(context.Doc, {});
  player.CurrentPage = 0;
  RedrawCanvas(Session(context));
}

void HidePageControls(CourseContext& context) {
  context.Player.ButtonsShown = false;
  context.Player.LabelShown = false;
  context.Window.PageControlsChanged();
}

// The hooks hold `player` by reference, so it must outlive them. Each call builds a fresh
// CourseContext from `context`.
CourseHooks PlayerHooks(const CoursePlayer& player, std::function<CourseContext()> context) {
  CourseHooks hooks;
  hooks.IsOpen = [&player] { return player.CurrentPage > 0; };
  hooks.OpeningPage = [&player] { return player.OpeningPage; };
  hooks.Close = [context] {
    CourseContext c = context();
    CloseCourse(c);
  };
  hooks.StopAutoPlay = [context] {
    CourseContext c = context();
    StopAutoPlay(c);
  };
  return hooks;
}

}  // namespace vz
