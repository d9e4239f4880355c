#pragma once
// The truck's diesel, made sample by sample: one pulse per cylinder firing (six cylinders, four
// strokes, so three firings a crankshaft turn), each a sharp "putt" whose fundamental is the firing
// rate, with the knock of diesel combustion (a ringing clatter near 2 kHz) and, under load, rougher
// and louder pulses and combustion noise. Cylinders differ a little, as on a real engine, which gives
// the low lope at idle. The revs and the load glide to what the gearbox last said.

#include <array>

#include "app/sound/Filters.h"
#include "app/sound/Noise.h"
#include "platform/audio/Mixer.h"

namespace app {

class DieselEngine : public audio::StreamSource {
 public:
  explicit DieselEngine(int rate, float idleRpm = 650.0f);

  // What the engine does from now on: revs per minute, load in [0, 1].
  void set(float rpm, float load);
  // The firing rate now, Hz: the pitch one hears.
  float firingRate() const { return static_cast<float>(rpm_) / 60.0f * firingsPerTurn; }

  void fill(float* out, int frames) override;

  static constexpr float firingsPerTurn = 3.0f;

 private:
  float rate_;
  double rpm_;
  float load_ = 0.0f;
  float targetRpm_;
  float targetLoad_ = 0.0f;
  double phase_ = 0.0;  // in firings; the fraction is where the current pulse is
  int cylinder_ = 0;
  float pulseGain_ = 1.0f;
  float sinceFiring_ = 0.0f;  // seconds
  Noise noise_{4242};
  OnePole body_;
  OnePole rumble_;
  BandPass knock_;
  BandPass knockHigh_;
};

}  // namespace app
