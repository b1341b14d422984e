// Choosing the synthesizer or Qt Multimedia by the file's kind.
#include "platform/desktop_music_player.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QFileInfo>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QUrl>

namespace vz::platform {

namespace {

bool IsMidiName(const QString& path) {
  const QString suffix = QFileInfo(path).suffix().toLower();
  return suffix == "mid" || suffix == "midi" || suffix == "kar" || suffix == "rmi";
}

}  // namespace

void UseGStreamerMedia() {
  if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND")) qputenv("QT_MEDIA_BACKEND", "gstreamer");
}

DesktopMusicPlayer::DesktopMusicPlayer(QObject* parent) : QObject(parent) {}

DesktopMusicPlayer::~DesktopMusicPlayer() = default;

void DesktopMusicPlayer::MakeSoundPlayer() {
  if (sound_ != nullptr) return;
  UseGStreamerMedia();
  sound_ = new QMediaPlayer(this);
  output_ = new QAudioOutput(this);
  sound_->setAudioOutput(output_);
  // Errors of the media framework (a format it cannot play, no sound device)
  // leave the list as it is and show nothing.
}

bool DesktopMusicPlayer::Play(const std::string& path) {
  Stop();
  const QString file = QString::fromStdString(path);
  if (IsMidiName(file)) return midi_.Play(path);
  if (!QFileInfo(file).isReadable()) return false;
  // Without any sound device the framework has nothing to play into.
  if (QMediaDevices::audioOutputs().isEmpty()) return false;
  MakeSoundPlayer();
  output_->setDevice(QMediaDevices::defaultAudioOutput());
  sound_->setSource(QUrl::fromLocalFile(file));
  sound_->play();
  return true;
}

void DesktopMusicPlayer::Stop() {
  midi_.Stop();
  if (sound_ != nullptr) {
    sound_->stop();
    sound_->setSource(QUrl());
  }
}

bool DesktopMusicPlayer::Playing() const {
  return midi_.Playing() ||
         (sound_ != nullptr && sound_->playbackState() == QMediaPlayer::PlayingState);
}

}  // namespace vz::platform
