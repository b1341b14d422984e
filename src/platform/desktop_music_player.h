// The music player of the music frame: MIDI tunes through the FluidSynth
// synthesizer, WAV, MP3, WMA and Ogg through the media module, which is
// loaded on the first such file, so a start-up without music does not wait
// for the media framework.
#pragma once

#include <QObject>
#include <memory>

#include "platform/media_module.h"
#include "platform/midi_synth_player.h"
#include "shell/media_session.h"

namespace vz::platform {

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
  // The player of sound files, made with the first of them.
  SoundOutput* Sound() const { return sound_.get(); }

 private:
  MidiSynthPlayer midi_;
  std::unique_ptr<SoundOutput> sound_;
};

}  // namespace vz::platform
