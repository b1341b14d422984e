// Opening the canvas text box and typing in it.
#include "interaction/text_editor.h"

#include <algorithm>

#include "geometry/coordinate.h"
#include "interaction/canvas_hit.h"
#include "interaction/hover_markers.h"
#include "interaction/text_commit.h"
#include "interaction/text_separators.h"
#include "render/drawing_surface.h"
#include "texts/symbol_keys.h"
#include "texts/text_tables.h"

namespace vz {

namespace {

// These are the offset and size of a new vertex name. Size 10 also stands in for a name stored
// with Aux 0.
constexpr float kNewNameDx = 0.4f;
constexpr float kNewNameDy = 0.7f;
constexpr int kNameSize = 10;

// What the box's width allows beyond its text, by the key just handled.
const char* const kSymbolAllowance = " ";
// A symbol gets one space of slack and typing gets two. A paste gets three plus the clipboard
// text.
const char* const kTypingAllowance = "  ";
const char* const kPasteAllowance = "   ";

void Changed(CanvasSession& session) {
  if (session.Hooks.EditorChanged) session.Hooks.EditorChanged();
}

Color CanvasBackColor(const CanvasSession& session) {
  return session.Surface != nullptr ? session.Surface->BackColor()
                                    : session.CurrentDrawing.BackColor;
}

int NameSize(const Vertex& v) { return v.Aux == 0 ? kNameSize : v.Aux; }

// The caret kept inside the text and off the middle of a character.
int ClampCaret(const std::string& text, int caret) {
  int c = std::clamp(caret, 0, static_cast<int>(text.size()));
  // The caret steps back over UTF-8 continuation bytes (10xxxxxx). In "é" (bytes C3 A9) a caret of
  // 1 moves to 0, and a caret past the end becomes the text's size.
  while (c > 0 && c < static_cast<int>(text.size()) &&
         (static_cast<unsigned char>(text[c]) & 0xC0) == 0x80)
    --c;
  return c;
}

// Encodes a code point as 1 to 4 UTF-8 bytes, so 0xE9 gives C3 A9. Negative codes cast to large
// unsigned values, and these, like any value from 0x110000 up, give an empty string.
std::string Utf8Of(int code) {
  std::string s;
  const auto u = static_cast<unsigned>(code);
  if (u < 0x80) {
    s += static_cast<char>(u);
  } else if (u < 0x800) {
    s += static_cast<char>(0xC0 | (u >> 6));
    s += static_cast<char>(0x80 | (u & 0x3F));
  } else if (u < 0x10000) {
    s += static_cast<char>(0xE0 | (u >> 12));
    s += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
    s += static_cast<char>(0x80 | (u & 0x3F));
  } else if (u < 0x110000) {
    s += static_cast<char>(0xF0 | (u >> 18));
    s += static_cast<char>(0x80 | ((u >> 12) & 0x3F));
    s += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
    s += static_cast<char>(0x80 | (u & 0x3F));
  }
  return s;
}

void InsertAtCaret(TextEditorBox& box, const std::string& s) {
  // The caret is snapped first so an insertion never splits a character. Afterwards it sits just
  // after the inserted bytes.
  box.Caret = ClampCaret(box.Text, box.Caret);
  box.Text.insert(static_cast<size_t>(box.Caret), s);
  box.Caret += static_cast<int>(s.size());
}

void DeleteBeforeCaret(TextEditorBox& box) {
  const int end = ClampCaret(box.Text, box.Caret);
  if (end == 0) return;
  // The start is found by snapping end-1 back to a lead byte, so one whole character goes, both
  // bytes of é for example.
  const int start = ClampCaret(box.Text, end - 1);
  box.Text.erase(static_cast<size_t>(start), static_cast<size_t>(end - start));
  box.Caret = start;
}

std::string ClipboardText(const CanvasSession& session) {
  return session.Hooks.ClipboardText ? session.Hooks.ClipboardText() : std::string();
}

void FitWidth(CanvasSession& session, const std::string& allowance) {
  TextEditorBox& box = session.Editor;
  // The width is measured on the text plus its slack, so the box stays wider than what has been
  // typed.
  box.Width = CanvasTextWidth(session, box.Text + allowance, box.FontSize);
}

void FitWidthAfterKey(CanvasSession& session, int code) {
  // After a paste, the measure adds three spaces and the clipboard text to the box text, which
  // already holds the paste. Any other key adds two spaces.
  if (code == kEditorPaste) {
    FitWidth(session, kPasteAllowance + ClipboardText(session));
  } else {
    FitWidth(session, kTypingAllowance);
  }
}

bool NamingVertex(const CanvasSession& session) {
  return session.State.Text.NamingShape > 0 && session.State.Text.NamingVertex > 0;
}

// What was typed, with the separators of the log and of names made safe.
void KeepSeparatorsOut(CanvasSession& session) {
  TextEditorBox& box = session.Editor;
  // Passing the caret lets the conversion move it past the wider forms.
  box.Text = WithoutSeparators(box.Text, NamingVertex(session), &box.Caret);
}

// Every opening of the box ends here. The caret goes to the end of the text, and the window is
// told only once the box is complete.
void ShowBox(CanvasSession& session, const std::string& text, bool focus) {
  TextEditorBox& box = session.Editor;
  box.Text = text;
  box.Caret = static_cast<int>(text.size());
  box.BackColor = CanvasBackColor(session);
  box.Visible = true;
  box.Focused = focus;
  Changed(session);
}

}  // namespace

float CanvasTextWidth(const CanvasSession& session, const std::string& text, float size) {
  if (session.Surface == nullptr) return 0;
  // Pixels are turned into drawing units and scaled by size/9.5. Example: 95 pixels at 10 pixels
  // per unit and size 10 give 9.5*10/9.5 = 10 units. With no surface the width is 0.
  return static_cast<float>(session.Surface->TextWidthPixels(text)) / session.View.PixelsPerUnitX *
         size / 9.5f;
}

void OpenLabelEditorNew(CanvasSession& session, const Vertex& point) {
  TextEditorBox& box = session.Editor;
  // Size, height and background are left as PressTextTool set them, and the edit label index is
  // not touched here.
  box.Left = point.X;
  box.Top = point.Y;
  box.TextColor = session.Palette.CurrentColor;
  ShowBox(session, std::string(), true);
}

void OpenLabelEditor(CanvasSession& session, int label, bool takeFocus) {
  const Drawing& d = session.CurrentDrawing;
  // Out-of-range labels open nothing. The label index is recorded so that the commit overwrites
  // this label instead of adding one.
  if (label < 1 || label > ItemCount(d.LabelCount, d.Labels)) return;
  const TextLabel& l = d.Labels[label];
  TextEditorBox& box = session.Editor;
  box.FontSize = l.FontSize;
  box.Height = l.FontSize / 14.0f;
  box.Bold = true;
  box.Width = CanvasTextWidth(session, l.Text + "WWWW", l.FontSize);
  box.Left = l.Left;
  box.Top = l.Top;
  box.TextColor = l.Color;
  session.State.Text.EditLabelIndex = static_cast<std::int16_t>(label);
  ShowBox(session, l.Text, takeFocus);
}

void OpenNameEditor(CanvasSession& session, int shape, int vertex) {
  CanvasState& st = session.State;
  // A shown snap marker is toggled off first. An invalid shape or vertex then opens nothing and
  // sets no naming target.
  if (st.SnapMarkerShown) ToggleSnapMarker(session);
  Shape* s = ShapeAtIndex(session.CurrentDrawing, shape);
  if (s == nullptr || vertex < 1 || vertex > PointCount(*s)) return;
  st.Text.NamingShape = static_cast<std::int16_t>(shape);
  st.Text.NamingVertex = static_cast<std::int16_t>(vertex);
  Vertex& v = s->Vertices[vertex];

  NameBox name{"", kNewNameDx, kNewNameDy};
  float size = kNameSize;
  // Only a stored name containing a comma is parsed for text, offset and size. Anything else opens
  // as a new name at the defaults.
  if (v.Name.find(',') != std::string::npos) {
    name = ParseVertexName(v.Name);
    size = static_cast<float>(NameSize(v));
  }
  TextEditorBox& box = session.Editor;
  box.FontSize = size;
  box.Bold = false;
  box.Height = 1;
  box.Width = CanvasTextWidth(session, name.Text + "WW", size);
  box.Left = static_cast<float>(double(v.X) + name.Dx);
  box.Top = static_cast<float>(double(v.Y) + name.Dy);
  box.TextColor = kNameColor;

  // The name is cleared before the redraw, so the canvas doesn't draw it while the box is open.
  // The commit always writes a name back, which is why it counts as a change.
  v.Name.clear();
  RedrawCanvas(session);
  ShowBox(session, name.Text, true);
}

void StartNameDrag(CanvasSession& session, int shape, int vertex, const Vertex& press) {
  CanvasState& st = session.State;
  const Shape* s = ShapeAtIndex(session.CurrentDrawing, shape);
  if (s == nullptr || vertex < 1 || vertex > PointCount(*s)) return;
  const Vertex& v = s->Vertices[vertex];
  // The shape is copied into the work shape, and its vertex is kept as the drag start, before the
  // box is shown.
  st.WorkShape = *s;
  st.DragStart = v;
  const NameBox name = ParseVertexName(v.Name);
  // A name stored without its size is drawn at the default one; the box
  // shows it as drawn.
  const float size = static_cast<float>(NameSize(v));
  TextEditorBox& box = session.Editor;
  box.Width = CanvasTextWidth(session, name.Text + "WW", size);
  box.FontSize = size;
  box.Bold = false;
  box.Height = 1;
  box.Left = static_cast<float>(double(v.X) + name.Dx);
  box.Top = static_cast<float>(double(v.Y) + name.Dy);
  box.TextColor = kNameColor;
  ShowBox(session, name.Text, false);
  // Pivot is the box's start corner and DragLast is the press; DragNameBox combines the two to
  // place the box. The box is shown without focus, so the keys stay elsewhere.
  st.Pivot = MakePoint(box.Left, box.Top);
  st.DragLast = press;
  st.DragMode = kDragVertexName;
}

std::string EditorSymbol(Script script, int code) { return SymbolText(script, code); }

void EditorKey(CanvasSession& session, int code) {
  TextEditorBox& box = session.Editor;
  // Keys sent while the box is hidden are ignored.
  if (!box.Visible) return;
  if (code == kEditorEnter) {
    CommitText(session);
    return;
  }
  const std::string symbol = EditorSymbol(session.Language, code);
  if (!symbol.empty()) {
    // A symbol is inserted as it is, with no separator pass, and gets one space of slack.
    InsertAtCaret(box, symbol);
    FitWidth(session, kSymbolAllowance);
  } else {
    if (code == kEditorPaste) {
      InsertAtCaret(box, ClipboardText(session));
    } else if (code == kEditorBackspace) {
      DeleteBeforeCaret(box);
    } else if (code >= ' ' && code != 0x7F) {
      InsertAtCaret(box, Utf8Of(code));
    }
    // The separators are replaced and the caret shifted before the width is fitted, so the width
    // measures the stored text.
    KeepSeparatorsOut(session);
    FitWidthAfterKey(session, code);
  }
  Changed(session);
}

void EditorTextChanged(CanvasSession& session, const std::string& text, int caret, int code) {
  TextEditorBox& box = session.Editor;
  if (!box.Visible) return;
  box.Text = text;
  // The caret is snapped to a character start before the separator pass moves it.
  box.Caret = ClampCaret(box.Text, caret);
  KeepSeparatorsOut(session);
  FitWidthAfterKey(session, code);
  Changed(session);
}

void EditorCaretMoved(CanvasSession& session, int caret) {
  session.Editor.Caret = ClampCaret(session.Editor.Text, caret);
}

void EditorFocusLost(CanvasSession& session) { FinishTextEntry(session); }

bool FinishTextEntry(CanvasSession& session) {
  // Only a visible, focused box commits. A box shown for a drag returns false and keeps its state.
  if (!session.Editor.Visible || !session.Editor.Focused) return false;
  CommitText(session);
  return true;
}

}  // namespace vz
