// The line edit that shows the canvas text box.
#include "platform/canvas_text_editor.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <algorithm>
#include <cmath>
#include <memory>

#include "geometry/key_mode.h"
#include "interaction/text_editor.h"
#include "model/pixel_mapping.h"
#include "platform/note_box.h"
#include "texts/symbol_keys.h"

namespace vz::platform {

namespace {

// The canvas draws text at points of the 96-dpi screen the patterns were
// made on, times the window's zoom; the box shows the same size.
int FontPixels(float points, float zoom) {
  const double p = std::clamp<double>(std::isfinite(points) ? points : 14, 1, 400);
  return std::max(1, int(std::lround(p * 96.0 / 72.0 * zoom)));
}

}  // namespace

CanvasTextEditor::CanvasTextEditor(CanvasSession& session, CanvasWidget* canvas)
    : QLineEdit(canvas), session_(session), canvas_(canvas) {
  setObjectName("Text3");
  setFrame(false);
  setTextMargins(0, 0, 0, 0);
  setContentsMargins(0, 0, 0, 0);
  setAttribute(Qt::WA_MacShowFocusRect, false);
  hide();
  session_.Hooks.EditorChanged = [this] { Sync(); };
  session_.Hooks.ClipboardText = [] {
    const QClipboard* clipboard = QGuiApplication::clipboard();
    return clipboard == nullptr ? std::string() : clipboard->text().toStdString();
  };
  // Panning or resizing the canvas moves what the box stands on.
  if (canvas != nullptr)
    connect(canvas, &CanvasWidget::redrawRequested, this, [this] {
      if (session_.Editor.Visible) Sync();
    });
  connect(this, &QLineEdit::textEdited, this, &CanvasTextEditor::TextEdited);
  connect(this, &QLineEdit::cursorPositionChanged, this, &CanvasTextEditor::CaretMoved);
}

QRect CanvasTextEditor::BoxRect() const {
  if (canvas_ == nullptr) return {};
  const TextEditorBox& box = session_.Editor;
  QtSurface& surface = canvas_->Surface();
  const SurfaceWindow w = surface.Window();
  const int width = surface.WidthPixels();
  const int height = surface.HeightPixels();
  const PixelPoint topLeft = UnitsToPixel(w, width, height, box.Left, box.Top);
  const double perUnitX = width / std::max(1e-6, std::abs(double(w.Right) - w.Left));
  const double perUnitY = height / std::max(1e-6, std::abs(double(w.Top) - w.Bottom));
  const auto pixels = [](double v) {
    return int(std::clamp<double>(std::lround(std::isfinite(v) ? v : 0), 1, 10000));
  };
  // Never lower than a line of its font, so the caret and the text show whole.
  const int lineHeight = fontMetrics().height() + 2;
  return QRect(topLeft.X, topLeft.Y, pixels(box.Width * perUnitX),
               std::max(pixels(box.Height * perUnitY), lineHeight));
}

void CanvasTextEditor::Sync() {
  const TextEditorBox& box = session_.Editor;
  syncing_ = true;
  if (!box.Visible) {
    const bool hadFocus = hasFocus();
    hide();
    // The keys go back to the canvas, where the tools' shortcuts live.
    if (hadFocus && canvas_ != nullptr) canvas_->setFocus(Qt::OtherFocusReason);
    syncing_ = false;
    return;
  }
  QFont f(CanvasFontFamily(""));
  f.setPixelSize(FontPixels(box.FontSize, session_.View.Zoom));
  f.setBold(box.Bold);
  if (font() != f) setFont(f);
  QPalette p = palette();
  p.setColor(QPalette::Text, ToQColor(box.TextColor));
  p.setColor(QPalette::Base, ToQColor(box.BackColor));
  setPalette(p);
  const QString text = QString::fromStdString(box.Text);
  if (this->text() != text) setText(text);
  setCursorPosition(
      QString::fromUtf8(box.Text.data(), std::clamp<qsizetype>(box.Caret, 0, box.Text.size()))
          .size());
  setGeometry(BoxRect());
  show();
  raise();
  if (box.Focused && !hasFocus()) setFocus(Qt::OtherFocusReason);
  syncing_ = false;
}

int CanvasTextEditor::ByteOffset(const QString& text, int position) const {
  return static_cast<int>(text.left(position).toUtf8().size());
}

int CanvasTextEditor::SymbolKey(const QKeyEvent& event) const {
  const int key = event.key();
  const Qt::KeyboardModifiers m = event.modifiers();
  if (key < Qt::Key_A || key > Qt::Key_Z) return 0;
  return SymbolKeyCode(session_.Language, key - Qt::Key_A + 1, (m & Qt::ControlModifier) != 0,
                       (m & Qt::AltModifier) != 0, (m & Qt::ShiftModifier) != 0);
}

bool CanvasTextEditor::IsSymbolKey(const QKeyEvent& event) const { return SymbolKey(event) != 0; }

bool CanvasTextEditor::event(QEvent* event) {
  // The symbol keys are taken before the window's shortcuts see them
  // (Ctrl+Y writes a triangle here, not a redo). The File menu's keys are
  // not symbol keys: they reach the menu, whose commands commit the text.
  if (event->type() == QEvent::ShortcutOverride &&
      (IsSymbolKey(*static_cast<QKeyEvent*>(event)) ||
       static_cast<QKeyEvent*>(event)->key() == Qt::Key_Return ||
       static_cast<QKeyEvent*>(event)->key() == Qt::Key_Enter)) {
    event->accept();
    return true;
  }
  return QLineEdit::event(event);
}

void CanvasTextEditor::keyPressEvent(QKeyEvent* event) {
  const int shift = ShiftCode(event->modifiers());
  const int key = event->key();
  if (key == Qt::Key_Return || key == Qt::Key_Enter) {
    EditorKey(session_, kEditorEnter);
    emit committed();
    return;
  }
  if (const int code = SymbolKey(*event); code != 0) {
    EditorKey(session_, code);
    return;
  }
  // The other Ctrl letters keep the line edit's meaning (Ctrl+V pastes,
  // Ctrl+C copies, Ctrl+Z undoes).
  if ((shift & kCtrlKey) != 0 && key >= Qt::Key_A && key <= Qt::Key_Z) {
    lastKey_ = key - Qt::Key_A + 1;
  } else {
    lastKey_ = event->text().isEmpty() ? 0 : event->text().at(0).unicode();
  }
  QLineEdit::keyPressEvent(event);
  lastKey_ = 0;
}

void CanvasTextEditor::contextMenuEvent(QContextMenuEvent* event) {
  std::unique_ptr<QMenu> menu(createStandardContextMenu());
  menu->addSeparator();
  AddSymbolMenu(*menu, session_.Language, [this](int code) {
    if (session_.Editor.Visible) EditorKey(session_, code);
  });
  menu->exec(event->globalPos());
}

void CanvasTextEditor::TextEdited(const QString& text) {
  if (syncing_) return;
  EditorTextChanged(session_, text.toStdString(), ByteOffset(text, cursorPosition()), lastKey_);
}

void CanvasTextEditor::CaretMoved(int, int newPosition) {
  if (syncing_) return;
  EditorCaretMoved(session_, ByteOffset(text(), newPosition));
}

void CanvasTextEditor::focusOutEvent(QFocusEvent* event) {
  QLineEdit::focusOutEvent(event);
  // Another window or a pop-up menu taking the keys for a while ends no edit.
  const Qt::FocusReason reason = event->reason();
  if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason) return;
  if (syncing_ || !session_.Editor.Visible || !session_.Editor.Focused) return;
  EditorFocusLost(session_);
  emit committed();
}

}  // namespace vz::platform
