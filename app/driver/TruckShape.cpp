/*
 * Measures a truck from its scene objects: wheels directly under it give the axle positions, the
 * corners of its solid boxes its extents, and the boxes on its fork platform the reach of the
 * tines. Positions are brought into the truck's own coordinates first, so where it stands and
 * which way it faces do not matter. A measurement replaces its default only when its source is
 * found.
 */
#include "app/driver/TruckShape.h"

#include <algorithm>
#include <limits>
#include <vector>

#include <glm/glm.hpp>

#include "platform/engine/SceneObject.h"
#include "platform/kit/ForkPlatform.h"
#include "platform/kit/VehicleDrive.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/Wheel.h"

namespace driver {

namespace {

// Every box collider of the truck's own body: on the truck and under it, down to another body.
void collectBoxes(const engine::SceneObject& object, const physics::RigidBody* body,
                  std::vector<const physics::BoxCollider*>& out) {
  for (const physics::BoxCollider* box : object.components<physics::BoxCollider>()) {
    if (!box->isTrigger() && box->body() == body) out.push_back(box);
  }
  for (const engine::Transform* child : object.transform().children()) {
    const engine::SceneObject& next = child->object();
    // A child with a body of its own ends the descent: neither it nor anything below it counts
    // towards the truck's size.
    if (next.component<physics::RigidBody>()) continue;
    collectBoxes(next, body, out);
  }
}

// The box's corners in the truck's own coordinates.
std::vector<glm::vec3> cornersIn(const engine::Transform& truck, const physics::BoxCollider& box) {
  std::vector<glm::vec3> corners;
  const glm::vec3 half = box.size() * 0.5f;
  const engine::Transform& own = box.object().transform();
  for (int i = 0; i < 8; ++i) {
    // The three low bits of i choose the side on x, y and z: i = 5 (binary 101) gives (1, -1, 1).
    const glm::vec3 sign((i & 1) ? 1.0f : -1.0f, (i & 2) ? 1.0f : -1.0f, (i & 4) ? 1.0f : -1.0f);
    corners.push_back(truck.toLocal(own.toWorld(box.center() + half * sign)));
  }
  return corners;
}

}  // namespace

TruckShape TruckShape::of(const engine::SceneObject& truck) {
  TruckShape shape;
  const engine::Transform& frame = truck.transform();
  // The clamp keeps tan(maxSteer) above zero and finite, which turnRadius divides by: a setting of
  // 0 degrees becomes 5.
  if (const auto* vehicle = truck.component<kit::VehicleDrive>())
    shape.maxSteer = glm::radians(std::clamp(vehicle->maxSteerAngle, 5.0f, 60.0f));

  float steered = 0.0f;
  float driven = 0.0f;
  int steeredCount = 0;
  int drivenCount = 0;
  int wheels = 0;
  for (const engine::Transform* child : frame.children()) {
    const auto* wheel = child->object().component<physics::Wheel>();
    if (!wheel) continue;
    const float along = frame.toLocal(child->position()).z;
    // The first wheel found replaces both defaults; otherwise a truck whose foremost axle is at
    // 1.5 would keep the default 2.2.
    if (wheels++ == 0) shape.firstWheels = shape.lastWheels = along;
    shape.firstWheels = std::max(shape.firstWheels, along);
    shape.lastWheels = std::min(shape.lastWheels, along);
    // A wheel that both steers and drives counts as steered only, so driven front wheels do not
    // pull rearAxle forward.
    if (wheel->steered()) {
      steered += along;
      ++steeredCount;
    } else if (wheel->driven()) {
      driven += along;
      ++drivenCount;
    }
  }
  if (steeredCount > 0) shape.frontAxle = steered / static_cast<float>(steeredCount);
  if (drivenCount > 0) shape.rearAxle = driven / static_cast<float>(drivenCount);

  std::vector<const physics::BoxCollider*> boxes;
  collectBoxes(truck, truck.component<physics::RigidBody>(), boxes);
  if (!boxes.empty()) {
    float front = std::numeric_limits<float>::lowest();
    float back = std::numeric_limits<float>::max();
    float side = 0.0f;
    for (const physics::BoxCollider* box : boxes) {
      for (const glm::vec3& corner : cornersIn(frame, *box)) {
        front = std::max(front, corner.z);
        back = std::min(back, corner.z);
        side = std::max(side, std::abs(corner.x));
      }
    }
    shape.front = front;
    shape.back = back;
    shape.halfWidth = side;
  }

  if (const auto* forks = truck.findInChildren<kit::ForkPlatform>(true)) {
    const float base = frame.toLocal(forks->object().transform().position()).z;
    float tips = base;
    for (const auto* box : forks->object().components<physics::BoxCollider>()) {
      for (const glm::vec3& corner : cornersIn(frame, *box)) tips = std::max(tips, corner.z);
    }
    shape.forkBase = base;
    // With the back plate at 3.1 and the tips at 4.6 this gives 3.85; forks without boxes give the
    // back plate itself.
    shape.forkAhead = 0.5f * (base + tips);
  }
  return shape;
}

}  // namespace driver
