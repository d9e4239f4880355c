#pragma once
// The lift level: pick the crate up, drive onto the lift while it stands at the bottom (timed so the
// truck is wholly on it before it rises), ride it up, drive off onto the upper deck before it goes
// down again, and set the crate down in the deck's goal.

#include <functional>
#include <memory>

#include "app/driver/ForkWork.h"
#include "app/driver/Mission.h"
#include "platform/engine/Handle.h"
#include "platform/engine/SceneObject.h"

class MovingPlatform;

namespace driver {

class LiftMission final : public Mission {
 public:
  // `reached` says when the level counts the crate as on the deck.
  LiftMission(DriveContext& context, engine::SceneObject& crate, MovingPlatform& lift,
              engine::SceneObject& deckGoal, std::function<bool()> reached);

  State drive(DriveContext& context) override;
  std::string name() const override { return "the crate up the lift"; }

 private:
  enum class Step { fetch, toLift, board, ride, driveOff, setDown };
  // Keeps the truck on the lift's middle line, `along` metres (of the truck's origin) from the lift's
  // middle, driving toward it at no more than `speed`; true once it stands there.
  bool alongLift(DriveContext& context, float along, float speed);

  ForkWork forkWork_;
  std::unique_ptr<Navigator> navigator_;
  engine::Handle<engine::SceneObject> crate_;
  engine::Handle<MovingPlatform> lift_;
  engine::Handle<engine::SceneObject> deckGoal_;
  std::function<bool()> reached_;
  Step step_ = Step::fetch;
  double stepStart_ = 0.0;
  glm::vec2 axis_{0.0f, 1.0f};  // the way across the lift toward the deck
  bool boarding_ = false;       // on the way onto the lift: no turning back
};

}  // namespace driver
