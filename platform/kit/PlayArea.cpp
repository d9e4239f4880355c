/*
 * Checks the truck against the box on each frame, and either remembers its pose while it stands
 * safely or moves it back to the last remembered one. safe_ carries that pose from one frame to
 * the next. findTruck has to succeed first, because the safety test and the put-back both use
 * truck_ without checking it.
 */
#include "platform/kit/PlayArea.h"

#include <cmath>

#include "platform/engine/World.h"
#include "platform/physics/Joint.h"
#include "platform/physics/RigidBody.h"

namespace kit {

namespace {

// Upright enough to drive off: the truck's up axis within about 25 degrees of the vertical.
constexpr float uprightUp = 0.9f;

void stop(engine::SceneObject& object) {
  if (auto* body = object.component<physics::RigidBody>()) {
    body->setVelocity(glm::vec3(0.0f));
    body->setAngularVelocity(glm::vec3(0.0f));
  }
}

}  // namespace

bool PlayArea::contains(const glm::vec3& point, float inset) const {
  const engine::Transform& box = transform();
  // Brings the point into the box's own axes, so a turned area is tested correctly. The inset
  // narrows x and z only: with the default size and an inset of 5, x may reach 95 while y may
  // still reach 50.
  const glm::vec3 local = glm::inverse(box.rotation()) * (point - box.position());
  const glm::vec3 half = size * 0.5f;
  return std::abs(local.x) <= half.x - inset && std::abs(local.z) <= half.z - inset &&
         std::abs(local.y) <= half.y;
}

bool PlayArea::findTruck() {
  if (truck_) return true;
  engine::SceneObject* found = world().findTagged("Player");
  if (!found) return false;
  truck_ = *found;
  wheels_.clear();
  // The pose at first sight is the first safe one, so putBack has a target even if the truck never
  // stands safely.
  safe_ = {found->transform().position(), found->transform().rotation()};
  return true;
}

bool PlayArea::standsSafely() const {
  const engine::Transform& truck = truck_->transform();
  // An empty wheel list is refused here, because the loop below would let it through.
  if (wheels_.empty() || truck.up().y < uprightUp || !contains(truck.position(), margin)) return false;
  for (const engine::Handle<physics::Wheel>& wheel : wheels_) {
    if (!wheel || !wheel->isGrounded()) return false;
  }
  return true;
}

glm::quat PlayArea::facingIn(const Pose& pose) const {
  // Looks twice the margin ahead, 10 metres by default. If that point is outside, the truck gets a
  // level heading towards the middle: a middle straight along +x gives a turn of 90 degrees.
  // Within 1 cm of the middle there is no direction to take, so the rotation stays.
  const glm::vec3 ahead = pose.position + pose.rotation * glm::vec3(0.0f, 0.0f, 2.0f * margin);
  glm::vec3 toMiddle = transform().position() - pose.position;
  toMiddle.y = 0.0f;
  if (contains(ahead) || glm::length(toMiddle) < 0.01f) return pose.rotation;
  return glm::angleAxis(std::atan2(toMiddle.x, toMiddle.z), glm::vec3(0.0f, 1.0f, 0.0f));
}

void PlayArea::putBack() {
  engine::SceneObject& truck = *truck_;
  engine::Transform& placement = truck.transform();
  // The old position and the turn are taken before the truck moves, as the towed objects are
  // placed from them.
  const glm::vec3 from = placement.position();
  safe_.rotation = facingIn(safe_);
  const glm::quat turn = safe_.rotation * glm::inverse(placement.rotation());
  // What is jointed to the truck, either way round, keeps its place behind it.
  std::vector<engine::SceneObject*> towed;
  const physics::RigidBody* body = truck.component<physics::RigidBody>();
  for (physics::Joint* joint : world().findAll<physics::Joint>()) {
    if (&joint->object() == &truck) {
      if (joint->otherBody()) towed.push_back(&joint->otherBody()->object());
    } else if (body && joint->otherBody() == body) {
      towed.push_back(&joint->object());
    }
  }
  placement.setPose(safe_.position, safe_.rotation);
  stop(truck);
  for (engine::SceneObject* other : towed) {
    engine::Transform& t = other->transform();
    // Turns each towed object's offset from the truck by the truck's own turn, so a trailer 5
    // metres behind is still 5 metres behind in the new heading.
    t.setPose(safe_.position + turn * (t.position() - from), turn * t.rotation());
    stop(*other);
  }
  ++putBacks_;
  if (label) {
    label->text = line;
    label->object().setActive(true);
    hideAt_ = world().time().realTime + seconds;
  }
}

void PlayArea::onFrame() {
  // Comes before the truck lookup, so the line is hidden on time even when no truck is found.
  if (hideAt_ >= 0.0 && world().time().realTime >= hideAt_) {
    hideAt_ = -1.0;
    if (label) label->object().setActive(false);
  }
  if (!findTruck()) return;
  // The spawner may give the truck its wheels after the truck is first seen.
  if (wheels_.empty()) wheels_ = physics::findWheels(*truck_);
  const engine::Transform& truck = truck_->transform();
  if (!contains(truck.position())) {
    putBack();
  } else if (standsSafely()) {
    safe_ = {truck.position(), truck.rotation()};
  }
}

void PlayArea::describe(engine::TypeBuilder<PlayArea>& t) {
  t.name("PlayArea");
  t.about(
      "The level's playable area: a truck that leaves it or falls below it is put back where it last stood "
      "safely, with a line on the screen.");
  t.field("size", &PlayArea::size);
  t.field("margin", &PlayArea::margin);
  t.field("label", &PlayArea::label);
  t.field("line", &PlayArea::line);
  t.field("seconds", &PlayArea::seconds);
}

}  // namespace kit
