#pragma once
// The controls a player has, worked for the driver: the truck's drive command (throttle, steering
// and hand brake, a backward throttle for reverse and braking), the forks' up and down, and the
// on-screen buttons a level asks for, pressed the way the console's `press <path> tap` presses them.
// Every press is told to the recorder as that console line, so a recording replays it.

#include <functional>
#include <string>
#include <string_view>

#include "platform/engine/Handle.h"

namespace engine {
class World;
class SceneObject;
}  // namespace engine

namespace kit {
class VehicleDrive;
class ForkPlatform;
}  // namespace kit

namespace driver {

class TruckControls {
 public:
  using LineSink = std::function<void(const std::string& line)>;

  explicit TruckControls(engine::World& world) : world_(world) {}

  // Finds the level's truck (tagged "Player", with a vehicle controller); false while there is none.
  bool find();
  engine::SceneObject* truck() const { return truck_.get(); }
  const kit::VehicleDrive* vehicle() const { return vehicle_.get(); }
  const kit::ForkPlatform* forks() const { return forks_.get(); }
  // Speed along the truck's heading, m/s (negative backwards).
  float speed() const;

  void drive(float throttle, float steer, bool handBrake);
  // Throttle or brake toward `target` m/s (negative: backwards) with this steer.
  void holdSpeed(float target, float steer);
  // Brakes to a standstill and then holds the hand brake.
  void stop(float steer = 0.0f);
  void forks(bool up, bool down);
  // Works the forks toward `height` above their lowest (where they ride while just driving).
  void forksTo(float height);
  // Lets every control go (throttle, steer, hand brake, forks).
  void release();

  // Presses the on-screen control at `path` (a button is clicked); false when there is none to
  // press there or it takes no press now.
  bool press(std::string_view path);
  void setLineSink(LineSink sink) { lines_ = std::move(sink); }

 private:
  engine::World& world_;
  engine::Handle<engine::SceneObject> truck_;
  engine::Handle<kit::VehicleDrive> vehicle_;
  engine::Handle<kit::ForkPlatform> forks_;
  LineSink lines_;
};

}  // namespace driver
