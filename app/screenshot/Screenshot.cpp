/*
 * Holds a tightly packed RGB picture and moves it between the screen's row order, PNG files and
 * simple colour checks. Whichever way pixels come in, they end in the sized constructor, which
 * keeps the one invariant the rest relies on: the byte count is width x height x 3, or the picture
 * is wholly empty.
 */
#include "app/screenshot/Screenshot.h"

#include <cstring>
#include <unordered_set>

#include <stb_image.h>
#include <stb_image_write.h>

namespace app {

Screenshot::Screenshot(int width, int height, std::vector<std::uint8_t> rgb)
    : width_(width), height_(height), rgb_(std::move(rgb)) {
  // Casting first makes the product a size_t, so large sizes do not overflow int.
  if (width_ <= 0 || height_ <= 0 || rgb_.size() != static_cast<std::size_t>(width_) * height_ * 3)
    *this = {};
}

Screenshot Screenshot::fromBottomUp(int width, int height, const std::vector<std::uint8_t>& rgb) {
  if (width <= 0 || height <= 0 || rgb.size() != static_cast<std::size_t>(width) * height * 3) return {};
  std::vector<std::uint8_t> flipped(rgb.size());
  const std::size_t row = static_cast<std::size_t>(width) * 3;
  // With height 3, rows 0, 1, 2 are taken from rows 2, 1, 0.
  for (int y = 0; y < height; ++y)
    std::memcpy(&flipped[static_cast<std::size_t>(y) * row],
                &rgb[static_cast<std::size_t>(height - 1 - y) * row], row);
  return Screenshot(width, height, std::move(flipped));
}

bool Screenshot::savePng(const std::filesystem::path& file, std::string& error) const {
  if (rgb_.empty()) {
    error = "there is no picture to save";
    return false;
  }
  if (!stbi_write_png(file.c_str(), width_, height_, 3, rgb_.data(), width_ * 3)) {
    error = "cannot write '" + file.string() + "'";
    return false;
  }
  return true;
}

bool Screenshot::loadPng(const std::filesystem::path& file, std::string& error) {
  int width = 0, height = 0, channels = 0;
  // The final 3 makes stb deliver RGB whatever the file holds, so grey or transparent pictures fit
  // too. On failure this object keeps its old picture.
  stbi_uc* data = stbi_load(file.c_str(), &width, &height, &channels, 3);
  if (!data) {
    error = "cannot read '" + file.string() + "' as a picture";
    return false;
  }
  std::vector<std::uint8_t> rgb(data, data + static_cast<std::size_t>(width) * height * 3);
  stbi_image_free(data);
  *this = Screenshot(width, height, std::move(rgb));
  return true;
}

bool Screenshot::isOneColour() const {
  // Two is enough to decide: the count stops at the second colour found.
  return colourCount(2) <= 1;
}

int Screenshot::colourCount(int limit) const {
  std::unordered_set<std::uint32_t> seen;
  // Each pixel is packed into one integer as 0xRRGGBB; the scan ends as soon as `limit` colours
  // are seen.
  for (std::size_t i = 0; i + 2 < rgb_.size() && static_cast<int>(seen.size()) < limit; i += 3)
    seen.insert(static_cast<std::uint32_t>(rgb_[i]) << 16 | static_cast<std::uint32_t>(rgb_[i + 1]) << 8 |
                rgb_[i + 2]);
  return static_cast<int>(seen.size());
}

}  // namespace app
