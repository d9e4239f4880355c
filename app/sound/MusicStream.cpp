/*
 * Synthesises a playlist of note lists into stereo samples, reading wave tables built once at
 * construction. The sample counter is the clock: fill turns it into a playlist time, locate finds
 * the slot, the loop's start and the notes sounding then, and voice computes each note from its
 * age. Between calls to locate, fill adds and drops sounding notes itself, which needs each
 * track's notes sorted by start. seek only moves the counter and marks the slot unknown, so the
 * next sample locates afresh.
 */
#include "app/sound/MusicStream.h"

#include <algorithm>
#include <cmath>

#include "app/sound/Noise.h"

namespace app {

namespace {

constexpr double twoPi = 6.283185307179586;

// How long each instrument sounds after its note ends, seconds.
float releaseOf(Instrument instrument) {
  switch (instrument) {
    case Instrument::pad:
      return 0.5f;
    case Instrument::pluck:
      return 0.4f;
    case Instrument::lead:
      return 0.1f;
    case Instrument::bass:
      return 0.06f;
    // The drums have no release: fill drops them once their length has passed, so a length shorter
    // than their decay cuts them off.
    default:
      return 0.0f;
  }
}

// A linear fade from 0 to 1 that keeps a note from starting with a click.
float rampIn(double t, double seconds) {
  return t >= seconds ? 1.0f : static_cast<float>(t / seconds);
}

// e^-x for x >= 0, cheap: the envelopes ask for it once per note and sample.
float decay(double x) {
  if (x <= 0.0) return 1.0f;
  // Also keeps the index within the table, whose last entry is for 12.
  if (x > 12.0) return 0.0f;
  const double whole = std::floor(x);
  const double frac = x - whole;
  static constexpr std::array<float, 13> powers{
      1.0f,        0.36787944f, 0.13533528f, 0.04978707f, 0.01831564f, 0.00673795f, 0.00247875f,
      0.00091188f, 0.00033546f, 0.00012341f, 0.0000454f,  0.0000167f,  0.00000614f};
  // e^-f for f in [0, 1) by its series to the fourth power: close enough for a loudness.
  const double f = frac;
  const double series = 1.0 - f + f * f / 2.0 - f * f * f / 6.0 + f * f * f * f / 24.0;
  // For 2.5: powers[2] is 0.1353, the series at 0.5 gives 0.6068, and the product is 0.0821.
  return powers[static_cast<std::size_t>(whole)] * static_cast<float>(series);
}

// Like tanh, near enough: full scale is approached smoothly, never passed.
float softClip(float x) {
  // At 3 the curve gives exactly 3 * 36 / 108 = 1; beyond that it would rise past full scale,
  // hence the clamp.
  const float clamped = std::clamp(x, -3.0f, 3.0f);
  return clamped * (27.0f + clamped * clamped) / (27.0f + 9.0f * clamped * clamped);
}

}  // namespace

MusicStream::MusicStream(std::vector<MusicTrack> playlist, int rate, double slotSeconds)
    : playlist_(std::move(playlist)), rate_(rate), slot_(slotSeconds) {
  // Runs to tableSize inclusive: the extra last entry repeats the first, so look can interpolate
  // from the last step without wrapping its index.
  for (int i = 0; i <= tableSize; ++i) {
    const double x = twoPi * i / tableSize;
    float saw = 0.0f, soft = 0.0f, square = 0.0f;
    sine_[static_cast<std::size_t>(i)] = static_cast<float>(std::sin(x));
    // Stopping at 16 harmonics bounds the brightness: at 48000 samples a second, notes up to 1500
    // Hz stay free of aliasing.
    for (int n = 1; n <= 16; ++n) saw += static_cast<float>(std::sin(n * x) / n);
    for (int n = 1; n <= 5; ++n) soft += static_cast<float>(std::sin(n * x) / (n * n));
    for (int n = 1; n <= 11; n += 2) square += static_cast<float>(std::sin(n * x) / n);
    saw_[static_cast<std::size_t>(i)] = saw * 0.55f;
    soft_[static_cast<std::size_t>(i)] = soft * 0.8f;
    square_[static_cast<std::size_t>(i)] = square * 0.8f;
  }
  const auto echoFrames = static_cast<std::size_t>(0.33 * rate_);
  echo_[0].assign(echoFrames, 0.0f);
  echo_[1].assign(echoFrames, 0.0f);
}

double MusicStream::length() const {
  double total = 0.0;
  // With a slot length set, every track takes that long, looped or cut short to fit; otherwise
  // each plays for its own length.
  for (const MusicTrack& track : playlist_) total += slot_ > 0.0 ? slot_ : track.seconds;
  return total;
}

const MusicTrack& MusicStream::current() const {
  // Needs a playlist that is not empty. After a seek it names the first track until the next
  // sample is located.
  return playlist_[static_cast<std::size_t>(std::max(0, slotIndex_))];
}

void MusicStream::seek(double seconds) {
  const double total = length();
  if (!(total > 0.0) || !std::isfinite(seconds)) return;
  seconds = std::fmod(std::max(0.0, seconds), total);
  sample_ = static_cast<long long>(seconds * rate_);
  slotIndex_ = -1;  // found again at the next sample
}

float MusicStream::look(const Table& table, double cycles) {
  const double at = (cycles - std::floor(cycles)) * tableSize;
  const auto i = static_cast<std::size_t>(at);
  const float f = static_cast<float>(at - static_cast<double>(i));
  return table[i] + (table[i + 1] - table[i]) * f;
}

// Finds the slot of the current sample and the notes sounding in it.
void MusicStream::locate() {
  const double total = length();
  double t = std::fmod(static_cast<double>(sample_) / rate_, total);
  int slot = 0;
  double slotStart = 0.0;
  for (const MusicTrack& track : playlist_) {
    const double span = slot_ > 0.0 ? slot_ : track.seconds;
    if (t < slotStart + span) break;
    slotStart += span;
    ++slot;
  }
  // Rounding in the sums can leave the time just past the last slot; this keeps the index valid.
  slot = std::min(slot, static_cast<int>(playlist_.size()) - 1);
  slotIndex_ = slot;
  const MusicTrack& track = playlist_[static_cast<std::size_t>(slot)];
  const double within = t - slotStart;
  // With 60 s slots and a 25 s track, 55 s into the slot gives 2 whole loops, a loop start at 50 s
  // and a local time of 5 s.
  const double loops = track.seconds > 0.0 ? std::floor(within / track.seconds) : 0.0;
  loopStart_ = slotStart + loops * track.seconds;
  const double local = within - loops * track.seconds;
  active_.clear();
  next_ = 0;
  while (next_ < track.notes.size() && track.notes[next_].start <= local) {
    const Note& n = track.notes[next_];
    // Notes already in their release count too, so a seek lands among the tails that would be
    // heard there.
    if (n.start + n.length + releaseOf(n.instrument) > local) active_.push_back(next_);
    ++next_;
  }
}

float MusicStream::voice(const Note& note, double t, float& pan) {
  const double hold = note.length;
  const float release = releaseOf(note.instrument);
  float gate = 1.0f;
  if (t > hold)
    gate = release > 0.0f ? std::max(0.0f, 1.0f - static_cast<float>((t - hold) / release)) : 0.0f;
  switch (note.instrument) {
    case Instrument::bass:
      pan = 0.0f;
      return gate * rampIn(t, 0.004) * (0.7f + 0.3f * decay(t / 0.2)) *
             (look(saw_, note.hz * t) * decay(t / 0.15) + look(soft_, note.hz * t) * 0.8f);
    case Instrument::pad:
      pan = 0.0f;
      // The two detuned waves beat slowly: at 200 Hz they run at 200.6 and 199.4 Hz, 1.2 beats a
      // second.
      return gate * rampIn(t, 0.35) *
             (look(soft_, note.hz * 1.003 * t) + look(saw_, note.hz * 0.997 * t) * 0.35f) * 0.5f;
    case Instrument::pluck:
      pan = 0.35f;
      return rampIn(t, 0.002) * decay(t / 0.22) * gate *
             (look(saw_, note.hz * t) * decay(t / 0.08) + look(soft_, note.hz * t));
    case Instrument::lead: {
      pan = -0.2f;
      const double vibrato =
          t > 0.2 ? 0.004 * std::sin(twoPi * 5.5 * t) * std::min(1.0, (t - 0.2) * 3.0) : 0.0;
      // The vibrato shifts the phase, not the frequency, so the wave stays continuous. At 440 Hz
      // the shift reaches 0.32 of a cycle either way, at full depth from about 0.53 s.
      return gate * rampIn(t, 0.015) * look(square_, note.hz * t + vibrato * note.hz / 5.5) * 0.6f;
    }
    case Instrument::kick: {
      pan = 0.0f;
      const double k = 0.035;
      // The phase is the integral of a pitch falling from 150 to 48 Hz; multiplying the momentary
      // pitch by t would give a different sweep.
      const double cycles = 48.0 * t + (150.0 - 48.0) * k * (1.0 - decay(t / k));
      return decay(t / 0.22) * look(sine_, cycles) * 1.3f;
    }
    case Instrument::snare: {
      pan = 0.05f;
      const float hiss = noiseAt(static_cast<std::uint64_t>(sample_), 7u) * decay(t / 0.07);
      return hiss * 0.6f + 0.5f * decay(t / 0.04) * look(sine_, 190.0 * t);
    }
    case Instrument::hat: {
      pan = 0.3f;
      const auto i = static_cast<std::uint64_t>(sample_);
      // The difference of neighbouring noise values weakens the low frequencies and leaves a
      // bright tick.
      return (noiseAt(i, 3u) - noiseAt(i - 1, 3u)) * 0.35f * decay(t / 0.025);
    }
  }
  return 0.0f;
}

void MusicStream::fill(float* out, int frames) {
  // The length must be above zero for the fmod below. In this silence the position does not
  // advance.
  if (playlist_.empty() || !(length() > 0.0)) {
    std::fill(out, out + 2 * frames, 0.0f);
    return;
  }
  const std::size_t echoSize = echo_[0].size();
  for (int i = 0; i < frames; ++i) {
    const double t = std::fmod(static_cast<double>(sample_) / rate_, length());
    const MusicTrack* track = slotIndex_ < 0 ? nullptr : &playlist_[static_cast<std::size_t>(slotIndex_)];
    // A new slot, or the track's loop came round: find the notes again.
    if (!track || t < loopStart_ || t - loopStart_ >= track->seconds ||
        (slot_ > 0.0 && t >= (slotIndex_ + 1) * slot_)) {
      // This rebuilds the sounding notes from the track alone, so tails from before the jump end
      // here, while the echo rings on.
      locate();
      track = &playlist_[static_cast<std::size_t>(slotIndex_)];
    }
    const double local = t - loopStart_;
    while (next_ < track->notes.size() && track->notes[next_].start <= local) active_.push_back(next_++);
    float left = 0.0f, right = 0.0f, send = 0.0f;
    for (std::size_t k = 0; k < active_.size();) {
      const Note& note = track->notes[active_[k]];
      const double since = local - note.start;
      if (since > note.length + releaseOf(note.instrument)) {
        // The last entry takes the ended note's place and k stays, so that entry is examined next.
        // Order does not matter, as the voices are summed.
        active_[k] = active_.back();
        active_.pop_back();
        continue;
      }
      float pan = 0.0f;
      const float v = voice(note, since, pan) * note.velocity;
      left += v * (1.0f - pan) * 0.5f;
      right += v * (1.0f + pan) * 0.5f;
      if (note.instrument == Instrument::pluck || note.instrument == Instrument::lead) send += v;
      ++k;
    }
    // The echo: what went in a third of a second ago comes back on the other side.
    const float fromLeft = echo_[0][echoAt_];
    const float fromRight = echo_[1][echoAt_];
    // Both delayed values are read before either is overwritten. A pluck comes back on the right
    // at 0.25, then on the left at 0.0875, then on the right at about 0.03, so the feedback dies
    // away.
    echo_[0][echoAt_] = send * 0.25f + fromRight * 0.35f;
    echo_[1][echoAt_] = fromLeft * 0.35f;
    echoAt_ = (echoAt_ + 1) % echoSize;
    out[2 * i] = softClip((left + fromRight) * 0.45f);
    out[2 * i + 1] = softClip((right + fromLeft) * 0.45f);
    ++sample_;
  }
}

}  // namespace app
