// Touch on the canvas: Qt's touch events fed to the headless gesture machine
// (interaction/touch_gestures), whose steps come out as the canvas's pointer
// presses, moves and releases, or as a pinch of the view. The pen goes the
// same way. Touches and pen strokes taken here are never also turned into
// mouse events by Qt.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QTimer>
#include <vector>

#include "interaction/touch_gestures.h"

namespace vz::platform {

class CanvasWidget;

class CanvasTouch : public QObject {
  Q_OBJECT

 public:
  explicit CanvasTouch(CanvasWidget* canvas, QObject* parent = nullptr);

 signals:
  // In canvas units and the old button codes, as the widget's own signals.
  void pointerPressed(int button, int shift, float x, float y);
  void pointerMoved(int button, int shift, float x, float y);
  void pointerReleased(int button, int shift, float x, float y);
  // In canvas pixels.
  void pinched(float factor, QPointF from, QPointF to);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Feed(const std::vector<TouchPoint>& touching);
  void ArmLongPress();
  void Run(const std::vector<GestureStep>& steps);
  double Now() const { return double(clock_.nsecsElapsed()) / 1e9; }

  QPointer<CanvasWidget> canvas_;
  const QObject* watched_;  // the canvas, for telling its events apart
  TouchGestures gestures_;
  QElapsedTimer clock_;
  QTimer longPress_;
  int buttons_ = 0;  // held, for the moves
  bool penDown_ = false;
};

}  // namespace vz::platform
