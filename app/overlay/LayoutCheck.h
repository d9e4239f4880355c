#pragma once
// The rules every screen keeps at any window size: controls of one screen do not overlap unless one
// belongs to the other (a button's label) or a panel's background is drawn over the other (a dialog
// over the driving controls), none leaves the screen, texts fit their boxes without breaking a word
// and in the lines the box has room for, a button's label stays on the button, and every button shows
// a text of the game or a picture the window draws (never an object's name).
//
// The rectangles are data, so the check runs headless; texts are measured with the window's own font.

#include <string>
#include <vector>

#include <glm/glm.hpp>

struct ImFont;

namespace engine {
class World;
}  // namespace engine

namespace app {

class LayoutCheck {
 public:
  // `font` measures texts as the overlay draws them.
  explicit LayoutCheck(const ImFont& font) : font_(font) {}

  // Every broken rule of the screen as the world shows it now on a screen of `screen` pixels, one
  // line each, naming the controls by their paths.
  std::vector<std::string> problems(engine::World& world, const glm::vec2& screen) const;

 private:
  const ImFont& font_;
};

}  // namespace app
