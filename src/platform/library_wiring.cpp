/*
 * Connects the piece library's rules to the window's library pane. The constructor binds the Edit
 * menu items and the three Command3 buttons to the library's open, close, fetch, store and delete,
 * and makes the piece bar show the piece at its value. As the library's LibraryWindow, the class
 * lends those rules the pane surface, the frame caption, the bar and a file dialog. A piece-number
 * label in Frame5's title band follows the picture through the event filter, which also draws the
 * piece again when the picture is resized while a library is open.
 */
#include "platform/library_wiring.h"

#include <QEvent>
#include <QFileDialog>
#include <QLabel>
#include <QPixmap>
#include <QScrollBar>
#include <QSignalBlocker>

#include "platform/main_window.h"
#include "platform/video_screen.h"
#include "render/piece_drawing.h"

namespace vz::platform {

LibraryWiring::LibraryWiring(MainWindow& window, CanvasSession& session)
    : QObject(&window), window_(window), session_(session), pane_(1, 1) {
  CommandTable& commands = window.Commands();
  commands.Bind(MenuItem::Open_Plg, [this] { OpenLibrary(library_, session_, *this); });
  commands.Bind(MenuItem::ClosePlg, [this] { CloseLibrary(library_, session_, *this); });
  commands.Bind({ControlArray::Command3, 0}, [this] {
    FetchPiece(library_, session_);
    // Only a fetch changes the canvas, so only it asks the controls to follow the session.
    emit canvasChanged();
  });
  commands.Bind({ControlArray::Command3, 1}, [this] { StorePiece(library_, session_, *this); });
  commands.Bind({ControlArray::Command3, 2}, [this] { DeletePiece(library_, session_, *this); });
  if (QLabel* picture = window.Controls().Picture2) picture->installEventFilter(this);
  if (QGroupBox* frame = window.Controls().Frame5) {
    pieceNumber_ = new QLabel(frame);
    pieceNumber_->setObjectName("PieceNumber");
    pieceNumber_->setAlignment(Qt::AlignCenter);
    // It breaks the frame's top line as the title does.
    pieceNumber_->setAutoFillBackground(true);
  }
  if (QScrollBar* bar = window.Controls().HScroll1) {
    // Moves of the bar by the user show the piece at the new value; SetPieceBar blocks this signal
    // when it sets the bar itself.
    connect(bar, &QScrollBar::valueChanged, this, [this](int value) {
      ShowPiece(library_, session_, *this, value);
      ShowPieceNumber();
    });
  }
}

bool LibraryWiring::eventFilter(QObject* watched, QEvent* event) {
  if (watched == window_.Controls().Picture2 &&
      (event->type() == QEvent::Resize || event->type() == QEvent::Move))
    PlacePieceNumber();
  // Only an open library (a non-empty path) has a piece to draw again; Pane() first resizes the
  // surface to the new picture size.
  if (event->type() == QEvent::Resize && watched == window_.Controls().Picture2 &&
      !library_.LibraryPath.empty()) {
    DrawPiece(Pane(), library_.LibraryPiece);
    PaneDrawn();
  }
  return QObject::eventFilter(watched, event);
}

QString LibraryWiring::PieceNumber() const {
  return pieceNumber_ != nullptr ? pieceNumber_->text() : QString();
}

void LibraryWiring::ShowPieceNumber() {
  const QScrollBar* bar = window_.Controls().HScroll1;
  if (pieceNumber_ == nullptr || bar == nullptr) return;
  pieceNumber_->setText(QString::fromStdString(PieceNumberText(library_, bar->value())));
  // An empty text hides the label, so no blank patch breaks the frame's top line.
  pieceNumber_->setVisible(!pieceNumber_->text().isEmpty());
  PlacePieceNumber();
}

void LibraryWiring::PlacePieceNumber() {
  // In the title band above the pane's top right corner, clear of the title.
  const QLabel* picture = window_.Controls().Picture2;
  if (pieceNumber_ == nullptr || picture == nullptr) return;
  // E.g. a picture 200 wide with its right edge at 209 and a hint of 40: width = min(100, 46) =
  // 46, x = 209 - 6 - 46 = 157; a picture at y = 20 gives a label 18 high.
  const int width = std::min(picture->width() / 2, pieceNumber_->sizeHint().width() + 6);
  const int height = std::max(1, picture->y() - 2);
  pieceNumber_->setGeometry(picture->geometry().right() - 6 - width, 0, width, height);
  pieceNumber_->raise();
}

void LibraryWiring::OpenFile(const std::string& path) {
  // The pane is revealed before the open, so it is in view for whatever the library shows or
  // reports.
  RevealPane();
  OpenNamedLibrary(library_, session_, *this, path);
}

DrawingSurface& LibraryWiring::Pane() {
  // The pane shows the whole canvas area in miniature: the canvas's window
  // on a surface of the pane's size, at 100 % whatever the window's zoom.
  const QLabel* picture = window_.Controls().Picture2;
  const int width = picture != nullptr ? std::max(1, picture->width()) : 1;
  const int height = picture != nullptr ? std::max(1, picture->height()) : 1;
  if (pane_.WidthPixels() != width || pane_.HeightPixels() != height) pane_.Resize(width, height);
  // Without a surface the pane keeps the window it last had.
  if (session_.Surface != nullptr && session_.View.Zoom != 1) {
    const CanvasView w = UnzoomedView(session_.View);
    pane_.SetWindow(w.ViewLeft, w.ViewTop, w.ViewRight, w.ViewBottom);
  } else if (session_.Surface != nullptr) {
    const SurfaceWindow w = session_.Surface->Window();
    pane_.SetWindow(w.Left, w.Top, w.Right, w.Bottom);
  }
  return pane_;
}

void LibraryWiring::PaneDrawn() {
  if (QLabel* picture = window_.Controls().Picture2)
    picture->setPixmap(QPixmap::fromImage(pane_.Image()));
}

void LibraryWiring::SetFrameCaption(const std::string& text) {
  if (QGroupBox* frame = window_.Controls().Frame5) frame->setTitle(QString::fromStdString(text));
}

void LibraryWiring::SetPieceBar(int maximum, int value) {
  QScrollBar* bar = window_.Controls().HScroll1;
  if (bar == nullptr) return;
  {
    // Without the blocker the range and value changes would reach the valueChanged handler and
    // show a piece a second time.
    const QSignalBlocker quiet(bar);
    bar->setRange(0, maximum);
    bar->setValue(value);
  }
  ShowPieceNumber();
}

void LibraryWiring::RevealPane() { window_.RevealLibraryPane(); }

std::string LibraryWiring::ChooseLibraryFile(const std::string& title, const std::string& filter) {
  // Any name: one that does not exist yet makes a new library.
  QFileDialog dialog(&window_, QString::fromStdString(title));
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setNameFilter(DialogFilter(filter));
  dialog.setObjectName("OpenLibraryDialog");
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  QString chosen = dialog.selectedFiles().front();
  // A name without a suffix gets the library extension: "patterns" becomes "patterns.vzp", while
  // "a.b" stays as it is.
  if (QFileInfo(chosen).suffix().isEmpty()) chosen += ".vzp";
  return chosen.toStdString();
}

}  // namespace vz::platform
