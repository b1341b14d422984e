// The pattern document in the window: the File menu's commands, the save
// questions, the open dialog Form7, background pictures (Pctin, PctOut),
// the clipboard and the printer, and patterns dropped on the window or named
// on the command line. The rules are the document layer's; this class lends
// it the window's caption, note box, file dialogs, media and decoders.
#pragma once

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <memory>

#include "document/canvas_export.h"
#include "document/pattern_document.h"

class QPrinter;

namespace vz::platform {

class CanvasWidget;
class CommandTable;
class MainWindow;
class MediaWiring;
class NoteBox;
class OpenDialogWindow;

class DocumentWiring : public QObject, public DocumentDesk, public ExportDesk {
  Q_OBJECT

 public:
  // Binds OpenNew, OpenPtn, SaveOld, SaveNew, DelPatn, Pctin, PctOut,
  // ToClipBd and ToPrint, the clear button and Ctrl+C on the canvas, and
  // takes .vzl files dropped on the window.
  DocumentWiring(MainWindow& window, CanvasSession& session, Animation& player,
                 MediaWiring& media, NoteBox* note, CanvasWidget* canvas);
  ~DocumentWiring() override;

  Document& Doc() { return doc_; }
  // Null until the open dialog is first shown.
  OpenDialogWindow* Dialog() const;

  // A pattern named from outside (the command line, a drop): the save
  // question first, then it opens as the open dialog would open it.
  bool OpenFromOutside(const std::string& path);

  // DocumentDesk
  void SetCaption(const std::string& caption) override;
  std::string NoteText() const override;
  void SetNoteText(const std::string& text) override;
  std::optional<std::string> ChooseSaveFile(const std::string& title, const std::string& filter,
                                            const std::string& suggestedPath) override;
  void PatternMediaOpened(const std::string& musicName, const std::string& videoPath) override;
  void PatternMediaCleared() override;
  void PatternMediaStarted() override;
  std::string VideoPath() const override;
  Result<RasterImage> DecodePicture(const std::string& path) override;
  void SessionChanged() override;

  // ExportDesk
  void CopyPixelsToClipboard(const PixelRect& source) override;
  bool PrintPixels(const PixelRect& source) override;

 signals:
  // The drawing, palettes or tool state may have changed under the controls.
  void sessionChanged();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Bind(CommandTable& commands);
  void ShowDialog(std::int16_t mode);

  MainWindow& window_;
  MediaWiring& media_;
  NoteBox* note_;
  CanvasWidget* canvas_;
  Document doc_;
  QPointer<OpenDialogWindow> dialog_;
};

// The part of the canvas image in `source` (pixels off the image white).
QImage CanvasPixels(const QImage& canvas, const PixelRect& source);

// The printed page: the copy with a white margin of 5 pixels.
QImage PageImage(const QImage& copy);
// Where the page lands in the printable area: as large as fits, its
// proportions kept, at the area's top-left corner.
QRect PlaceOnPage(QSize page, const QRect& printable);
// Prints the page on the printer; false when the printer cannot start.
bool PrintPage(QPrinter& printer, const QImage& page);

}  // namespace vz::platform
