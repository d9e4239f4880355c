#include "app/driver/TruckControls.h"

#include <algorithm>
#include <cmath>

#include "platform/console/CommandLine.h"
#include "platform/console/ConsoleFormat.h"
#include "platform/engine/World.h"
#include "platform/kit/ForkPlatform.h"
#include "platform/kit/VehicleDrive.h"
#include "platform/ui/ControlFocus.h"

namespace driver {

namespace {

constexpr float speedGain = 0.6f;  // throttle per m/s short of the speed wanted
// The most of the brakes (a throttle against the way the truck goes) a careful driver uses: full
// braking stops a truck at over 10 m/s^2 and throws its load off the forks.
constexpr float firmBraking = 0.3f;

}  // namespace

bool TruckControls::find() {
  if (vehicle_ && truck_) return true;
  for (engine::SceneObject* candidate : world_.findAllWithTag("Player")) {
    if (auto* vehicle = candidate->component<kit::VehicleDrive>()) {
      truck_ = candidate;
      vehicle_ = vehicle;
      forks_ = candidate->findInChildren<kit::ForkPlatform>(true);
      return true;
    }
  }
  return false;
}

float TruckControls::speed() const {
  return vehicle_ ? vehicle_->forwardSpeed() : 0.0f;
}

void TruckControls::drive(float throttle, float steer, bool handBrake) {
  if (auto* vehicle = vehicle_.get())
    vehicle->drive(std::clamp(throttle, -1.0f, 1.0f), std::clamp(steer, -1.0f, 1.0f), handBrake);
}

void TruckControls::holdSpeed(float target, float steer) {
  const float now = speed();
  float throttle = (target - now) * speedGain;
  if (now > 0.3f && throttle < 0.0f) throttle = std::max(throttle, -firmBraking);
  if (now < -0.3f && throttle > 0.0f) throttle = std::min(throttle, firmBraking);
  drive(throttle, steer, false);
}

void TruckControls::stop(float steer) {
  const float now = speed();
  if (std::abs(now) > 0.3f) {
    drive(-std::copysign(std::min(firmBraking, std::abs(now) * 0.3f + 0.1f), now), steer, false);
  } else {
    drive(0.0f, steer, true);
  }
}

void TruckControls::forks(bool up, bool down) {
  if (auto* forks = forks_.get()) {
    forks->raise(up);
    forks->lower(down);
  }
}

void TruckControls::forksTo(float height) {
  const kit::ForkPlatform* forks = forks_.get();
  if (!forks) return;
  const float now = forks->height() - forks->lowest;
  forks_->raise(now < height - 0.02f);
  forks_->lower(now > height + 0.02f);
}

void TruckControls::release() {
  drive(0.0f, 0.0f, false);
  forks(false, false);
}

bool TruckControls::press(std::string_view path) {
  engine::SceneObject* object = world_.find(path);
  if (!object) return false;
  // The path before the press: a pressed button may take its object away.
  const std::string where = console::format::pathOf(*object);
  engine::Component* control = ui::ControlFocus::controlOf(*object);
  if (!control || !ui::ControlFocus::press(*control)) return false;
  if (lines_) lines_("press " + console::consoleQuoted(where) + " tap");
  return true;
}

}  // namespace driver
