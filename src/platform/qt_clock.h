// The playback timer and clock on Qt: a 1 ms timer on the user-interface
// thread and the time of day in seconds.
#pragma once

#include <QObject>
#include <QTimer>
#include <functional>

#include "animation/animation.h"

namespace vz::platform {

class QtPlaybackClock : public QObject, public PlaybackClock {
  Q_OBJECT

 public:
  // `tick` runs at every timer event while the timer is on.
  explicit QtPlaybackClock(std::function<void()> tick, QObject* parent = nullptr);

  double Now() const override;
  void SetTimer(bool on) override;
  bool TimerOn() const { return timer_.isActive(); }

 private:
  QTimer timer_;
  std::function<void()> tick_;
};

}  // namespace vz::platform
