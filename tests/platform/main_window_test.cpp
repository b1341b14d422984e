// The whole main window offscreen: tool buttons and the Edit and Measure
// menus reaching the canvas tools, and the side-panel toggles.
#include "platform/main_window.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QElapsedTimer>
#include <QEventPoint>
#include <QPointingDevice>
#include <QTouchEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextCursor>
#include <set>
#include <vector>

#include "application.h"
#include "interaction/tool_table.h"
#include "interaction/touch_gestures.h"
#include "shell/presentation_layout.h"
#include "platform/canvas_widget.h"
#include "shell/program_options.h"
#include "texts/text_tables.h"

namespace vz::platform {
namespace {

class MainWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    EnsureApplication();
    folder = std::make_unique<QTemporaryDir>();
    // The design-size controls these tests measure; large ones have their own.
    const std::string settings = folder->filePath("RofScr.vzd").toStdString();
    ProgramOptions options;
    options.LargeControls = false;
    ASSERT_TRUE(WriteProgramOptions(ProgramOptionsPath(settings), options).Ok());
    window = std::make_unique<MainWindow>(ScreenSettings{},
                                          folder->filePath("RofScr.vzd").toStdString(),
                                          folder->path().toStdString());
    window->Load(QSize(1280, 1024));
    window->setGeometry(0, 0, 1280, 934);
    window->show();
  }

  CanvasWidget& Canvas() { return *qobject_cast<CanvasWidget*>(window->Canvas()); }

  void Mouse(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held) {
    QMouseEvent event(type, at, Canvas().mapToGlobal(at), button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(&Canvas(), &event);
  }
  void Click(QPoint at) {
    Mouse(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
    Mouse(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
  }
  void Drag(QPoint from, QPoint to) {
    Mouse(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    Mouse(QEvent::MouseMove, (from + to) / 2, Qt::NoButton, Qt::LeftButton);
    Mouse(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
    Mouse(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
  }
  void Rectangle(QPoint from, QPoint to) {
    window->ToolButton(15)->click();
    Drag(from, to);
  }
  QString RowText(int row) { return window->Controls().Label4[row]->text(); }
  int ShapeCount() { return window->Session().CurrentDrawing.ShapeCount; }

  std::unique_ptr<QTemporaryDir> folder;
  std::unique_ptr<MainWindow> window;
};

TEST_F(MainWindowTest, EditMenuUndoesTenStepsAndRedoes) {
  QAction* undo = window->Action(MenuItem::Undo);
  QAction* redo = window->Action(MenuItem::Redo);
  EXPECT_FALSE(undo->isEnabled());
  for (int i = 0; i < 12; ++i) Rectangle(QPoint(20 + 30 * i, 40), QPoint(40 + 30 * i, 80));
  ASSERT_EQ(ShapeCount(), 12);

  for (int i = 0; i < 10; ++i) {
    ASSERT_TRUE(undo->isEnabled()) << "step " << i;
    undo->trigger();
  }
  EXPECT_EQ(ShapeCount(), 2);
  EXPECT_FALSE(undo->isEnabled());
  EXPECT_TRUE(redo->isEnabled());

  redo->trigger();
  EXPECT_EQ(ShapeCount(), 3);
  // The canvas shows what the history gave back.
  const QColor drawn = Canvas().Surface().Image().pixelColor(20 + 30 * 2 + 10, 60);
  EXPECT_EQ(drawn, QColor(0x00, 0xAA, 0xFF));
}

// The release leaves the snap marker on the corner it ended at; a redraw
// from a menu wipes it, and the next hover must not xor it back as a ghost.
TEST_F(MainWindowTest, NoMarkerGhostAfterARedrawFromTheMenu) {
  Rectangle(QPoint(100, 100), QPoint(200, 200));
  window->Action(MenuItem::Undo)->trigger();
  Mouse(QEvent::MouseMove, QPoint(600, 600), Qt::NoButton, Qt::NoButton);
  const QImage& canvas = Canvas().Surface().Image();
  int marked = 0;
  for (int y = 80; y < 220; ++y)
    for (int x = 80; x < 220; ++x) marked += canvas.pixelColor(x, y) != QColor(Qt::white);
  EXPECT_EQ(marked, 0);
}

TEST_F(MainWindowTest, MeasureMenuFillsAndEmptiesTheTable) {
  QWidget* table = window->Controls().Frame7;
  Rectangle(QPoint(100, 100), QPoint(200, 200));  // 4 by 4 units

  window->Action(MenuItem::C_Girth)->trigger();
  EXPECT_TRUE(table->isVisible());
  Click(QPoint(150, 150));
  EXPECT_TRUE(RowText(1).endsWith("16.0")) << RowText(1).toStdString();
  EXPECT_EQ(window->Session().State.Tool, 0);

  window->Action(MenuItem::Presdn)->trigger();
  EXPECT_TRUE(RowText(1).endsWith("16.000")) << RowText(1).toStdString();

  window->Action(MenuItem::C_AreaOfPlg)->trigger();
  Click(QPoint(150, 150));
  EXPECT_TRUE(RowText(2).endsWith("16.000")) << RowText(2).toStdString();

  // EraseX: the clicked row goes, the rows below move up.
  window->Action(MenuItem::EraseX)->trigger();
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(window->Controls().Label4[1], &press);
  EXPECT_TRUE(RowText(1).endsWith("16.000"));
  EXPECT_TRUE(RowText(2).isEmpty());
  EXPECT_EQ(window->Session().State.Tool, 0);

  window->Action(MenuItem::ShowTable)->trigger();
  EXPECT_FALSE(table->isVisible());
  window->Action(MenuItem::ShowTable)->trigger();
  EXPECT_TRUE(table->isVisible());

  window->Action(MenuItem::Erase)->trigger();
  EXPECT_FALSE(table->isVisible());
  EXPECT_TRUE(RowText(1).isEmpty());
}

TEST_F(MainWindowTest, SidePanelTogglesResizeTheCanvas) {
  QWidget* note = reinterpret_cast<QWidget*>(window->Controls().Text2);
  QWidget* library = window->Controls().Frame5;
  QAbstractButton* canvasToggle = window->Controls().Command2[0];
  QAbstractButton* libraryToggle = window->Controls().Command2[1];
  ASSERT_EQ(Canvas().width(), 957);
  const float startRight = window->Session().View.ViewRight;

  canvasToggle->click();
  EXPECT_FALSE(note->isVisible());
  EXPECT_EQ(Canvas().width(), 1277);
  EXPECT_NEAR(window->Session().View.ViewRight, 1277 / 25.0 / 2, 1e-3);
  libraryToggle->click();  // no effect while the column is hidden
  EXPECT_FALSE(library->isVisible());

  canvasToggle->click();
  EXPECT_TRUE(note->isVisible());
  EXPECT_EQ(Canvas().width(), 957);
  EXPECT_FLOAT_EQ(window->Session().View.ViewRight, startRight);

  libraryToggle->click();
  EXPECT_TRUE(library->isVisible());
  EXPECT_EQ(note->y(), library->height() + 3);
}

TEST_F(MainWindowTest, RightPressOnAToolButtonShowsHelpAndKeepsTheTool) {
  window->ToolButton(16)->click();
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::RightButton,
                    Qt::RightButton, Qt::NoModifier);
  QCoreApplication::sendEvent(window->ToolButton(15), &press);
  EXPECT_EQ(window->Session().State.Tool, 44);
  const QPlainTextEdit* help = window->Controls().Text1;
  EXPECT_TRUE(help->toPlainText().startsWith(QString::fromUtf8("作矩形:")));
}

// A finger on a tool button: a tap chooses the tool; held still for the long
// press it shows the button's help and leaves the tool as it was, as the
// right button does; a finger that slides off chooses nothing.
TEST_F(MainWindowTest, AFingerTapsAToolButtonAndAHeldFingerShowsItsHelp) {
  QPointingDevice screen("test touch screen", 1002, QInputDevice::DeviceType::TouchScreen,
                         QPointingDevice::PointerType::Finger,
                         QInputDevice::Capability::Position, 10, 0);
  QAbstractButton* rectangle = window->ToolButton(15);
  const auto send = [&](QEvent::Type type, QEventPoint::State state, QPointF at) {
    const QEventPoint point(0, state, at, rectangle->mapToGlobal(at));
    QTouchEvent event(type, &screen, Qt::NoModifier, {point});
    QCoreApplication::sendEvent(rectangle, &event);
  };
  const auto wait = [](int ms) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  };
  const QPlainTextEdit* help = window->Controls().Text1;
  const QString rectangleHelp = QString::fromUtf8("作矩形:");

  window->ToolButton(16)->click();
  const int chosenBefore = window->Session().State.Tool;
  ASSERT_NE(chosenBefore, RowOfSlot(15)->Code);
  send(QEvent::TouchBegin, QEventPoint::Pressed, {5, 5});
  wait(int(kLongPressSeconds * 1000) + 250);
  send(QEvent::TouchEnd, QEventPoint::Released, {5, 5});
  EXPECT_EQ(window->Session().State.Tool, chosenBefore) << "a held finger chose the tool";
  EXPECT_TRUE(help->toPlainText().startsWith(rectangleHelp)) << help->toPlainText().toStdString();

  send(QEvent::TouchBegin, QEventPoint::Pressed, {5, 5});
  send(QEvent::TouchUpdate, QEventPoint::Updated, {5 + kTouchSlopPixels + 4, 5});
  send(QEvent::TouchEnd, QEventPoint::Released, {5 + kTouchSlopPixels + 4, 5});
  EXPECT_EQ(window->Session().State.Tool, chosenBefore) << "a slide chose the tool";

  send(QEvent::TouchBegin, QEventPoint::Pressed, {5, 5});
  send(QEvent::TouchEnd, QEventPoint::Released, {6, 5});
  EXPECT_EQ(window->Session().State.Tool, RowOfSlot(15)->Code) << "a tap did not choose the tool";
}

// Presenting enlarges the page buttons from the design's font, not from the
// large controls' one, and leaving gives each its font back.
TEST_F(MainWindowTest, PresentingEnlargesThePageButtonsAndLeavingGivesTheirFontsBack) {
  for (const bool large : {false, true}) {
    window->SetLargeControls(large);
    QWidget* next = window->Controls().Command4;
    const QFont before = next->font();
    window->SetPresenting(true);
    EXPECT_DOUBLE_EQ(next->font().pointSizeF(), QFont().pointSizeF() * kPresentationButtonScale)
        << "large " << large;
    window->SetPresenting(false);
    EXPECT_EQ(next->font(), before) << "large " << large;
  }
}

// Buttons the layout resizes for large controls show icons painted for their
// size, at both sizes.
TEST_F(MainWindowTest, PictureButtonsKeepIconsOfTheirSizeWithLargeControls) {
  for (const bool large : {true, false}) {
    window->SetLargeControls(large);
    const WindowControls& c = window->Controls();
    for (const QAbstractButton* button : {static_cast<QAbstractButton*>(c.Command2[0]),
                                          static_cast<QAbstractButton*>(c.Command2[1]),
                                          static_cast<QAbstractButton*>(c.Command3[0])}) {
      if (button->size().isEmpty()) continue;
      EXPECT_EQ(button->iconSize(), button->size() - QSize(4, 4))
          << button->objectName().toStdString() << " large " << large;
    }
  }
}

// The palette the window shows is the tool table's: each slot of the design's
// Command10 range a button at its row's cell of the grid, showing its row's
// tooltip, the buttons side by side without overlap.
TEST_F(MainWindowTest, ThePaletteIsTheToolTableRowByRow) {
  const IndexRange design = IndicesOf(ControlArray::Command10);
  EXPECT_EQ(design.First, 0);
  EXPECT_EQ(design.Last, kToolButtonCount - 1);
  const QRect first = window->ToolButton(RowOfSlot(0)->Button.Slot)->geometry();
  const QPoint origin = first.topLeft() - QPoint((RowOfSlot(0)->Button.Column - 1) * first.width(),
                                                 (RowOfSlot(0)->Button.Row - 1) * first.height());
  const Script script = window->Session().Language;
  std::vector<QRect> shown;
  for (const ToolRow& row : ToolRows()) {
    if (row.Button.Slot < 0) continue;
    SCOPED_TRACE(row.Button.Slot);
    const QAbstractButton* button = window->ToolButton(row.Button.Slot);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->toolTip().toStdString(), UiText(script, row.Tip));
    const QRect cell(origin + QPoint((row.Button.Column - 1) * first.width(),
                                     (row.Button.Row - 1) * first.height()),
                     first.size());
    EXPECT_EQ(button->geometry(), cell);
    for (const QRect& other : shown) EXPECT_FALSE(other.intersects(cell));
    shown.push_back(cell);
  }
  EXPECT_EQ(int(shown.size()), kToolButtonCount);
  EXPECT_EQ(window->ToolButton(kToolButtonCount), nullptr);
}

// The greeting is longer than the help box; its last line, how to get help,
// must be reachable by scrolling.
TEST_F(MainWindowTest, HelpBoxScrollsToTheEndOfItsText) {
  QPlainTextEdit* help = window->Controls().Text1;
  QCoreApplication::processEvents();
  QScrollBar* bar = help->verticalScrollBar();
  ASSERT_GT(bar->maximum(), 0) << "the greeting fits; the test needs a longer text";
  bar->setValue(bar->maximum());
  QTextCursor end(help->document());
  end.movePosition(QTextCursor::End);
  const QRect last = help->cursorRect(end);
  EXPECT_TRUE(help->viewport()->rect().contains(last))
      << last.y() << " of " << help->viewport()->height();
}

// Read-outs sized for their longest text never clip or run into each other.
TEST_F(MainWindowTest, ReadoutsHoldTheirLongestText) {
  const WindowControls& c = window->Controls();
  for (QLabel* readout : c.Label1) {
    readout->setText("X=-888.888");
    EXPECT_LE(readout->sizeHint().width(), readout->width());
    EXPECT_TRUE(c.Frame6->rect().contains(readout->geometry()));
  }
  EXPECT_LE(c.Label1[0]->geometry().right(), c.Label1[1]->geometry().left());
}

// The parameter lists are built when a tool first opens one, and still get
// the caption pass's tooltip and their rows.
TEST_F(MainWindowTest, ParameterListBuiltOnFirstUseHasItsTooltipAndRows) {
  EXPECT_EQ(window->Controls().List1, nullptr);
  window->ToolButton(17)->click();  // regular polygon
  const QListWidget* sides = window->Controls().List1;
  ASSERT_NE(sides, nullptr);
  EXPECT_TRUE(sides->isVisible());
  EXPECT_EQ(sides->count(), 34);
  EXPECT_EQ(sides->toolTip(), QString::fromUtf8("正多边形边数"));
  EXPECT_EQ(sides->objectName(), "List1");
}

// Shrinking the window never cuts a control off: it stops at a minimum size
// and the bottom row and right column move in.
TEST_F(MainWindowTest, ShrunkWindowKeepsEveryControl) {
  window->resize(300, 200);
  QCoreApplication::processEvents();
  const QWidget* client = window->centralWidget();
  ASSERT_GT(client->width(), 300);
  const WindowControls& c = window->Controls();
  for (const QWidget* widget :
       {static_cast<QWidget*>(c.Frame2), static_cast<QWidget*>(c.Frame1),
        static_cast<QWidget*>(c.Frame4), static_cast<QWidget*>(c.Frame3),
        static_cast<QWidget*>(c.Frame6), static_cast<QWidget*>(c.Text1),
        static_cast<QWidget*>(c.Picture1), reinterpret_cast<QWidget*>(c.Text2)})
    EXPECT_TRUE(client->rect().contains(widget->geometry())) << widget->objectName().toStdString();
  EXPECT_EQ(Canvas().Surface().HeightPixels(), Canvas().height());

  window->resize(1280, 934);
  QCoreApplication::processEvents();
  EXPECT_EQ(Canvas().width(), 957);
}

// Nothing looks like it works and silently does nothing: an item or button
// is enabled exactly while a handler is bound to it, and every one has one.
TEST_F(MainWindowTest, EveryCommandHasItsHandler) {
  using M = MenuItem;
  for (M item : {M::OpenNew, M::OpenPtn, M::SaveOld, M::SaveNew, M::DelPatn, M::ToClipBd,
                 M::ToPrint, M::Pctin, M::PctOut, M::Exit, M::ShowTable, M::Presdn, M::C_Angle,
                 M::EraseX, M::Erase, M::R1609, M::Tti, M::Intro, M::calculator, M::About,
                 M::Mplyer, M::CloseMplyer, M::Open_Course, M::Close_Course, M::Open_Plg,
                 M::ClosePlg})
    EXPECT_TRUE(window->Action(item)->isEnabled()) << DesignName(item);

  // Every tool button works.
  for (int button = 0; button < 33; ++button) {
    EXPECT_TRUE(window->ToolButton(button)->isEnabled())
        << "Command10(" << button << ")";
  }
  const WindowControls& c = window->Controls();
  EXPECT_TRUE(c.Command9->isEnabled());
  for (QAbstractButton* button : c.Command3) EXPECT_TRUE(button->isEnabled());
  for (QAbstractButton* button : c.Command7) EXPECT_TRUE(button->isEnabled());
  EXPECT_TRUE(c.Command2[0]->isEnabled());

  // Binding a handler is all a feature does to bring its command to life.
  int saves = 0;
  window->SetSaveHandler([&] { return ++saves, true; });
  ASSERT_TRUE(window->Action(M::SaveOld)->isEnabled());
  window->Action(M::SaveOld)->trigger();
  EXPECT_EQ(saves, 1);
}

}  // namespace
}  // namespace vz::platform
