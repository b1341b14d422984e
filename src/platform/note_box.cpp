/*
 * Turns a letter key pressed with Ctrl, Alt or Shift into a symbol's text through the script's
 * symbol-key table, and uses that one lookup for the shortcut override, the key press and the
 * symbol submenu, so the same keys decide all three. NoteBox reports user edits through typed(),
 * and quiet_ holds that signal back while the program sets the text itself.
 */
#include "platform/note_box.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <memory>

#include "texts/symbol_keys.h"
#include "texts/ui_string_numbers.h"

namespace vz::platform {

namespace {

// The letter's control code, 0 for any other key.
int ControlCode(int key) { return key >= Qt::Key_A && key <= Qt::Key_Z ? key - Qt::Key_A + 1 : 0; }

}  // namespace

// Only letters reach the table as a control code, for example Qt::Key_A gives 1, Qt::Key_C gives 3
// and Qt::Key_Z gives 26; every other key is passed as 0. A code of 0 from the table means no
// symbol and yields an empty string.
QString SymbolForKey(Script script, int key, Qt::KeyboardModifiers modifiers) {
  const int code =
      SymbolKeyCode(script, ControlCode(key), (modifiers & Qt::ControlModifier) != 0,
                    (modifiers & Qt::AltModifier) != 0, (modifiers & Qt::ShiftModifier) != 0);
  return code == 0 ? QString() : QString::fromStdString(SymbolText(script, code));
}

void AddSymbolMenu(QMenu& menu, Script script, std::function<void(int code)> insert) {
  QMenu* symbols = menu.addMenu(QString::fromStdString(UiText(script, kSymbolMenuWord)));
  symbols->setObjectName("symbols");
  // The callback is moved into one shared object that every action's lambda holds, so it lives as
  // long as any connected action. Each connection uses the submenu as its context, so it ends when
  // the submenu is deleted.
  const auto shared = std::make_shared<std::function<void(int)>>(std::move(insert));
  for (const int code : SymbolCodes(script)) {
    QAction* action = symbols->addAction(QString::fromStdString(SymbolText(script, code)));
    QObject::connect(action, &QAction::triggered, symbols, [shared, code] { (*shared)(code); });
  }
}

NoteBox::NoteBox(QWidget* parent) : QPlainTextEdit(parent) {
  // setPlainText also emits textChanged, so program-made text would count as typing without the
  // quiet_ check.
  connect(this, &QPlainTextEdit::textChanged, this, [this] {
    if (!quiet_) emit typed();
  });
}

void NoteBox::SetTextQuietly(const QString& text) {
  quiet_ = true;
  setPlainText(text);
  quiet_ = false;
}

bool NoteBox::event(QEvent* event) {
  // Accepting the override makes Qt deliver these keys to keyPressEvent instead of firing a window
  // shortcut. Keys with no symbol fall through, so their shortcuts still work.
  if (event->type() == QEvent::ShortcutOverride) {
    auto* key = static_cast<QKeyEvent*>(event);
    if (!SymbolForKey(CurrentScript(), key->key(), key->modifiers()).isEmpty()) {
      event->accept();
      return true;
    }
  }
  return QPlainTextEdit::event(event);
}

void NoteBox::keyPressEvent(QKeyEvent* event) {
  const QString symbol = SymbolForKey(CurrentScript(), event->key(), event->modifiers());
  if (symbol.isEmpty()) {
    QPlainTextEdit::keyPressEvent(event);
    return;
  }
  insertPlainText(symbol);
  event->accept();
}

void NoteBox::contextMenuEvent(QContextMenuEvent* event) {
  std::unique_ptr<QMenu> menu(createStandardContextMenu(event->pos()));
  menu->addSeparator();
  // The script is read once when the menu opens, and the chosen symbol is inserted from that
  // table.
  const Script script = CurrentScript();
  AddSymbolMenu(*menu, script, [this, script](int code) {
    insertPlainText(QString::fromStdString(SymbolText(script, code)));
  });
  // exec blocks until the menu closes; the unique_ptr then deletes the menu together with its
  // symbol submenu.
  menu->exec(event->globalPos());
}

}  // namespace vz::platform
