// The canvas widget offscreen: it shows the surface, follows its size, maps
// the pointer into canvas units and pans with the scroll bars.
#include "platform/canvas_widget.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>

#include "application.h"
#include "render/canvas_view.h"

namespace vz::platform {
namespace {

// Only makes sure a QApplication exists; each test builds its own canvas.
struct CanvasWidgetFixture : ::testing::Test {
  void SetUp() override { EnsureApplication(); }
};

TEST_F(CanvasWidgetFixture, ResizeCentresTheViewAndAsksForARedraw) {
  CanvasWidget canvas;
  int redraws = 0;
  QObject::connect(&canvas, &CanvasWidget::redrawRequested, [&] { ++redraws; });
  // 200 by 100 pixels at 25 pixels a unit is 8 by 4 units, so the centred view runs from -4 to 4
  // across and -2 to 2 up.
  canvas.resize(200, 100);
  canvas.show();
  EXPECT_EQ(canvas.Surface().WidthPixels(), 200);
  EXPECT_EQ(canvas.Surface().HeightPixels(), 100);
  EXPECT_FLOAT_EQ(canvas.View().ViewRight, 4);
  EXPECT_FLOAT_EQ(canvas.View().ViewTop, 2);
  EXPECT_FLOAT_EQ(canvas.Surface().Window().Left, -4);
  EXPECT_GE(redraws, 1);
}

TEST_F(CanvasWidgetFixture, ShowsWhatIsDrawnOnTheSurface) {
  CanvasWidget canvas;
  canvas.resize(100, 100);
  canvas.show();
  // The low byte is red, so the square must show as pure red while a point outside it stays white.
  canvas.Surface().SetFillColor(0x0000FF);
  canvas.Surface().DrawPolygonPixels({{10, 10}, {40, 10}, {40, 40}, {10, 40}});
  const QImage shown = canvas.grab().toImage();
  EXPECT_EQ(shown.pixelColor(20, 20), QColor(255, 0, 0));
  EXPECT_EQ(shown.pixelColor(70, 70), QColor(255, 255, 255));
}

TEST_F(CanvasWidgetFixture, PointerEventsArriveInCanvasUnits) {
  CanvasWidget canvas;
  canvas.resize(200, 100);
  canvas.show();
  std::vector<std::tuple<int, int, float, float>> presses;
  QObject::connect(
      &canvas, &CanvasWidget::pointerPressed,
      [&](int button, int shift, float x, float y) { presses.emplace_back(button, shift, x, y); });
  // Pixel (150, 25) is 50 right of and 25 above the centre (100, 50), which is unit (2, 1); the
  // right button arrives as 2 and Shift with Ctrl as shift state 3.
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(150, 25), QPointF(150, 25), Qt::RightButton,
                    Qt::RightButton, Qt::ShiftModifier | Qt::ControlModifier);
  QCoreApplication::sendEvent(&canvas, &press);
  ASSERT_EQ(presses.size(), 1u);
  EXPECT_EQ(presses[0], std::make_tuple(2, 3, 2.0f, 1.0f));
}

TEST_F(CanvasWidgetFixture, ScrollBarsPanTheSharedView) {
  CanvasView sessionView = StartView(1, 200, 100);
  CanvasWidget canvas;
  // The canvas is handed the caller's view, so the scroll bars must change sessionView itself.
  canvas.UseView(&sessionView);
  canvas.resize(200, 100);
  QScrollBar horizontal(Qt::Horizontal);
  QScrollBar vertical(Qt::Vertical);
  CanvasScrollController controller(&horizontal, &vertical, &canvas);
  // The horizontal bar runs from 0 to 100 and starts at 50, the middle, for the centred view.
  EXPECT_EQ(horizontal.maximum(), 100);
  EXPECT_EQ(horizontal.value(), 50);
  int redraws = 0;
  QObject::connect(&canvas, &CanvasWidget::redrawRequested, [&] { ++redraws; });
  // Each bar change asks for one redraw, two in all; x at 0 pans fully left to a view of -8 to 0,
  // and y at 100 puts the top at 0 and the bottom at -4.
  horizontal.setValue(0);
  vertical.setValue(100);
  EXPECT_EQ(redraws, 2);
  EXPECT_FLOAT_EQ(sessionView.ViewLeft, -8);
  EXPECT_FLOAT_EQ(sessionView.ViewRight, 0);
  EXPECT_FLOAT_EQ(sessionView.ViewTop, 0);
  EXPECT_FLOAT_EQ(canvas.Surface().Window().Bottom, -4);
}

}  // namespace
}  // namespace vz::platform
