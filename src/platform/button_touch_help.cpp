/*
 * Turns touches on watched buttons into taps and long presses. On TouchBegin an enabled button is
 * shown pressed and a one-shot timer of the long-press time starts. If the timer fires first, the
 * button is let up and its help is shown. Lifting the finger before then, within the slop
 * distance, clicks the button. A slide, a second finger or a cancel forgets the touch, clearing
 * held_, helped_ and the timer.
 */
#include "platform/button_touch_help.h"

#include <QAbstractButton>
#include <QEventPoint>
#include <QLineF>
#include <QTouchEvent>
#include <cmath>
#include <utility>

#include "interaction/touch_gestures.h"

namespace vz::platform {

ButtonTouchHelp::ButtonTouchHelp(std::function<void(QObject*)> showHelp, QObject* parent)
    : QObject(parent), showHelp_(std::move(showHelp)) {
  hold_.setSingleShot(true);
  // Converts the long-press time from seconds to milliseconds, so 0.5 becomes 500.
  hold_.setInterval(int(std::lround(kLongPressSeconds * 1000)));
  connect(&hold_, &QTimer::timeout, this, [this] {
    // held_ is a QPointer, so it reads null if the button was deleted while the finger was down.
    if (held_ == nullptr) return;
    // Marks the touch as helped, so that the finger's later TouchEnd does not click.
    helped_ = true;
    held_->setDown(false);
    showHelp_(held_);
  });
}

void ButtonTouchHelp::Watch(QAbstractButton* button) {
  // Without this attribute the button receives no touch events for the filter to see.
  button->setAttribute(Qt::WA_AcceptTouchEvents);
  button->installEventFilter(this);
}

void ButtonTouchHelp::Forget() {
  hold_.stop();
  if (held_ != nullptr) held_->setDown(false);
  held_ = nullptr;
  helped_ = false;
}

bool ButtonTouchHelp::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type != QEvent::TouchBegin && type != QEvent::TouchUpdate && type != QEvent::TouchEnd &&
      type != QEvent::TouchCancel)
    return QObject::eventFilter(watched, event);
  auto* button = qobject_cast<QAbstractButton*>(watched);
  const auto* touch = static_cast<QTouchEvent*>(event);
  // Every touch event on a watched button is accepted and consumed, so Qt does not make mouse
  // presses out of it.
  event->accept();
  if (button == nullptr || touch->points().isEmpty() || type == QEvent::TouchCancel) {
    Forget();
    return true;
  }
  // A second finger makes it no tap and no hold.
  if (touch->points().size() > 1) {
    Forget();
    return true;
  }
  const QPointF at = touch->points().first().globalPosition();
  if (type == QEvent::TouchBegin) {
    Forget();
    // A disabled button swallows the touch but is neither pressed down nor clicked.
    if (!button->isEnabled()) return true;
    held_ = button;
    from_ = at;
    button->setDown(true);
    hold_.start();
    return true;
  }
  // Touch events for a button other than the held one are swallowed with no effect.
  if (held_ != button) return true;
  // The distance is measured in screen coordinates, from where the finger first came down.
  if (QLineF(from_, at).length() > kTouchSlopPixels) {  // a slide, not a tap
    Forget();
    return true;
  }
  if (type == QEvent::TouchEnd) {
    // It is a tap only while the timer still runs and no help was shown. Forget runs before the
    // click, so the button is already up when the click's handlers run.
    const bool tapped = !helped_ && hold_.isActive();
    Forget();
    if (tapped) button->click();
  }
  return true;
}

}  // namespace vz::platform
