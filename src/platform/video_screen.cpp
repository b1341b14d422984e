// The Qt video widget and player behind the video clip.
#include "platform/video_screen.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QFileDialog>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QStandardPaths>
#include <QUrl>
#include <QVideoWidget>

#include "platform/desktop_music_player.h"

namespace vz::platform {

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
  if (video_ != nullptr || canvas_ == nullptr) return;
  UseGStreamerMedia();
  video_ = new QVideoWidget(canvas_->parentWidget());
  video_->setObjectName("VideoPlayer");
  video_->setAspectRatioMode(Qt::IgnoreAspectRatio);  // the clip fills the canvas's place
  video_->hide();
  // Right above the canvas, under everything that lies over the canvas.
  video_->stackUnder(canvas_);
  canvas_->stackUnder(video_);
  player_ = new QMediaPlayer(this);
  player_->setVideoOutput(video_);
  output_ = new QAudioOutput(this);
  player_->setAudioOutput(output_);
}

void QtVideoScreen::SetCanvasVisible(bool visible) {
  if (canvas_ != nullptr) canvas_->setVisible(visible);
}

void QtVideoScreen::ShowVideo(const std::string& path, const PixelRect& area) {
  MakePlayer();
  if (video_ == nullptr) return;
  video_->setEnabled(true);
  video_->setGeometry(area.Left, area.Top, area.Width, area.Height);
  // A clip's sound needs a device; without one the picture plays silent.
  output_->setDevice(QMediaDevices::defaultAudioOutput());
  output_->setMuted(QMediaDevices::audioOutputs().isEmpty());
  player_->setSource(QUrl::fromLocalFile(QString::fromStdString(path)));
  video_->show();
  player_->play();
}

void QtVideoScreen::HideVideo() {
  if (video_ == nullptr) return;
  player_->stop();
  player_->setSource(QUrl());
  video_->hide();
  video_->setEnabled(false);
}

void QtVideoScreen::SetVideoWidth(int width) {
  if (video_ != nullptr) video_->resize(width, video_->height());
}

std::string QtVideoScreen::ChooseVideoFile(const std::string& title, const std::string& filter) {
  const QString folder = QStandardPaths::writableLocation(QStandardPaths::MoviesLocation);
  return QFileDialog::getOpenFileName(dialogParent_, QString::fromStdString(title), folder,
                                      DialogFilter(filter))
      .toStdString();
}

}  // namespace vz::platform
