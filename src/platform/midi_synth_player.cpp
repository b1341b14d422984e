// FluidSynth behind the MIDI half of the music player.
#include "platform/midi_synth_player.h"

#include <dlfcn.h>
#include <fluidsynth.h>

#include <QFile>
#include <QLoggingCategory>
#include <algorithm>
#include <cmath>
#include <mutex>

namespace vz::platform {

namespace {

Q_LOGGING_CATEGORY(lcMidi, "vzkit.media.midi", QtWarningMsg)

// FluidSynth is loaded with the first tune, not linked: it brings some forty
// libraries (sound servers, codecs, a line editor) whose loading and symbol
// binding cost start-up about as much CPU time as building the whole window.
#define VZ_FLUID_FUNCTIONS(X)   \
  X(fluid_set_log_function)     \
  X(new_fluid_settings)         \
  X(delete_fluid_settings)      \
  X(fluid_settings_setint)      \
  X(fluid_settings_setstr)      \
  X(new_fluid_synth)            \
  X(delete_fluid_synth)         \
  X(fluid_synth_sfload)         \
  X(fluid_synth_all_sounds_off) \
  X(fluid_synth_process)        \
  X(new_fluid_audio_driver2)    \
  X(delete_fluid_audio_driver)  \
  X(new_fluid_player)           \
  X(delete_fluid_player)        \
  X(fluid_player_add)           \
  X(fluid_player_play)          \
  X(fluid_player_stop)          \
  X(fluid_player_get_status)

struct FluidLibrary {
#define VZ_FLUID_POINTER(name) decltype(&::name) name = nullptr;
  VZ_FLUID_FUNCTIONS(VZ_FLUID_POINTER)
#undef VZ_FLUID_POINTER
};

constexpr const char* kFluidLibrary = "libfluidsynth.so.3";

// Null when the library or one of its functions is missing; said once.
const FluidLibrary* LoadFluid() {
  static const FluidLibrary* const loaded = []() -> const FluidLibrary* {
    void* handle = dlopen(kFluidLibrary, RTLD_NOW | RTLD_LOCAL);
    static FluidLibrary library;
    bool complete = handle != nullptr;
#define VZ_FLUID_RESOLVE(name)                                                \
  if (complete) {                                                             \
    library.name = reinterpret_cast<decltype(&::name)>(dlsym(handle, #name)); \
    complete = library.name != nullptr;                                       \
  }
    VZ_FLUID_FUNCTIONS(VZ_FLUID_RESOLVE)
#undef VZ_FLUID_RESOLVE
    if (!complete) {
      const char* why = dlerror();
      qWarning(
          "VZ_Kit: %s cannot be loaded (%s); MIDI music stays silent. Install the package "
          "libfluidsynth3.",
          kFluidLibrary, why != nullptr ? why : "a function is missing");
      return nullptr;
    }
    return &library;
  }();
  return loaded;
}

// Only called once LoadFluid() has succeeded: a synthesizer exists.
const FluidLibrary& Fluid() { return *LoadFluid(); }

// FluidSynth's own complaints (no sound server, for one) would reach the
// terminal of every school PC with the sound off; they go to a debug
// category instead.
void QuietFluidLog(int level, const char* message, void*) {
  if (level <= FLUID_ERR) {
    qCDebug(lcMidi, "fluidsynth error: %s", message);
  } else {
    qCDebug(lcMidi, "fluidsynth: %s", message);
  }
}

void RouteFluidLog() {
  static std::once_flag once;
  std::call_once(once, [] {
    for (int level : {FLUID_PANIC, FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG})
      Fluid().fluid_set_log_function(level, QuietFluidLog, nullptr);
  });
}

bool IsMidiFile(const std::string& path) {
  QFile file(QString::fromStdString(path));
  return file.open(QIODevice::ReadOnly) && file.read(4) == "MThd";
}

std::int64_t NowTicks() { return std::chrono::steady_clock::now().time_since_epoch().count(); }

}  // namespace

const std::vector<std::string>& SoundFontCandidates() {
  static const std::vector<std::string> fonts = {
      "/usr/share/sounds/sf2/default-GM.sf2", "/usr/share/sounds/sf2/FluidR3_GM.sf2",
      "/usr/share/sounds/sf3/default-GM.sf3", "/usr/share/sounds/sf3/FluidR3Mono_GM.sf3",
      "/usr/share/soundfonts/default.sf2",    "/usr/share/soundfonts/FluidR3_GM.sf2"};
  return fonts;
}

std::string FindSoundFont() {
  for (const std::string& font : SoundFontCandidates()) {
    if (QFile::exists(QString::fromStdString(font))) return font;
  }
  return {};
}

MidiSynthPlayer::MidiSynthPlayer(std::vector<std::string> drivers, std::string soundFont)
    : drivers_(std::move(drivers)), soundFont_(std::move(soundFont)) {}

MidiSynthPlayer::~MidiSynthPlayer() {
  if (building_.valid()) building_.wait();
  // The device's thread calls into the synthesizer: it goes first.
  if (driver_ != nullptr) Fluid().delete_fluid_audio_driver(driver_);
  if (player_ != nullptr) Fluid().delete_fluid_player(player_);
  if (synth_ != nullptr) Fluid().delete_fluid_synth(synth_);
  if (settings_ != nullptr) Fluid().delete_fluid_settings(settings_);
}

void MidiSynthPlayer::Preload() {
  if (building_.valid() || noSynth_ || (synth_ != nullptr && driver_ != nullptr)) return;
  building_ = std::async(std::launch::async, [this] {
    if (!BuildSynth()) return false;
    // A new stream of the sound server is first heard the best part of a
    // second after it opens, whatever it is given; an open one plays
    // silence, shares the sound card and stays open after a tune anyway.
    // The bare sound card is not taken before a tune asks for it.
    OpenDevice(true);
    return true;
  });
}

bool MidiSynthPlayer::MakeSynth() {
  if (building_.valid()) return building_.get();
  return BuildSynth();
}

bool MidiSynthPlayer::BuildSynth() {
  if (noSynth_) return false;
  if (synth_ != nullptr) return true;
  if (soundFont_.empty()) {
    qWarning("VZ_Kit: no General MIDI sound font found (looked for %s and others); MIDI music "
             "stays silent. Install the package fluid-soundfont-gm.",
             SoundFontCandidates().front().c_str());
    noSynth_ = true;
    return false;
  }
  if (LoadFluid() == nullptr) {
    noSynth_ = true;
    return false;
  }
  RouteFluidLog();
  settings_ = Fluid().new_fluid_settings();
  // The General MIDI font is large; only the instruments a tune uses are read.
  Fluid().fluid_settings_setint(settings_, "synth.dynamic-sample-loading", 1);
  synth_ = Fluid().new_fluid_synth(settings_);
  if (synth_ == nullptr ||
      Fluid().fluid_synth_sfload(synth_, soundFont_.c_str(), 1) == FLUID_FAILED) {
    qWarning("VZ_Kit: the sound font %s cannot be read; MIDI music stays silent.",
             soundFont_.c_str());
    noSynth_ = true;
    return false;
  }
  return true;
}

bool MidiSynthPlayer::OpenDevice(bool serverOnly) {
  if (driver_ != nullptr) return true;
  // Tried again at every tune: a sound server may have started meanwhile.
  for (const std::string& name : drivers_) {
    if (serverOnly && name != "pulseaudio" && name != "pipewire") continue;
    Fluid().fluid_settings_setstr(settings_, "audio.driver", name.c_str());
    driver_ = Fluid().new_fluid_audio_driver2(settings_, &MidiSynthPlayer::Render, this);
    if (driver_ != nullptr) return true;
  }
  qCDebug(lcMidi, "no sound device: MIDI music is not heard");
  return false;
}

bool MidiSynthPlayer::Play(const std::string& path) {
  Stop();
  if (!IsMidiFile(path) || !MakeSynth() || !OpenDevice(false)) return false;
  std::unique_lock lock(rendering_);
  player_ = Fluid().new_fluid_player(synth_);
  if (player_ == nullptr || Fluid().fluid_player_add(player_, path.c_str()) != FLUID_OK) {
    lock.unlock();
    Stop();
    return false;
  }
  firstSoundTicks_ = 0;
  waitingForSound_ = true;
  return Fluid().fluid_player_play(player_) == FLUID_OK;
}

void MidiSynthPlayer::Stop() {
  if (player_ == nullptr) return;
  const std::lock_guard lock(rendering_);
  Fluid().fluid_player_stop(player_);
  Fluid().delete_fluid_player(player_);
  player_ = nullptr;
  // Notes still sounding would ring on into the next tune.
  Fluid().fluid_synth_all_sounds_off(synth_, -1);
  waitingForSound_ = false;
}

bool MidiSynthPlayer::PreloadRunning() const {
  return building_.valid() &&
         building_.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
}

bool MidiSynthPlayer::CloseDevice() {
  if (PreloadRunning()) return false;
  // A finished preload hands its members back to this thread.
  if (building_.valid()) building_.get();
  if (driver_ == nullptr || Playing()) return false;
  // A tune that has come to its end still holds its player.
  Stop();
  // Joins the device's thread: nothing renders once it returns.
  Fluid().delete_fluid_audio_driver(driver_);
  driver_ = nullptr;
  return true;
}

bool MidiSynthPlayer::DeviceOpen() const {
  if (PreloadRunning()) return true;
  return driver_ != nullptr;
}

bool MidiSynthPlayer::Playing() const {
  return player_ != nullptr && Fluid().fluid_player_get_status(player_) == FLUID_PLAYER_PLAYING;
}

std::optional<std::chrono::steady_clock::time_point> MidiSynthPlayer::FirstSound() const {
  const std::int64_t ticks = firstSoundTicks_;
  if (ticks == 0) return std::nullopt;
  return std::chrono::steady_clock::time_point(std::chrono::steady_clock::duration(ticks));
}

int MidiSynthPlayer::Render(void* data, int frames, int effectCount, float* effects[],
                            int outCount, float* out[]) {
  auto* self = static_cast<MidiSynthPlayer*>(data);
  // While a tune is being started or stopped its timer is being linked into or
  // out of the list this call walks: this period stays silent rather than
  // make the device's thread wait.
  const std::unique_lock lock(self->rendering_, std::try_to_lock);
  if (!lock.owns_lock()) {
    for (int channel = 0; channel < outCount; ++channel) std::fill_n(out[channel], frames, 0.0f);
    return FLUID_OK;
  }
  int result;
  if (effectCount == 0) {
    // Reverb and chorus are mixed into the dry output.
    float* mixed[4] = {out[0], out[outCount > 1 ? 1 : 0], out[0], out[outCount > 1 ? 1 : 0]};
    result = Fluid().fluid_synth_process(self->synth_, frames, 4, mixed, outCount, out);
  } else {
    result = Fluid().fluid_synth_process(self->synth_, frames, effectCount, effects, outCount, out);
  }
  if (self->waitingForSound_) {
    for (int channel = 0; channel < outCount; ++channel) {
      for (int i = 0; i < frames; ++i) {
        if (std::fabs(out[channel][i]) > 1e-5f) {
          self->firstSoundTicks_ = NowTicks();
          self->waitingForSound_ = false;
          return result;
        }
      }
    }
  }
  return result;
}

}  // namespace vz::platform
