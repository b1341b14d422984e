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

DesktopMusicPlayer::DesktopMusicPlayer(QObject* parent) : QObject(parent) {}

DesktopMusicPlayer::~DesktopMusicPlayer() = default;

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
  if (sound_ != nullptr) sound_->Stop();
}

bool DesktopMusicPlayer::Playing() const {
  return midi_.Playing() || (sound_ != nullptr && sound_->Playing());
}

}  // namespace vz::platform
