#include "platform/note_box.h"

#include <QKeyEvent>

namespace vz::platform {

QString SymbolForKey(Script script, int key, Qt::KeyboardModifiers modifiers) {
  if (!(modifiers & Qt::ControlModifier) || key < Qt::Key_A || key > Qt::Key_Z) return {};
  const int controlCode = key - Qt::Key_A + 1;
  // Codes 3 (copy), 8, 13, 14, 22, 24 and 26 keep their usual meaning.
  return QString::fromStdString(UiText(script, 200 + controlCode));
}

NoteBox::NoteBox(QWidget* parent) : QPlainTextEdit(parent) {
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
  if (event->type() == QEvent::ShortcutOverride) {
    auto* key = static_cast<QKeyEvent*>(event);
    if (!SymbolForKey(script_ ? script_() : Script::Simplified, key->key(), key->modifiers())
             .isEmpty()) {
      event->accept();
      return true;
    }
  }
  return QPlainTextEdit::event(event);
}

void NoteBox::keyPressEvent(QKeyEvent* event) {
  const QString symbol =
      SymbolForKey(script_ ? script_() : Script::Simplified, event->key(), event->modifiers());
  if (symbol.isEmpty()) {
    QPlainTextEdit::keyPressEvent(event);
    return;
  }
  insertPlainText(symbol);
  event->accept();
}

}  // namespace vz::platform
