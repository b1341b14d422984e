// The piece library in the window: the Edit menu's Open_Plg and ClosePlg,
// and the pane Frame5 with the piece picture Picture2, the piece bar
// HScroll1 and the buttons Command3(0) fetch, (1) store, (2) delete.
#pragma once

#include <QLabel>
#include <QObject>
#include <functional>

#include "document/piece_library.h"
#include "platform/qt_surface.h"

namespace vz::platform {

class MainWindow;

class LibraryWiring : public QObject, public LibraryWindow {
  Q_OBJECT

 public:
  LibraryWiring(MainWindow& window, CanvasSession& session);

  PieceLibrary& Library() { return library_; }
  // The piece number beside the pane's title, "2 / 5".
  QString PieceNumber() const;
  // A library named on the command line: opened as Open_Plg opens it,
  // but a missing file is reported rather than made.
  void OpenFile(const std::string& path);
  // ClearCanvas forgets the piece in the pane (the pane itself stays).
  void CanvasCleared() { library_.CurrentPiece = 0; }

  // LibraryWindow
  DrawingSurface& Pane() override;
  void PaneDrawn() override;
  void SetFrameCaption(const std::string& text) override;
  void SetPieceBar(int maximum, int value) override;
  void RevealPane() override;
  std::string ChooseLibraryFile(const std::string& title, const std::string& filter) override;

 signals:
  // The canvas changed (a fetch): the controls follow the session.
  void canvasChanged();

 protected:
  // A pane of a new size (the side panel, the ratio) draws its piece again.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  MainWindow& window_;
  CanvasSession& session_;
  PieceLibrary library_;
  void ShowPieceNumber();
  void PlacePieceNumber();

  QtSurface pane_;
  QLabel* pieceNumber_ = nullptr;
};

}  // namespace vz::platform
