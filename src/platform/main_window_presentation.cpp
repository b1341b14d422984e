// Presentation mode: the canvas alone on the whole screen for a projector or
// a whiteboard. The tools, the player and the music keep running; only what
// shows changes, so leaving it gives back the window exactly as it was.
#include <QAction>
#include <QFont>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>

#include "platform/canvas_widget.h"
#include "platform/main_window.h"
#include "platform/note_box.h"
#include "shell/presentation_layout.h"

namespace vz::platform {
namespace {

void ScaleFont(QWidget* widget, bool up) {
  if (widget == nullptr) return;
  QFont font = widget->font();
  if (up) {
    font.setPointSizeF(font.pointSizeF() * kPresentationButtonScale);
  } else {
    font = QFont();  // back to the application's, which the window used
  }
  widget->setFont(font);
}

}  // namespace

void MainWindow::SetPresenting(bool on) {
  if (on == presenting_) return;
  WindowControls& c = controls_;
  // The courseware's buttons and label keep the visibility the player gives
  // them; everything else of the window steps aside.
  QWidget* const aside[] = {menuBar(), c.Frame1,   c.Frame2,      c.Frame3,     c.Frame4,
                            c.Frame5,  c.Frame6,   c.Frame7,      c.Text1,      c.Text2,
                            c.HScroll4, c.VScroll4, c.Command2[0], c.Command2[1]};
  QWidget* const enlarged[] = {c.Command4, c.Command5, c.Command8, c.Label2};
  presenting_ = on;
  if (on) {
    maximizedBeforePresenting_ = isMaximized();
    geometryBeforePresenting_ = geometry();
    hiddenForPresenting_.clear();
    for (QWidget* widget : aside) {
      if (widget == nullptr || widget->isHidden()) continue;
      hiddenForPresenting_.push_back(widget);
      widget->hide();
    }
    for (QWidget* widget : enlarged) ScaleFont(widget, true);
    // A hidden menu bar's keys would go quiet with it: the window holds its
    // items meanwhile, so Ctrl+Z and the other menu keys keep working.
    for (QAction* action : menuBar()->findChildren<QAction*>()) addAction(action);
    showFullScreen();
    // Without a window manager the state alone moves nothing.
    if (QScreen* screen = this->screen()) setGeometry(screen->geometry());
  } else {
    for (QAction* action : menuBar()->findChildren<QAction*>()) removeAction(action);
    for (QWidget* widget : hiddenForPresenting_) widget->show();
    hiddenForPresenting_.clear();
    for (QWidget* widget : enlarged) ScaleFont(widget, false);
    if (maximizedBeforePresenting_) {
      showMaximized();
    } else {
      showNormal();
    }
    setGeometry(geometryBeforePresenting_);
  }
  PlaceControls();
  if (QWidget* canvas = Canvas()) canvas->setFocus();
}

}  // namespace vz::platform
