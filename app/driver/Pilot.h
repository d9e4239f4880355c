#pragma once
// The computer driver of a level: it looks at what the level holds (a goal volume, cargo and its
// zone, a trailer and its gates, a lift, a lap of gates, a parking bay, a mission's marker), makes
// the missions that finish it, and drives them one after the other with the player's controls.

#include <memory>
#include <string>
#include <vector>

#include "app/driver/DriveContext.h"
#include "app/driver/Mission.h"

namespace engine {
class World;
}  // namespace engine

namespace driver {

class Pilot {
 public:
  explicit Pilot(engine::World& world);
  ~Pilot();
  Pilot(const Pilot&) = delete;
  Pilot& operator=(const Pilot&) = delete;

  // Works the controls for the coming frame; call before each frame of the world.
  void drive();
  // Every mission is done: the level is finished.
  bool finished() const { return planned_ && !failed_ && !missions_.empty() && current_ >= missions_.size(); }
  // A mission cannot be done, or the level holds nothing the driver knows how to finish.
  bool failed() const { return failed_; }
  // What it is doing, or what went wrong.
  std::string status() const;
  // Lets go of every control (when the player takes over again).
  void release() { context_.controls().release(); }

  TruckControls& controls() { return context_.controls(); }
  DriveContext& context() { return context_; }

 private:
  void plan();

  DriveContext context_;
  std::vector<std::unique_ptr<Mission>> missions_;
  std::size_t current_ = 0;
  bool planned_ = false;
  double firstLook_ = -1.0;  // the game clock when the driver first saw the truck
  bool failed_ = false;
  std::string why_;
};

}  // namespace driver
