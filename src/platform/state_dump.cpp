/*
 * Builds a plain-text description of the running program's windows and writes it to a file for an
 * outside script to read. DescribeWindow collects its sections in a fixed order: title, help and
 * note texts; any modal window, file dialog, question box or pop-up menu; the document, picture
 * and open dialog; the session lines; sorted menu lines; sorted control lines; the window's extra
 * state; and the other named top-level windows. A StateDump polls on its own timer and rewrites
 * the file only when the text differs from the last text it committed. Nothing is written until
 * the watched widget is visible. Each rewrite goes through QSaveFile.
 */
#include "platform/state_dump.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QSaveFile>
#include <QStringList>
#include <algorithm>

#include "interaction/session_state_lines.h"
#include "platform/document_wiring.h"
#include "platform/main_window.h"
#include "platform/open_dialog_window.h"
#include "platform/note_box.h"

namespace vz::platform {

namespace {

// Goes through std::string because OneStateLine works on standard strings.
QString OneLine(const QString& text) {
  return QString::fromStdString(OneStateLine(text.toStdString()));
}

// A group box gives its title, a button or label its text, and any other widget an empty string,
// which callers take as "write no caption line".
QString Caption(const QWidget* widget) {
  if (const auto* frame = qobject_cast<const QGroupBox*>(widget)) return frame->title();
  if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) return button->text();
  if (const auto* label = qobject_cast<const QLabel*>(widget)) return label->text();
  return {};
}

// Windows of their own (the courseware editor Form8, the settings dialog
// Form2): each named child's place and text as "FORM.CHILD".
QStringList DescribeOwnWindows(const QWidget* except) {
  // Skips the excluded window, hidden or unnamed windows, and names starting with "qt_". Children
  // are skipped on the same terms.
  QStringList lines;
  for (QWidget* top : QApplication::topLevelWidgets()) {
    if (top == except || !top->isVisible() || top->objectName().isEmpty()) continue;
    if (top->objectName().startsWith("qt_")) continue;
    QStringList own;
    // findChildren walks all descendants, not just direct children, and the key joins only the top
    // window's name and the child's own name. Example: a child named Text1 inside a window named
    // Form2, at screen (100, 200) and 80 × 20 in size, yields "place Form2.Text1=100 200 80 20".
    for (QWidget* child : top->findChildren<QWidget*>()) {
      const QString name = child->objectName();
      if (name.isEmpty() || name.startsWith("qt_") || !child->isVisible()) continue;
      const QString key = top->objectName() + "." + name;
      const QPoint at = child->mapToGlobal(QPoint(0, 0));
      own << QString("place %1=%2 %3 %4 %5")
                 .arg(key)
                 .arg(at.x())
                 .arg(at.y())
                 .arg(child->width())
                 .arg(child->height());
      // A list gives every row joined by " | " plus its current row, which Qt reports as -1 when
      // no row is current.
      if (const auto* list = qobject_cast<QListWidget*>(child)) {
        QStringList rows;
        for (int i = 0; i < list->count(); ++i) rows << list->item(i)->text();
        own << "rows " + key + "=" + OneLine(rows.join(" | ")) +
                   QString(" [selected %1]").arg(list->currentRow());
      } else if (const auto* edit = qobject_cast<QLineEdit*>(child)) {
        own << "text " + key + "=" + OneLine(edit->text());
      } else {
        const QString caption = Caption(child);
        if (!caption.isEmpty()) own << "caption " + key + "=" + OneLine(caption);
      }
      // Checked state is written on its own line, whichever of the branches above produced the
      // text line.
      if (const auto* button = qobject_cast<QAbstractButton*>(child); button && button->isChecked())
        own << "checked " + key;
    }
    // Sorting makes the output independent of child order, so an unchanged window gives identical
    // text and is not rewritten. The window's own line still comes before its children.
    own.sort();
    lines << "window " + top->objectName() + "=" + OneLine(top->windowTitle()) << own;
  }
  return lines;
}

}  // namespace

QString DescribeWindow(MainWindow& window) {
  QStringList lines;
  lines << "title=" + OneLine(window.windowTitle());
  if (const QPlainTextEdit* help = window.Controls().Text1)
    lines << "help=" + OneLine(help->toPlainText());

  if (const NoteBox* note = window.Controls().Text2)
    lines << "note=" + OneLine(note->toPlainText());
  // Any modal window on the screen by its kind, and a question with its
  // buttons' places for a script to press.
  if (const QWidget* modal = QApplication::activeModalWidget(); modal != nullptr && modal != &window)
    lines << QString("modal=%1").arg(modal->metaObject()->className());
  // Qt's own dialogs (file, print) by the texts of their labels and buttons,
  // to tell which language they speak.
  if (const QWidget* modal = QApplication::activeModalWidget();
      modal != nullptr && modal != &window && !qobject_cast<const QMessageBox*>(modal)) {
    QStringList texts;
    for (const QWidget* child : modal->findChildren<QWidget*>()) {
      // Group boxes are skipped here, so frame titles do not mix with the control captions.
      if (!child->isVisible() || qobject_cast<const QGroupBox*>(child)) continue;
      if (const QString text = Caption(child).trimmed(); !text.isEmpty()) texts << OneLine(text);
    }
    texts.sort();
    lines << "modal title=" + OneLine(modal->windowTitle());
    lines << "modal captions=" + texts.join(" | ");
  }
  // A file dialog with the file it would choose as it stands.
  if (const auto* files = qobject_cast<QFileDialog*>(QApplication::activeModalWidget()))
    lines << "file dialog=" + OneLine(files->windowTitle()) + " [" +
                 OneLine(files->selectedFiles().value(0)) + "]";
  // Each button gets a screen place line to be clicked by its text. The summary line lists the
  // button texts sorted, so it does not depend on button order.
  if (const auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
    QStringList buttons;
    for (QAbstractButton* button : box->buttons()) {
      buttons << button->text();
      const QPoint at = button->mapToGlobal(QPoint(0, 0));
      lines << QString("place question %1=%2 %3 %4 %5")
                   .arg(button->text())
                   .arg(at.x())
                   .arg(at.y())
                   .arg(button->width())
                   .arg(button->height());
    }
    buttons.sort();
    lines << "question=" + OneLine(box->text()) + " [" + buttons.join(", ") + "]";
  }

  // A pop-up menu on the screen (a text box's right-click menu) by its items.
  if (const auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
    QStringList items;
    // Separators have no text worth listing, so they are left out.
    for (const QAction* action : popup->actions())
      if (!action->isSeparator()) items << action->text();
    lines << "popup=" + OneLine(items.join(" | "));
  }

  // The document and the open dialog, with the places of its controls.
  DocumentWiring& documents = window.Documents();
  lines << "pattern=" + QString::fromStdString(documents.Doc().PatternPath);
  lines << "picture=" + QString::fromStdString(window.Session().Picture.Path);
  // The placement line appears only when a picture path is set.
  if (!window.Session().Picture.Path.empty()) {
    const Segment& place = window.Session().PicturePlacement;
    lines << QString("picture place=%1 %2 %3").arg(place.From.X).arg(place.From.Y).arg(place.To.Aux);
  }
  // Only the open dialog's direct children are placed, under the fixed prefix "Form7.".
  if (OpenDialogWindow* dialog = documents.Dialog(); dialog != nullptr && dialog->isVisible()) {
    lines << "dialog=" + OneLine(dialog->windowTitle());
    QStringList names;
    for (int i = 0; i < dialog->FileList()->count(); ++i) names << dialog->FileList()->item(i)->text();
    lines << "dialog files=" + names.join(", ");
    lines << QString("dialog selected=%1").arg(dialog->FileList()->currentRow());
    for (QWidget* part : dialog->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
      if (part->objectName().isEmpty() || !part->isVisible()) continue;
      const QPoint at = part->mapToGlobal(QPoint(0, 0));
      lines << QString("place Form7.%1=%2 %3 %4 %5")
                   .arg(part->objectName())
                   .arg(at.x())
                   .arg(at.y())
                   .arg(part->width())
                   .arg(part->height());
    }
  }

  // Session lines are appended in the order given and are not sorted with the rest.
  for (const std::string& line : SessionStateLines(window.Session()))
    lines << QString::fromStdString(line);

  QStringList menuLines;
  QStringList widgetLines;
  // Menu controls are described from their QAction; every other control is described from its
  // widget. A menu item without an action, or a control without a widget, is skipped.
  for (ControlRef control : AllControls()) {
    const QString name = QString::fromStdString(DesignName(control));
    if (control.kind() == ControlRef::Kind::Menu) {
      const QAction* action = window.Action(control.menuItem());
      if (action == nullptr) continue;
      // Example: a checked item with text "Grid" and one shortcut gives "menu NAME=Grid [checked]
      // [keys Ctrl+G]".
      QString line = "menu " + name + "=" + OneLine(action->text()) +
                     (action->isChecked() ? " [checked]" : "") +
                     (action->isEnabled() ? "" : " [disabled]");
      if (!action->shortcuts().isEmpty()) {
        QStringList keys;
        for (const QKeySequence& key : action->shortcuts())
          keys << key.toString(QKeySequence::PortableText);
        line += " [keys " + keys.join(", ") + "]";
      }
      menuLines << line;
      // Where the item shows on the menu bar or in an open menu.
      for (QObject* owner : action->associatedObjects()) {
        QRect place;
        QWidget* widget = nullptr;
        if (auto* bar = qobject_cast<QMenuBar*>(owner)) {
          // actionGeometry takes a non-const QAction pointer, hence the cast.
          place = bar->actionGeometry(const_cast<QAction*>(action));
          widget = bar;
        } else if (auto* menu = qobject_cast<QMenu*>(owner)) {
          place = menu->actionGeometry(const_cast<QAction*>(action));
          widget = menu;
        }
        if (widget == nullptr || !widget->isVisible() || place.isEmpty()) continue;
        const QPoint at = widget->mapToGlobal(place.topLeft());
        menuLines << QString("place %1=%2 %3 %4 %5")
                         .arg(name)
                         .arg(at.x())
                         .arg(at.y())
                         .arg(place.width())
                         .arg(place.height());
      }
      // Stops menu controls from reaching the widget lookup below.
      continue;
    }
    QWidget* widget = window.Controls().Widget(control);
    if (widget == nullptr) continue;
    const QString caption = Caption(widget);
    if (!caption.isEmpty()) widgetLines << "caption " + name + "=" + OneLine(caption);
    if (!widget->toolTip().isEmpty())
      widgetLines << "tooltip " + name + "=" + OneLine(widget->toolTip());
    // Only the first and last rows are named, joined by " .. ". Example: rows "a", "b", "c" give
    // "rows NAME=a .. c".
    if (const auto* list = qobject_cast<QListWidget*>(widget); list && list->count() > 0) {
      widgetLines << "rows " + name + "=" + OneLine(list->item(0)->text()) + " .. " +
                         OneLine(list->item(list->count() - 1)->text());
      // The row scrolled into view is the value the list gives its tool.
      widgetLines << QString("top %1=%2").arg(name).arg(list->verticalScrollBar()->value());
    }
    if (const auto* combo = qobject_cast<QComboBox*>(widget))
      widgetLines << "text " + name + "=" + OneLine(combo->currentText());
    // Only unusual states are written: a disabled or a checked button. Enabled, unchecked buttons
    // add no line.
    if (const auto* button = qobject_cast<QAbstractButton*>(widget)) {
      if (!button->isEnabled()) widgetLines << "disabled " + name;
      if (button->isChecked()) widgetLines << "pressed " + name;
    }
    // Screen places let a script click a control without knowing the layout.
    if (widget->isVisible()) {
      const QPoint at = widget->mapToGlobal(QPoint(0, 0));
      widgetLines << QString("place %1=%2 %3 %4 %5")
                         .arg(name)
                         .arg(at.x())
                         .arg(at.y())
                         .arg(widget->width())
                         .arg(widget->height());
    }
  }
  // Menus and controls are sorted separately, so menu lines always come before control lines. The
  // extra state keeps its own order.
  menuLines.sort();
  widgetLines.sort();
  lines << menuLines << widgetLines << window.ExtraState();
  // The main window is excluded here because its controls were described above.
  lines << DescribeOwnWindows(&window);
  // Every line, including the last, ends with a newline.
  return lines.join('\n') + '\n';
}

// The timer is a member, so it stops with the object. Its first check comes 100 ms after
// construction.
StateDump::StateDump(MainWindow* window, QWidget* shown, QString path, QObject* parent)
    : QObject(parent), window_(window), shown_(shown), path_(std::move(path)) {
  connect(&timer_, &QTimer::timeout, this, &StateDump::WriteIfChanged);
  timer_.start(100);
}

// Parented to the window, so the dump is deleted with it. The same window is both the one
// described and the one whose visibility gates writing.
StateDump* StateDump::FromEnvironment(MainWindow& window) {
  const QString path = qEnvironmentVariable("VZKIT_TEST_STATE_FILE");
  if (path.isEmpty()) return nullptr;
  return new StateDump(&window, &window, path, &window);
}

// With no main window, each write describes only the named top-level windows, which include the
// dialog itself if it has a name. Being parented to the dialog, the dump ends with it.
StateDump* StateDump::ForDialog(QWidget& dialog) {
  const QString path = qEnvironmentVariable("VZKIT_TEST_STATE_FILE");
  if (path.isEmpty()) return nullptr;
  return new StateDump(nullptr, &dialog, path, &dialog);
}

void StateDump::WriteIfChanged() {
  // Nothing is described before the window is on the screen.
  if (!shown_->isVisible()) return;
  // Both branches end in a newline, so their texts compare alike across ticks.
  const QString text = window_ != nullptr ? DescribeWindow(*window_)
                                          : DescribeOwnWindows(nullptr).join('\n') + '\n';
  // Unchanged text means no disk write on this tick.
  if (text == written_) return;
  QSaveFile file(path_);
  // A failed open leaves written_ untouched, so the next tick tries again.
  if (!file.open(QIODevice::WriteOnly)) return;
  file.write(text.toUtf8());
  // written_ changes only after the new file has replaced the old, so a failed commit is retried
  // with the same text on the next tick.
  if (file.commit()) written_ = text;
}

}  // namespace vz::platform
