// Choosing the synthesizer or the media module by the file's kind.
#include "platform/desktop_music_player.h"

#include <QFileInfo>

namespace vz::platform {

namespace {

bool IsMidiName(const QString& path) {
  const QString suffix = QFileInfo(path).suffix().toLower();
  return suffix == "mid" || suffix == "midi" || suffix == "kar" || suffix == "rmi";
}

}  // namespace

DesktopMusicPlayer::DesktopMusicPlayer(QObject* parent,
                                       std::chrono::milliseconds quietBeforeClosing)
    : QObject(parent) {
  quiet_.setSingleShot(true);
  quiet_.setInterval(quietBeforeClosing);
  connect(&quiet_, &QTimer::timeout, this, &DesktopMusicPlayer::CloseWhenQuiet);
}

DesktopMusicPlayer::~DesktopMusicPlayer() = default;

void DesktopMusicPlayer::Preload() {
  midi_.Preload();
  quiet_.start();
}

bool DesktopMusicPlayer::Play(const std::string& path) {
  Stop();
  const QString file = QString::fromStdString(path);
  if (IsMidiName(file)) return midi_.Play(path);
  if (!QFileInfo(file).isReadable()) return false;
  // Without any sound device the framework has nothing to play into.
  MediaModule* media = LoadMediaModule();
  if (media == nullptr || !media->HasSoundOutput()) return false;
  if (sound_ == nullptr) sound_ = media->MakeSoundOutput();
  sound_->Play(file);
  return true;
}

void DesktopMusicPlayer::Stop() {
  midi_.Stop();
  // Called before every tune as well: the quiet is counted from the last.
  quiet_.start();
  if (sound_ != nullptr) sound_->Stop();
}

void DesktopMusicPlayer::CloseWhenQuiet() {
  // A tune still playing, or a font still being read, is looked at again
  // after as long once more.
  if (!midi_.CloseDevice() && midi_.DeviceOpen()) quiet_.start();
}

bool DesktopMusicPlayer::Playing() const {
  return midi_.Playing() || (sound_ != nullptr && sound_->Playing());
}

}  // namespace vz::platform
