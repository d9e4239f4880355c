#pragma once
// A driver for the cargo level that plays it the way a player does: every frame it looks at where
// the truck, the cargo piece and the target zone are, and works the same controls the player has
// (throttle, steering, brake, reverse by a backward throttle, the fork's up and down buttons).
//
// One round: line the truck up with the piece's runners from a distance, creep in until the tines
// are under the deck, lift, drive to the zone, set the piece down, back out, and look for the next
// piece. A missed line-up or a dropped piece sends it back a step.

#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "platform/engine/Handle.h"

namespace engine {
class World;
class SceneObject;
}  // namespace engine

namespace kit {
class VehicleDrive;
class ForkPlatform;
}  // namespace kit

namespace demo {

class Autopilot {
 public:
  enum class Phase { findTruck, lineUp, creepIn, lift, carry, setDown, backOut };

  explicit Autopilot(engine::World& world) : world_(world) {}

  // Sets the controls for the coming frame.
  void drive();

  // From now on: pick up one more piece, then stand still with it, so the countdown runs out.
  void park() { parking_ = true; }

  Phase phase() const { return phase_; }
  // What it drives (nullptr before the truck is found): a recording writes their commands down.
  const kit::VehicleDrive* vehicle() const { return vehicle_.get(); }
  const kit::ForkPlatform* forks() const { return fork_.get(); }
  static std::string_view phaseName(Phase phase);

 private:
  struct Pose {
    glm::vec2 position;  // truck origin on the ground plane (x, z)
    glm::vec2 forward;   // unit heading on the ground plane
    float speed = 0.0f;  // along the heading, m/s
  };

  bool findTruck();
  Pose pose() const;
  // The middle of the tines on the ground plane.
  glm::vec2 tineCentre(const Pose& pose) const;
  void setPhase(Phase phase);

  void lineUp(const Pose& pose, engine::SceneObject& piece);
  void creepIn(const Pose& pose, engine::SceneObject& piece);
  void lift(engine::SceneObject& piece);
  void carry(const Pose& pose, engine::SceneObject& piece);
  void setDown();
  void backOut(const Pose& pose);

  // Keeps the truck on the line through `point` along `direction`, heading along it.
  void followLine(const Pose& pose, glm::vec2 point, glm::vec2 direction, float speed);
  // Steers the rear axle after `goal` (pure pursuit) and holds `speed` (negative: backwards).
  // A fixed goal (not a point moving on ahead) inside the tightest turn is first driven away from.
  void pursue(const Pose& pose, glm::vec2 goal, float speed, bool fixedGoal = false);
  // The same backwards: the rear axle leads toward `goal`; `speed` is negative.
  void reverse(const Pose& pose, glm::vec2 goal, float speed);
  void holdSpeed(const Pose& pose, float speed, float steer);
  void stop();
  void fork(bool up, bool down);

  engine::World& world_;
  engine::Handle<engine::SceneObject> truck_;
  engine::Handle<kit::VehicleDrive> vehicle_;
  engine::Handle<kit::ForkPlatform> fork_;
  engine::Handle<engine::SceneObject> piece_;        // the piece being worked on
  engine::Handle<engine::SceneObject> approachFor_;  // the piece approach_ was chosen for
  glm::vec2 approach_{0.0f, 1.0f};                   // direction the tines slide in along
  glm::vec2 carryLine_{0.0f, 1.0f};                  // direction of the last metres to the zone
  glm::vec2 backOutFrom_{0.0f};                      // where backing out started
  bool backingUp_ = false;                           // backing away from the piece or the zone to try again
  bool goingRound_ = false;      // lining up: on the way round to the start of the runners' line
  bool reversingRound_ = false;  // lining up: backing round on full lock to face the line
  bool parking_ = false;
  float turnSign_ = 1.0f;  // which way to turn round for a goal right behind
  Phase phase_ = Phase::findTruck;
  double phaseStart_ = 0.0;  // game clock when the phase began
};

}  // namespace demo
