#pragma once
// Writes stereo frames to a WAV file as 16-bit PCM, as they come: the header's sizes are filled in
// when the file is closed, so a run that stops early still leaves a file that players read.

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

namespace audio {

class WavWriter {
 public:
  WavWriter() = default;
  WavWriter(const WavWriter&) = delete;
  WavWriter& operator=(const WavWriter&) = delete;
  ~WavWriter() { close(); }

  // False, with `error`, when the file cannot be made.
  bool open(const std::filesystem::path& file, int rate, std::string& error);
  bool isOpen() const { return file_ != nullptr; }
  // Left and right interleaved, each clamped to [-1, 1].
  void write(const float* stereo, int frames);
  // Fills in the header; false when the file could not be completed.
  bool close();
  std::uint64_t framesWritten() const { return frames_; }

 private:
  std::FILE* file_ = nullptr;
  std::uint64_t frames_ = 0;
  bool failed_ = false;
  int rate_ = 48000;
};

}  // namespace audio
