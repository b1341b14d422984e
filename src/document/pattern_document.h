// The pattern on the canvas as a document: its file, whether it has unsaved
// changes, and the File menu's commands that start, open, save and clear it.
// Saving writes the drawing as it was when a recording began (when there is
// a log), with the note box's text and the canvas colour of the moment, and
// copies the background picture and the clip beside the pattern file.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "animation/animation.h"
#include "document/document_desk.h"
#include "document/folder_places.h"
#include "document/open_dialog_state.h"
#include "interaction/canvas_session.h"
#include "model/code_page.h"

namespace vz {

inline constexpr const char* kBlankStem = "Blank";
inline constexpr const char* kPatternExtension = ".vzl";
inline constexpr const char* kBlankPatternName = "Blank.vzl";

// What the courseware player lends the document. Unset hooks mean no
// courseware is open.
struct CourseHooks {
  std::function<bool()> IsOpen;
  // Closes the open courseware, which clears the canvas (ClearCanvas) itself.
  std::function<void()> Close;
  // ClearCanvas stops the courseware's auto play.
  std::function<void()> StopAutoPlay;
  // True while the player opens one of its pages: the page's clip then lies
  // over the canvas instead of in a window of its own.
  std::function<bool()> OpeningPage;
};

// What the window's caption names. It is composed in the script of the
// moment, so a switch of script composes it again.
struct WindowCaption {
  std::string Pattern;  // the pattern's or the page's file; empty: a new pattern
  std::string Course;   // the courseware of the page on show; empty: none
};

struct Document {
  Document(CanvasSession& canvas, Animation& player, DocumentDesk& desk)
      : Canvas(canvas), Player(player), Desk(desk) {}

  CanvasSession& Canvas;  // the drawing, its history, Modified and the picture
  Animation& Player;      // the action log's recording start and buttons
  DocumentDesk& Desk;

  std::string PatternPath;  // empty for a new pattern without a file of its own
  // Where a new pattern is proposed and the open dialog starts: the folder
  // of the last pattern opened or saved, else the documents folder.
  std::string CurrentFolder;
  // The desktop's usual folders: the documents folder, and the places the
  // folder choosers offer.
  StandardFolders Places;
  // The folder of the last background picture placed; the picture dialog
  // starts there, else in the pictures folder.
  std::string PictureFolder;
  CodePage TextCodePage;

  WindowCaption Caption;
  OpenDialogState Dialog;  // Form7
  CourseHooks Course;
  // Called by ClearCanvas for the other owners of pattern state (the piece
  // library forgets its current piece).
  std::function<void()> CanvasCleared;
};

// The file title of a path: after its last "\" or "/", cut before its first ".".
std::string FileTitle(const std::string& path);
// The folder a new pattern is proposed in and the open dialog starts in.
std::string WorkingFolder(const Document& doc);

// The text being typed in the canvas text box joins the drawing before a
// command saves, prints or replaces it; the window's controls follow.
bool FinishTextEntry(Document& doc);

// Message 7 while the pattern has unsaved changes (the text being typed
// committed first): Yes saves (SaveOld), No discards; false on Cancel or a
// failed save, so the caller must not go on.
bool AskToSave(Document& doc);

// OpenNew: after the question, a blank, unnamed pattern. False when the user
// kept the pattern.
bool OpenNew(Document& doc);

// Makes `drawing`, read from `path`, the current pattern: caption, note,
// music, clip, background picture, action log and a fresh history.
// `dropPicture`: the open dialog already reported its picture missing.
void OpenPattern(Document& doc, Drawing drawing, const std::string& path, bool dropPicture = false);

// Reads the pattern file and opens it, with the messages of
// ReadPatternToOpen. False when nothing opened.
bool OpenPatternFile(Document& doc, const std::string& path);

// The record of a pattern file this program opens, or nothing after the
// message that says why: a missing or unreadable file by its path (48, 49),
// an empty one (35), one older than version 41 (34, which sets `tooOld`),
// a damaged one in the reader's words.
std::optional<Drawing> ReadPatternToOpen(Document& doc, const std::string& path, bool& tooOld);

// Writes the pattern to PatternPath; a pattern without one (new, or
// cleared by DelPatn) is saved through SaveNew instead. False after a
// failure or a cancel, which leave Modified as it was.
bool SaveOld(Document& doc);
// Asks for a file name first; false when cancelled or failed. The dialog
// proposes a name no file in the folder has yet ("Blank.vzl", "Blank (2).vzl"
// ... for a new pattern; the pattern's own name numbered likewise), and the
// desktop asks before the user's choice replaces a file.
bool SaveNew(Document& doc);
// The name SaveNew proposes.
std::string SuggestedSavePath(const Document& doc);

// The record to write to `path`, with its media markers; the picture and the
// clip are copied beside `path` unless they lie there already, under a free
// name when another file has theirs. `saveNew` shows message 38 before a
// clip is copied.
Result<Drawing> BuildStoredCopy(Document& doc, const std::string& path, bool saveNew);

// DelPatn: clears the canvas, unasked, into a new pattern the caption calls
// Blank; its drawing comes back with Undo.
void DelPatn(Document& doc);

// Tool button 10, "作新图案" in its help text: after the save question, the
// canvas is cleared as DelPatn clears it. False when the user kept the
// pattern.
bool ClearForNewPattern(Document& doc);

// Exit: the save question; true when the program may end.
bool Exit(Document& doc);

// Resets every piece of pattern state: canvas, history, tool state, note,
// clip, picture, action log and the players.
void ClearCanvas(Document& doc);

// The caption in the script: "打开图案  [Blank]" for a new pattern, the
// pattern's file title in the same place for a named one, and for a
// courseware page the courseware's title and the page's.
std::string WindowCaptionText(const WindowCaption& caption, Script script);
// The window's caption names `caption`.
void ShowCaption(Document& doc, WindowCaption caption);
// The caption again in the document's script, after a switch of script.
void RefreshCaption(Document& doc);

}  // namespace vz
