#pragma once
// Drives into a level's goal volume and holds still there until the level says the goal is reached
// (its result panel shows, say).

#include <functional>
#include <string>

#include "app/driver/Mission.h"
#include "app/driver/Navigator.h"
#include "platform/engine/Handle.h"
#include "platform/engine/SceneObject.h"

namespace driver {

class GoalMission final : public Mission {
 public:
  // `reached` says when the level counts the goal as reached.
  GoalMission(DriveContext& context, engine::SceneObject& volume, std::string name,
              std::function<bool()> reached);

  State drive(DriveContext& context) override;
  std::string name() const override { return name_; }

  // Arrive facing along the volume's length (a parking bay), and stay a moment before counting.
  void alignWithVolume(double holdSeconds) {
    align_ = true;
    hold_ = holdSeconds;
  }

 private:
  engine::Handle<engine::SceneObject> volume_;
  std::string name_;
  std::function<bool()> reached_;
  Navigator navigator_;
  bool align_ = false;
  double hold_ = 0.0;
  double arrivedAt_ = -1.0;
  bool headingChosen_ = false;
  bool turned_ = false;      // into the bay against its own heading
  bool straightIn_ = false;  // on the bay's middle line, driving in
};

}  // namespace driver
