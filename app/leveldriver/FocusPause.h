#pragma once
// A window that loses the player's focus pauses the level as its pause button does: the level's
// topmost usable button whose click calls GameManager.Pause is clicked, so the level stops and its
// Paused panel opens, and the player resumes it there. A level already stopped (paused, or showing
// its result) and a screen without a level are left as they are; focus coming back resumes nothing.

namespace engine {
class SceneObject;
class World;
}  // namespace engine

namespace app {

// The button's object when one was clicked (for a recording of the run), nullptr otherwise.
engine::SceneObject* pauseForLostFocus(engine::World& world);

}  // namespace app
