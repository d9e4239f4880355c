/*
 * Answers the driver's questions about the truck from the live world, projected onto the ground
 * plane. ready has to succeed before shape or pose mean anything, since it finds the truck and
 * measures it. The measuring happens once per context; position, heading and ground height are
 * read afresh at each call.
 */
#include "app/driver/DriveContext.h"

#include "app/driver/DriveMath.h"
#include "platform/engine/World.h"
#include "platform/physics/Wheel.h"

namespace driver {

bool DriveContext::ready() {
  if (!controls_.find()) return false;
  if (!measured_) {
    shape_ = TruckShape::of(*controls_.truck());
    measured_ = true;
  }
  return true;
}

void DriveContext::look() {
  platforms_.update(world_, time());
}

double DriveContext::time() const {
  return world_.time().time;
}

glm::vec2 DriveContext::origin() const {
  const engine::SceneObject* truck = controls_.truck();
  return truck ? flat(truck->transform().position()) : glm::vec2(0.0f);
}

float DriveContext::heading() const {
  const engine::SceneObject* truck = controls_.truck();
  if (!truck) return 0.0f;
  const glm::vec2 forward = flat(truck->transform().forward());
  // A truck pointing almost straight up or down has no usable direction on the ground, so its
  // heading is given as 0.
  return glm::length(forward) > 1e-4f ? headingOf(forward) : 0.0f;
}

PathPoint DriveContext::pose() const {
  PathPoint p;
  p.heading = heading();
  // rearAxle is a signed distance along the heading from the truck's origin.
  p.position = origin() + headingVector(p.heading) * shape_.rearAxle;
  // The small margin keeps a truck that stands almost still from counting as reversing.
  p.reverse = speed() < -0.1f;
  return p;
}

float DriveContext::groundHeight() const {
  const engine::SceneObject* truck = controls_.truck();
  if (!truck) return 0.0f;
  float sum = 0.0f;
  int count = 0;
  for (const engine::Transform* child : truck->transform().children()) {
    const auto* wheel = child->object().component<physics::Wheel>();
    physics::GroundContact hit;
    if (wheel && wheel->groundHit(hit)) {
      sum += hit.point.y;
      ++count;
    }
  }
  // The mean over the wheels that touch something; wheels in the air are left out, and with none
  // touching the height is estimated from the truck's origin.
  if (count > 0) return sum / static_cast<float>(count);
  return truck->transform().position().y - 0.55f;
}

void DriveContext::say(std::string what) {
  doing_ = std::move(what);
}

}  // namespace driver
