/*
 * Carries the document's desk calls over to the main window's caption, the note box, the media
 * wiring, Qt's save dialog and Qt's image loader. Each method only forwards, and a null note box
 * reads as empty text and ignores writes. OpeningPage, when set and true, labels newly opened
 * media as coming from a courseware page rather than from the open dialog.
 */
#include "platform/page_desk.h"

#include <QFileDialog>
#include <QImage>
#include <QSignalBlocker>

#include "platform/main_window.h"
#include "platform/media_wiring.h"
#include "platform/note_box.h"
#include "platform/video_screen.h"

namespace vz::platform {

PageDesk::PageDesk(MainWindow& window, MediaWiring& media, NoteBox* note)
    : QObject(&window), window_(window), media_(media), note_(note) {}

void PageDesk::SetCaption(const std::string& caption) {
  window_.setWindowTitle(QString::fromStdString(caption));
}

std::string PageDesk::NoteText() const {
  return note_ != nullptr ? note_->toPlainText().toStdString() : std::string();
}

void PageDesk::SetNoteText(const std::string& text) {
  if (note_ == nullptr) return;
  // The program's own change never marks the pattern changed.
  const QSignalBlocker quiet(note_);
  note_->setPlainText(QString::fromStdString(text));
}

std::optional<std::string> PageDesk::ChooseSaveFile(const std::string& title,
                                                    const std::string& filter,
                                                    const std::string& suggestedPath) {
  const QString chosen =
      QFileDialog::getSaveFileName(&window_, QString::fromStdString(title),
                                   QString::fromStdString(suggestedPath), DialogFilter(filter));
  // A cancelled save dialog returns a null string, which becomes no file.
  if (chosen.isNull()) return std::nullopt;
  return chosen.toStdString();
}

void PageDesk::PatternMediaOpened(const std::string& musicName, const std::string& videoPath) {
  // An unset OpeningPage counts as not opening a page, so the media are labelled as from the open
  // dialog.
  const bool page = OpeningPage && OpeningPage();
  media_.PatternOpened(musicName, videoPath,
                       page ? MediaOrigin::CoursewarePage : MediaOrigin::OpenDialog);
}

void PageDesk::PatternMediaCleared() { media_.PatternCleared(); }

void PageDesk::PatternMediaStarted() { media_.NewPattern(); }

std::string PageDesk::VideoPath() const { return media_.Media().Video.VideoPath; }

Result<RasterImage> PageDesk::DecodePicture(const std::string& path) {
  QImage image;
  if (!image.load(QString::fromStdString(path))) return Status::Failure(path + ": not a picture");
  // After conversion each scanline is a row of QRgb values, 0xAARRGGBB. The mask then drops the
  // alpha byte and keeps 0x00RRGGBB.
  image = image.convertToFormat(QImage::Format_RGB32);
  RasterImage raster;
  raster.Width = image.width();
  raster.Height = image.height();
  raster.Pixels.reserve(std::size_t(raster.Width) * std::size_t(raster.Height));
  for (int y = 0; y < image.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x) raster.Pixels.push_back(line[x] & 0xFFFFFF);
  }
  return raster;
}

void PageDesk::SessionChanged() { emit sessionChanged(); }

}  // namespace vz::platform
