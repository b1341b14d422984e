// The document in the window: typing in the note marks the pattern, the
// clipboard gets the canvas, and a pattern dropped on the window opens.
#include "platform/document_wiring.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QMimeData>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QKeyEvent>
#include <QUrl>

#include "application.h"
#include "model/pattern_file.h"
#include "platform/canvas_widget.h"
#include "platform/main_window.h"
#include "platform/note_box.h"

namespace vz::platform {
namespace {

// Builds the full main window with its settings file and folder inside a temporary directory,
// loads it for a 1280 by 1024 screen and shows it.
class DocumentWiringTest : public ::testing::Test {
 protected:
  void SetUp() override {
    EnsureApplication();
    window = std::make_unique<MainWindow>(ScreenSettings{},
                                          folder.filePath("RofScr.vzd").toStdString(),
                                          folder.path().toStdString());
    window->Load(QSize(1280, 1024));
    window->setGeometry(0, 0, 1280, 934);
    window->show();
  }

  CanvasSession& Session() { return window->Session(); }

  // folder is declared before window, so the window is destroyed first, while its directory still
  // exists.
  QTemporaryDir folder;
  std::unique_ptr<MainWindow> window;
};

TEST_F(DocumentWiringTest, OnlyTheUsersTypingMarksThePattern) {
  NoteBox* note = window->Controls().Text2;
  // Text set through the document is the file's own, so Modified must stay false.
  window->Documents().SetNoteText("from the file");
  EXPECT_FALSE(Session().Modified);
  for (const char* key : {"a", "b"}) {
    // Qt::Key_A plus the letter's offset gives each key code; the expected result puts "ab" before
    // the loaded text.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_A + (key[0] - 'a'), Qt::NoModifier, key);
    QCoreApplication::sendEvent(note, &press);
  }
  EXPECT_TRUE(Session().Modified);
  EXPECT_EQ(window->Documents().NoteText(), "abfrom the file");
}

TEST_F(DocumentWiringTest, ClipboardGetsTheWholeViewWithoutASelection) {
  QApplication::clipboard()->clear();
  // With no selection the whole canvas is copied, so the image must match the surface's pixel
  // size.
  window->Action(MenuItem::ToClipBd)->trigger();
  const QImage copied = QApplication::clipboard()->image();
  const QtSurface& canvas = qobject_cast<CanvasWidget*>(window->Canvas())->Surface();
  EXPECT_EQ(copied.size(), QSize(canvas.WidthPixels(), canvas.HeightPixels()));
}

TEST_F(DocumentWiringTest, ADroppedPatternOpens) {
  Drawing d = MakeBlankDrawing();
  Shape s = BlankShape();
  s.Kind = kPolygon;
  // A polygon with three counted vertices, saved as a .vzl file in the temporary folder.
  s.Vertices = {Vertex{}, Vertex{"", 0, 0, 0, 0}, Vertex{"", 1, 0, 0, 0}, Vertex{"", 0, 1, 0, 0}};
  s.VertexCount = 3;
  AddShape(d, s);
  const QString path = folder.filePath("dropped.vzl");
  ASSERT_TRUE(WritePatternFile(path.toStdString(), d).Ok());

  QMimeData data;
  data.setUrls({QUrl::fromLocalFile(path)});
  const QPoint at(200, 200);
  // The drag must be accepted on entry before the drop is sent to the window.
  QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(window.get(), &enter);
  ASSERT_TRUE(enter.isAccepted());
  QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(window.get(), &drop);
  // processEvents lets any work the drop queued finish before the checks.
  QCoreApplication::processEvents();
  EXPECT_EQ(Session().CurrentDrawing.ShapeCount, 1);
  EXPECT_EQ(window->Documents().Doc().PatternPath, path.toStdString());
  // The title must end with the file's name, without its extension, in brackets.
  EXPECT_TRUE(window->windowTitle().endsWith(" [dropped]"));

  // Anything else is not taken.
  QMimeData text;
  // A .txt URL must be refused on entry; the file need not exist for that.
  text.setUrls({QUrl::fromLocalFile(folder.filePath("notes.txt"))});
  QDragEnterEvent other(at, Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(window.get(), &other);
  EXPECT_FALSE(other.isAccepted());
}

}  // namespace
}  // namespace vz::platform
