/*
 * Writes stereo floats as a 16-bit PCM WAV file. open() puts down a header with a data size of 0,
 * write() appends samples and counts frames, and close() returns to the start to write the header
 * again with the size reached. A failed write only sets failed_, so close() is where the caller
 * learns of it.
 */
#include "platform/audio/WavWriter.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <vector>

namespace audio {

namespace {

constexpr int channels = 2;
constexpr int bytesPerSample = 2;
constexpr long headerBytes = 44;

// Low byte first on any machine, as WAV requires: 48000 (0xBB80) becomes 80 BB 00 00.
void put32(unsigned char* at, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) at[i] = static_cast<unsigned char>(value >> (8 * i));
}

void put16(unsigned char* at, std::uint16_t value) {
  at[0] = static_cast<unsigned char>(value);
  at[1] = static_cast<unsigned char>(value >> 8);
}

std::array<unsigned char, headerBytes> header(int rate, std::uint32_t dataBytes) {
  std::array<unsigned char, headerBytes> h{};
  std::memcpy(h.data(), "RIFF", 4);
  // This size leaves out the first 8 bytes of the file: 44 - 8 = 36, plus the data.
  put32(h.data() + 4, 36 + dataBytes);
  std::memcpy(h.data() + 8, "WAVEfmt ", 8);
  put32(h.data() + 16, 16);
  put16(h.data() + 20, 1);  // PCM
  put16(h.data() + 22, channels);
  put32(h.data() + 24, static_cast<std::uint32_t>(rate));
  put32(h.data() + 28, static_cast<std::uint32_t>(rate * channels * bytesPerSample));
  put16(h.data() + 32, channels * bytesPerSample);
  put16(h.data() + 34, 8 * bytesPerSample);
  std::memcpy(h.data() + 36, "data", 4);
  put32(h.data() + 40, dataBytes);
  return h;
}

}  // namespace

bool WavWriter::open(const std::filesystem::path& file, int rate, std::string& error) {
  // Finishes a file that is still open, before its handle and counts are replaced.
  close();
  file_ = std::fopen(file.c_str(), "wb");
  if (!file_) {
    error = "cannot write '" + file.string() + "': " + std::strerror(errno);
    return false;
  }
  frames_ = 0;
  failed_ = false;
  const auto h = header(rate, 0);
  if (std::fwrite(h.data(), 1, h.size(), file_) != h.size()) failed_ = true;
  // The rate goes back into the header at close().
  rate_ = rate;
  return true;
}

void WavWriter::write(const float* stereo, int frames) {
  if (!file_ || frames <= 0) return;
  std::vector<unsigned char> bytes(static_cast<std::size_t>(frames) * channels * bytesPerSample);
  for (std::size_t i = 0; i < static_cast<std::size_t>(frames) * channels; ++i) {
    // Without the clamp, 1.5 would scale to about 49150, which does not fit in 16 bits.
    // Not-a-number and infinity become silence.
    const float v = std::isfinite(stereo[i]) ? std::clamp(stereo[i], -1.0f, 1.0f) : 0.0f;
    const auto sample = static_cast<std::int16_t>(std::lround(v * 32767.0f));
    put16(bytes.data() + 2 * i, static_cast<std::uint16_t>(sample));
  }
  if (std::fwrite(bytes.data(), 1, bytes.size(), file_) != bytes.size()) failed_ = true;
  frames_ += static_cast<std::uint64_t>(frames);
}

bool WavWriter::close() {
  // A second close() repeats the result of the first.
  if (!file_) return !failed_;
  const std::uint64_t bytes = frames_ * channels * bytesPerSample;
  // The header's sizes have 32 bits. The cap leaves room for the 36 that header() adds: 0xffffffd0
  // + 36 = 0xfffffff4.
  const auto h = header(rate_, static_cast<std::uint32_t>(std::min<std::uint64_t>(bytes, 0xffffffd0u)));
  if (std::fseek(file_, 0, SEEK_SET) != 0 || std::fwrite(h.data(), 1, h.size(), file_) != h.size())
    failed_ = true;
  if (std::fclose(file_) != 0) failed_ = true;
  file_ = nullptr;
  return !failed_;
}

}  // namespace audio
