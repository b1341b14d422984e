// The note box Text2: the pattern's note text, where Ctrl plus a letter
// types the text tool's symbols.
#pragma once

#include <QPlainTextEdit>
#include <functional>

#include "shell/text_tables.h"

namespace vz::platform {

class NoteBox : public QPlainTextEdit {
  Q_OBJECT

 public:
  explicit NoteBox(QWidget* parent = nullptr);
  // The script whose symbol table the box uses; read at every key.
  void SetScriptSource(std::function<Script()> script) { script_ = std::move(script); }
  // The program's own setting of the note (opening, clearing): no typed().
  void SetTextQuietly(const QString& text);

 signals:
  // The user changed the text: typing, pasting, dropping, undoing.
  void typed();

 protected:
  // Ctrl plus a symbol's letter types the symbol here even where the same
  // keys are a menu shortcut (Ctrl+S, Ctrl+Y ...).
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  std::function<Script()> script_;
  bool quiet_ = false;
};

// The symbol Ctrl plus the key types, or "" when the key types none.
QString SymbolForKey(Script script, int key, Qt::KeyboardModifiers modifiers);

}  // namespace vz::platform
