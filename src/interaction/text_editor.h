// The ways into the canvas text box and the keys typed in it. Labels and
// vertex names are both written in the one box; what a commit writes back is
// told by the canvas state's TextTarget. The commit itself is in text_commit.h.
#pragma once

#include <string>

#include "interaction/canvas_session.h"

namespace vz {

// Keys of EditorKey: a character code, with Ctrl plus a letter giving 1..26.
inline constexpr int kEditorBackspace = 8;
inline constexpr int kEditorEnter = 13;
inline constexpr int kEditorPaste = 22;  // Ctrl+V

// Width of a text on the canvas at a font size, in units: the measure of
// the editor's width and of a vertex name's box.
float CanvasTextWidth(const CanvasSession& session, const std::string& text, float size);

// A box for a new label with its top-left corner at the point, in the
// current colour, holding the keyboard. The size, height and background are
// the text tool's (PressTextTool).
void OpenLabelEditorNew(CanvasSession& session, const Vertex& point);

// The box over an existing label, with its text, size, place and colour.
// With `takeFocus` the user edits the text; without, the box is dragged with
// the pointer and committed where it is dropped.
void OpenLabelEditor(CanvasSession& session, int label, bool takeFocus);

// The box over a vertex's name (a new one 0.4 right of and 0.7 above the
// vertex, at size 10). The old name is taken off the canvas while it is
// being written.
void OpenNameEditor(CanvasSession& session, int shape, int vertex);

// A press on a vertex name: the box shows the name and follows the pointer
// (drag mode 22) until the release stores the new offset.
void StartNameDrag(CanvasSession& session, int shape, int vertex, const Vertex& press);

// A key typed in the box: Enter commits, Ctrl plus a symbol's letter inserts
// the symbol at the caret, Ctrl+V pastes, Backspace deletes the character
// before the caret and any other character is inserted. "*", ";" and, in a
// vertex name, "," go in as their full-width forms (text_separators.h). The
// box's width then follows its text.
void EditorKey(CanvasSession& session, int code);

// The window's line edit handled a key (or an input method's text) itself:
// the box takes its text and caret (a byte offset), with the separators in
// their full-width forms, and its width follows as after EditorKey(code).
void EditorTextChanged(CanvasSession& session, const std::string& text, int caret, int code);

// The pointer moved the caret.
void EditorCaretMoved(CanvasSession& session, int caret);

// The box lost the keyboard to a press elsewhere: the edit is committed.
void EditorFocusLost(CanvasSession& session);

// A command that saves, prints or replaces the pattern takes the text being
// typed along, whether it was chosen in the menu or with its key while the
// caret was in the box: the edit is committed first. True when there was
// one.
bool FinishTextEntry(CanvasSession& session);

// The symbol Ctrl plus a letter inserts (code 1..26), "" for the letters
// that keep their usual meaning.
std::string EditorSymbol(Script script, int code);

}  // namespace vz
