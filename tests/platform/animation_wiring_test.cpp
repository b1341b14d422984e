// The animation buttons and the speed bar behind real Qt controls, with Qt's
// timer driving playback.
#include "platform/animation_wiring.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QMouseEvent>
#include <QToolButton>
#include <memory>

#include "application.h"
#include "interaction/pointer_machine.h"
#include "interaction/tool_buttons.h"

namespace vz::platform {
namespace {

// Five tool buttons in a row and a speed bar from 0 to 100, set at 50, all belong to frame, so
// destroying frame frees them. The same buttons also act as the command table's Command6. The
// wiring is built last, after the help hook and the commands exist.
class AnimationWiringTest : public ::testing::Test {
 protected:
  void SetUp() override {
    EnsureApplication();
    StartSession(session);
    frame = std::make_unique<QWidget>();
    frame->resize(200, 60);
    for (int i = 0; i < 5; ++i) {
      buttons[i] = new QToolButton(frame.get());
      buttons[i]->setGeometry(4 + i * 20, 4, 19, 19);
      controls.Buttons[i] = buttons[i];
    }
    speed = new QScrollBar(Qt::Horizontal, frame.get());
    speed->setRange(0, 100);
    speed->setValue(50);
    controls.Speed = speed;
    frame->show();
    session.Hooks.ShowHelp = [this](int n) { help = n; };
    WindowControls window;
    window.Command6 = buttons;
    commands = std::make_unique<CommandTable>(window);
    wiring = std::make_unique<AnimationWiring>(session, controls, *commands);
  }

  // Enabled and visible, as the buttons show them: record, stop, play,
  // delete, pause.
  std::string Shown() const {
    std::string s;
    // '-' means hidden, 'E' enabled and 'd' disabled, in the order record, stop, play, delete,
    // pause.
    for (QToolButton* b : buttons) s += !b->isVisible() ? '-' : b->isEnabled() ? 'E' : 'd';
    return s;
  }

  // Spins the event loop for the given wall-clock time so Qt timers fire during the wait.
  void RunEvents(int milliseconds) {
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < milliseconds) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  }

  CanvasSession session;
  std::unique_ptr<QWidget> frame;
  std::array<QToolButton*, 5> buttons{};
  QScrollBar* speed = nullptr;
  AnimationControls controls;
  std::unique_ptr<CommandTable> commands;
  std::unique_ptr<AnimationWiring> wiring;
  int help = 0;
};

// Record enables only stop. Stop clears the canvas and enables play and delete. At full speed,
// play hides itself and shows pause in its place, and within 200 ms the replay redraws the
// rectangle. Pause is followed by stop, and delete erases the log and returns to the starting
// state.
TEST_F(AnimationWiringTest, ButtonsFollowRecordingAndPlayback) {
  EXPECT_EQ(Shown(), "Eddd-");
  buttons[0]->click();
  EXPECT_EQ(Shown(), "dEdd-");
  SelectTool(session, 15);  // rectangle
  OnPress(session, 1, 0, 0, 0);
  OnMove(session, 1, 0, 2, 2);
  OnRelease(session, 1, 0, 2, 2);
  ASSERT_EQ(session.CurrentDrawing.ShapeCount, 1);
  buttons[1]->click();
  EXPECT_EQ(Shown(), "ddEE-");
  EXPECT_EQ(session.CurrentDrawing.ShapeCount, 0);

  speed->setValue(100);
  buttons[2]->click();
  EXPECT_EQ(Shown(), "dE-dE");
  EXPECT_EQ(buttons[4]->geometry(), buttons[2]->geometry());
  RunEvents(200);
  EXPECT_EQ(session.CurrentDrawing.ShapeCount, 1);
  buttons[4]->click();
  EXPECT_EQ(Shown(), "dEEE-");
  EXPECT_EQ(session.AnimationState, kAnimationPaused);
  buttons[1]->click();
  EXPECT_EQ(session.CurrentDrawing.ShapeCount, 0);
  buttons[3]->click();
  EXPECT_EQ(Shown(), "Eddd-");
  EXPECT_EQ(session.ActionLog, "");
}

// A right press on the delete button calls the ShowHelp hook with 40.
TEST_F(AnimationWiringTest, RightPressShowsTheButtonsHelp) {
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::RightButton,
                    Qt::RightButton, Qt::NoModifier);
  QCoreApplication::sendEvent(buttons[3], &press);
  EXPECT_EQ(help, 40);
}

}  // namespace
}  // namespace vz::platform
