#pragma once
// Draws a ring around the on-screen control that has the focus of the pad or the arrow keys
// (engine::ControlFocus), over the controls. Call between ImGui::NewFrame and ImGui::Render.

#include <glm/glm.hpp>

namespace engine {
class World;
}  // namespace engine

namespace app {

void drawFocusRing(const engine::World& world, const glm::vec2& screen);

}  // namespace app
