// MIDI music through FluidSynth with the General MIDI sound font of the
// desktop. The library is loaded, and the synthesizer and its sound font are
// made, by Preload() on a thread of their own or else on the first tune, and
// kept; the sound device is opened with them when a sound server shares it,
// else with the first tune, and kept until CloseDevice() (the music player
// closes it after some quiet minutes).
#pragma once

#include <atomic>
#include <cstdint>
#include <chrono>
#include <future>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

struct _fluid_hashtable_t;
struct _fluid_synth_t;
struct _fluid_player_t;
struct _fluid_audio_driver_t;

namespace vz::platform {

// Installed General MIDI sound fonts, most usual first.
const std::vector<std::string>& SoundFontCandidates();
// The first candidate that exists, or "".
std::string FindSoundFont();

class MidiSynthPlayer {
 public:
  // `drivers`: FluidSynth audio drivers tried in order; the desktop's sound
  // server first, the bare sound card after it.
  explicit MidiSynthPlayer(std::vector<std::string> drivers = {"pulseaudio", "alsa"},
                           std::string soundFont = FindSoundFont());
  ~MidiSynthPlayer();
  MidiSynthPlayer(const MidiSynthPlayer&) = delete;
  MidiSynthPlayer& operator=(const MidiSynthPlayer&) = delete;

  // Starts reading the sound font, and opening a sound server's stream, on a
  // background thread, so that the first tune does not wait for them; a tune
  // played meanwhile waits for the rest.
  // Once the synthesizer is made it only opens the sound server's stream
  // again, if CloseDevice() closed it.
  void Preload();

  // Starts the file; false when there is no sound font, no sound device or
  // the file is no MIDI file. Nothing is shown to the user either way.
  bool Play(const std::string& path);
  void Stop();
  bool Playing() const;

  // Closes the sound device when no tune plays and no preload is at work,
  // so an idle program keeps no stream of the sound server open and lets the
  // sound card sleep; true when it closed one. The next Preload or tune opens
  // it again.
  bool CloseDevice();
  // Whether the sound device is open, or a running preload is opening it.
  bool DeviceOpen() const;

  // When the synthesizer first produced a sound after the last Play, for
  // measuring how soon music starts.
  std::optional<std::chrono::steady_clock::time_point> FirstSound() const;

 private:
  bool PreloadRunning() const;
  bool MakeSynth();
  bool BuildSynth();
  // `serverOnly`: only through a sound server, never the bare sound card.
  bool OpenDevice(bool serverOnly);
  static int Render(void* self, int frames, int effectCount, float* effects[], int outCount,
                    float* out[]);

  std::vector<std::string> drivers_;
  std::string soundFont_;
  bool noSynth_ = false;  // no sound font: not tried again
  // The preload's thread; it alone touches settings_, synth_, driver_ and
  // noSynth_ until it has been waited for.
  std::future<bool> building_;
  _fluid_hashtable_t* settings_ = nullptr;
  _fluid_synth_t* synth_ = nullptr;
  _fluid_audio_driver_t* driver_ = nullptr;
  _fluid_player_t* player_ = nullptr;
  // FluidSynth links a player's timer into the synthesizer without a lock of its
  // own, and the device's thread walks those timers in Render: making or
  // deleting a player and rendering exclude each other.
  std::mutex rendering_;
  std::atomic<bool> waitingForSound_{false};
  std::atomic<std::int64_t> firstSoundTicks_{0};
};

}  // namespace vz::platform
