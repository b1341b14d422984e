#include "platform/qt_shell_view.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>

namespace vz::platform {

namespace {

QString FromUtf8(const std::string& text) {
  return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

}  // namespace

void QtShellView::SetCaption(ControlRef control, const std::string& text) {
  QObject* object = controls_.Object(control);
  if (auto* action = qobject_cast<QAction*>(object)) {
    action->setText(FromUtf8(text));
  } else if (auto* frame = qobject_cast<QGroupBox*>(object)) {
    frame->setTitle(FromUtf8(text));
  } else if (auto* button = qobject_cast<QAbstractButton*>(object)) {
    button->setText(FromUtf8(text));
  } else if (auto* label = qobject_cast<QLabel*>(object)) {
    label->setText(FromUtf8(text));
  }
}

void QtShellView::SetTooltip(ControlRef control, const std::string& text) {
  if (QWidget* widget = controls_.Widget(control)) widget->setToolTip(FromUtf8(text));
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
  box->setPlainText(FromUtf8(text).replace("\r\n", "\n"));
  box->show();
}

void QtShellView::SetChecked(MenuItem item, bool checked) {
  if (QAction* action = controls_.Action(item)) action->setChecked(checked);
}

void QtShellView::RedrawCanvas() {
  if (redraw_) redraw_();
}

}  // namespace vz::platform
