// The music player of the music frame: MIDI tunes through the FluidSynth
// synthesizer, WAV, MP3, WMA and Ogg through Qt Multimedia. The Qt player is
// made on the first such file, so a start-up without music does not wait for
// the media framework.
#pragma once

#include <QObject>
#include <memory>

#include "platform/midi_synth_player.h"
#include "shell/media_session.h"

class QAudioOutput;
class QMediaPlayer;

namespace vz::platform {

// Asks Qt Multimedia for its GStreamer backend unless the user chose one;
// call before the first media object is made.
void UseGStreamerMedia();

class DesktopMusicPlayer : public QObject, public MusicPlayer {
  Q_OBJECT

 public:
  explicit DesktopMusicPlayer(QObject* parent = nullptr);
  ~DesktopMusicPlayer() override;

  bool Play(const std::string& path) override;
  void Stop() override;

  // True while a tune is being played (not yet ended or stopped).
  bool Playing() const;
  MidiSynthPlayer& Midi() { return midi_; }
  QMediaPlayer* SoundPlayer() const { return sound_; }

 private:
  void MakeSoundPlayer();

  MidiSynthPlayer midi_;
  QMediaPlayer* sound_ = nullptr;
  QAudioOutput* output_ = nullptr;
};

}  // namespace vz::platform
