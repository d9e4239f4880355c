#pragma once
// What every part of the driver shares in one level: the world it reads, the controls it works and
// the truck it drives, with the truck's pose as a player sees it (where it is, which way it faces,
// how fast it goes) and a short log of what the driver is doing.

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "app/driver/PathPlanner.h"
#include "app/driver/PlatformWatch.h"
#include "app/driver/TruckControls.h"
#include "app/driver/TruckShape.h"

namespace engine {
class World;
}  // namespace engine

namespace driver {

class DriveContext {
 public:
  explicit DriveContext(engine::World& world) : world_(world), controls_(world) {}

  // Finds the truck and measures it; false while the level has none.
  bool ready();
  // Looks round the level once a frame (the moving platforms).
  void look();
  const PlatformWatch& platforms() const { return platforms_; }

  engine::World& world() const { return world_; }
  TruckControls& controls() { return controls_; }
  const TruckControls& controls() const { return controls_; }
  const TruckShape& shape() const { return shape_; }
  double time() const;

  // The rear axle on the ground and the heading.
  PathPoint pose() const;
  glm::vec2 origin() const;  // the truck's own origin on the ground
  float heading() const;
  float speed() const { return controls_.speed(); }
  // The height of the ground under the truck's wheels.
  float groundHeight() const;

  // What the driver is doing, in a few words ("to the goal", "waiting for the lift").
  void say(std::string what);
  const std::string& doing() const { return doing_; }

 private:
  engine::World& world_;
  TruckControls controls_;
  TruckShape shape_;
  PlatformWatch platforms_;
  bool measured_ = false;
  std::string doing_;
};

}  // namespace driver
