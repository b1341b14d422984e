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

void QtShellView::SetCaption(const std::string& control, const std::string& text) {
  const QString name = QString::fromStdString(control);
  if (QAction* action = controls_.Action(name)) {
    action->setText(FromUtf8(text));
    return;
  }
  QWidget* widget = controls_.Widget(name);
  if (auto* frame = qobject_cast<QGroupBox*>(widget)) {
    frame->setTitle(FromUtf8(text));
  } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
    button->setText(FromUtf8(text));
  } else if (auto* label = qobject_cast<QLabel*>(widget)) {
    label->setText(FromUtf8(text));
  }
}

void QtShellView::SetTooltip(const std::string& control, const std::string& text) {
  if (QWidget* widget = controls_.Widget(QString::fromStdString(control))) {
    widget->setToolTip(FromUtf8(text));
  }
}

void QtShellView::SetListRows(const std::string& control, const std::vector<std::string>& rows) {
  QWidget* widget = controls_.Widget(QString::fromStdString(control));
  QStringList items;
  for (const std::string& row : rows) items << FromUtf8(row);
  if (auto* list = qobject_cast<QListWidget*>(widget)) {
    // The visible row is the list's value: keep it across a refill.
    const int row = list->currentRow();
    list->clear();
    list->addItems(items);
    list->setCurrentRow(std::clamp(row, 0, int(items.size()) - 1));
  } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
    const int row = combo->currentIndex();
    combo->clear();
    combo->addItems(items);
    combo->setCurrentIndex(std::clamp(row, 0, int(items.size()) - 1));
  }
}

void QtShellView::ShowHelpText(const std::string& text) {
  auto* box = qobject_cast<QPlainTextEdit*>(controls_.Widget("Text1"));
  if (box == nullptr) return;
  box->setPlainText(FromUtf8(text).replace("\r\n", "\n"));
  box->show();
}

void QtShellView::SetChecked(const std::string& menuItem, bool checked) {
  if (QAction* action = controls_.Action(QString::fromStdString(menuItem))) {
    action->setChecked(checked);
  }
}

void QtShellView::RedrawCanvas() {
  if (redraw_) redraw_();
}

}  // namespace vz::platform
