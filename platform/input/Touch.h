#pragma once
// One finger on the screen as the game sees it in a frame.

#include <glm/glm.hpp>

namespace input {

enum class FingerStage {
  began,       // the finger went down since the last frame
  moved,       // it moved since the last frame
  stationary,  // it rests
  ended,       // it was lifted; the touch is gone in the next frame
  canceled,    // the system took it away (a call came in); gone in the next frame
};

struct Touch {
  int finger = 0;
  glm::vec2 position{0.0f};  // screen pixels, origin bottom-left, y up
  glm::vec2 movement{0.0f};  // movement since the last frame, pixels (0 in the began frame)
  FingerStage stage = FingerStage::began;
};

}  // namespace input
