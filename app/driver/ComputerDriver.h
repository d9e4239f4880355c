#pragma once
// "Watch the computer drive": in the window a key hands the level's controls to the driver (Pilot)
// and back. While it drives, its commands to the truck are told to the recorder as the autopilot's
// (and from then on every frame's, the player's driving included), and its presses of on-screen
// buttons as the console lines that do the same, so a recording of the run replays like any other.

#include <memory>

namespace engine {
class World;
}  // namespace engine

namespace replay {
class Recorder;
}  // namespace replay

namespace driver {

class Pilot;

class ComputerDriver {
 public:
  ComputerDriver();
  ~ComputerDriver();
  ComputerDriver(const ComputerDriver&) = delete;
  ComputerDriver& operator=(const ComputerDriver&) = delete;

  // The driver takes the level's controls, or gives them back to the player.
  void toggle(engine::World& world, replay::Recorder* recorder);
  bool driving() const { return pilot_ != nullptr; }

  // Before each frame of the world: the driver works the controls (a new scene, or a level it cannot
  // finish, gives them back).
  void frame(engine::World& world, replay::Recorder* recorder);

 private:
  void stop(engine::World& world, const char* why);

  std::unique_ptr<Pilot> pilot_;
  int scene_ = -1;
  bool recording_ = false;  // the driver has driven: the truck's commands are written every frame
  bool toldFinished_ = false;
};

}  // namespace driver
