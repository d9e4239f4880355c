// The truck's four horns as heard: a tap (one press of the horn) sounds for at least a quarter of a
// second, and no two horns have the same spectrum.

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "SoundWorld.h"
#include "platform/audio/AudioSource.h"
#include "platform/kit/HornUnit.h"
#include "platform/render/Camera.h"

namespace {

const std::vector<std::string> horns{"horn-short", "horn-air", "horn-tune", "horn-deep"};

class HornSound : public SoundWorld {
 protected:
  HornSound() {
    world.createObject("camera").add<render::Camera>();
    engine::SceneObject& truck = world.createObject("truck");
    truck.transform().setPosition({0.0f, 0.0f, 4.0f});
    source = &truck.add<audio::AudioSource>();
    source->autoPlay = false;
    source->clipLength = 1.2f;
    source->stop();  // added live, it started at once
    horn = &truck.add<kit::HornUnit>();
    horn->source = engine::Handle<audio::AudioSource>(source);
    horn->hornSounds = horns;
  }

  // One tap of the horn fitted as `id`, and what follows for `seconds`.
  listening::Mix tap(int id, double seconds) {
    world.prefs().setInt("0HornID", id);
    source->stop();  // the last tap's horn, if it still sounds
    step();
    mix.stereo.clear();
    horn->sound();
    play(seconds);
    return mix;
  }

  audio::AudioSource* source = nullptr;
  kit::HornUnit* horn = nullptr;
};

// Energy in bands a third of an octave wide from 50 Hz to 10 kHz, as one unit vector.
std::vector<double> bandShape(const listening::Mix& mix) {
  const std::vector<double> m = listening::spectrum(mix.mono(0.05, 0.2), 8192);
  std::vector<double> bands;
  for (double low = 50.0; low < 10000.0; low *= std::pow(2.0, 1.0 / 3.0)) {
    double sum = 0.0;
    for (std::size_t k = 0; k < m.size(); ++k) {
      const double hz = static_cast<double>(k) * mix.rate / 8192.0;
      if (hz >= low && hz < low * std::pow(2.0, 1.0 / 3.0)) sum += m[k] * m[k];
    }
    bands.push_back(std::sqrt(sum));
  }
  double norm = 0.0;
  for (double b : bands) norm += b * b;
  for (double& b : bands) b /= std::sqrt(norm);
  return bands;
}

TEST_F(HornSound, ATapSoundsForAtLeastAQuarterSecond) {
  for (int id = 0; id < static_cast<int>(horns.size()); ++id) {
    const listening::Mix heard = tap(id, 1.5);
    double loudest = 0.0;
    for (double t = 0.0; t < 1.5; t += 0.01) loudest = std::max(loudest, heard.rms(t, 0.01));
    double sounding = 0.0;
    for (double t = 0.0; t < 1.5; t += 0.01) sounding += heard.rms(t, 0.01) > loudest * 0.1 ? 0.01 : 0.0;
    EXPECT_GT(loudest, 0.01) << horns[static_cast<std::size_t>(id)];
    EXPECT_GE(sounding, 0.25) << horns[static_cast<std::size_t>(id)] << " sounds within 20 dB of its peak";
  }
}

TEST_F(HornSound, EachHornHasASpectrumOfItsOwn) {
  std::vector<std::vector<double>> shapes;
  for (int id = 0; id < static_cast<int>(horns.size()); ++id) shapes.push_back(bandShape(tap(id, 0.3)));
  for (std::size_t a = 0; a < shapes.size(); ++a)
    for (std::size_t b = a + 1; b < shapes.size(); ++b) {
      double likeness = 0.0;
      for (std::size_t k = 0; k < shapes[a].size(); ++k) likeness += shapes[a][k] * shapes[b][k];
      EXPECT_LT(likeness, 0.8) << horns[a] << " and " << horns[b];
    }
}

}  // namespace
