#pragma once
// Driving from the desktop keyboard: arrows or WASD steer and drive, space is the hand brake, Page Up /
// Page Down (or T / G) move the forks, H sounds the horn. Where the level has the driver input
// component the keys work its actions as the on-screen buttons do (Throttle, Steer, Brake, reverse
// chosen by the key), and in the steering-wheel layout left and right turn the on-screen wheel as a
// finger would; otherwise they command the truck's controller directly. Keys nobody holds change
// nothing, so on-screen controls and the keyboard can be used side by side.
//
// Every key also goes to the engine's input model as it is (R restarts, Q and E turn the camera).

#include <set>
#include <string>
#include <string_view>

namespace engine {
class World;
}

namespace app {

class KeyboardDriver {
 public:
  // `name` is the engine's key name ("up", "w", "space", "page up" ...).
  void setKey(std::string_view name, bool down);
  bool held(std::string_view name) const { return held_.count(std::string(name)) > 0; }
  // Applies the held keys to the level's driving; call once per frame before the world's step.
  void apply(engine::World& world);

 private:
  bool any(std::initializer_list<std::string_view> names) const;
  // Turns the on-screen wheel toward `right` (or lets it go when `steer` is false); false when
  // there is no wheel to turn or a finger holds it.
  bool turnWheel(engine::World& world, bool steer, bool right);

  static constexpr float wheelTurnSpeed = 540.0f;  // degrees per second of game time
  static constexpr float wheelGrip = 100.0f;       // distance of the "finger" from the wheel's centre

  std::set<std::string, std::less<>> held_;
  bool throttling_ = false;
  bool steering_ = false;
  bool wheelHeld_ = false;
  float wheelPointer_ = 0.0f;  // where the keyboard's finger is on the wheel, degrees clockwise from up
  bool braking_ = false;
  bool raising_ = false;
  bool lowering_ = false;
  bool horn_ = false;
};

}  // namespace app
