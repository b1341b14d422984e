/*
 * Caption and tooltip texts are kept per control in two maps and then pushed to whatever Qt object
 * or widget the window's controls resolve that control to, so Restore can replay them onto a
 * control created later. List refills keep the selected row, help text goes into a plain-text box,
 * menu checks go to actions, and redraws go to the callback given at construction.
 */
#include "platform/qt_shell_view.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextDocument>

namespace vz::platform {

namespace {

// Passes the byte count explicitly, so the whole string is converted rather than stopping at a
// terminator.
QString FromUtf8(const std::string& text) {
  return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

}  // namespace

// The text is stored before it is shown, so Restore can apply it again to a control built after
// this call.
void QtShellView::SetCaption(ControlRef control, const std::string& text) {
  captions_[control] = FromUtf8(text);
  ShowCaption(control);
}

void QtShellView::SetTooltip(ControlRef control, const std::string& text) {
  tooltips_[control] = FromUtf8(text);
  ShowTooltip(control);
}

void QtShellView::Restore(ControlRef control) {
  ShowCaption(control);
  ShowTooltip(control);
}

// An object of any other kind keeps its caption only in the map; nothing is shown.
void QtShellView::ShowCaption(ControlRef control) {
  const auto found = captions_.find(control);
  if (found == captions_.end()) return;
  const QString& text = found->second;
  QObject* object = controls_.Object(control);
  if (auto* action = qobject_cast<QAction*>(object)) {
    action->setText(text);
  } else if (auto* frame = qobject_cast<QGroupBox*>(object)) {
    frame->setTitle(text);
  } else if (auto* button = qobject_cast<QAbstractButton*>(object)) {
    button->setText(text);
  } else if (auto* label = qobject_cast<QLabel*>(object)) {
    label->setText(text);
  }
}

void QtShellView::ShowTooltip(ControlRef control) {
  const auto found = tooltips_.find(control);
  if (found == tooltips_.end()) return;
  // A control that resolves to no widget gets no tooltip.
  if (QWidget* widget = controls_.Widget(control)) widget->setToolTip(found->second);
}

void QtShellView::SetListRows(Control list, const std::vector<std::string>& rows) {
  QWidget* widget = controls_.Widget(list);
  QStringList items;
  for (const std::string& row : rows) items << FromUtf8(row);
  if (auto* rowsList = qobject_cast<QListWidget*>(widget)) {
    // The visible row is the list's value: keep it across a refill.
    const int row = rowsList->currentRow();
    rowsList->clear();
    rowsList->addItems(items);
    // Clamping keeps the old row where it still exists: row 5 refilled with three rows becomes row
    // 2, and no selection (-1) becomes row 0.
    rowsList->setCurrentRow(std::clamp(row, 0, int(items.size()) - 1));
  } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
    const int row = combo->currentIndex();
    combo->clear();
    combo->addItems(items);
    combo->setCurrentIndex(std::clamp(row, 0, int(items.size()) - 1));
  }
}

void QtShellView::ShowHelpText(const std::string& text) {
  QPlainTextEdit* box = controls_.Text1;
  if (box == nullptr) return;
  // Straight into the document: the box's own setPlainText lays the text out
  // at once to keep a caret in view that this box never shows.
  box->document()->setPlainText(FromUtf8(text).replace("\r\n", "\n"));
  // New text always starts scrolled to its first line.
  box->verticalScrollBar()->setValue(0);
  box->show();
}

void QtShellView::SetChecked(MenuItem item, bool checked) {
  if (QAction* action = controls_.Action(item)) action->setChecked(checked);
}

void QtShellView::RedrawCanvas() {
  // With no redraw callback, a redraw request does nothing.
  if (redraw_) redraw_();
}

}  // namespace vz::platform
