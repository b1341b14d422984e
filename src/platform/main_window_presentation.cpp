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

// The presentation's buttons grow from the design's size, as their places
// do, whatever size the large controls gave them.
QFont PresentationFont() {
  QFont font;
  font.setPointSizeF(font.pointSizeF() * kPresentationButtonScale);
  return font;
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
    fontsBeforePresenting_.clear();
    for (QWidget* widget : enlarged) {
      if (widget == nullptr) continue;
      fontsBeforePresenting_.emplace_back(widget, widget->font());
      widget->setFont(PresentationFont());
    }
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
    // Back to the fonts they had, large controls included.
    for (const auto& [widget, font] : fontsBeforePresenting_) widget->setFont(font);
    fontsBeforePresenting_.clear();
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
