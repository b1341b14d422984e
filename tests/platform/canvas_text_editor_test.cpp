// The text box over the canvas offscreen: it stands where the editor record
// says, and the keys typed into it reach the text tools.
#include "platform/canvas_text_editor.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <memory>

#include "application.h"
#include "geometry/coordinate.h"
#include "interaction/pointer_machine.h"
#include "interaction/text_editor.h"
#include "render/canvas_view.h"

namespace vz::platform {
namespace {

// Fixture that puts a canvas widget in a 400 by 300 window, points the session at the canvas's
// surface and view, starts the session and attaches a text editor to the canvas for each test.
class CanvasTextEditorTest : public ::testing::Test {
 protected:
  // The view is copied from the canvas after the window is shown, and the canvas is then pointed
  // at the session's copy, so the canvas and the session read and pan one view.
  void SetUp() override {
    EnsureApplication();
    window = std::make_unique<QMainWindow>();
    // setCentralWidget hands ownership of the canvas to the window, which the unique_ptr deletes
    // at the end of each test.
    canvas = new CanvasWidget;
    window->setCentralWidget(canvas);
    window->resize(400, 300);
    session.Surface = &canvas->Surface();
    window->show();
    session.View = canvas->View();
    canvas->UseView(&session.View);
    StartSession(session);
    // The fixture keeps only a raw pointer to the editor and never deletes it itself.
    editor = new CanvasTextEditor(session, canvas);
  }

  // Sends one key press straight to the editor with sendEvent, synchronously, so its effects can
  // be checked on the next line; no release follows, and text is the typed character, left empty
  // for keys such as Ctrl+L.
  void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, const QString& text = {}) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(editor, &press);
  }

  std::unique_ptr<QMainWindow> window;
  CanvasWidget* canvas = nullptr;
  CanvasSession session;
  CanvasTextEditor* editor = nullptr;
};

TEST_F(CanvasTextEditorTest, StandsWhereTheRecordSaysInTheCanvasFont) {
  // The colour value keeps red in its low byte: 0x0000FF must show as QColor(255, 0, 0) in the
  // editor's palette below.
  session.Palette.CurrentColor = 0x0000FF;
  OpenLabelEditorNew(session, MakePoint(-2, 1));
  ASSERT_TRUE(editor->isVisible());
  // The expected top-left is the label point (-2, 1) put through the surface's window rectangle
  // and pixel size, the same mapping the box must use.
  const PixelPoint at = UnitsToPixel(canvas->Surface().Window(), canvas->Surface().WidthPixels(),
                                     canvas->Surface().HeightPixels(), -2, 1);
  EXPECT_EQ(editor->geometry().topLeft(), QPoint(at.X, at.Y));
  EXPECT_EQ(editor->font().pixelSize(), 19);  // 14 points at 96 dpi
  EXPECT_EQ(editor->palette().color(QPalette::Text), QColor(255, 0, 0));
  EXPECT_TRUE(editor->text().isEmpty());

  // Moving the record's left edge from -2 to 1 unit and firing the hook must carry the box to the
  // right of where it first stood.
  session.Editor.Left = 1;
  session.Hooks.EditorChanged();
  EXPECT_GT(editor->geometry().left(), at.X);

  // Panning the canvas takes the box along with what it stands on.
  const int before = editor->geometry().left();
  // After scrolling the view by 60 and applying it, the test expects the box's left edge to be
  // smaller than before.
  ScrollHorizontal(canvas->View(), 60);
  canvas->ApplyViewAndRedraw();
  EXPECT_LT(editor->geometry().left(), before);
}

TEST_F(CanvasTextEditorTest, KeysGoThroughTheTextToolsAndEnterCommits) {
  OpenLabelEditorNew(session, MakePoint(0, 0));
  Key(Qt::Key_A, Qt::NoModifier, "a");
  Key(Qt::Key_B, Qt::NoModifier, "b");
  EXPECT_EQ(session.Editor.Text, "ab");
  // Two letters must make the record wider than 0.63 units, so the width is measured from the text
  // as it grows.
  EXPECT_GT(session.Editor.Width, 0.63f);
  // Moving the line edit's cursor must be mirrored into the record's caret.
  editor->setCursorPosition(1);
  EXPECT_EQ(session.Editor.Caret, 1);
  // Ctrl+L with no text inserts the angle sign at caret 1, between a and b, and leaves the cursor
  // just after it at 2.
  Key(Qt::Key_L, Qt::ControlModifier);
  EXPECT_EQ(editor->text(), "a∠b");
  EXPECT_EQ(editor->cursorPosition(), 2);
  // Return hides the box and stores the text as a label; the new label is read at index 1.
  Key(Qt::Key_Return);
  EXPECT_FALSE(editor->isVisible());
  ASSERT_EQ(session.CurrentDrawing.LabelCount, 1);
  EXPECT_EQ(session.CurrentDrawing.Labels[1].Text, "a∠b");
}

// The symbol keys are taken before the window's shortcuts see them; the File
// menu's keys are left to the menu, and Ctrl+Alt types any symbol.
TEST_F(CanvasTextEditorTest, SymbolKeysAndTheFileMenusKeys) {
  // One key combination: whether the editor must accept its ShortcutOverride, and the text the
  // record holds afterwards.
  struct Case {
    int Key;
    Qt::KeyboardModifiers Modifiers;
    bool TakenFromTheMenus;
    const char* Typed;
  };
  const Case cases[] = {
      {Qt::Key_Y, Qt::ControlModifier, true, "△"},  // not Redo
      {Qt::Key_L, Qt::ControlModifier, true, "∠"},
      {Qt::Key_S, Qt::ControlModifier, false, ""},  // save
      {Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier, false, ""},
      {Qt::Key_O, Qt::ControlModifier, false, ""},
      {Qt::Key_P, Qt::ControlModifier, false, ""},
      {Qt::Key_Q, Qt::ControlModifier, false, ""},
      {Qt::Key_S, Qt::ControlModifier | Qt::AltModifier, true, "θ"},
      {Qt::Key_Q, Qt::ControlModifier | Qt::AltModifier, true, "⊙"},
      {Qt::Key_A, Qt::ControlModifier | Qt::AltModifier, true, "α"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(
        QKeySequence(QKeyCombination(c.Modifiers, Qt::Key(c.Key))).toString().toStdString());
    // A fresh editor for each case, so Typed is compared against an empty record.
    OpenLabelEditorNew(session, MakePoint(0, 0));
    // A ShortcutOverride starts ignored; a widget that accepts it takes the key away from the
    // window's shortcuts, which is what TakenFromTheMenus checks.
    QKeyEvent override(QEvent::ShortcutOverride, c.Key, c.Modifiers);
    override.ignore();
    QApplication::sendEvent(editor, &override);
    EXPECT_EQ(override.isAccepted(), c.TakenFromTheMenus);
    // Only claimed keys are then sent as a press; for the File menu's keys the record must stay
    // empty.
    if (c.TakenFromTheMenus) Key(c.Key, c.Modifiers);
    EXPECT_EQ(session.Editor.Text, c.Typed);
    // Enter commits the case's label so the next case opens on an empty record.
    EditorKey(session, kEditorEnter);
  }
}

// Saving with the caret in the box saves the text being typed with it.
TEST_F(CanvasTextEditorTest, TheFileMenusKeysCommitTheTextFirst) {
  OpenLabelEditorNew(session, MakePoint(0, 0));
  editor->setFocus();
  Key(Qt::Key_X, Qt::NoModifier, "x");
  // FinishTextEntry returns true when it committed open text; called again with the box closed it
  // returns false.
  EXPECT_TRUE(FinishTextEntry(session));
  EXPECT_FALSE(editor->isVisible());
  ASSERT_EQ(session.CurrentDrawing.LabelCount, 1);
  EXPECT_EQ(session.CurrentDrawing.Labels[1].Text, "x");
  EXPECT_TRUE(session.Modified);
  EXPECT_FALSE(FinishTextEntry(session));  // nothing left to commit
}

TEST_F(CanvasTextEditorTest, SeparatorsOfTheLogAreTypedFullWidth) {
  OpenLabelEditorNew(session, MakePoint(0, 0));
  editor->setFocus();
  const std::pair<int, const char*> typed[] = {{Qt::Key_A, "a"},
                                               {Qt::Key_Asterisk, "*"},
                                               {Qt::Key_B, "b"},
                                               {Qt::Key_Semicolon, ";"},
                                               {Qt::Key_C, "c"}};
  // Asterisk and semicolon come out as their full-width forms, one character each, so five keys
  // give five characters and the cursor at 5.
  for (const auto& [key, text] : typed) Key(key, Qt::NoModifier, text);
  EXPECT_EQ(editor->text(), "a＊b；c");
  EXPECT_EQ(editor->cursorPosition(), 5);
  EXPECT_EQ(session.Editor.Text, "a＊b；c");
}

TEST_F(CanvasTextEditorTest, LosingTheKeysCommits) {
  OpenLabelEditorNew(session, MakePoint(0, 0));
  editor->setFocus();
  Key(Qt::Key_X, Qt::NoModifier, "x");
  // Losing focus to a mouse click ends the entry and commits "x" as a label.
  QFocusEvent out(QEvent::FocusOut, Qt::MouseFocusReason);
  QApplication::sendEvent(editor, &out);
  EXPECT_FALSE(session.Editor.Visible);
  ASSERT_EQ(session.CurrentDrawing.LabelCount, 1);

  // Another window taking the keys for a while ends nothing.
  OpenLabelEditorNew(session, MakePoint(1, 1));
  // ActiveWindowFocusReason is the focus loss from another window being activated; it must leave
  // the newly opened editor showing.
  QFocusEvent away(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
  QApplication::sendEvent(editor, &away);
  EXPECT_TRUE(session.Editor.Visible);
}

}  // namespace
}  // namespace vz::platform
