#pragma once
// Looking at a mix as an ear would: loudness of a stretch, of one channel, of a band of frequencies,
// the pitch of a stretch, and a spectrum to compare two sounds by.

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstddef>
#include <vector>

namespace listening {

constexpr double pi = 3.141592653589793;

// Stereo frames collected frame by frame.
struct Mix {
  int rate = 48000;
  std::vector<float> stereo;
  std::size_t frames() const { return stereo.size() / 2; }
  double seconds() const { return static_cast<double>(frames()) / rate; }
  std::size_t at(double second) const { return std::min(frames(), static_cast<std::size_t>(second * rate)); }
  // Both channels' mean, from `from` seconds for `length` seconds.
  std::vector<float> mono(double from, double length) const {
    const std::size_t a = at(from), b = at(from + length);
    std::vector<float> out;
    for (std::size_t i = a; i < b; ++i) out.push_back(0.5f * (stereo[2 * i] + stereo[2 * i + 1]));
    return out;
  }
  double rms(double from, double length, int channel = -1) const {
    const std::size_t a = at(from), b = at(from + length);
    double sum = 0.0;
    for (std::size_t i = a; i < b; ++i) {
      const double v = channel < 0 ? 0.5 * (stereo[2 * i] + stereo[2 * i + 1]) : stereo[2 * i + channel];
      sum += v * v;
    }
    return b > a ? std::sqrt(sum / static_cast<double>(b - a)) : 0.0;
  }
  float peak() const {
    float most = 0.0f;
    for (float v : stereo) most = std::max(most, std::abs(v));
    return most;
  }
};

inline void fft(std::vector<std::complex<double>>& a) {
  const std::size_t n = a.size();
  for (std::size_t i = 1, j = 0; i < n; ++i) {
    std::size_t bit = n >> 1;
    for (; j & bit; bit >>= 1) j ^= bit;
    j ^= bit;
    if (i < j) std::swap(a[i], a[j]);
  }
  for (std::size_t len = 2; len <= n; len <<= 1) {
    const std::complex<double> w = std::polar(1.0, -2.0 * pi / static_cast<double>(len));
    for (std::size_t i = 0; i < n; i += len) {
      std::complex<double> wn(1.0);
      for (std::size_t k = 0; k < len / 2; ++k) {
        const auto u = a[i + k], v = a[i + k + len / 2] * wn;
        a[i + k] = u + v;
        a[i + k + len / 2] = u - v;
        wn *= w;
      }
    }
  }
}

// Magnitudes of the first `size` samples (a power of two), Hann-windowed; bin k is k * rate / size Hz.
inline std::vector<double> spectrum(const std::vector<float>& samples, std::size_t size) {
  std::vector<std::complex<double>> a(size);
  for (std::size_t i = 0; i < size && i < samples.size(); ++i)
    a[i] = samples[i] * (0.5 - 0.5 * std::cos(2.0 * pi * static_cast<double>(i) / static_cast<double>(size)));
  fft(a);
  std::vector<double> magnitude(size / 2);
  for (std::size_t k = 0; k < size / 2; ++k) magnitude[k] = std::abs(a[k]);
  return magnitude;
}

// The energy between two frequencies, summed over windows of 2048 samples.
inline double bandEnergy(const std::vector<float>& samples, int rate, double lowHz, double highHz) {
  constexpr std::size_t size = 2048;
  double sum = 0.0;
  for (std::size_t from = 0; from + size <= samples.size(); from += size) {
    const std::vector<float> window(samples.begin() + static_cast<long>(from),
                                    samples.begin() + static_cast<long>(from + size));
    const std::vector<double> m = spectrum(window, size);
    for (std::size_t k = 0; k < m.size(); ++k) {
      const double hz = static_cast<double>(k) * rate / size;
      if (hz >= lowHz && hz < highHz) sum += m[k] * m[k];
    }
  }
  return sum;
}

// Every `factor` samples averaged into one: a low sound's pitch is found as well, and sooner.
inline std::vector<float> decimate(const std::vector<float>& samples, std::size_t factor) {
  std::vector<float> out;
  for (std::size_t i = 0; i + factor <= samples.size(); i += factor) {
    float sum = 0.0f;
    for (std::size_t k = 0; k < factor; ++k) sum += samples[i + k];
    out.push_back(sum / static_cast<float>(factor));
  }
  return out;
}

// The pitch of a stretch by autocorrelation: the shortest period whose likeness is close to the best
// one between the two frequencies (so a sound whose cycles differ a little still gives its
// fundamental, not a multiple of the period). 0 for silence.
inline double pitch(const std::vector<float>& samples, int rate, double lowHz, double highHz) {
  const auto shortest = static_cast<std::size_t>(rate / highHz);
  const auto longest = static_cast<std::size_t>(rate / lowHz);
  if (samples.size() < 2 * longest) return 0.0;
  const std::size_t n = samples.size() - longest;
  std::vector<double> likeness(longest + 1, 0.0);
  double energy = 0.0;
  for (std::size_t i = 0; i < n; ++i) energy += samples[i] * samples[i];
  if (energy <= 1e-12) return 0.0;
  double best = 0.0;
  for (std::size_t lag = shortest; lag <= longest; ++lag) {
    double sum = 0.0;
    for (std::size_t i = 0; i < n; ++i) sum += samples[i] * samples[i + lag];
    likeness[lag] = sum / energy;
    best = std::max(best, likeness[lag]);
  }
  for (std::size_t lag = shortest + 1; lag < longest; ++lag) {
    const bool peak = likeness[lag] >= likeness[lag - 1] && likeness[lag] >= likeness[lag + 1];
    if (peak && likeness[lag] >= 0.85 * best) return static_cast<double>(rate) / static_cast<double>(lag);
  }
  return 0.0;
}

}  // namespace listening
