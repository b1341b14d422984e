// Synthesized touch events on the canvas, offscreen: a finger is the left
// button, a finger held still the right one, two fingers pinch, and Qt makes
// no mouse events of a touch the canvas took.
#include "platform/canvas_touch.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QEventPoint>
#include <QPointingDevice>
#include <QTouchEvent>
#include <memory>
#include <vector>

#include "application.h"
#include "platform/canvas_widget.h"

namespace vz::platform {
namespace {

// One signal caught from the touch handler or the canvas; for a pinch, X holds the factor and Y
// the x of the end point.
struct Recorded {
  char What;  // 'p'ress, 'm'ove, 'r'elease, 'z' pinch
  int Button;
  float X, Y;
};

class CanvasTouchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    EnsureApplication();
    // The touch-screen device the synthesized events are sent from; the fixture owns it, so it
    // outlives every event built in Send.
    screen_ = std::make_unique<QPointingDevice>(
        "test touch screen", 1001, QInputDevice::DeviceType::TouchScreen,
        QPointingDevice::PointerType::Finger,
        QInputDevice::Capability::Position | QInputDevice::Capability::Area, 10, 0);
    canvas_ = std::make_unique<CanvasWidget>();
    canvas_->resize(200, 100);  // 25 pixels a unit: (100, 50) is the origin
    canvas_->show();
    touch_ = new CanvasTouch(canvas_.get(), canvas_.get());
    QObject::connect(touch_, &CanvasTouch::pointerPressed, [this](int b, int, float x, float y) {
      seen_.push_back({'p', b, x, y});
    });
    QObject::connect(touch_, &CanvasTouch::pointerMoved, [this](int b, int, float x, float y) {
      seen_.push_back({'m', b, x, y});
    });
    QObject::connect(touch_, &CanvasTouch::pointerReleased, [this](int b, int, float x, float y) {
      seen_.push_back({'r', b, x, y});
    });
    // The pinch's first point is not kept; only the factor and the end point's x are recorded.
    QObject::connect(touch_, &CanvasTouch::pinched, [this](float factor, QPointF, QPointF to) {
      seen_.push_back({'z', 0, factor, float(to.x())});
    });
    // Mouse presses on the canvas are recorded as 'M', so a press Qt made from a touch would show
    // up as an extra entry.
    QObject::connect(canvas_.get(), &CanvasWidget::pointerPressed,
                     [this](int b, int, float x, float y) { seen_.push_back({'M', b, x, y}); });
  }

  // Sends the touch event of these points: (id, state, x, y) on the canvas.
  struct Finger {
    int Id;
    QEventPoint::State State;
    double X, Y;
  };
  // Each point gets its canvas position as the local one and its mapped screen position as the
  // global one; the event is delivered synchronously to the canvas.
  void Send(QEvent::Type type, const std::vector<Finger>& fingers) {
    QList<QEventPoint> points;
    for (const Finger& f : fingers) {
      const QPointF global = canvas_->mapToGlobal(QPointF(f.X, f.Y));
      points.append(QEventPoint(f.Id, f.State, QPointF(f.X, f.Y), global));
    }
    QTouchEvent event(type, screen_.get(), Qt::NoModifier, points);
    QCoreApplication::sendEvent(canvas_.get(), &event);
  }

  // Spins the event loop for at least ms milliseconds so timers, such as the long press, and
  // posted events get to run.
  static void Wait(int ms) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  }

  std::unique_ptr<QPointingDevice> screen_;
  std::unique_ptr<CanvasWidget> canvas_;
  CanvasTouch* touch_ = nullptr;
  std::vector<Recorded> seen_;
};

TEST_F(CanvasTouchTest, AFingerDragsWithTheLeftButtonInCanvasUnits) {
  // With the origin at pixel (100, 50) and 25 pixels a unit, pixel (125, 25) is unit (1, 1), since
  // y grows upward; the move to x 150 gives x 2.
  Send(QEvent::TouchBegin, {{0, QEventPoint::Pressed, 125, 25}});
  Send(QEvent::TouchUpdate, {{0, QEventPoint::Updated, 150, 25}});
  Send(QEvent::TouchEnd, {{0, QEventPoint::Released, 150, 25}});
  ASSERT_EQ(seen_.size(), 3u);
  EXPECT_EQ(seen_[0].What, 'p');
  EXPECT_EQ(seen_[0].Button, 1);
  EXPECT_FLOAT_EQ(seen_[0].X, 1);
  EXPECT_FLOAT_EQ(seen_[0].Y, 1);
  EXPECT_EQ(seen_[1].What, 'm');
  EXPECT_FLOAT_EQ(seen_[1].X, 2);
  EXPECT_EQ(seen_[2].What, 'r');
  EXPECT_EQ(seen_[2].Button, 1);
  Wait(50);  // a mouse event Qt might have made of the touch would come now
  EXPECT_EQ(seen_.size(), 3u) << "the touch was also given as a mouse press";
}

TEST_F(CanvasTouchTest, AFingerHeldStillBecomesARightPress) {
  // Nothing is pressed at once: the 750 ms wait lets the finger turn into button 2, and lifting it
  // releases button 2.
  Send(QEvent::TouchBegin, {{0, QEventPoint::Pressed, 100, 50}});
  EXPECT_TRUE(seen_.empty()) << "nothing is pressed until the finger moves, lifts or waits";
  Wait(750);
  ASSERT_EQ(seen_.size(), 1u);
  EXPECT_EQ(seen_[0].What, 'p');
  EXPECT_EQ(seen_[0].Button, 2);
  Send(QEvent::TouchEnd, {{0, QEventPoint::Released, 100, 50}});
  ASSERT_EQ(seen_.size(), 2u);
  EXPECT_EQ(seen_[1].What, 'r');
  EXPECT_EQ(seen_[1].Button, 2);
}

TEST_F(CanvasTouchTest, TwoFingersPinchAndALiftedOneEndsIt) {
  // The fingers stand 40 pixels apart and spread to 80, so the factor is 80 / 40 = 2; neither
  // finger records a press.
  Send(QEvent::TouchBegin, {{0, QEventPoint::Pressed, 80, 50}, {1, QEventPoint::Pressed, 120, 50}});
  Send(QEvent::TouchUpdate,
       {{0, QEventPoint::Updated, 60, 50}, {1, QEventPoint::Updated, 140, 50}});
  ASSERT_EQ(seen_.size(), 1u);
  EXPECT_EQ(seen_[0].What, 'z');
  EXPECT_FLOAT_EQ(seen_[0].X, 2);  // the spread doubled
  // Lifting one finger ends the pinch; the remaining finger's move, long wait and release must add
  // nothing.
  Send(QEvent::TouchUpdate,
       {{0, QEventPoint::Stationary, 60, 50}, {1, QEventPoint::Released, 140, 50}});
  Send(QEvent::TouchUpdate, {{0, QEventPoint::Updated, 20, 20}});
  Wait(750);
  Send(QEvent::TouchEnd, {{0, QEventPoint::Released, 20, 20}});
  EXPECT_EQ(seen_.size(), 1u) << "the finger left behind pressed, dragged or pinched";
}

TEST_F(CanvasTouchTest, ACancelledTouchReleasesWhatItPressed) {
  Send(QEvent::TouchBegin, {{0, QEventPoint::Pressed, 100, 50}});
  Send(QEvent::TouchUpdate, {{0, QEventPoint::Updated, 130, 50}});
  // A cancel carries no points; the handler must still release button 1, which the 30-pixel drag
  // pressed.
  Send(QEvent::TouchCancel, {});
  ASSERT_FALSE(seen_.empty());
  EXPECT_EQ(seen_.back().What, 'r');
  EXPECT_EQ(seen_.back().Button, 1);
}

}  // namespace
}  // namespace vz::platform
