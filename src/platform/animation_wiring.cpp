// Qt events of the animation frame into recording and playback.
#include "platform/animation_wiring.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPixmap>

#include "animation/playback.h"
#include "platform/qt_surface.h"
#include "texts/help_keys.h"

namespace vz::platform {


// The five buttons, the speed bar and the palette picture come straight from the window's arrays.
// Every use below checks each of them for null.
AnimationControls AnimationControlsOf(const WindowControls& w) {
  AnimationControls c;
  for (int i = 0; i < 5; ++i) c.Buttons[i] = w.Command6[i];
  c.Speed = w.HScroll2;
  c.PaletteImage = w.Picture5[0];
  return c;
}

AnimationWiring::AnimationWiring(CanvasSession& session, AnimationControls controls,
                                 CommandTable& commands, QObject* parent)
    : QObject(parent),
      session_(session),
      controls_(controls),
      commands_(commands),
      clock_([this] {
        // A step is signalled only when the tick moved StepIndex, so ticks that play nothing cause
        // no refresh.
        const int before = animation_.StepIndex;
        PlaybackTick(session_, animation_);
        if (animation_.StepIndex != before) emit stepped();
      }) {
  // The player reaches the timer through this pointer. Both members live and die with the wiring.
  animation_.Clock = &clock_;
  animation_.ButtonsChanged = [this] { SyncButtons(); };
  animation_.PaletteImageColour = [this](float x, float y) { return PaletteImageColour(x, y); };
  // Lets the session switch the playback timer. The destructor clears this hook again.
  session_.Hooks.PlaybackTimer = [this](bool on) { SetPlaybackTimer(animation_, on); };

  for (int i = 0; i < 5; ++i) {
    QAbstractButton* button = controls_.Buttons[i];
    if (button == nullptr) continue;
    // Enabling goes through the command table's SetAvailable, not through the widget itself. The
    // event filter takes the right presses for help.
    commands_.Bind({ControlArray::Command6, i}, [this, i] { Button(i); });
    button->installEventFilter(this);
  }
  // The bar shows 50 from the layout pass, but the delay stays at its start
  // value until the bar is first moved.
  if (controls_.Speed != nullptr)
    connect(controls_.Speed, &QScrollBar::valueChanged, this,
            [this](int v) { SpeedChanged(animation_, v); });
  SyncButtons();
}

AnimationWiring::~AnimationWiring() {
  // The session may outlive the wiring; its text commits must not reach us.
  session_.Hooks.PlaybackTimer = nullptr;
  // Stops the playback clock before the members are destroyed.
  clock_.SetTimer(false);
}

void AnimationWiring::Button(int index) {
  // Play copies the bar's current position into Speed at every press, whether or not valueChanged
  // has fired.
  if (index == kPlayButton && controls_.Speed != nullptr) animation_.Speed = controls_.Speed->value();
  if (PressAnimationButton(session_, animation_, index)) emit stepped();
}

void AnimationWiring::SyncButtons() {
  // Record, stop and delete are always visible; the player state decides whether play and pause
  // show.
  const AnimationButtons& b = animation_.Buttons;
  const auto set = [this](int i, bool visible, bool enabled) {
    if (controls_.Buttons[i] == nullptr) return;
    controls_.Buttons[i]->setVisible(visible);
    commands_.SetAvailable({ControlArray::Command6, i}, enabled);
  };
  set(kRecordButton, true, b.RecordEnabled);
  set(kStopButton, true, b.StopEnabled);
  set(kPlayButton, b.PlayVisible, b.PlayEnabled);
  set(kDeleteButton, true, b.DeleteEnabled);
  set(kPauseButton, b.PauseVisible(), b.PauseEnabled);
  // Pause lies on top of play.
  if (controls_.Buttons[kPlayButton] != nullptr && controls_.Buttons[kPauseButton] != nullptr)
    controls_.Buttons[kPauseButton]->setGeometry(controls_.Buttons[kPlayButton]->geometry());
}

// A right press on any of the five buttons shows help number kFirstAnimationButtonHelp plus its
// index (button 2 shows base + 2) and is swallowed. Every other event passes on, so left clicks
// still reach the button.
bool AnimationWiring::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::MouseButtonPress) return QObject::eventFilter(watched, event);
  const auto* mouse = static_cast<QMouseEvent*>(event);
  if (mouse->button() != Qt::RightButton) return QObject::eventFilter(watched, event);
  for (int i = 0; i < 5; ++i)
    if (controls_.Buttons[i] == watched) {
      if (session_.Hooks.ShowHelp) session_.Hooks.ShowHelp(kFirstAnimationButtonHelp + i);
      return true;
    }
  return QObject::eventFilter(watched, event);
}

Color AnimationWiring::PaletteImageColour(float x, float y) const {
  // The line already put the recorded colour on the swatch; it stands in
  // when the picture cannot answer.
  const Color recorded = session_.Palette.SwatchColor;
  // The swatch colour is the answer whenever there is no label or no pixmap.
  if (controls_.PaletteImage == nullptr || controls_.PaletteImage->pixmap().isNull())
    return recorded;
  const QImage image = controls_.PaletteImage->pixmap().toImage();
  // Coordinates are truncated to whole pixels. A point outside the image falls back to the
  // recorded colour.
  const QPoint at(static_cast<int>(x), static_cast<int>(y));
  if (!image.valid(at)) return recorded;
  return FromQRgb(image.pixel(at));
}

}  // namespace vz::platform
