/*
 * Turns what the browser page sends (canvas pixels, finger touches, control clicks, files by path)
 * into calls on the engine's headless commands over one canvas session, pattern document,
 * animation, piece library and course player. In return it plays the window roles those commands
 * call back into, storing captions, tooltips, title, help text and note as plain values instead of
 * drawing controls. The constructor wires the session's hooks back to this object before the first
 * redraw. Tick is the only place time moves: gestures, playback steps and auto-play pages all
 * advance there, and its result tells the page whether to repaint.
 */
#include "web/web_session.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "animation/playback.h"
#include "interaction/palettes.h"
#include "interaction/parameter_lists.h"
#include "interaction/pointer_machine.h"
#include "interaction/session_state_lines.h"
#include "interaction/tool_buttons.h"
#include "interaction/view_zoom.h"
#include "document/file_names.h"
#include "model/course_file.h"
#include "model/file_io.h"
#include "render/canvas_view.h"
#include "render/canvas_zoom.h"
#include "shell/captions.h"
#include "shell/measure_text_binding.h"

namespace vz {

namespace {

// Picture2's size in the window design.
constexpr int kPaneWidth = 196;
constexpr int kPaneHeight = 150;

// Case-insensitive only on the text's side: each character of text is lowered and compared with
// end as given, so end must be passed in lower case ("A.VZL" matches ".vzl", but nothing matches
// ".VZL"); the cast keeps tolower defined for bytes above 127.
bool EndsWith(const std::string& text, const std::string& end) {
  if (text.size() < end.size()) return false;
  for (std::size_t i = 0; i < end.size(); ++i) {
    const char c = text[text.size() - end.size() + i];
    if (std::tolower(static_cast<unsigned char>(c)) != end[i]) return false;
  }
  return true;
}

}  // namespace

WebSession::WebSession(int canvasWidth, int canvasHeight, TextPainter* text, WebPageCalls page,
                       Script script)
    : page_(std::move(page)),
      canvas_(canvasWidth, canvasHeight, text),
      pane_(kPaneWidth, kPaneHeight, text),
      doc_(session_, animation_, *this) {
  // With an error code, a folder that already exists or cannot be made leaves the constructor
  // running instead of throwing.
  std::error_code ignored;
  std::filesystem::create_directories(page_.Folder, ignored);
  doc_.CurrentFolder = page_.Folder;
  doc_.Places.Documents = page_.Folder;
  // The surface, message host, script and measure texts are all in place before StartSession runs.
  session_.Surface = &canvas_;
  session_.MessageHost = this;
  session_.Language = script;
  session_.MeasureStrings = TableMeasureTexts(&session_.Language);
  // These hooks capture this; copying is deleted, so they can never be left pointing at another
  // object.
  session_.Hooks.ShowHelp = [this](int key) { ShowHelp(*this, session_.Language, key); };
  session_.Hooks.NewPattern = [this] { ClearForNewPattern(doc_); };
  session_.Hooks.PlaybackTimer = [this](bool on) { SetPlaybackTimer(animation_, on); };
  animation_.Clock = this;
  doc_.Course = PlayerHooks(player_, [this] { return Context(); });
  // The view starts at scale 1 over the whole canvas and is applied to the canvas before the
  // session starts and the first redraw.
  session_.View = StartView(1, canvasWidth, canvasHeight);
  ApplyView(session_.View, canvas_);
  StartSession(session_);
  ApplyCaptions(*this, script);
  RedrawCanvas();
  RefreshCaption(doc_);
}

// Maps canvas pixels linearly onto the canvas window, with y flipped because pixel rows grow
// downward while Top lies above Bottom. Example: window 0..100 across and 50 down to -50 on a
// 200×100 canvas sends pixel (100, 0) to (50, 50) and pixel (100, 100) to (50, -50).
UnitPoint WebSession::ToUnits(float px, float py) const {
  const SurfaceWindow w = canvas_.Window();
  const double x = w.Left + px * (double(w.Right) - w.Left) / canvas_.WidthPixels();
  const double y = w.Top - py * (double(w.Top) - w.Bottom) / canvas_.HeightPixels();
  return {float(x), float(y)};
}

void WebSession::Press(int button, int shift, float px, float py) {
  const UnitPoint at = ToUnits(px, py);
  OnPress(session_, button, shift, at.X, at.Y);
}

void WebSession::Move(int buttons, int shift, float px, float py) {
  const UnitPoint at = ToUnits(px, py);
  OnMove(session_, buttons, shift, at.X, at.Y);
}

void WebSession::Release(int button, int shift, float px, float py) {
  const UnitPoint at = ToUnits(px, py);
  OnRelease(session_, button, shift, at.X, at.Y);
  // As on the desktop, the page may send no move after a release: the
  // hover step names what a following double click is on.
  HoverAfterRelease(session_, at.X, at.Y);
}

void WebSession::DoubleClick() { OnDoubleClick(session_); }

void WebSession::Key(int code) { OnKey(session_, code); }

void WebSession::Touch(const std::vector<TouchPoint>& touching) {
  RunGestures(gestures_.Touch(touching, Now()));
}

// touchButtons_ keeps the buttons that touch presses are holding, so each move reports every held
// button; touch input never carries Shift or Ctrl.
void WebSession::RunGestures(const std::vector<GestureStep>& steps) {
  for (const GestureStep& step : steps) {
    switch (step.What) {
      case GestureStep::Kind::kPress:
        touchButtons_ |= step.Button;
        Press(step.Button, 0, step.X, step.Y);
        break;
      case GestureStep::Kind::kMove:
        Move(touchButtons_, 0, step.X, step.Y);
        break;
      case GestureStep::Kind::kRelease:
        touchButtons_ &= ~step.Button;
        Release(step.Button, 0, step.X, step.Y);
        break;
      case GestureStep::Kind::kPinch:
        PinchStep(session_, step.Factor, {step.X, step.Y}, {step.ToX, step.ToY});
        break;
    }
  }
}

// Takes the animation step, the playback timer and the course page before advancing, then compares
// them afterwards. Changes to captions or help are not counted here; the page reads them through
// TextsRevision.
bool WebSession::Tick() {
  const std::vector<GestureStep> steps = gestures_.Tick(Now());
  RunGestures(steps);
  const int step = animation_.StepIndex;
  const bool playing = playbackTimer_;
  if (playbackTimer_) PlaybackTick(session_, animation_);
  const int page = player_.CurrentPage;
  if (autoTimer_) {
    CourseContext c = Context();
    AutoPlayTick(c);
  }
  return !steps.empty() || step != animation_.StepIndex || playing != playbackTimer_ ||
         page != player_.CurrentPage;
}

void WebSession::ToolButton(int slot) { SelectTool(session_, slot); }

void WebSession::ToolHelp(int slot) { ShowToolHelp(session_, slot); }

// Only the first control with this design name is used, and the search stops there even when it
// has no help key (a negative key); an unknown name does nothing.
void WebSession::ControlHelp(const std::string& designName) {
  for (ControlRef control : AllControls()) {
    if (DesignName(control) != designName) continue;
    if (const int key = HelpKeyForControl(control); key >= 0)
      ShowHelp(*this, session_.Language, key);
    return;
  }
}

// Colour presses always count as index 0, with the cell given as floats; the recording flag lets
// the effect carry a line for the log.
void WebSession::PaletteColour(Color colour, int cellX, int cellY, int button) {
  const PaletteEffect effect = PalettePress(session_.Palette, 0, button, 0, float(cellX),
                                            float(cellY), colour, IsRecording(session_));
  if (effect.SetsTool) session_.State.Tool = effect.Tool;
  if (effect.HelpText > 0) ShowHelp(*this, session_.Language, effect.HelpText);
  if (!effect.LogLine.empty()) AppendLogLine(session_, effect.LogLine);
}

void WebSession::FillStyle(int index) {
  const PaletteEffect effect =
      FillStylePress(session_.Palette, index, 1, 0, 0, 0, IsRecording(session_));
  if (effect.SetsTool) session_.State.Tool = effect.Tool;
  if (!effect.LogLine.empty()) AppendLogLine(session_, effect.LogLine);
}

void WebSession::LineStyle(int index) {
  const PaletteEffect effect = LineStyleClick(session_.Palette, index);
  if (effect.SetsTool) session_.State.Tool = effect.Tool;
  if (!effect.LogLine.empty()) AppendLogLine(session_, effect.LogLine);
}

// Indexes 0 to 3 select sides, sizes, angles and cuts; any other index is dropped before the array
// is read.
void WebSession::ListValue(int list, int row) {
  ParameterLists& l = session_.Lists;
  ParameterList* lists[] = {&l.Sides, &l.Sizes, &l.Angles, &l.Cuts};
  if (list < 0 || list > 3) return;
  ScrollParameterList(*lists[list], row);
}

void WebSession::Undo() { UndoCommand(session_); }
void WebSession::Redo() { RedoCommand(session_); }
void WebSession::ClearCanvas() { ClearForNewPattern(doc_); }
void WebSession::MeasureMenu(int tool) { SelectMeasureTool(session_, ToolCode(tool)); }

void WebSession::ToggleMeasureTable() { session_.MeasureTableShown = !session_.MeasureTableShown; }

void WebSession::MeasureRowClick(int row) {
  // A row clicked with the eraser goes; any click ends the tool.
  if (session_.State.Tool == kToolEraseMeasurement && row >= 1 &&
      row <= session_.Measurements.RowCount)
    RemoveRow(session_.Measurements, row);
  // Clearing the tool happens on every row click, whether or not a row was removed.
  session_.State.Tool = kToolNone;
}

void WebSession::PickColour() { SelectPickColor(session_); }

void WebSession::AnimationButton(int index) { PressAnimationButton(session_, animation_, index); }

void WebSession::Speed(int value) {
  animation_.Speed = value;
  SpeedChanged(animation_, value);
}

// Values other than 0, 1 and 2 change nothing.
void WebSession::PageButton(int which) {
  CourseContext c = Context();
  if (which == 0) NextPage(c);
  if (which == 1) PreviousPage(c);
  if (which == 2) ToggleAutoPlay(c);
}

void WebSession::LibraryOpen(const std::string& path) {
  OpenNamedLibrary(library_, session_, *this, path);
  // The piece number is worked out again from the bar value, which the library sets through
  // SetPieceBar while it opens.
  pieceNumber_ = PieceNumberText(library_, pieceBarValue_);
}

void WebSession::LibraryShow(int value) {
  pieceBarValue_ = value;
  ShowPiece(library_, session_, *this, value);
  pieceNumber_ = PieceNumberText(library_, value);
}

void WebSession::LibraryFetch() { FetchPiece(library_, session_); }

void WebSession::SetPieceBar(int maximum, int value) {
  pieceBarMaximum_ = maximum;
  pieceBarValue_ = value;
}

// After the script changes, the parameter lists, control captions, window caption and page
// controls are all rewritten in the new script.
void WebSession::SetScript(Script script) {
  session_.Language = script;
  FillParameterLists(session_.Lists, script);
  ApplyCaptions(*this, script);
  RefreshCaption(doc_);
  CourseContext c = Context();
  RefreshPageControls(c);
}

// A size below one pixel, or the size the canvas already has, returns early without a redraw; the
// view is fitted to the new size before it is applied.
void WebSession::Resize(int canvasWidth, int canvasHeight) {
  if (canvasWidth < 1 || canvasHeight < 1) return;
  if (canvasWidth == canvas_.WidthPixels() && canvasHeight == canvas_.HeightPixels()) return;
  canvas_.Resize(canvasWidth, canvasHeight);
  KeepViewAtSize(session_.View, {canvasWidth, canvasHeight});
  ApplyView(session_.View, canvas_);
  RedrawCanvas();
}

void WebSession::SetNote(const std::string& text) {
  // Marks the session modified only when the text actually differs.
  if (text == note_) return;
  note_ = text;
  session_.Modified = true;
}

// Routes by extension. A pattern file first asks whether to save, and declining still returns true
// because the file was of a known kind. A course takes its folder from the path for both course
// and pages, and plays only when it holds at least one stored page.
bool WebSession::OpenFile(const std::string& path) {
  if (EndsWith(path, ".vzl")) {
    if (!AskToSave(doc_)) return true;
    OpenPatternFile(doc_, path);
    return true;
  }
  if (EndsWith(path, ".vzp")) {
    LibraryOpen(path);
    return true;
  }
  if (EndsWith(path, ".vzc")) {
    const std::filesystem::path file(path);
    editor_.CourseFolder = file.parent_path().string();
    editor_.PageFolder = editor_.CourseFolder;
    CourseContext c = Context();
    LoadCourse(editor_, c, file.filename().string());
    if (StoredPageCount(editor_.EditorCourse) > 0) PlayCourse(editor_, c);
    return true;
  }
  return false;
}

// Pages are read from index 1 through the stored count. Only names resolving inside the course's
// folder are kept, made relative to it: with folder "/files/c", "/files/c/p1.vzl" gives "p1.vzl",
// and a page outside the folder is dropped. An unreadable course gives an empty list.
std::vector<std::string> WebSession::CoursePageFiles(const std::string& coursePath) {
  std::vector<std::string> files;
  const Result<Course> course = ReadCourseFile(coursePath);
  if (!course.Ok()) return files;
  const std::string folder = std::filesystem::path(coursePath).parent_path().string();
  for (int page = 1; page <= StoredPageCount(*course); ++page) {
    const std::string path = ResolveStoredName(folder, course->Pages[page]);
    if (path.rfind(folder + "/", 0) == 0) files.push_back(path.substr(folder.size() + 1));
  }
  return files;
}

// The save writes to the pattern's path in the memory file system, and the bytes are read back
// from there; a failed save or read gives an empty string.
std::string WebSession::SaveBytes() {
  if (!SaveOld(doc_)) return {};
  const Result<std::string> bytes = ReadWholeFile(doc_.PatternPath);
  return bytes.Ok() ? *bytes : std::string();
}

std::optional<std::string> WebSession::ChooseSaveFile(const std::string&, const std::string&,
                                                      const std::string& suggestedPath) {
  // The browser's download asks where the file goes; here it only needs a
  // name, the one the document proposes.
  return suggestedPath;
}

// Every picture fails here, and the path is included in the message.
Result<RasterImage> WebSession::DecodePicture(const std::string& path) {
  return Status::Failure(path + ": pictures are not decoded in the browser");
}

// operator[] adds an empty entry for a new control, so the first empty text does not change the
// revision; only a real change does.
void WebSession::SetCaption(ControlRef control, const std::string& text) {
  std::string& caption = captions_[DesignName(control)];
  if (caption != text) ++textsRevision_;
  caption = text;
}

void WebSession::SetTooltip(ControlRef control, const std::string& text) {
  std::string& tooltip = tooltips_[DesignName(control)];
  if (tooltip != text) ++textsRevision_;
  tooltip = text;
}

void WebSession::SetFrameCaption(const std::string& text) { SetCaption(Control::Frame5, text); }

void WebSession::RedrawCanvas() { vz::RedrawCanvas(session_); }

// Style bits 0 to 3 equal to zero give OK; any other value there gives Cancel.
int WebSession::MessageBox(const std::string& text, int style, const std::string& title) {
  // Without a page to ask, a question takes its safe answer.
  if (!page_.MessageBox) return (style & 15) == 0 ? kResultOk : kResultCancel;
  return page_.MessageBox(text, style, title);
}

// Each call writes the lines in the same order: the page's own values, then the session's lines,
// then library, course and playback.
std::vector<std::string> WebSession::StateLines() const {
  std::vector<std::string> lines;
  lines.push_back("title=" + OneStateLine(title_));
  lines.push_back("help=" + OneStateLine(help_));
  lines.push_back("note=" + OneStateLine(note_));
  lines.push_back("pattern=" + doc_.PatternPath);
  for (std::string& line : SessionStateLines(session_)) lines.push_back(std::move(line));
  lines.push_back("library=" + library_.LibraryPath);
  lines.push_back("library pieces=" + std::to_string(PieceCount(library_)) +
                  " current=" + std::to_string(library_.CurrentPiece));
  lines.push_back("library number=" + pieceNumber_);
  lines.push_back("course page=" + std::to_string(player_.CurrentPage) + " of " +
                  std::to_string(StoredPageCount(player_.OpenCourse)) +
                  " auto=" + (player_.AutoPlay ? "1" : "0"));
  // A replay holds its last picture and then starts again, so its end is the
  // step past the last line, not a stopped timer.
  std::string playing = std::string("playing=") + (playbackTimer_ ? "1" : "0");
  // The step is capped at the line count: with 12 lines and StepIndex 13 the line reads "step 12
  // of 12".
  if (session_.AnimationState != kAnimationIdle)
    playing += " step " + std::to_string(std::min(animation_.StepIndex, PlaybackLineCount(animation_))) +
               " of " + std::to_string(PlaybackLineCount(animation_));
  lines.push_back(std::move(playing));
  return lines;
}

}  // namespace vz
