// The capture's file: a 16-bit stereo WAV whose header gives its rate and length, written as the
// frames come, with samples beyond full scale clamped.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <unistd.h>

#include "platform/audio/WavWriter.h"

namespace {

// Assembles the bytes lowest first, as WAV stores numbers, whatever the host's byte order. The top
// byte is cast before its shift because it would otherwise promote to int, where 0x80 << 24 does
// not fit.
std::uint32_t read32(const std::vector<unsigned char>& b, std::size_t at) {
  return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}

// The cast brings the sign back: bytes 00 C0 make 49152, which reads as -16384.
std::int16_t read16(const std::vector<unsigned char>& b, std::size_t at) {
  return static_cast<std::int16_t>(b[at] | b[at + 1] << 8);
}

TEST(WavWriter, WritesAHeaderThatGivesTheLengthAndTheSamples) {
  // The process id keeps test runs at the same time from writing to one file.
  const auto file =
      std::filesystem::temp_directory_path() / ("wav-test-" + std::to_string(::getpid()) + ".wav");
  audio::WavWriter writer;
  std::string error;
  ASSERT_TRUE(writer.open(file, 44100, error)) << error;
  const std::vector<float> first{0.5f, -0.5f, 1.0f, -1.0f};
  const std::vector<float> second{2.0f, -3.0f};
  // The count is in stereo frames, not floats: these four floats are two frames.
  writer.write(first.data(), 2);
  writer.write(second.data(), 1);
  ASSERT_TRUE(writer.close());

  std::ifstream in(file, std::ios::binary);
  const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)),
                                         std::istreambuf_iterator<char>());
  std::filesystem::remove(file);
  ASSERT_EQ(bytes.size(), 44u + 3 * 4);
  EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "RIFF");
  EXPECT_EQ(std::string(bytes.begin() + 8, bytes.begin() + 16), "WAVEfmt ");
  EXPECT_EQ(read32(bytes, 24), 44100u);
  EXPECT_EQ(read16(bytes, 22), 2) << "stereo";
  EXPECT_EQ(read32(bytes, 40), 12u) << "the data's size";
  // The RIFF size leaves out the first 8 bytes of the file: 56 - 8 = 48.
  EXPECT_EQ(read32(bytes, 4), 36u + 12u);
  // Samples follow the header in the order given, two bytes each, so the fifth one, 2.0, is at 44
  // + 4 * 2 = 52.
  EXPECT_EQ(read16(bytes, 44), 16384);
  EXPECT_EQ(read16(bytes, 46), -16384);
  EXPECT_EQ(read16(bytes, 52), 32767) << "beyond full scale, clamped";
  // Negative full scale is -32767 here, not the type's lowest value, -32768.
  EXPECT_EQ(read16(bytes, 54), -32767);
}

TEST(WavWriter, AFileThatCannotBeMadeIsAClearError) {
  audio::WavWriter writer;
  std::string error;
  EXPECT_FALSE(writer.open("/nonexistent-folder/capture.wav", 48000, error));
  EXPECT_NE(error.find("/nonexistent-folder/capture.wav"), std::string::npos) << error;
  EXPECT_FALSE(writer.isOpen());
}

}  // namespace
