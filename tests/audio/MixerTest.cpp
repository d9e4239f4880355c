// The mixer on OpenAL's loopback device: silence with nothing to play, a clip heard for its length,
// a stream heard until stopped, bus and master volumes, and two mixers side by side that leave each
// other's voices alone.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "platform/audio/Mixer.h"

namespace {

constexpr int rate = 48000;

std::vector<float> tone(float hz, float seconds) {
  std::vector<float> samples(static_cast<std::size_t>(seconds * rate));
  for (std::size_t i = 0; i < samples.size(); ++i)
    samples[i] = 0.5f * std::sin(6.2831853f * hz * static_cast<float>(i) / rate);
  return samples;
}

// Renders `seconds` in frames of a sixtieth of a second, as the game does.
double rmsOf(audio::Mixer& mixer, float seconds) {
  // Two floats per frame, left then right. The loop counts frames, hence the doubled offset: 0.02
  // seconds is 960 frames, rendered as a block of 800 and a last one of 160. Rendering also moves
  // the mixer on, so some tests call this only to let time pass.
  std::vector<float> out(static_cast<std::size_t>(seconds * rate) * 2);
  for (std::size_t at = 0; at < out.size() / 2; at += rate / 60) {
    const auto frames = std::min<std::size_t>(rate / 60, out.size() / 2 - at);
    mixer.render(out.data() + 2 * at, static_cast<int>(frames));
  }
  double sum = 0.0;
  for (float v : out) sum += v * v;
  return std::sqrt(sum / static_cast<double>(out.size()));
}

// A square wave that repeats every 100 samples, 480 Hz at this rate. It writes one sample per
// frame, and made counts the samples the mixer has asked for so far.
class Counter : public audio::StreamSource {
 public:
  void fill(float* out, int frames) override {
    for (int i = 0; i < frames; ++i) out[i] = (made++ % 100) < 50 ? 0.3f : -0.3f;
  }
  long made = 0;
};

// Switches positioning off, so loudness does not depend on where the listener is.
audio::VoiceSettings flat() {
  audio::VoiceSettings settings;
  settings.positional = false;
  return settings;
}

TEST(Mixer, RendersSilenceWithNothingToPlay) {
  audio::Mixer mixer;
  ASSERT_TRUE(mixer.ready()) << mixer.failure();
  EXPECT_EQ(rmsOf(mixer, 0.1f), 0.0);
}

TEST(Mixer, AClipIsHeardForItsLengthThenItsVoiceEnds) {
  audio::Mixer mixer;
  const audio::VoiceId voice = mixer.play(mixer.addClip(tone(440.0f, 0.2f)), flat());
  ASSERT_NE(voice, 0);
  EXPECT_GT(rmsOf(mixer, 0.1f), 0.1);
  EXPECT_TRUE(mixer.playing(voice));
  // With the 0.1 seconds already rendered this makes 0.25, past the end of the 0.2-second clip.
  rmsOf(mixer, 0.15f);
  EXPECT_FALSE(mixer.playing(voice));
  EXPECT_LT(rmsOf(mixer, 0.1f), 1e-6);
  EXPECT_EQ(mixer.voicesPlaying(), 0);
}

TEST(Mixer, AStreamIsAskedForItsSamplesUntilStopped) {
  audio::Mixer mixer;
  auto made = std::make_unique<Counter>();
  // Taken before the move, since the mixer owns the stream afterwards. It is read only before the
  // voice is stopped, while the mixer still needs the stream.
  Counter* counter = made.get();
  const audio::VoiceId voice = mixer.stream(std::move(made), flat());
  EXPECT_GT(rmsOf(mixer, 1.0f), 0.1);
  EXPECT_GE(counter->made, rate) << "a second heard, made a little ahead of time";
  // At most a tenth of a second may be made ahead: fewer than 52800 samples for the 48000 heard.
  EXPECT_LT(counter->made, rate + rate / 10);
  mixer.stop(voice);
  rmsOf(mixer, 0.02f);  // it fades out
  EXPECT_LT(rmsOf(mixer, 0.1f), 1e-6);
}

TEST(Mixer, BusAndMasterVolumesScaleTheirVoices) {
  audio::Mixer mixer;
  audio::VoiceSettings music = flat();
  music.bus = audio::Bus::music;
  music.loop = true;
  mixer.play(mixer.addClip(tone(300.0f, 0.5f)), music);
  // The baseline for the checks below, which compare ratios and so do not depend on the mixer's
  // absolute level. The clip loops because the test renders for longer than its half second.
  const double full = rmsOf(mixer, 0.2f);
  mixer.setBusGain(audio::Bus::music, 0.5f);
  rmsOf(mixer, 0.05f);  // the change glides in
  EXPECT_NEAR(rmsOf(mixer, 0.2f), full * 0.5, full * 0.05);
  mixer.setBusGain(audio::Bus::effects, 0.0f);
  EXPECT_NEAR(rmsOf(mixer, 0.2f), full * 0.5, full * 0.05) << "another bus";
  mixer.setMasterGain(0.0f);
  rmsOf(mixer, 0.05f);
  EXPECT_LT(rmsOf(mixer, 0.2f), 1e-6);
}

TEST(Mixer, TwoMixersKeepTheirOwnVoices) {
  audio::Mixer first;
  audio::Mixer second;
  audio::VoiceSettings looping = flat();
  looping.loop = true;
  first.play(first.addClip(tone(500.0f, 0.5f)), looping);
  EXPECT_LT(rmsOf(second, 0.1f), 1e-6);
  EXPECT_GT(rmsOf(first, 0.1f), 0.1);
  // Stopping everything in one mixer must leave the other's looping voice sounding.
  second.stopAll();
  EXPECT_GT(rmsOf(first, 0.1f), 0.1);
}

}  // namespace

namespace {

TEST(Mixer, HeadphonesTurnHrtfOnAndASourceOnTheLeftStaysOnTheLeft) {
  audio::Mixer mixer;
  EXPECT_FALSE(mixer.hrtf());
  ASSERT_TRUE(mixer.setHrtf(true)) << "the library ships an HRTF for 48 kHz";
  // Does not use flat(): the voice has to stay positional for its place to matter.
  audio::VoiceSettings left;
  left.loop = true;
  left.position = {-4.0f, 0.0f, 0.0f};  // the listener faces +z: -x is its left
  mixer.play(mixer.addClip(tone(700.0f, 0.5f)), left);
  std::vector<float> out(static_cast<std::size_t>(rate / 5) * 2);
  mixer.render(out.data(), rate / 5);
  double l = 0.0, r = 0.0;
  // Even entries are the left ear and odd ones the right; the squares are summed to compare
  // energy, whatever the sign of the samples.
  for (std::size_t i = 0; i < out.size(); i += 2) {
    l += out[i] * out[i];
    r += out[i + 1] * out[i + 1];
  }
  EXPECT_GT(l, 2.0 * r);
  // The result is whether HRTF is on after the call, so false here means it was switched off.
  EXPECT_FALSE(mixer.setHrtf(false));
}

}  // namespace
