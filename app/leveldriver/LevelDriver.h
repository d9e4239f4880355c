#pragma once
// Drives the level with the player's devices: the keyboard (keys as the player bound them, see
// platform/kit/KeyBindings.h), gamepads, steering wheels and pedals, all turned into DriveCommands
// (platform/kit/DriveCommands.h) first. Where the level has the driver input component the commands
// work its actions as the on-screen buttons do (Throttle, Steer, Brake, reverse chosen by the brake
// pedal or key); in the steering-wheel layout they turn the on-screen wheel as a finger would: keys
// step by step, a stick or a wheel's axis straight to its angle (a full axis is full lock). Without
// driver input they command the truck's controller directly. Commands nobody gives change nothing,
// so on-screen controls and the devices can be used side by side.
//
// Triggers and pedals work the driver input's buttons once pressed past a fifth of their travel;
// the truck's controller takes them as they are.

#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "platform/kit/DriveCommands.h"

namespace engine {
class World;
}  // namespace engine
namespace kit {
class KeyBindings;
}  // namespace kit
namespace ui {
enum class FocusStep;
}  // namespace ui

class InputSystem;

namespace app {

class LevelDriver {
 public:
  // The keyboard: `name` is the engine's key name ("up", "w", "space", "page up" ...).
  void setKey(std::string_view name, bool down);
  bool held(std::string_view name) const { return held_.count(std::string(name)) > 0; }
  // What the held keys ask for under the player's bindings.
  kit::DriveCommands keyCommands(const kit::KeyBindings& bindings) const;

  // Applies the frame's commands to the level's driving; call once per frame before the world's step.
  void apply(engine::World& world, const kit::DriveCommands& commands);

  // True while the player drives a level (its driver input is live and the game runs), or where a
  // screen has no control to focus: there the devices drive. Elsewhere (menus, a paused level, a
  // result panel) the arrows and the pad move the focus over the screen's controls.
  static bool drivesLevel(const engine::World& world, const glm::vec2& screen);

  // One frame of the player's devices, the window's and a replay's alike: in a level the held keys
  // and the pads' `pad` commands drive it; elsewhere the menu `steps` move the focus over the
  // screen's controls (or a press closes a full-screen advert). What the steps did to the game is
  // told to `record` as the console's commands that do the same ("press <path> tap", "ads close").
  // Call once per frame before the world's step.
  void frame(engine::World& world, const glm::vec2& screen, const kit::DriveCommands& pad,
             const std::vector<ui::FocusStep>& steps,
             const std::function<void(const std::string& line)>& record = {});

  static constexpr float pedalPressed = 0.2f;  // travel that works the driver input's buttons

 private:
  // Turns the on-screen wheel as `commands` steer (or lets it go when they do not); false when
  // there is no wheel to turn. A finger or the mouse on the wheel keeps it.
  bool turnWheel(engine::World& world, const kit::DriveCommands& commands);
  // Steers the driver input's steer actions toward an axis' `target`.
  static void steerToward(InputSystem& driver, float target);

  static constexpr float wheelTurnSpeed = 540.0f;  // degrees per second of game time, for keys
  static constexpr float wheelGrip = 100.0f;       // distance of the "finger" from the wheel's centre

  std::set<std::string, std::less<>> held_;
  bool throttling_ = false;
  bool steering_ = false;
  bool wheelHeld_ = false;
  float wheelPointer_ = 0.0f;  // where the driver's finger is on the wheel, degrees clockwise from up
  bool braking_ = false;
  bool commandingTruck_ = false;  // the commands went straight to the truck's controller last frame
  bool raising_ = false;
  bool lowering_ = false;
  bool horn_ = false;
};

}  // namespace app
