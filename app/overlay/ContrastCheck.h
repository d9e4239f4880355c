#pragma once
// The rule every text of a screen keeps against what is drawn behind it: its letters stand out from
// their background by a contrast ratio of at least 3:1 (the ratio of the relative luminances, as
// the web's accessibility guidelines measure it for large text). What lies behind a text is known
// exactly: the window draws the screen twice, with its controls' texts and without them, and the
// pixels that differ inside a text's box are its letters, each read against what sets it off best
// right round it: an outline drawn with the text, else what the world shows there (a pale wall, the
// sky) or the panel or button under the text.

#include <cstdint>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace engine {
class World;
}  // namespace engine

namespace app {

class ContrastCheck {
 public:
  static constexpr float leastRatio = 3.0f;

  // Two pictures of the same screen of `size` pixels, RGB rows from the top down: with the texts and
  // without them. One line for each text of the world's screen that stands out too little, naming
  // its control by its path and the ratio it reaches.
  static std::vector<std::string> problems(engine::World& world, const glm::ivec2& size,
                                           const std::vector<std::uint8_t>& withTexts,
                                           const std::vector<std::uint8_t>& withoutTexts);

  // The contrast ratio of two colours (each channel 0 to 1, sRGB), from 1 (the same) to 21.
  static float ratio(const glm::vec3& a, const glm::vec3& b);
};

}  // namespace app
