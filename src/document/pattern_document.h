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
#include "document/open_dialog_state.h"
#include "interaction/canvas_session.h"
#include "model/code_page.h"

namespace vz {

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

struct Document {
  Document(CanvasSession& canvas, Animation& player, DocumentDesk& desk)
      : Canvas(canvas), Player(player), Desk(desk) {}

  CanvasSession& Canvas;  // the drawing, its history, Modified and the picture
  Animation& Player;      // the action log's recording start and buttons
  DocumentDesk& Desk;

  std::string PatternPath;  // empty for a new, unnamed pattern
  // Where "Blank.vzl" is saved and the open dialog starts: the folder of the
  // last pattern opened or saved, else DocumentsFolder.
  std::string CurrentFolder;
  std::string DocumentsFolder;
  CodePage TextCodePage;

  OpenDialogState Dialog;  // Form7
  CourseHooks Course;
  // Called by ClearCanvas for the other owners of pattern state (the piece
  // library forgets its current piece).
  std::function<void()> CanvasCleared;
};

// The file title of a path: after its last "\" or "/", cut before its first ".".
std::string FileTitle(const std::string& path);
// The folder the document saves "Blank.vzl" into and starts the dialog in.
std::string WorkingFolder(const Document& doc);

// Message 7 while the pattern has unsaved changes: Yes saves (SaveOld), No
// discards; false on Cancel or a failed save, so the caller must not go on.
bool AskToSave(Document& doc);

// OpenNew: after the question, a blank, unnamed pattern. False when the user
// kept the pattern.
bool OpenNew(Document& doc);

// Makes `drawing`, read from `path`, the current pattern: caption, note,
// music, clip, background picture, action log and a fresh history.
// `dropPicture`: the open dialog already reported its picture missing.
void OpenPattern(Document& doc, Drawing drawing, const std::string& path, bool dropPicture = false);

// Reads the pattern file and opens it, with the messages of the open dialog
// for an old version (34) or an unreadable file. False when nothing opened.
bool OpenPatternFile(Document& doc, const std::string& path);

// The record of a pattern file this program opens, or nothing after the
// message that says why; `tooOld` tells a file older than version 41
// (message 34) from one that cannot be read.
std::optional<Drawing> ReadPatternToOpen(Document& doc, const std::string& path, bool& tooOld);

// Writes the pattern to PatternPath ("Blank.vzl" in the working folder for a
// new one). False after a failure, which leaves Modified as it was.
bool SaveOld(Document& doc);
// Asks for a file name first; false when cancelled or failed.
bool SaveNew(Document& doc);

// The record to write to `path`, with its media markers; the picture and the
// clip are copied beside `path` unless they lie there already. `saveNew`
// shows message 38 before a clip is copied.
Result<Drawing> BuildStoredCopy(Document& doc, const std::string& path, bool saveNew);

// DelPatn: clears the canvas into a pattern named "Blank.vzl", unasked.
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

// The captions after a new pattern, after opening one and after saving.
std::string NewPatternCaption(Script script);
std::string OpenedPatternCaption(Script script, const std::string& path);
std::string SavedPatternCaption(Script script, const std::string& path);

}  // namespace vz
