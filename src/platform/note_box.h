// The note box Text2: the pattern's note text, where Ctrl plus a letter
// types the text tool's symbols, and the File menu's keys still work.
#pragma once

#include <QPlainTextEdit>
#include <functional>

#include "texts/text_tables.h"

class QMenu;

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
  // A symbol's keys type the symbol here even where the same keys are a
  // menu shortcut (Ctrl+Y); the File menu's keys are left to the menu.
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  // The usual editing menu, with every symbol in a submenu.
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  Script CurrentScript() const { return script_ ? script_() : Script::Simplified; }

  std::function<Script()> script_;
  bool quiet_ = false;
};

// The symbol the keys type (shell/symbol_keys.h), or "" when they type none.
QString SymbolForKey(Script script, int key, Qt::KeyboardModifiers modifiers);

// A submenu of `menu` captioned UI string 47 with the nineteen symbols;
// choosing one calls `insert` with its control code.
void AddSymbolMenu(QMenu& menu, Script script, std::function<void(int code)> insert);

}  // namespace vz::platform
