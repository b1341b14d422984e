// How soon music starts: from the listen button's ListenMusic to the
// synthesizer producing its first audible samples, through the real sound
// server. Run it with a sound server, e.g.
//   tests/media/with_sound_server.sh sound build/bench/media_bench
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <thread>

#include "platform/midi_synth_player.h"
#include "shell/background_music.h"

namespace {

const std::string kShipped = std::string(VZKIT_PROGRAM_FOLDER) + "/mid";

class SynthOnly : public vz::MusicPlayer {
 public:
  vz::platform::MidiSynthPlayer Midi;
  bool Play(const std::string& path) override { return Midi.Play(path); }
  void Stop() override { Midi.Stop(); }
};

// Listens to the tune and waits for its first sound; false without a device.
bool ListenUntilHeard(vz::MediaSession& media, SynthOnly& synth, benchmark::State& state,
                      double& buttonMs) {
  vz::Drawing drawing = vz::MakeBlankDrawing();
  drawing.MusicName = "xiaoxingxing";
  const auto start = std::chrono::steady_clock::now();
  vz::ListenMusic(media, drawing);
  // How long the window itself waits: the rest happens on the sound thread.
  buttonMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  if (!synth.Midi.Playing()) return false;
  while (!synth.Midi.FirstSound()) std::this_thread::sleep_for(std::chrono::microseconds(200));
  state.SetIterationTime(std::chrono::duration<double>(*synth.Midi.FirstSound() - start).count());
  synth.Stop();
  return true;
}

vz::MediaSession SessionWith(SynthOnly& synth) {
  vz::MediaSession media;
  media.Library.Folders = {kShipped};
  media.Player = &synth;
  vz::FillMusicList(media);
  return media;
}

// The synthesizer and sound font are already loaded: a second tune.
void BM_ListenToFirstSoundWarm(benchmark::State& state) {
  SynthOnly synth;
  vz::MediaSession media = SessionWith(synth);
  double buttonMs = 0;
  if (!ListenUntilHeard(media, synth, state, buttonMs)) {
    state.SkipWithError("no sound device");
    return;
  }
  buttonMs = 0;
  for (auto _ : state) {
    if (!ListenUntilHeard(media, synth, state, buttonMs)) state.SkipWithError("playback failed");
  }
  state.counters["button_ms"] = buttonMs / double(state.iterations());
}
BENCHMARK(BM_ListenToFirstSoundWarm)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

// The first tune after start-up: the sound font and the sound device open too.
void BM_ListenToFirstSoundCold(benchmark::State& state) {
  double buttonMs = 0;
  for (auto _ : state) {
    auto synth = std::make_unique<SynthOnly>();
    vz::MediaSession media = SessionWith(*synth);
    if (!ListenUntilHeard(media, *synth, state, buttonMs)) {
      state.SkipWithError("no sound device");
      return;
    }
  }
  state.counters["button_ms"] = buttonMs / double(state.iterations());
}
BENCHMARK(BM_ListenToFirstSoundCold)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// The first tune as the window has it: the window starts reading the sound
// font in the background (Preload) when the pointer comes to the music frame,
// and the child, having picked a tune, presses the listen button three
// seconds later.
void BM_ListenToFirstSoundAfterPreload(benchmark::State& state) {
  double buttonMs = 0;
  for (auto _ : state) {
    auto synth = std::make_unique<SynthOnly>();
    vz::MediaSession media = SessionWith(*synth);
    synth->Midi.Preload();
    std::this_thread::sleep_for(std::chrono::seconds(3));
    if (!ListenUntilHeard(media, *synth, state, buttonMs)) {
      state.SkipWithError("no sound device");
      return;
    }
  }
  state.counters["button_ms"] = buttonMs / double(state.iterations());
}
BENCHMARK(BM_ListenToFirstSoundAfterPreload)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

}  // namespace
