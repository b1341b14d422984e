/*
 * Builds the View menu with the zoom commands and the Large controls and Present items, sends
 * Ctrl+wheel on the canvas to a zoom about the pointer, and moves the scroll bars whenever the
 * session reports a zoom through its ViewZoomed hook. Every item is created with an empty caption;
 * ApplyCaptions fills in the texts and must run again after each script switch. The constructor
 * also gives the window a state source that reports the view rectangle, each named menu item and
 * the screen place of every visible item as text lines.
 */
#include "platform/view_wiring.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <QShortcut>
#include <QSignalBlocker>
#include <QWheelEvent>

#include "platform/canvas_widget.h"
#include "platform/main_window.h"
#include "texts/text_tables.h"
#include "texts/ui_string_numbers.h"

namespace vz::platform {
namespace {

struct ZoomEntry {
  const char* Name;
  const char* Shortcuts;
  ZoomCommand Command;
  UiStringNumber Caption;
};

// ApplyCaptions gives captions by position, so these entries must stay in the order their actions
// are added to the menu. Several shortcuts for one command are separated by "; ", the separator
// QKeySequence::listFromString splits on.
constexpr ZoomEntry kZoomEntries[] = {
    {"ZoomIn", "Ctrl+=; Ctrl++", ZoomCommand::kIn, kZoomInWord},
    {"ZoomOut", "Ctrl+-", ZoomCommand::kOut, kZoomOutWord},
    {"ZoomFit", "Ctrl+0", ZoomCommand::kFit, kZoomToFitWord},
    {"ZoomStart", "Ctrl+1", ZoomCommand::kStart, kZoomToStartWord},
};

}  // namespace

ViewWiring::ViewWiring(MainWindow& window, CanvasSession& session)
    : QObject(&window),
      window_(window),
      session_(session),
      canvas_(window.Controls().Picture1),
      horizontal_(window.Controls().HScroll4),
      vertical_(window.Controls().VScroll4) {
  // The menu goes before the help menu, which stays last as desktops expect.
  menu_ = new QMenu(&window);
  menu_->setObjectName("ViewMenu");
  QAction* help = window.Action(MenuItem::Help);
  window.menuBar()->insertMenu(help, menu_);
  for (const ZoomEntry& entry : kZoomEntries) {
    // The caption stays empty until ApplyCaptions.
    QAction* action = menu_->addAction(QString());
    action->setObjectName(entry.Name);
    action->setShortcuts(QKeySequence::listFromString(entry.Shortcuts));
    // Held by the window as well, so the keys work wherever the focus is
    // and while the menu bar is hidden.
    window.addAction(action);
    connect(action, &QAction::triggered, this,
            [this, command = entry.Command] { RunZoomCommand(session_, command); });
  }
  menu_->addSeparator();
  large_ = menu_->addAction(QString());
  large_->setObjectName("LargeControls");
  large_->setCheckable(true);
  large_->setChecked(window.LargeControls());
  connect(large_, &QAction::triggered, this, [this](bool on) { window_.SetLargeControls(on); });
  present_ = menu_->addAction(QString());
  present_->setObjectName("Present");
  present_->setCheckable(true);
  present_->setShortcut(QKeySequence(Qt::Key_F11));
  // The window holds the item too, so F11 works while the menu bar is hidden.
  window.addAction(present_);
  connect(present_, &QAction::triggered, this, [this](bool on) { window_.SetPresenting(on); });
  // Esc works only while presenting: the toggled connection below turns this shortcut on and off
  // with the Present item, so Esc is left alone at other times.
  leave_ = new QShortcut(QKeySequence(Qt::Key_Escape), &window);
  leave_->setEnabled(false);
  connect(leave_, &QShortcut::activated, this, [this] { Present(false); });
  connect(present_, &QAction::toggled, leave_, &QShortcut::setEnabled);
  // Runs after any zoom in the session, including zooms not started from this menu.
  session_.Hooks.ViewZoomed = [this] { FollowView(); };
  if (canvas_ != nullptr) canvas_->installEventFilter(this);
  window.AddStateSource([this] {
    const CanvasView& v = session_.View;
    QStringList lines{QString("view=%1 %2 %3 %4 zoom=%5")
                          .arg(double(v.ViewLeft), 0, 'f', 3)
                          .arg(double(v.ViewTop), 0, 'f', 3)
                          .arg(double(v.ViewRight), 0, 'f', 3)
                          .arg(double(v.ViewBottom), 0, 'f', 3)
                          .arg(double(v.Zoom), 0, 'f', 4),
                      "menu ViewMenu=" + menu_->title()};
    // Skips owners that are hidden and items with empty geometry. Otherwise it adds the item's
    // global top-left corner and its size, for example "place ZoomIn=120 48 90 22".
    auto place = [&lines](const QString& name, const QWidget* owner, QRect at) {
      if (owner == nullptr || !owner->isVisible() || at.isEmpty()) return;
      const QPoint corner = owner->mapToGlobal(at.topLeft());
      lines << QString("place %1=%2 %3 %4 %5")
                   .arg(name)
                   .arg(corner.x())
                   .arg(corner.y())
                   .arg(at.width())
                   .arg(at.height());
    };
    place("ViewMenu", window_.menuBar(), window_.menuBar()->actionGeometry(menu_->menuAction()));
    for (QAction* action : menu_->actions()) {
      if (action->objectName().isEmpty()) continue;
      lines << "menu " + action->objectName() + "=" + action->text() +
                   (action->isChecked() ? " [checked]" : "");
      place(action->objectName(), menu_, menu_->actionGeometry(action));
    }
    lines << QString("presenting=%1").arg(window_.Presenting() ? 1 : 0);
    lines << QString("large controls=%1 scale=%2")
                 .arg(window_.LargeControls() ? 1 : 0)
                 .arg(double(window_.Layout().ControlScale), 0, 'f', 1);
    return lines;
  });
}

void ViewWiring::Present(bool on) {
  // setChecked emits toggled, which switches the Esc shortcut, but it does not emit triggered, so
  // the presenting state is set here directly.
  present_->setChecked(on);
  window_.SetPresenting(on);
}

void ViewWiring::ApplyCaptions(Script script) {
  menu_->setTitle(QString::fromStdString(UiText(script, kViewMenuWord)));
  present_->setText(QString::fromStdString(UiText(script, kPresentWord)));
  large_->setText(QString::fromStdString(UiText(script, kLargeControlsWord)));
  large_->setChecked(window_.LargeControls());
  // The zoom actions are assumed to be the first entries of the menu, ahead of the separator. The
  // loop stops at whichever is shorter, the menu or the table.
  const QList<QAction*> actions = menu_->actions();
  for (qsizetype i = 0; i < actions.size() && i < qsizetype(std::size(kZoomEntries)); ++i)
    actions[i]->setText(QString::fromStdString(UiText(script, kZoomEntries[i].Caption)));
}

bool ViewWiring::eventFilter(QObject* watched, QEvent* event) {
  // The type first: the canvas's last events come while it is destroyed,
  // when comparing the guarded pointer would cast it down to a canvas.
  if (event->type() == QEvent::Wheel && watched == canvas_) {
    const auto* wheel = static_cast<QWheelEvent*>(event);
    // Only the sign of the vertical delta counts, so each wheel event is one step in or out
    // however far it turned. Ctrl+wheel is consumed even when the vertical delta is zero, so the
    // canvas does not scroll it. Without Ctrl the event passes on.
    if (wheel->modifiers() & Qt::ControlModifier) {
      const int delta = wheel->angleDelta().y();
      if (delta != 0) {
        const UnitPoint at = canvas_->ToUnits(wheel->position());
        ZoomAtPointer(session_, delta > 0 ? 1 : -1, at.X, at.Y);
      }
      return true;
    }
  }
  return QObject::eventFilter(watched, event);
}

void ViewWiring::FollowView() {
  // QSignalBlocker keeps valueChanged from firing while the bars are set to the zoom's values, so
  // the bars do not move the view a second time.
  const ScrollValues values = ScrollValuesOf(session_.View);
  if (horizontal_ != nullptr) {
    const QSignalBlocker quiet(horizontal_);
    horizontal_->setValue(values.Horizontal);
  }
  if (vertical_ != nullptr) {
    const QSignalBlocker quiet(vertical_);
    vertical_->setValue(values.Vertical);
  }
  if (canvas_ != nullptr) canvas_->update();
}

}  // namespace vz::platform
