#pragma once
// The rules every screen keeps at any window size: controls of one screen do not overlap unless one
// belongs to the other (a button's label) or a panel's background is drawn over the other (a dialog
// over the driving controls), none leaves the screen, texts fit their boxes without breaking a word
// and in the lines the box has room for, a button's label stays on the button, and every button shows
// a text of the game or a picture the window draws (never an object's name). Texts are measured in
// the player's language and at the player's text size, and each must have its entry in that language.
//
// The rectangles are data, so the check runs headless; texts are measured with the window's own font.

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "app/overlay/TextLook.h"

struct ImFont;

namespace engine {
class World;
}  // namespace engine

namespace app {

class LayoutCheck {
 public:
  // `font` measures texts as the overlay draws them, in the language and at the text size of `look`;
  // with a language, a text without its entry there is a fault too.
  explicit LayoutCheck(const ImFont& font, TextLook look = {}) : font_(font), look_(look) {}

  // Every broken rule of the screen as the world shows it now on a screen of `screen` pixels, one
  // line each, naming the controls by their paths.
  std::vector<std::string> problems(engine::World& world, const glm::vec2& screen) const;

 private:
  const ImFont& font_;
  TextLook look_;
};

}  // namespace app
