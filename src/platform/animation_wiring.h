// Connects the animation buttons Command6(0..4) and the speed bar HScroll2
// to recording and playback of the canvas session, drives playback with
// Qt's timer, and keeps the buttons' enabling and visibility in step.
#pragma once

#include <QAbstractButton>
#include <QLabel>
#include <QObject>
#include <QScrollBar>
#include <array>
#include <functional>

#include "animation/animation.h"
#include "interaction/canvas_session.h"
#include "platform/command_table.h"
#include "platform/qt_clock.h"
#include "platform/window_controls.h"

namespace vz::platform {

// The controls of the animation frame; any of them may be missing.
struct AnimationControls {
  std::array<QAbstractButton*, 5> Buttons{};  // Command6(0..4)
  QScrollBar* Speed = nullptr;                // HScroll2
  QLabel* PaletteImage = nullptr;             // Picture5(0), for replayed colour picks
};

AnimationControls AnimationControlsOf(const WindowControls& controls);

class AnimationWiring : public QObject {
  Q_OBJECT

 public:
  // Binds the buttons Command6(0..4) as commands; their enabling follows the
  // player's state.
  AnimationWiring(CanvasSession& session, AnimationControls controls, CommandTable& commands,
                  QObject* parent = nullptr);
  ~AnimationWiring() override;
  AnimationWiring(const AnimationWiring&) = delete;
  AnimationWiring& operator=(const AnimationWiring&) = delete;

  // The log's player state, for opening, saving and new patterns.
  Animation& State() { return animation_; }
  // Shows Animation.Buttons on the buttons.
  void SyncButtons();

 signals:
  // A step was played or the canvas restored: palettes and read-outs may
  // have changed with it.
  void stepped();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Button(int index);
  Color PaletteImageColour(float x, float y) const;

  CanvasSession& session_;
  AnimationControls controls_;
  CommandTable& commands_;
  Animation animation_;
  QtPlaybackClock clock_;
};

}  // namespace vz::platform
