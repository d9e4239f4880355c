#pragma once
// The filters the synthesised sounds use: a one-pole low-pass and a two-pole band-pass (both with
// state, one value per sample in and out).

#include <cmath>

namespace app {

class OnePole {
 public:
  OnePole() = default;
  OnePole(float cutoffHz, float rate) { setCutoff(cutoffHz, rate); }
  void setCutoff(float cutoffHz, float rate) { k_ = 1.0f - std::exp(-6.2831853f * cutoffHz / rate); }
  float lowPass(float in) { return y_ += (in - y_) * k_; }
  float highPass(float in) { return in - lowPass(in); }

 private:
  float k_ = 1.0f;
  float y_ = 0.0f;
};

// Band-pass with unit gain at its centre (the common biquad of constant peak gain).
class BandPass {
 public:
  BandPass() = default;
  BandPass(float centreHz, float q, float rate) { set(centreHz, q, rate); }
  void set(float centreHz, float q, float rate) {
    const float w = 6.2831853f * centreHz / rate;
    const float alpha = std::sin(w) / (2.0f * q);
    const float a0 = 1.0f + alpha;
    b0_ = alpha / a0;
    a1_ = -2.0f * std::cos(w) / a0;
    a2_ = (1.0f - alpha) / a0;
  }
  float operator()(float in) {
    const float out = b0_ * in - b0_ * x2_ - a1_ * y1_ - a2_ * y2_;
    x2_ = x1_;
    x1_ = in;
    y2_ = y1_;
    y1_ = out;
    return out;
  }

 private:
  float b0_ = 0.0f, a1_ = 0.0f, a2_ = 0.0f;
  float x1_ = 0.0f, x2_ = 0.0f, y1_ = 0.0f, y2_ = 0.0f;
};

}  // namespace app
