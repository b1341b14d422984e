// The media module's video widget and player behind the video clip.
#include "platform/video_screen.h"

#include <QFileDialog>
#include <QStandardPaths>
#include <QWidget>

namespace vz::platform {

// Example: "Videos|*.avi;*.MP4" becomes "Videos (*.avi *.AVI *.MP4)". A pattern already in upper
// case is not doubled, empty pieces are dropped, and text without a bar is returned unchanged.
QString DialogFilter(const std::string& filter) {
  const QString text = QString::fromStdString(filter);
  const qsizetype bar = text.indexOf('|');
  if (bar < 0) return text;
  QStringList patterns;
  for (const QString& pattern : text.mid(bar + 1).split(';', Qt::SkipEmptyParts)) {
    patterns << pattern;
    if (pattern.toUpper() != pattern) patterns << pattern.toUpper();
  }
  return QString("%1 (%2)").arg(text.left(bar), patterns.join(' '));
}

QtVideoScreen::QtVideoScreen(QWidget* canvas, QWidget* dialogParent, QObject* parent)
    : QObject(parent), canvas_(canvas), dialogParent_(dialogParent) {}

void QtVideoScreen::MakePlayer() {
  // Builds the player at most once. If the media module cannot be loaded, clip_ and video_ stay
  // null and the next call tries again.
  if (clip_ != nullptr || canvas_ == nullptr) return;
  MediaModule* media = LoadMediaModule();
  if (media == nullptr) return;
  clip_ = media->MakeClipOutput(canvas_->parentWidget());
  video_ = clip_->Widget();
  video_->setObjectName("VideoPlayer");
  // Right above the canvas, under everything that lies over the canvas.
  video_->stackUnder(canvas_);
  // Putting the video under the canvas and then the canvas under the video leaves the video
  // directly above the canvas among its siblings.
  canvas_->stackUnder(video_);
}

void QtVideoScreen::SetCanvasVisible(bool visible) {
  if (canvas_ != nullptr) canvas_->setVisible(visible);
}

void QtVideoScreen::ShowVideo(const std::string& path, const PixelRect& area) {
  MakePlayer();
  if (video_ == nullptr) {  // no media module: the canvas keeps its place
    SetCanvasVisible(true);
    return;
  }
  video_->setEnabled(true);
  video_->setGeometry(area.Left, area.Top, area.Width, area.Height);
  clip_->Play(QString::fromStdString(path));
}

void QtVideoScreen::HideVideo() {
  // Does nothing before the first clip.
  if (video_ == nullptr) return;
  clip_->Stop();
  video_->hide();
  video_->setEnabled(false);
}

void QtVideoScreen::SetVideoWidth(int width) {
  if (video_ != nullptr) video_->resize(width, video_->height());
}

std::string QtVideoScreen::ChooseVideoFile(const std::string& title, const std::string& filter) {
  // The dialog opens in the user's movies folder. Cancelling gives an empty string.
  const QString folder = QStandardPaths::writableLocation(QStandardPaths::MoviesLocation);
  return QFileDialog::getOpenFileName(dialogParent_, QString::fromStdString(title), folder,
                                      DialogFilter(filter))
      .toStdString();
}

}  // namespace vz::platform
