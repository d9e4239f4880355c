#pragma once
// Encodes pictures into a video file with FFmpeg's libraries (Debian's libavcodec, libavformat,
// libswscale): H.264 (libx264) where the library has it, FFmpeg's own MPEG-4 encoder otherwise, in
// the container the file's name asks for (.mp4, .mkv, ...), at a fixed frame rate. Each picture is
// RGB, 8 bits a channel, its rows from the bottom up as OpenGL reads them.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace app {

class VideoEncoder {
 public:
  VideoEncoder();
  VideoEncoder(const VideoEncoder&) = delete;
  VideoEncoder& operator=(const VideoEncoder&) = delete;
  ~VideoEncoder();

  // Opens `file` for pictures of `width` x `height` (both even) at `fps`; false with `error`.
  bool open(const std::filesystem::path& file, int width, int height, int fps, std::string& error);
  // One picture; false with `error` when it cannot be encoded or written.
  bool add(const std::vector<std::uint8_t>& rgbBottomUp, std::string& error);
  // Writes what is still held and closes the file; false with `error`.
  bool finish(std::string& error);
  std::int64_t frames() const { return frames_; }
  // The codec used, e.g. "libx264".
  std::string codecName() const;

 private:
  struct Parts;
  bool drain(bool flushing, std::string& error);

  std::unique_ptr<Parts> parts_;
  std::int64_t frames_ = 0;
  int width_ = 0;
  int height_ = 0;
};

}  // namespace app
