#include "platform/canvas_touch.h"

#include <QEventPoint>
#include <QTabletEvent>
#include <QTouchEvent>
#include <algorithm>
#include <cmath>

#include "platform/canvas_widget.h"

namespace vz::platform {
namespace {

// Touch ids are small counts from zero; the pen stands apart from them.
constexpr int kPenId = -1;

}  // namespace

CanvasTouch::CanvasTouch(CanvasWidget* canvas, QObject* parent)
    : QObject(parent), canvas_(canvas), watched_(canvas) {
  clock_.start();
  longPress_.setSingleShot(true);
  // A coarse timer may fire a little early; the gesture machine then waits
  // on, and the timer is set again for the rest.
  longPress_.setTimerType(Qt::PreciseTimer);
  connect(&longPress_, &QTimer::timeout, this, [this] {
    Run(gestures_.Tick(Now()));
    ArmLongPress();
  });
  if (canvas_ == nullptr) return;
  canvas_->setAttribute(Qt::WA_AcceptTouchEvents);
  canvas_->installEventFilter(this);
}

bool CanvasTouch::eventFilter(QObject* watched, QEvent* event) {
  // Compared as a plain object: while the canvas is being destroyed its
  // events still pass here, and the guarded pointer would cast it down to
  // a canvas that no longer is one.
  if (watched != watched_) return QObject::eventFilter(watched, event);
  switch (event->type()) {
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd: {
      auto* touch = static_cast<QTouchEvent*>(event);
      std::vector<TouchPoint> touching;
      for (const QEventPoint& point : touch->points()) {
        if (point.state() == QEventPoint::Released) continue;
        // From the screen position: a widget's own one is not always filled
        // in for it (an event sent rather than posted).
        const QPointF at = canvas_->mapFromGlobal(point.globalPosition());
        touching.push_back({point.id(), float(at.x()), float(at.y())});
      }
      Feed(touching);
      event->accept();
      return true;
    }
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease: {
      // The pen is one more finger: its long press is a right press too.
      auto* pen = static_cast<QTabletEvent*>(event);
      if (event->type() == QEvent::TabletPress) penDown_ = true;
      if (!penDown_) return false;  // hovering: Qt's mouse moves show the markers
      if (event->type() == QEvent::TabletRelease) penDown_ = false;
      std::vector<TouchPoint> touching;
      if (penDown_) touching.push_back({kPenId, float(pen->position().x()), float(pen->position().y())});
      Feed(touching);
      event->accept();
      return true;
    }
    case QEvent::TouchCancel:
      longPress_.stop();
      Run(gestures_.Cancel());
      event->accept();
      return true;
    default:
      return QObject::eventFilter(watched, event);
  }
}

void CanvasTouch::Feed(const std::vector<TouchPoint>& touching) {
  Run(gestures_.Touch(touching, Now()));
  ArmLongPress();
}

void CanvasTouch::ArmLongPress() {
  if (gestures_.Waiting()) {
    const double due = gestures_.LongPressDue() - Now();
    longPress_.start(std::max(0, int(std::ceil(due * 1000))));
  } else {
    longPress_.stop();
  }
}

void CanvasTouch::Run(const std::vector<GestureStep>& steps) {
  if (canvas_ == nullptr) return;
  for (const GestureStep& step : steps) {
    const UnitPoint at = canvas_->ToUnits(QPointF(step.X, step.Y));
    switch (step.What) {
      case GestureStep::Kind::kPress:
        buttons_ |= step.Button;
        emit pointerPressed(step.Button, 0, at.X, at.Y);
        break;
      case GestureStep::Kind::kMove:
        emit pointerMoved(buttons_, 0, at.X, at.Y);
        break;
      case GestureStep::Kind::kRelease:
        buttons_ &= ~step.Button;
        emit pointerReleased(step.Button, 0, at.X, at.Y);
        break;
      case GestureStep::Kind::kPinch:
        emit pinched(step.Factor, QPointF(step.X, step.Y), QPointF(step.ToX, step.ToY));
        break;
    }
  }
}

}  // namespace vz::platform
