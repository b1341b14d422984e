// The view menu and the canvas's zoom keys: Ctrl+= (Ctrl++) and Ctrl+- step,
// Ctrl+0 fits the figures, Ctrl+1 is 100 % and the start view, Ctrl+wheel
// steps about the pointer. The commands themselves are headless
// (interaction/view_zoom); this binds them and keeps the scroll bars on the
// window the zoom chose.
#pragma once

#include <QObject>
#include <QPointer>

#include "interaction/canvas_session.h"
#include "interaction/view_zoom.h"
#include "texts/script.h"

class QAction;
class QMenu;
class QScrollBar;
class QShortcut;

namespace vz::platform {

class CanvasWidget;
class MainWindow;

class ViewWiring : public QObject {
  Q_OBJECT

 public:
  ViewWiring(MainWindow& window, CanvasSession& session);

  // F11, the menu item, and Esc while presenting.
  void Present(bool on);

  // Captions in the chosen script; again after each switch.
  void ApplyCaptions(Script script);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QAction* AddCommand(const char* name, const char* shortcuts, ZoomCommand command);
  void FollowView();

  MainWindow& window_;
  CanvasSession& session_;
  QMenu* menu_ = nullptr;
  QAction* present_ = nullptr;
  QAction* large_ = nullptr;
  QShortcut* leave_ = nullptr;
  QPointer<CanvasWidget> canvas_;
  QPointer<QScrollBar> horizontal_;
  QPointer<QScrollBar> vertical_;
};

}  // namespace vz::platform
