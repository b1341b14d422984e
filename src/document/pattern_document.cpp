// The File menu's commands on the pattern document.
#include "document/pattern_document.h"

#include "animation/log_reading.h"
#include "document/file_names.h"
#include "document/media_files.h"
#include "document/messages.h"
#include "geometry/measure_table.h"
#include "interaction/text_editor.h"
#include "interaction/view_zoom.h"
#include "model/file_io.h"
#include "model/media_markers.h"
#include "model/pattern_file.h"
#include "render/drawing_surface.h"
#include "shell/pattern_media.h"
#include "shell/startup.h"
#include "texts/help_keys.h"
#include "texts/text_tables.h"
#include "texts/ui_string_numbers.h"

namespace vz {

namespace {

constexpr int kOldestReadableVersion = 41;

Script Language(const Document& doc) { return doc.Canvas.Language; }

// An unexpected failure shows the system's own words in a plain box.
void MenusChanged(Document& doc) {
  if (doc.Canvas.Hooks.MenusChanged) doc.Canvas.Hooks.MenusChanged();
}

void HideTextEntry(CanvasSession& canvas) {
  canvas.Editor.Visible = false;
  canvas.Editor.Text.clear();
  if (canvas.Hooks.EditorChanged) canvas.Hooks.EditorChanged();
}

void Remember(Document& doc, const std::string& path) {
  const std::string folder = FolderOf(path);
  if (!folder.empty()) doc.CurrentFolder = folder;
}

// Loads the picture of an opened pattern and places it as the file says.
void OpenPicture(Document& doc, const MediaRefs& refs, const std::string& folder) {
  const MediaFile file = FindMediaFile(refs.PicturePath, folder);
  if (file.Path.empty()) {
    ShowMessage(VoiceOf(doc.Canvas), kPictureMissingMessage);
    return;
  }
  Result<RasterImage> image = doc.Desk.DecodePicture(file.Path);
  if (!image.Ok()) {
    ShowMessage(VoiceOf(doc.Canvas), kBadPictureMessage);
    return;
  }
  const Segment& p = refs.PicturePlacement;
  PlaceBackgroundPicture(doc.Canvas, std::move(*image), file.Path, p.From.X, p.From.Y,
                         PictureScale(p));
}

// Writes the pattern to `path` and reports a failure as the save commands
// do: message 21 for a write-protected file, what went wrong otherwise.
bool WritePattern(Document& doc, const std::string& path, bool saveNew) {
  Result<Drawing> stored = BuildStoredCopy(doc, path, saveNew);
  Status written = stored.Ok() ? WritePatternFile(path, *stored, doc.TextCodePage) : stored.Failure();
  if (!written.Ok()) {
    if (written.Code() == StatusCode::kReadOnly && !saveNew) {
      ShowMessage(VoiceOf(doc.Canvas), kReadOnlyMessage);
    } else {
      ShowFailure(VoiceOf(doc.Canvas), written, FileAction::kWriting, path);
    }
    return false;
  }
  doc.Canvas.Modified = false;
  Remember(doc, path);
  return true;
}

}  // namespace

std::string FileTitle(const std::string& path) {
  const std::size_t slash = path.find_last_of("/\\");
  std::string title = slash == std::string::npos ? path : path.substr(slash + 1);
  const std::size_t dot = title.find('.');
  if (dot != std::string::npos) title.erase(dot);
  return title;
}

std::string WorkingFolder(const Document& doc) {
  return doc.CurrentFolder.empty() ? doc.Places.Documents : doc.CurrentFolder;
}

std::string WindowCaptionText(const WindowCaption& caption, Script script) {
  if (caption.Pattern.empty()) return UiText(script, kBlankPatternTitle);
  // The file title stands where "Blank" stands in the new pattern's caption,
  // two spaces after the words.
  const std::string page = "[" + FileTitle(caption.Pattern) + "]";
  if (caption.Course.empty()) return UiText(script, kOpenPatternTitle) + "  " + page;
  return UiText(script, kOpenCourseTitle) + "  [" + FileTitle(caption.Course) + "] -- " + page;
}

void ShowCaption(Document& doc, WindowCaption caption) {
  doc.Caption = std::move(caption);
  RefreshCaption(doc);
}

void RefreshCaption(Document& doc) {
  doc.Desk.SetCaption(WindowCaptionText(doc.Caption, Language(doc)));
}

bool FinishTextEntry(Document& doc) {
  if (!FinishTextEntry(doc.Canvas)) return false;
  doc.Desk.SessionChanged();
  return true;
}

bool AskToSave(Document& doc) {
  FinishTextEntry(doc);
  if (doc.Canvas.MessageHost == nullptr) return true;
  return vz::AskToSave(doc.Canvas.Modified, *doc.Canvas.MessageHost, Language(doc),
                       [&doc] { return SaveOld(doc); });
}

bool Exit(Document& doc) { return AskToSave(doc); }

void ClearCanvas(Document& doc) {
  CanvasSession& canvas = doc.Canvas;
  doc.Desk.PatternMediaCleared();  // the canvas shown, the clip closed
  canvas.State = CanvasState{};
  doc.Player.RecordStartDrawing = canvas.BlankDrawing;
  canvas.Modified = false;
  ClearTable(canvas.Measurements);
  ClearCanvasHistory(canvas.UndoHistory, canvas.CurrentDrawing, canvas.BlankDrawing);
  MenusChanged(doc);
  canvas.CurrentDrawing = canvas.BlankDrawing;
  doc.Player.PlaybackLines = {"0"};
  if (doc.CanvasCleared) doc.CanvasCleared();
  doc.Desk.SetNoteText("");
  HideTextEntry(canvas);
  canvas.MeasureTableShown = false;
  doc.Dialog.DialogMode = kDialogPattern;
  DropBackgroundPicture(canvas);
  if (doc.Course.StopAutoPlay) doc.Course.StopAutoPlay();
  ResetAnimationForNewPattern(canvas, doc.Player);
  ResetCanvasState(canvas.State, canvas.Surface);
  RedrawCanvas(canvas);
  doc.Desk.SessionChanged();
}

bool OpenNew(Document& doc) {
  if (!AskToSave(doc)) return false;
  if (doc.Course.Close) {
    doc.Course.Close();
  } else {
    ClearCanvas(doc);
  }
  CanvasSession& canvas = doc.Canvas;
  canvas.CurrentDrawing.BackColor = kWhite;
  ClearTable(canvas.Measurements);
  doc.Desk.SetNoteText("");
  HideTextEntry(canvas);
  doc.Desk.PatternMediaStarted();  // "None" in the list, the music stopped
  doc.PatternPath.clear();
  ShowCaption(doc, {});
  canvas.Modified = false;
  RedrawCanvas(canvas);
  doc.Desk.SessionChanged();
  return true;
}

void OpenPattern(Document& doc, Drawing drawing, const std::string& path, bool dropPicture) {
  CanvasSession& canvas = doc.Canvas;
  if (doc.Course.IsOpen && doc.Course.IsOpen() && doc.Course.Close) doc.Course.Close();
  doc.Player.RecordStartDrawing = canvas.BlankDrawing;
  DropBackgroundPicture(canvas);
  doc.PatternPath = path;
  Remember(doc, path);

  const std::string folder = FolderOf(path);
  const MediaRefs media = TakeMediaMarkers(drawing, folder);
  ShowCaption(doc, {path, {}});
  ClearTable(canvas.Measurements);

  // Files of earlier versions kept a note in the log's field: it joins the note.
  AdoptLoadedLog(canvas, doc.Player, drawing, LogOrigin::OpenDialog);
  canvas.CurrentDrawing = std::move(drawing);
  ResetHistory(canvas.UndoHistory, canvas.CurrentDrawing);
  MenusChanged(doc);
  // The picture goes on once the pattern's own background colour is there.
  if (!media.PicturePath.empty() && !dropPicture) OpenPicture(doc, media, folder);
  doc.Desk.PatternMediaOpened(canvas.CurrentDrawing.MusicName, media.VideoPath);

  canvas.Modified = false;
  doc.Desk.SetNoteText(canvas.CurrentDrawing.NoteText);
  HideTextEntry(canvas);
  // A pattern made on a larger screen must show whole on this one.
  FitViewToOpenedDrawing(canvas);
  RedrawCanvas(canvas);
  ResetCanvasState(canvas.State, canvas.Surface);
  doc.Desk.SessionChanged();
}

std::optional<Drawing> ReadPatternToOpen(Document& doc, const std::string& path, bool& tooOld) {
  tooOld = false;
  if (SayIfMissingOrUnreadable(doc.Canvas, path)) return std::nullopt;
  if (ProbeFile(path) == FileProbe::kEmpty) {
    ShowMessage(VoiceOf(doc.Canvas), kMissingOrEmptyMessage, path + LineBreak());
    return std::nullopt;
  }
  Result<std::int16_t> version = ReadFormatVersion(path);
  if (!version.Ok()) {
    ShowFailure(VoiceOf(doc.Canvas), version.Failure(), FileAction::kReading, path);
    return std::nullopt;
  }
  if (*version < kOldestReadableVersion) {
    tooOld = true;
    ShowMessage(VoiceOf(doc.Canvas), kOldVersionMessage);
    return std::nullopt;
  }
  Result<Drawing> record = ReadPatternRecord(path, 2, doc.TextCodePage);
  if (!record.Ok()) {
    ShowFailure(VoiceOf(doc.Canvas), record.Failure(), FileAction::kReading, path);
    return std::nullopt;
  }
  return std::move(*record);
}

bool OpenPatternFile(Document& doc, const std::string& path) {
  bool tooOld = false;
  std::optional<Drawing> record = ReadPatternToOpen(doc, path, tooOld);
  if (!record) return false;
  OpenPattern(doc, std::move(*record), path);
  return true;
}

Result<Drawing> BuildStoredCopy(Document& doc, const std::string& path, bool saveNew) {
  const CanvasSession& canvas = doc.Canvas;
  Drawing stored = DrawingToSave(canvas, doc.Player);
  stored.MusicName = canvas.CurrentDrawing.MusicName;
  stored.NoteText = doc.Desk.NoteText();
  stored.BackColor = canvas.CurrentDrawing.BackColor;

  // A picture or clip of the same name but other bytes already beside the
  // pattern is someone's file: the copy takes a free name, which the marker
  // then names.
  std::string video = doc.Desk.VideoPath();
  if (!video.empty()) {
    if (saveNew) ShowMessage(VoiceOf(doc.Canvas), kSavingTakesTimeMessage);
    Result<std::string> copied = CopyMediaBeside(video, path);
    if (!copied.Ok()) return copied.Failure();
    video = *copied;
  }
  std::string picture = canvas.Picture.Path;
  if (!picture.empty()) {
    Result<std::string> copied = CopyMediaBeside(picture, path);
    if (!copied.Ok()) return copied.Failure();
    picture = *copied;
  }
  AddMediaMarkers(stored, video, picture, canvas.PicturePlacement);
  return stored;
}

std::string SuggestedSavePath(const Document& doc) {
  if (doc.PatternPath.empty())
    return UnusedFileName(WorkingFolder(doc), kBlankStem, kPatternExtension);
  const std::string& path = doc.PatternPath;
  const std::size_t slash = path.find_last_of("/\\");
  std::string stem = slash == std::string::npos ? path : path.substr(slash + 1);
  if (const std::size_t dot = stem.rfind('.'); dot != std::string::npos && dot > 0) stem.erase(dot);
  return UnusedFileName(FolderOf(path), stem, kPatternExtension);
}

bool SaveOld(Document& doc) {
  FinishTextEntry(doc);
  // A pattern without a file of its own is never written under a name it
  // did not choose: a "Blank.vzl" there may be an earlier drawing.
  if (doc.PatternPath.empty()) return SaveNew(doc);
  ShowCaption(doc, {doc.PatternPath, {}});
  return WritePattern(doc, doc.PatternPath, false);
}

bool SaveNew(Document& doc) {
  FinishTextEntry(doc);
  const Script script = Language(doc);
  const std::string suggested = SuggestedSavePath(doc);
  const std::optional<std::string> chosen = doc.Desk.ChooseSaveFile(
      UiText(script, kSaveFileTitle), UiText(script, kPatternFilter), suggested);
  if (!chosen) return false;
  doc.PatternPath = chosen->empty() ? suggested : *chosen;
  ShowCaption(doc, {doc.PatternPath, {}});
  return WritePattern(doc, doc.PatternPath, true);
}

void DelPatn(Document& doc) {
  ClearCanvas(doc);
  CanvasSession& canvas = doc.Canvas;
  canvas.CurrentDrawing = canvas.BlankDrawing;
  canvas.CurrentDrawing.BackColor = kWhite;
  // The caption calls it Blank, but it has no file of its own yet: saving
  // asks for a name.
  doc.PatternPath.clear();
  ShowCaption(doc, {kBlankPatternName, {}});
  ClearTable(canvas.Measurements);
  if (canvas.Hooks.ShowHelp) canvas.Hooks.ShowHelp(kGreetingHelp);
  RedrawCanvas(canvas);
  doc.Desk.SessionChanged();
}

bool ClearForNewPattern(Document& doc) {
  if (!AskToSave(doc)) return false;
  DelPatn(doc);
  return true;
}

}  // namespace vz
