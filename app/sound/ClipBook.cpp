/*
 * Synthesises the game's sounds as mono float samples from sine sums, filtered noise and decay
 * curves. ClipBook::make() looks a name up in a table of maker functions and runs the one it finds
 * at the requested rate. Each maker fills a blank buffer sample by sample, folds its end over its
 * start if the sound is to repeat, and scales the result to its own peak. Clips that do not loop
 * get a last short fade in make(). Filters, noise and phases are local to a maker, so no clip
 * affects another.
 */
#include "app/sound/ClipBook.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <map>

#include "app/sound/Filters.h"
#include "app/sound/Noise.h"

namespace app {

namespace {

constexpr float twoPi = 6.2831853f;

using Maker = std::vector<float> (*)(float rate);

std::vector<float> blank(float seconds, float rate) {
  return std::vector<float>(static_cast<std::size_t>(seconds * rate), 0.0f);
}

// 0 to 1 over `attack`, 1 until `length - release`, back to 0 at `length`.
float gate(float t, float attack, float release, float length) {
  // Outside the note the gain is zero, so callers can pass a time measured from a note's own start
  // and need not cut it off.
  if (t < 0.0f || t >= length) return 0.0f;
  float g = 1.0f;
  if (t < attack) g = t / attack;
  // Taking the smaller value lets the ramps overlap in a short note. With length 0.45 and release
  // 0.04, t = 0.43 gives 0.02 / 0.04 = 0.5.
  if (t > length - release) g = std::min(g, (length - t) / release);
  return g;
}

// sin(n x) for n = 1, 2, ... by the recurrence sin(n x) = 2 cos(x) sin((n-1) x) - sin((n-2) x): one
// sine and one cosine a sample, however many partials.
template <class Weight>
float harmonicSum(double cycles, int count, Weight weight) {
  // Whole turns are dropped while the phase is still a double; a float would lose the fraction as
  // the count of cycles grows. Every partial is a whole multiple, so dropping them changes no
  // value.
  const float x = static_cast<float>(twoPi * std::fmod(cycles, 1.0));
  const float c = 2.0f * std::cos(x);
  float before = 0.0f;
  float now = std::sin(x);
  float sum = 0.0f;
  // For x at a quarter turn c is 0 and `now` runs 1, 0, -1: the sines of one, two and three
  // quarter turns.
  for (int n = 1; n <= count; ++n) {
    sum += weight(n) * now;
    const float next = c * now - before;
    before = now;
    now = next;
  }
  return sum;
}

// A tone of the given harmonics (weights of partial 1, 2, 3 ...) at phase `cycles`.
float partials(double cycles, std::initializer_list<float> weights) {
  const float* w = weights.begin();
  return harmonicSum(cycles, static_cast<int>(weights.size()), [w](int n) { return w[n - 1]; });
}

// A saw-like tone of `count` harmonics falling as 1/n^slope.
class RichTone {
 public:
  // The cap is the size of w_; a higher count would write past it.
  RichTone(int count, float slope) : count_(std::min(count, 32)) {
    for (int k = 0; k < count_; ++k)
      w_[static_cast<std::size_t>(k)] = std::pow(static_cast<float>(k + 1), -slope);
  }
  float operator()(double cycles) const {
    return harmonicSum(cycles, count_, [this](int k) { return w_[static_cast<std::size_t>(k - 1)]; });
  }

 private:
  std::array<float, 32> w_{};
  int count_;
};

void normalise(std::vector<float>& s, float peak) {
  float most = 0.0f;
  for (float v : s) most = std::max(most, std::abs(v));
  // A silent clip stays silent instead of being divided by zero.
  if (most <= 0.0f) return;
  for (float& v : s) v *= peak / most;
}

// Folds the last `fade` seconds onto the start, so the clip loops without a click, and drops them.
void makeLoop(std::vector<float>& s, float fade, float rate) {
  const auto n = static_cast<std::size_t>(fade * rate);
  // A clip no longer than two fades is left as it is, since the faded start and the dropped end
  // need separate samples.
  if (n == 0 || s.size() <= 2 * n) return;
  const std::size_t body = s.size() - n;
  // At i = 0 the result is s[body], the very sample that followed the new last one, so the jump
  // back to the start continues the sound. By the end of the fade the original start has taken
  // over. A 2.1 s clip with a 0.1 s fade becomes 2.0 s long.
  for (std::size_t i = 0; i < n; ++i) {
    const float a = static_cast<float>(i) / static_cast<float>(n);
    s[i] = s[i] * a + s[body + i] * (1.0f - a);
  }
  s.resize(body);
}

// Decaying partials of a struck metal part: frequencies and their decay times.
float ring(float t, std::initializer_list<std::array<float, 2>> modes) {
  float sum = 0.0f;
  // Sines start at zero, so a strike begins without a step. `t` must not be negative: the
  // exponential would grow instead of decay.
  for (const auto& [hz, tau] : modes) sum += std::exp(-t / tau) * std::sin(twoPi * hz * t);
  return sum;
}

// A low thump whose pitch falls from `from` to `to` Hz, decaying with `tau`.
float thump(float t, float from, float to, float tau) {
  const float k = 0.04f;
  // This is the integral of the pitch to + (from - to) * exp(-t / k); multiplying the falling
  // pitch by t would bend it wrongly. From 110 to 70 Hz, the pitch after 0.04 s is about 70 + 40 *
  // 0.37 = 85 Hz.
  const float phase = to * t + (from - to) * k * (1.0f - std::exp(-t / k));
  return std::exp(-t / tau) * std::sin(twoPi * phase);
}

std::vector<float> hornShortClip(float rate) {
  std::vector<float> s = blank(0.45f, rate);
  BandPass buzz(2600.0f, 2.0f, rate);
  for (std::size_t i = 0; i < s.size(); ++i) {
    const float t = static_cast<float>(i) / rate;
    // Two notes sound together, each with odd partials only; the zero weights hold the places of
    // the even ones.
    const float tone = partials(415.0 * t, {1.0f, 0.0f, 0.45f, 0.0f, 0.3f, 0.0f, 0.2f}) +
                       partials(523.0 * t, {1.0f, 0.0f, 0.45f, 0.0f, 0.3f, 0.0f, 0.2f});
    s[i] = gate(t, 0.008f, 0.04f, 0.45f) * (tone + 1.5f * buzz(tone));
  }
  normalise(s, 0.8f);
  return s;
}

std::vector<float> hornAirClip(float rate) {
  const float length = 1.1f;
  std::vector<float> s = blank(length, rate);
  Noise noise(71);
  OnePole breath(4000.0f, rate);
  double phase[3] = {};
  const RichTone trumpet(14, 1.0f);
  const float notes[3] = {185.0f, 233.1f, 277.2f};
  for (std::size_t i = 0; i < s.size(); ++i) {
    const float t = static_cast<float>(i) / rate;
    const float sag = 0.92f + 0.08f * (1.0f - std::exp(-t / 0.05f));  // the air's pressure builds
    float tone = 0.0f;
    for (int k = 0; k < 3; ++k) {
      // The pitch changes with `sag`, so the phase is added up sample by sample. The first note
      // starts at 185 * 0.92 = 170 Hz and settles near 185.
      phase[k] += notes[k] * sag / rate;
      tone += trumpet(phase[k]);
    }
    const float air = breath.highPass(noise.next()) * 0.25f * (0.4f + 0.6f * std::exp(-t / 0.1f));
    s[i] = gate(t, 0.04f, 0.12f, length) * (tone + air);
  }
  normalise(s, 0.8f);
  return s;
}

std::vector<float> hornTuneClip(float rate) {
  const float step = 0.17f;
  const float notes[4] = {523.3f, 659.3f, 784.0f, 1046.5f};
  std::vector<float> s = blank(4 * step + 0.06f, rate);
  for (std::size_t i = 0; i < s.size(); ++i) {
    const float t = static_cast<float>(i) / rate;
    // The clip is 0.06 s longer than four steps, and the cap keeps that tail on the last note. At
    // t = 0.70 the division gives 4, so k is 3 and `local` is 0.19, still inside the last note's
    // hold of 0.23.
    const int k = std::min(3, static_cast<int>(t / step));
    const float local = t - k * step;
    const float hold = k == 3 ? step + 0.06f : step;
    // Vibrato is added to the phase, not to the pitch: six times a second it shifts the tone by up
    // to 0.003 of a cycle.
    const double cycles = notes[k] * local + 0.003 * std::sin(twoPi * 6.0f * t);
    s[i] = gate(local, 0.01f, 0.03f, hold) * partials(cycles, {1.0f, 0.5f, 0.33f, 0.25f, 0.2f});
  }
  normalise(s, 0.75f);
  return s;
}

std::vector<float> hornDeepClip(float rate) {
  const float length = 1.4f;
  std::vector<float> s = blank(length, rate);
  const RichTone low(24, 0.8f);
  const RichTone fifth(16, 0.9f);
  for (std::size_t i = 0; i < s.size(); ++i) {
    const float t = static_cast<float>(i) / rate;
    const float tremolo = 1.0f + 0.06f * std::sin(twoPi * 5.5f * t);
    // The second tone lies a fifth above the first: 146.8 / 98 is close to 3 / 2.
    const float tone = low(98.0 * t) + 0.7f * fifth(146.8 * t);
    s[i] = gate(t, 0.12f, 0.2f, length) * tremolo * tone;
  }
  normalise(s, 0.85f);
  return s;
}

// An impact: a thump, a burst of noise and, harder, ringing metal and rattling debris.
std::vector<float> impactClip(float rate, float strength) {
  // Strength sets length, brightness, decay and loudness together. The table uses 0.1, 0.5 and
  // 1.0, giving clips of 0.35, 0.75 and 1.25 s.
  const float length = 0.25f + 1.0f * strength;
  std::vector<float> s = blank(length, rate);
  Noise noise(1234);
  BandPass band(900.0f + 1500.0f * strength, 0.8f, rate);
  OnePole soft(1200.0f + 4000.0f * strength, rate);
  for (std::size_t i = 0; i < s.size(); ++i) {
    const float t = static_cast<float>(i) / rate;
    float v = thump(t, 90.0f + 40.0f * strength, 45.0f, 0.06f + 0.12f * strength);
    const float burst = soft.lowPass(noise.next()) * std::exp(-t / (0.02f + 0.15f * strength));
    v += (0.5f + strength) * (burst + band(burst));
    // Of the three strengths in use, 0.1 gets neither ring nor debris, 0.5 only the ring, and 1.0
    // both. The ring's weight is 0.15 at 0.5 and 0.4 at 1.0.
    if (strength > 0.3f) {
      v += (strength - 0.2f) * 0.5f *
           ring(t, {{{420.0f, 0.15f}}, {{1130.0f, 0.11f}}, {{1870.0f, 0.08f}}, {{2870.0f, 0.3f * strength}}});
    }
    if (strength > 0.6f && t > 0.15f) {
      // Debris: sparse clicks fading over the tail.
      const float chance = 0.002f * std::exp(-(t - 0.15f) / 0.35f);
      // One draw decides whether a click falls on this sample and a second gives its height. The
      // test is made once a sample, so the chance is per sample, not per second.
      if ((noise.next() + 1.0f) * 0.5f < chance) v += 0.6f * noise.next();
    }
    s[i] = v;
  }
  // Peaks keep the order of the strengths: 0.545, 0.725 and 0.95.
  normalise(s, 0.5f + 0.45f * strength);
  return s;
}

std::vector<float> skidClip(float rate) {
  std::vector<float> s = blank(2.1f, rate);
  Noise noise(99);
  BandPass hiss(1500.0f, 1.2f, rate);
  double phase = 0.0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    const float t = static_cast<float>(i) / rate;
    // The squeal wanders between 865 and 1035 Hz. Over the 2.0 s left after folding, both wobbles
    // complete whole cycles (10 and 3), so the pitch meets itself at the seam.
    phase += (950.0 + 60.0 * std::sin(twoPi * 5.0f * t) + 25.0 * std::sin(twoPi * 1.5f * t)) / rate;
    const float squeal = partials(phase, {1.0f, 0.3f, 0.15f});
    s[i] = hiss(noise.next()) * 1.6f + 0.35f * squeal;
  }
  // Folding comes before normalising because mixing the two ends can change the highest peak.
  makeLoop(s, 0.1f, rate);
  normalise(s, 0.7f);
  return s;
}

std::vector<float> beeperClip(float rate) {
  std::vector<float> s = blank(1.0f, rate);
  for (std::size_t i = 0; i < s.size(); ++i) {
    const float t = static_cast<float>(i) / rate;
    // Half a second of tone, then half a second of silence. The gate is zero at both ends of the
    // clip, so it repeats without makeLoop().
    s[i] = gate(t, 0.005f, 0.005f, 0.5f) * partials(1000.0 * t, {1.0f, 0.0f, 0.3f});
  }
  normalise(s, 0.6f);
  return s;
}

std::vector<float> hydraulicsClip(float rate) {
  std::vector<float> s = blank(1.6f, rate);
  Noise noise(7);
  BandPass fluid(3000.0f, 1.0f, rate);
  for (std::size_t i = 0; i < s.size(); ++i) {
    const float t = static_cast<float>(i) / rate;
    // The loop is 1.5 s after folding, in which the 120 Hz motor makes 180 whole cycles and the 20
    // Hz ripple 30, so both line up at the seam.
    const float motor = partials(120.0 * t, {1.0f, 0.6f, 0.4f, 0.3f, 0.2f, 0.15f});
    const float whine = 0.15f * std::sin(twoPi * 1150.0f * t + 0.3f * std::sin(twoPi * 3.0f * t));
    const float ripple = 1.0f + 0.2f * std::sin(twoPi * 20.0f * t);  // the pump's strokes
    s[i] = ripple * motor * 0.5f + whine + 0.3f * fluid(noise.next());
  }
  makeLoop(s, 0.1f, rate);
  normalise(s, 0.5f);
  return s;
}

std::vector<float> brakeHissClip(float rate) {
  const float length = 0.9f;
  std::vector<float> s = blank(length, rate);
  Noise noise(55);
  BandPass air(5200.0f, 0.7f, rate);
  OnePole low(9000.0f, rate);
  for (std::size_t i = 0; i < s.size(); ++i) {
    const float t = static_cast<float>(i) / rate;
    // A 15 ms rise, then two decays added: a quick one for the first burst and a slow one for the
    // tail. The gate in the next step takes what is left of the tail to zero over the last 0.1 s.
    const float env =
        std::min(1.0f, t / 0.015f) * (0.35f * std::exp(-t / 0.06f) + 0.65f * std::exp(-t / 0.3f));
    s[i] = env * air(low.lowPass(noise.next())) * gate(t, 0.001f, 0.1f, length);
  }
  normalise(s, 0.6f);
  return s;
}

std::vector<float> couplingClunkClip(float rate) {
  std::vector<float> s = blank(0.5f, rate);
  Noise noise(3);
  for (std::size_t i = 0; i < s.size(); ++i) {
    const float t = static_cast<float>(i) / rate;
    float v = thump(t, 110.0f, 70.0f, 0.045f) +
              0.45f * ring(t, {{{520.0f, 0.09f}}, {{1380.0f, 0.07f}}, {{2450.0f, 0.05f}}});
    const float latch = t - 0.12f;  // the jaw snapping shut
    // The second noise starts 0.12 s after the thump and is nearly gone within 20 ms; before that
    // its exponential would be far above 1.
    if (latch >= 0.0f)
      v += 0.5f * std::exp(-latch / 0.004f) * (noise.next() + std::sin(twoPi * 4100.0f * latch));
    s[i] = v;
  }
  normalise(s, 0.8f);
  return s;
}

// A bell-like note (a partial at 2.76 times the pitch gives the bell).
float bell(float t, float hz, float tau) {
  // Notes not yet begun are silent, so a melody is a sum of bells with shifted times, as in
  // gateClip() and deliveryClip().
  if (t < 0.0f) return 0.0f;
  return std::min(1.0f, t / 0.003f) * std::exp(-t / tau) *
         (std::sin(twoPi * hz * t) + 0.35f * std::sin(twoPi * hz * 2.76f * t) * std::exp(-t / (tau * 0.4f)));
}

std::vector<float> gateClip(float rate) {
  std::vector<float> s = blank(0.45f, rate);
  for (std::size_t i = 0; i < s.size(); ++i) {
    const float t = static_cast<float>(i) / rate;
    s[i] = bell(t, 1318.5f, 0.12f) + bell(t - 0.1f, 1975.5f, 0.16f);
  }
  normalise(s, 0.6f);
  return s;
}

std::vector<float> deliveryClip(float rate) {
  std::vector<float> s = blank(0.85f, rate);
  const float notes[4] = {1046.5f, 1318.5f, 1568.0f, 2093.0f};
  for (std::size_t i = 0; i < s.size(); ++i) {
    const float t = static_cast<float>(i) / rate;
    float v = 0.0f;
    // Notes enter at 0, 0.08, 0.16 and 0.24 s and ring over one another; the last decays half as
    // fast to close the figure.
    for (int k = 0; k < 4; ++k) v += bell(t - 0.08f * k, notes[k], k == 3 ? 0.3f : 0.15f);
    s[i] = v;
  }
  normalise(s, 0.65f);
  return s;
}

std::vector<float> levelCompleteClip(float rate) {
  const float length = 1.9f;
  std::vector<float> s = blank(length, rate);
  // A short fanfare: G4 C5 E5, then a held C major chord.
  const std::array<std::array<float, 3>, 4> lead{
      {{392.0f, 0.0f, 0.16f}, {523.3f, 0.16f, 0.16f}, {659.3f, 0.32f, 0.16f}, {784.0f, 0.48f, 1.3f}}};
  const RichTone brass(10, 1.2f);
  const RichTone pad(6, 1.5f);
  for (std::size_t i = 0; i < s.size(); ++i) {
    const float t = static_cast<float>(i) / rate;
    float v = 0.0f;
    // Each entry is pitch, start and length in seconds. The phase counts from the note's own
    // start, so each begins at zero under a closed gate.
    for (const auto& [hz, at, hold] : lead) {
      const float local = t - at;
      if (local >= 0.0f && local < hold) v += gate(local, 0.015f, 0.08f, hold) * brass(hz * local);
    }
    // The chord enters with the last lead note and closes exactly at the clip's end, 1.42 s later;
    // the lead note stops sooner, at 1.78 s.
    if (t >= 0.48f) {
      const float local = t - 0.48f;
      const float swell = gate(local, 0.08f, 0.4f, length - 0.48f);
      for (float hz : {261.6f, 329.6f, 392.0f}) v += 0.35f * swell * pad(hz * local);
    }
    s[i] = v;
  }
  normalise(s, 0.7f);
  return s;
}

std::vector<float> clickClip(float rate) {
  std::vector<float> s = blank(0.04f, rate);
  Noise noise(11);
  for (std::size_t i = 0; i < s.size(); ++i) {
    const float t = static_cast<float>(i) / rate;
    // A time constant of 4 ms leaves the 40 ms clip all but silent at its end.
    s[i] = std::exp(-t / 0.004f) * (std::sin(twoPi * 2200.0f * t) + 0.3f * noise.next());
  }
  normalise(s, 0.5f);
  return s;
}

// Wind that swells and falls, with a bird now and then.
std::vector<float> mapAmbienceClip(float rate) {
  std::vector<float> s = blank(8.2f, rate);
  Noise noise(21);
  OnePole wind(350.0f, rate);
  BandPass gust(700.0f, 0.7f, rate);
  for (std::size_t i = 0; i < s.size(); ++i) {
    const float t = static_cast<float>(i) / rate;
    // The product of two slow sines keeps the swell uneven, within 0.2 and 1.0.
    const float swell = 0.6f + 0.4f * std::sin(twoPi * t / 8.0f) * std::sin(twoPi * t / 2.7f);
    float v = swell * (wind.lowPass(noise.next()) * 3.0f + 0.4f * gust(noise.next()));
    for (float at : {1.3f, 1.45f, 4.9f, 5.05f, 5.2f}) {
      const float local = t - at;
      if (local >= 0.0f && local < 0.09f)
        v += 0.08f * std::sin(twoPi * (3200.0f * local + 9000.0f * local * local)) *
             gate(local, 0.01f, 0.03f, 0.09f);
    }
    s[i] = v;
  }
  // With 0.2 s folded away the loop lasts 8.0 s, one full turn of the slower swell.
  makeLoop(s, 0.2f, rate);
  normalise(s, 0.35f);
  return s;
}

// A workshop's room: mains hum, low air and a tool's clink now and then.
std::vector<float> garageAmbienceClip(float rate) {
  std::vector<float> s = blank(6.2f, rate);
  Noise noise(5);
  OnePole room(200.0f, rate);
  for (std::size_t i = 0; i < s.size(); ++i) {
    const float t = static_cast<float>(i) / rate;
    float v = room.lowPass(noise.next()) * 2.0f + 0.05f * partials(50.0 * t, {1.0f, 0.5f, 0.3f});
    for (float at : {1.7f, 4.1f}) {
      const float local = t - at;
      // Both modes die out within a fraction of a second, so no end test is needed; the start test
      // keeps ring() from negative times.
      if (local >= 0.0f) v += 0.25f * ring(local, {{{2300.0f, 0.05f}}, {{3720.0f, 0.03f}}});
    }
    s[i] = v;
  }
  makeLoop(s, 0.2f, rate);
  normalise(s, 0.3f);
  return s;
}

// A slow, soft chord that breathes (A minor with an added ninth).
std::vector<float> menuAmbienceClip(float rate) {
  std::vector<float> s = blank(8.2f, rate);
  for (std::size_t i = 0; i < s.size(); ++i) {
    const float t = static_cast<float>(i) / rate;
    float v = 0.0f;
    int k = 0;
    for (float hz : {110.0f, 164.8f, 220.0f, 261.6f, 493.9f}) {
      // Each note swells a fifth of the 8 s cycle away from its neighbour, or 1.6 s, so the five
      // never all fade together. The loop is 8.0 s after folding, so the breathing meets itself at
      // the seam.
      const float breathe = 0.6f + 0.4f * std::sin(twoPi * (t / 8.0f + 0.2f * k));
      v += breathe * partials(hz * t, {1.0f, 0.3f, 0.1f});
      ++k;
    }
    s[i] = v;
  }
  makeLoop(s, 0.2f, rate);
  normalise(s, 0.25f);
  return s;
}

const std::map<std::string_view, Maker>& makers() {
  // Built at the first call and kept. A new clip needs an entry here to be found by make() and
  // listed by names(), and one in loops() if it repeats. The lambdas capture nothing, which lets
  // them convert to a plain Maker pointer.
  static const std::map<std::string_view, Maker> all{
      {ClipBook::hornShort, hornShortClip},
      {ClipBook::hornAir, hornAirClip},
      {ClipBook::hornTune, hornTuneClip},
      {ClipBook::hornDeep, hornDeepClip},
      {ClipBook::impactBump, [](float rate) { return impactClip(rate, 0.1f); }},
      {ClipBook::impactKnock, [](float rate) { return impactClip(rate, 0.5f); }},
      {ClipBook::impactCrash, [](float rate) { return impactClip(rate, 1.0f); }},
      {ClipBook::skid, skidClip},
      {ClipBook::beeper, beeperClip},
      {ClipBook::hydraulics, hydraulicsClip},
      {ClipBook::brakeHiss, brakeHissClip},
      {ClipBook::couplingClunk, couplingClunkClip},
      {ClipBook::gate, gateClip},
      {ClipBook::delivery, deliveryClip},
      {ClipBook::levelComplete, levelCompleteClip},
      {ClipBook::click, clickClip},
      {ClipBook::menuAmbience, menuAmbienceClip},
      {ClipBook::mapAmbience, mapAmbienceClip},
      {ClipBook::garageAmbience, garageAmbienceClip},
  };
  return all;
}

}  // namespace

const std::vector<std::string_view>& ClipBook::names() {
  static const std::vector<std::string_view> all = [] {
    std::vector<std::string_view> list;
    // The map is ordered by key, so the list comes out sorted by name, not in the order of the
    // table.
    for (const auto& [name, maker] : makers()) list.push_back(name);
    return list;
  }();
  return all;
}

std::vector<float> ClipBook::make(std::string_view name, int rate) {
  auto found = makers().find(name);
  // An unknown name or a rate of zero or less gives an empty clip, not an error.
  if (found == makers().end() || rate <= 0) return {};
  std::vector<float> samples = found->second(static_cast<float>(rate));
  if (!loops(name)) {
    // The last 10 ms fade out, so no clip ends on a click.
    const std::size_t fade = std::min(samples.size(), static_cast<std::size_t>(rate / 100));
    for (std::size_t i = 0; i < fade; ++i)
      samples[samples.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
  }
  return samples;
}

bool ClipBook::loops(std::string_view name) {
  // Must agree with the makers: these are the clips that call makeLoop(), plus the beeper. A
  // looping clip left out here would be faded at its end by make() and dip at every repeat.
  return name == skid || name == beeper || name == hydraulics || name == menuAmbience ||
         name == mapAmbience || name == garageAmbience;
}

}  // namespace app
