// Qt's timer and wall clock behind the playback pacing.
#include "platform/qt_clock.h"

#include <QTime>

namespace vz::platform {

QtPlaybackClock::QtPlaybackClock(std::function<void()> tick, QObject* parent)
    : QObject(parent), tick_(std::move(tick)) {
  // The pacing comes from the step delay; the timer only has to fire often.
  timer_.setInterval(1);
  timer_.setTimerType(Qt::PreciseTimer);
  connect(&timer_, &QTimer::timeout, this, [this] {
    if (tick_) tick_();
  });
}

double QtPlaybackClock::Now() const { return QTime::currentTime().msecsSinceStartOfDay() / 1000.0; }

void QtPlaybackClock::SetTimer(bool on) {
  if (on && !timer_.isActive()) timer_.start();
  if (!on) timer_.stop();
}

}  // namespace vz::platform
