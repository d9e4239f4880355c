// What the game's sound costs the game thread each frame (a sixtieth of a second, 800 frames at
// 48 kHz): the mixer with 32 placed voices playing (moving, at different pitches, so OpenAL resamples
// and pans each), with the truck's diesel streamed beside them, with and without HRTF; and the music
// composer's stream alone. The goal for the mixer is under 0.2 ms a frame.

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "app/sound/ClipBook.h"
#include "app/sound/Composer.h"
#include "app/sound/DieselEngine.h"
#include "app/sound/MusicStream.h"
#include "platform/audio/Mixer.h"

namespace {

constexpr int rate = 48000;
constexpr int frameSamples = rate / 60;

void mixWithSources(benchmark::State& state, bool hrtf) {
  audio::Mixer mixer(audio::MixerOptions{rate, hrtf});
  const audio::ClipId clips[] = {mixer.addClip(app::ClipBook::make(app::ClipBook::skid, rate)),
                                 mixer.addClip(app::ClipBook::make(app::ClipBook::hydraulics, rate)),
                                 mixer.addClip(app::ClipBook::make(app::ClipBook::beeper, rate))};
  std::vector<audio::VoiceId> voices;
  const int count = static_cast<int>(state.range(0));
  for (int i = 0; i < count; ++i) {
    audio::VoiceSettings settings;
    settings.loop = true;
    settings.gain = 0.05f;
    settings.pitch = 0.8f + 0.02f * static_cast<float>(i);
    settings.position = {std::sin(static_cast<float>(i)) * 20.0f, 0.0f,
                         std::cos(static_cast<float>(i)) * 20.0f};
    voices.push_back(mixer.play(clips[i % 3], settings));
  }
  auto diesel = std::make_unique<app::DieselEngine>(rate);
  app::DieselEngine* engine = diesel.get();
  const audio::VoiceId engineVoice = mixer.stream(std::move(diesel), audio::VoiceSettings{});
  std::vector<float> out(2 * frameSamples);
  float t = 0.0f;
  for (auto _ : state) {
    t += 1.0f / 60.0f;
    // What the game does each frame: every voice moved, the engine's revs set, then the mix.
    for (std::size_t i = 0; i < voices.size(); ++i)
      mixer.place(voices[i], {20.0f * std::sin(t + static_cast<float>(i)), 0.0f, 20.0f * std::cos(t)},
                  {1.0f, 0.0f, 0.0f});
    engine->set(800.0f + 600.0f * std::sin(t), 0.5f);
    mixer.place(engineVoice, {0.0f, 0.0f, 5.0f}, {0.0f, 0.0f, 3.0f});
    mixer.render(out.data(), frameSamples);
    benchmark::DoNotOptimize(out.data());
  }
  state.SetLabel(std::to_string(mixer.voicesPlaying()) + " voices");
}

void BM_MixFrame(benchmark::State& state) {
  mixWithSources(state, false);
}
BENCHMARK(BM_MixFrame)->Arg(32)->Unit(benchmark::kMicrosecond);

void BM_MixFrameHrtf(benchmark::State& state) {
  mixWithSources(state, true);
}
BENCHMARK(BM_MixFrameHrtf)->Arg(32)->Unit(benchmark::kMicrosecond);

void BM_MusicFrame(benchmark::State& state) {
  app::MusicStream music({app::Composer::compose(app::Composer::radioStyles()[0])}, rate);
  std::vector<float> out(2 * frameSamples);
  for (auto _ : state) {
    music.fill(out.data(), frameSamples);
    benchmark::DoNotOptimize(out.data());
  }
}
BENCHMARK(BM_MusicFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
