// A finger on a button: a tap clicks it, and a finger held still for the
// long-press time shows the button's help, as a right press does with the
// mouse, without clicking it. Qt's own mouse events made of a touch would
// click at once and never reach the help.
#pragma once

#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QTimer>
#include <functional>

class QAbstractButton;

namespace vz::platform {

class ButtonTouchHelp : public QObject {
  Q_OBJECT

 public:
  explicit ButtonTouchHelp(std::function<void(QObject* button)> showHelp,
                           QObject* parent = nullptr);

  // The button takes its touches from now on.
  void Watch(QAbstractButton* button);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Forget();

  std::function<void(QObject*)> showHelp_;
  QTimer hold_;
  QPointer<QAbstractButton> held_;  // the button under a finger still down
  QPointF from_;                    // where that finger came down, on the screen
  bool helped_ = false;             // the hold has shown the help: no click
};

}  // namespace vz::platform
