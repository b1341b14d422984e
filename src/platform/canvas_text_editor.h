// The text box Text3 over the canvas: a frameless line edit that shows the
// session's editor record (place, size, font, colours, text and caret) and
// hands every key back to the text tools, which decide what the text
// becomes. The record is the truth; the widget copies it after each change.
#pragma once

#include <QLineEdit>
#include <QPointer>

#include "interaction/canvas_session.h"
#include "platform/canvas_widget.h"

namespace vz::platform {

class CanvasTextEditor : public QLineEdit {
  Q_OBJECT

 public:
  // A child of the canvas. It takes the session's EditorChanged and
  // ClipboardText hooks.
  CanvasTextEditor(CanvasSession& session, CanvasWidget* canvas);

  // Copies the editor record: shown or hidden, where, how large, in which
  // font and colours, the text and the caret; takes the keyboard when the
  // record holds it.
  void Sync();

  // The box's pixel rectangle on the canvas for the record as it is now.
  QRect BoxRect() const;

 signals:
  // A commit changed the drawing or the tools' state.
  void committed();

 protected:
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  // The line edit's menu, with every symbol in a submenu.
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  void TextEdited(const QString& text);
  void CaretMoved(int oldPosition, int newPosition);
  int ByteOffset(const QString& text, int position) const;
  // The control code of the symbol the keys write here (shell/symbol_keys.h),
  // whatever the menus bind them to; 0 for keys that write none.
  int SymbolKey(const QKeyEvent& event) const;
  bool IsSymbolKey(const QKeyEvent& event) const;

  CanvasSession& session_;
  QPointer<CanvasWidget> canvas_;
  bool syncing_ = false;
  int lastKey_ = 0;  // the key code of the edit under way, for the width rule
};

}  // namespace vz::platform
