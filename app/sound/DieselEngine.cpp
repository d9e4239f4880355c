#include "app/sound/DieselEngine.h"

#include <algorithm>
#include <cmath>

namespace app {

namespace {

// Each cylinder's strength beside the others: small, so the firing rate stays the pitch heard.
constexpr std::array<float, 6> cylinderGain{1.0f, 0.94f, 1.05f, 0.97f, 1.03f, 0.92f};

}  // namespace

DieselEngine::DieselEngine(int rate, float idleRpm)
    : rate_(static_cast<float>(rate)),
      rpm_(idleRpm),
      targetRpm_(idleRpm),
      body_(1100.0f, rate_),
      rumble_(160.0f, rate_),
      knock_(1900.0f, 4.0f, rate_),
      knockHigh_(3400.0f, 5.0f, rate_) {}

void DieselEngine::set(float rpm, float load) {
  if (std::isfinite(rpm)) targetRpm_ = std::clamp(rpm, 200.0f, 4000.0f);
  if (std::isfinite(load)) targetLoad_ = std::clamp(load, 0.0f, 1.0f);
}

void DieselEngine::fill(float* out, int frames) {
  const float step = 1.0f / rate_;
  // The glide toward the asked revs: about 20 ms, so a block's step is never heard as a jump.
  const float glide = 1.0f - std::exp(-step / 0.02f);
  const float loadGlide = 1.0f - std::exp(-step / 0.05f);
  for (int i = 0; i < frames; ++i) {
    rpm_ += (targetRpm_ - rpm_) * glide;
    load_ += (targetLoad_ - load_) * loadGlide;
    phase_ += rpm_ / 60.0 * firingsPerTurn * step;
    if (phase_ >= 1.0) {
      phase_ -= std::floor(phase_);
      cylinder_ = (cylinder_ + 1) % static_cast<int>(cylinderGain.size());
      // Under load each firing differs more from the last: the roughness one hears.
      pulseGain_ = cylinderGain[static_cast<std::size_t>(cylinder_)] *
                   (1.0f + (0.03f + 0.12f * load_) * noise_.next());
      sinceFiring_ = 0.0f;
    }
    sinceFiring_ += step;
    const float p = static_cast<float>(phase_);
    // The pulse: a sharp rise at the firing, falling away over the stroke.
    const float fall = (1.0f - p) * (1.0f - p);
    const float pulse = pulseGain_ * (fall * fall - 0.2f);
    const float shaped = body_.lowPass(pulse);
    const float low = rumble_.lowPass(pulse);
    // Combustion knock: a burst of noise at the firing, rung by the block.
    const float burst = std::exp(-sinceFiring_ / 0.0018f) * noise_.next();
    const float clatter = knock_(burst) + 0.6f * knockHigh_(burst);
    const float hiss = noise_.next() * std::exp(-sinceFiring_ / 0.006f);
    const float revs = static_cast<float>(std::clamp((rpm_ - 600.0) / 1700.0, 0.0, 1.0));
    const float v =
        0.9f * shaped + 1.2f * low + (0.9f + 1.6f * load_) * clatter + (0.05f + 0.2f * load_) * hiss;
    out[i] = v * (0.32f + 0.22f * load_ + 0.12f * revs);
  }
}

}  // namespace app
