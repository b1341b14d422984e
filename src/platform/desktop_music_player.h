// The music player of the music frame: MIDI tunes through the FluidSynth
// synthesizer, WAV, MP3, WMA and Ogg through the media module, which is
// loaded on the first such file, so a start-up without music does not wait
// for the media framework.
#pragma once

#include <QObject>
#include <QTimer>
#include <chrono>
#include <memory>

#include "platform/media_module.h"
#include "platform/midi_synth_player.h"
#include "shell/media_session.h"

namespace vz::platform {

class DesktopMusicPlayer : public QObject, public MusicPlayer {
  Q_OBJECT

 public:
  // The synthesizer's sound device is closed once no tune has played for
  // `quietBeforeClosing`.
  static constexpr std::chrono::minutes kQuietBeforeClosing{3};

  explicit DesktopMusicPlayer(QObject* parent = nullptr,
                              std::chrono::milliseconds quietBeforeClosing = kQuietBeforeClosing);
  ~DesktopMusicPlayer() override;

  // Reads the sound font, or opens the closed sound device again, in the
  // background (MidiSynthPlayer::Preload).
  void Preload();
  bool Play(const std::string& path) override;
  void Stop() override;

  // True while a tune is being played (not yet ended or stopped).
  bool Playing() const;
  MidiSynthPlayer& Midi() { return midi_; }
  // The player of sound files, made with the first of them.
  SoundOutput* Sound() const { return sound_.get(); }

 private:
  void CloseWhenQuiet();

  MidiSynthPlayer midi_;
  std::unique_ptr<SoundOutput> sound_;
  // An open stream of the sound server plays silence, which keeps the sound
  // card awake and shows the program among the server's clients all day.
  QTimer quiet_;
};

}  // namespace vz::platform
