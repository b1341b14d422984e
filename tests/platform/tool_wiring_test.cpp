// The canvas tools behind real Qt controls, offscreen: tool buttons, mouse
// events on the canvas widget, the Edit menu's Undo and the palettes.
#include "platform/tool_wiring.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QToolButton>
#include <memory>

#include "application.h"
#include "platform/canvas_input.h"
#include "platform/canvas_widget.h"

namespace vz::platform {
namespace {

// Builds one canvas session with bare Qt widgets in place of the window's: 33 tool buttons, four
// lists, Undo and Redo actions, a colour swatch and a palette image. It then hands them all to
// ToolWiring.
class ToolWiringTest : public ::testing::Test {
 protected:
  void SetUp() override {
    canvas = std::make_unique<CanvasWidget>();
    canvas->resize(400, 300);  // x -8..8, y -6..6
    StartSession(session);
    input = std::make_unique<CanvasInput>(session, canvas.get());
    for (int i = 0; i < 33; ++i) {
      buttons.push_back(std::make_unique<QToolButton>());
      controls.ToolButtons[i] = buttons.back().get();
    }
    // The lists are one row high inside the tool frame, as in the window.
    frame.resize(200, 100);
    frame.show();
    for (int i = 0; i < 4; ++i) {
      lists.push_back(std::make_unique<QListWidget>(&frame));
      lists.back()->resize(60, 18);
      // With one 18-pixel row showing, the tests expect the bar's value and the session's top
      // index of the list to agree.
      lists.back()->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
      controls.Lists[i] = lists.back().get();
    }
    window.Menu[static_cast<int>(MenuItem::Undo)] = &undo;
    window.Menu[static_cast<int>(MenuItem::Redo)] = &redo;
    // The tool buttons double as the window's Command10 entries, so CommandTable and ToolWiring
    // see the same widgets.
    for (int i = 0; i < 33; ++i) window.Command10[i] = buttons[i].get();
    controls.Swatch = &swatch;
    // A 20 by 10 image split into two 10-pixel cells, the left near-white and the right qRgb(0x00,
    // 0x80, 0xFF); presses at x 5 and x 15 land in one each.
    QImage cells(20, 10, QImage::Format_RGB32);
    cells.fill(qRgb(0xFF, 0xFC, 0xFF));
    for (int x = 10; x < 20; ++x)
      for (int y = 0; y < 10; ++y) cells.setPixel(x, y, qRgb(0x00, 0x80, 0xFF));
    paletteImage.setPixmap(QPixmap::fromImage(cells));
    controls.PaletteImage = &paletteImage;
    // CommandTable and ToolWiring are built last, once every control they are handed is filled in.
    commands = std::make_unique<CommandTable>(window);
    wiring = std::make_unique<ToolWiring>(session, controls, *commands);
    canvas->show();
  }

  // Takes canvas units, not pixels: at 25 pixels per unit with y pointing up, x -4, y -2 lands on
  // pixel (100, 200).
  void Mouse(QEvent::Type type, float x, float y, Qt::MouseButton button, Qt::MouseButtons held) {
    const QPointF at((x + 8) * 25, (6 - y) * 25);
    QMouseEvent event(type, at, at, button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(canvas.get(), &event);
  }
  // Sends a press, two moves with the left button held (midway, then at the end) and a release,
  // the events a real drag delivers to the canvas.
  void Drag(float x1, float y1, float x2, float y2) {
    Mouse(QEvent::MouseButtonPress, x1, y1, Qt::LeftButton, Qt::LeftButton);
    Mouse(QEvent::MouseMove, (x1 + x2) / 2, (y1 + y2) / 2, Qt::NoButton, Qt::LeftButton);
    Mouse(QEvent::MouseMove, x2, y2, Qt::NoButton, Qt::LeftButton);
    Mouse(QEvent::MouseButtonRelease, x2, y2, Qt::LeftButton, Qt::NoButton);
  }
  // Reads the canvas's drawn image through the same unit-to-pixel mapping Mouse uses.
  QColor PixelAt(float x, float y) const {
    return canvas->Surface().Image().pixelColor(int((x + 8) * 25), int((6 - y) * 25));
  }

  // Widgets below need the application before they are constructed.
  bool applicationReady = (EnsureApplication(), true);
  CanvasSession session;
  std::unique_ptr<CanvasWidget> canvas;
  std::unique_ptr<CanvasInput> input;
  std::vector<std::unique_ptr<QToolButton>> buttons;
  QWidget frame;
  // Declared after frame so the lists, which are frame's children, are destroyed first; in the
  // other order frame would delete them and the unique_ptrs would delete them again.
  std::vector<std::unique_ptr<QListWidget>> lists;
  QAction undo{"Undo"};
  QAction redo{"Redo"};
  QLabel swatch;
  QLabel paletteImage;
  ToolControls controls;
  WindowControls window;
  std::unique_ptr<CommandTable> commands;
  // As the last member it is destroyed first, before the session and controls it was built from.
  std::unique_ptr<ToolWiring> wiring;
};

// The sampled points are (-4, -2), midway between the first drag's ends, and (4, 2), where the
// second drag starts; both show the session's starting colour.
TEST_F(ToolWiringTest, RectangleAndCircleDrawnThenTheCircleUndone) {
  buttons[15]->click();
  Drag(-6, -4, -2, 0);
  buttons[16]->click();
  Drag(4, 2, 6, 2);
  ASSERT_EQ(session.CurrentDrawing.ShapeCount, 2);
  EXPECT_TRUE(undo.isEnabled());
  EXPECT_EQ(PixelAt(-4, -2), QColor(0x00, 0xAA, 0xFF));  // 0xFFAA00 is blue-orange BGR
  EXPECT_EQ(PixelAt(4, 2), QColor(0x00, 0xAA, 0xFF));

  // Undo takes away only the second shape: its pixel turns white, the first keeps its colour, and
  // Redo becomes available.
  undo.trigger();
  EXPECT_EQ(session.CurrentDrawing.ShapeCount, 1);
  EXPECT_TRUE(redo.isEnabled());
  EXPECT_EQ(PixelAt(4, 2), QColor(Qt::white));
  EXPECT_EQ(PixelAt(-4, -2), QColor(0x00, 0xAA, 0xFF));
}

// The list opens with 34 entries and its bar at the last value, 33, which the test names three
// sides; one step up shows four.
TEST_F(ToolWiringTest, RegularPolygonListOpensOnThreeSidesAndScrollingChangesIt) {
  buttons[17]->click();
  EXPECT_FALSE(lists[0]->isHidden());
  EXPECT_EQ(lists[0]->count(), 34);
  EXPECT_EQ(lists[0]->verticalScrollBar()->value(), 33);
  lists[0]->verticalScrollBar()->setValue(32);  // the arrow up: 4 sides
  EXPECT_EQ(session.Lists.Sides.TopIndex, 32);
  // Drawing while the list is open uses the chosen side count and closes the list.
  Drag(0, 0, 2, 0);
  EXPECT_EQ(session.CurrentDrawing.Shapes[1].VertexCount, 4);
  EXPECT_TRUE(lists[0]->isHidden());
}

// Colours come back with blue in the high byte: the right cell's qRgb(0x00, 0x80, 0xFF) becomes
// 0xFF8000, the left cell gives 0xFFFFFF, and a pick switches to kToolPaint.
TEST_F(ToolWiringTest, PaletteImagePressPicksTheCellColour) {
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(&paletteImage, &press);
  EXPECT_EQ(session.Palette.CurrentColor, 0xFFFFFF);  // the near-white cell
  EXPECT_EQ(session.State.Tool, kToolPaint);
  QMouseEvent second(QEvent::MouseButtonPress, QPointF(15, 5), QPointF(15, 5), Qt::LeftButton,
                     Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(&paletteImage, &second);
  EXPECT_EQ(session.Palette.CurrentColor, 0xFF8000);
  EXPECT_EQ(swatch.pixmap().toImage().pixelColor(0, 0), QColor(0x00, 0x80, 0xFF));
}

// Hovering with no button previews the colour under the pointer on the swatch; Leave restores the
// current colour, the session's starting 0xFFAA00.
TEST_F(ToolWiringTest, SwatchReturnsToTheCurrentColourWhenThePointerLeavesThePalette) {
  QMouseEvent hover(QEvent::MouseMove, QPointF(15, 5), QPointF(15, 5), Qt::NoButton,
                    Qt::NoButton, Qt::NoModifier);
  QCoreApplication::sendEvent(&paletteImage, &hover);
  EXPECT_EQ(swatch.pixmap().toImage().pixelColor(0, 0), QColor(0x00, 0x80, 0xFF));
  QEvent leave(QEvent::Leave);
  QCoreApplication::sendEvent(&paletteImage, &leave);
  EXPECT_EQ(swatch.pixmap().toImage().pixelColor(0, 0), QColor(0x00, 0xAA, 0xFF));
}

// With modifier value 2, C becomes the control character 3; with no modifiers the Qt key code
// passes through, and Escape becomes 27.
TEST_F(ToolWiringTest, CtrlCIsTheCopyCharacter) {
  EXPECT_EQ(CanvasKeyCode(Qt::Key_C, 2), 3);
  EXPECT_EQ(CanvasKeyCode(Qt::Key_C, 0), Qt::Key_C);
  EXPECT_EQ(CanvasKeyCode(Qt::Key_Escape, 0), 27);
}

}  // namespace
}  // namespace vz::platform
