#pragma once
// A free roam's errand: press the on-screen button that starts it, then drive to its marker (where it
// leads), however far off that is; done there, or once the level's sign says the errand is done.

#include <functional>
#include <string>

#include "app/driver/Mission.h"
#include "app/driver/Navigator.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Transform.h"

namespace driver {

class MarkerMission final : public Mission {
 public:
  MarkerMission(DriveContext& context, std::string buttonPath, engine::Transform& marker, std::string name,
                std::function<bool()> done = {});

  State drive(DriveContext& context) override;
  std::string name() const override { return name_; }

 private:
  std::string buttonPath_;
  engine::Handle<engine::Transform> marker_;
  std::string name_;
  std::function<bool()> done_;
  Navigator navigator_;
  bool pressed_ = false;
  glm::vec3 before_{0.0f};  // where the marker stood before the press
  double pressedAt_ = -1.0;
};

}  // namespace driver
