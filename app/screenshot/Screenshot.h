#pragma once
// A picture read back from the screen: RGB rows from the top down. Saved and read as PNG (stb), and
// checked the way the screenshot test needs: is it all one colour, is it the same as another.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace app {

class Screenshot {
 public:
  Screenshot() = default;
  // `rgb` holds width x height pixels of three bytes, top row first.
  Screenshot(int width, int height, std::vector<std::uint8_t> rgb);
  // From bottom-up rows, as OpenGL reads pixels back.
  static Screenshot fromBottomUp(int width, int height, const std::vector<std::uint8_t>& rgb);

  int width() const { return width_; }
  int height() const { return height_; }
  const std::vector<std::uint8_t>& pixels() const { return rgb_; }

  // False, with `error`, when the file cannot be written or the picture is empty.
  bool savePng(const std::filesystem::path& file, std::string& error) const;
  // False, with `error`, when the file is missing or not a picture.
  bool loadPng(const std::filesystem::path& file, std::string& error);

  // True when every pixel has the colour of the first (an empty picture counts as blank).
  bool isOneColour() const;
  // Number of distinct colours, counting at most `limit`.
  int colourCount(int limit) const;

  friend bool operator==(const Screenshot&, const Screenshot&) = default;

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<std::uint8_t> rgb_;
};

}  // namespace app
