#pragma once
// A route of checkpoint gates driven in order, as the level shows them one at a time: the lap of a
// lap level (started with its on-screen button), the trailer's route (begun by backing the truck
// onto the trailer's tow eye, and ended in the trailer's bay, which may show only once the gates
// are passed), a free roam's trailer errand. Each
// shown gate is driven through between its posts, along its length; a gate missed is taken again
// the other way.

#include <functional>
#include <string>

#include "app/driver/Mission.h"
#include "app/driver/Navigator.h"
#include "platform/engine/Handle.h"
#include "platform/engine/SceneObject.h"

class CheckpointManager;

namespace kit {
class TrailerCoupling;
}  // namespace kit

namespace driver {

class RouteMission final : public Mission {
 public:
  RouteMission(DriveContext& context, CheckpointManager& route, std::string name);

  // The on-screen button that shows the first gate (a lap's start).
  void startWith(std::string buttonPath) { startButton_ = std::move(buttonPath); }
  // After the last gate: the trailer into its bay, done once `finished` says so. Without a bay
  // given, the bay is the route's last entry (no gate of its own), which shows past the last gate.
  void endIn(engine::SceneObject* bay, std::function<bool()> finished);

  State drive(DriveContext& context) override;
  std::string name() const override { return name_; }

 private:
  enum class Step { start, hitch, gates, bay };
  State hitch(DriveContext& context, kit::TrailerCoupling& coupling);
  State throughGate(DriveContext& context, engine::SceneObject& gate);
  State toBay(DriveContext& context);
  engine::SceneObject* shownGate() const;
  bool routeOver() const;
  // The goal and its limits while the trailer is on (forward only, wide turns, its length behind).
  void towing(NavigationGoal& goal) const;

  engine::Handle<CheckpointManager> route_;
  engine::Handle<kit::TrailerCoupling> coupling_;
  engine::Handle<engine::SceneObject> trailer_;
  engine::Handle<engine::SceneObject> bay_;
  std::function<bool()> finished_;
  std::string name_;
  std::string startButton_;
  Navigator navigator_;
  Step step_ = Step::start;
  double pressedAt_ = -10.0;
  engine::Handle<engine::SceneObject> gate_;  // the gate being driven through
  float crossing_ = 1.0f;                     // which way through it: along its forward (1) or against
  bool backingOn_ = false;                    // the truck backs along the trailer's line
};

}  // namespace driver
