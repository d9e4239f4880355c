/*
 * Keeps a camera on an orbit built from two angles and a distance. The start routine seeds the
 * angles from the transform and, outside the garage, looks up the target after a short wait;
 * onFrame does nothing while the target is unset. After that, each frame turns touch and scroll
 * input into new angles and a new distance, then derives the position and rotation from them.
 */
#include "camera/CameraMove.h"

#include <glm/glm.hpp>

#include "core/Vocabulary.h"
#include "platform/engine/MathUtil.h"
#include "platform/engine/World.h"
#include "platform/input/Input.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Camera.h"

void CameraMove::onStart() {
  startRoutine(StartRoutine());
}

engine::Routine CameraMove::StartRoutine() {
  glm::vec3 angles = transform().angles();
  x = angles.y;
  y = angles.x;
  // Physics must never turn the camera.
  if (auto* body = component<physics::RigidBody>()) body->setLockRotation(true);
  co_await engine::Sleep{0.3};
  if (!isGarage) {
    engine::SceneObject* player = world().findTagged(Tags::player);
    // Without a player the routine ends here, so the target stays as it was and the yaw is not
    // replaced by newXValue.
    if (!player) co_return;
    target = engine::Handle<engine::Transform>(player->transform());
  }
  x = newXValue;
}

void CameraMove::onFrame() {
  if (!canDrag || !target || !component<render::Camera>()) return;
  const input::Input& input = world().of<input::Input>();
  auto axis = [&input](std::string_view name) { return input.axis(name); };
  int touches = static_cast<int>(input.touches().size());

  // The scroll step scales with the distance: at 1.0 an axis value of 0.1 gives 1.1.
  distance = distance + axis("scroll") * distance;
  distance = engine::MathUtil::clamp(distance, minDistance, maxDistance);

  if (touches == 1 && input.touch(0).stage == input::FingerStage::moved) {
    touch = input.touch(0);
    // With xSpeed at 175, a movement of 10 turns the yaw by 10 * 175 * 0.02 = 35 degrees.
    x += touch.movement.x * xSpeed * 0.02f;
    y -= touch.movement.y * ySpeed * 0.02f;
  }

  if (touches >= 2) {
    const input::Touch& first = input.touch(0);
    const input::Touch& second = input.touch(1);
    if (first.stage == input::FingerStage::moved || second.stage == input::FingerStage::moved) {
      curDist = glm::distance(first.position, second.position);
      float d = glm::length(first.movement - second.movement);
      // With a positive pinchSpeed, fingers moving apart lengthen the distance; at 0 a pinch
      // changes nothing.
      if (curDist > lastDist) {
        distance += d * pinchSpeed / 10.0f;
      } else {
        distance += d * pinchSpeed / -10.0f;
      }
      lastDist = curDist;
    }
  }

  if (touches == 2) {
    x += axis("pointer x") * xSpeed * 0.02f;
    y -= axis("pointer y") * ySpeed * 0.02f;
  }

  if (y < -360.0f) y += 360.0f;
  if (y > 360.0f) y -= 360.0f;
  // The wrap comes first: a pitch of -370 becomes -10, which a yMinLimit of 10 then raises to 10.
  y = engine::MathUtil::clamp(y, static_cast<float>(yMinLimit), static_cast<float>(yMaxLimit));

  glm::quat rotation = engine::quatFromEuler(glm::vec3(y, x, 0.0f));
  glm::vec3 position =
      rotation * glm::vec3(0.0f, 0.0f, -distance) + target->position() + glm::vec3(0.0f, yOffset, 0.0f);
  // A cameraSpeed of 5 clamps to 1 and puts the camera on its orbit point at once; 0 leaves its
  // position alone, though the rotation is still set.
  float t = glm::clamp(static_cast<float>(cameraSpeed), 0.0f, 1.0f);
  glm::vec3 current = transform().position();
  transform().setPosition(current + (position - current) * t);
  transform().setRotation(rotation);
}

void CameraMove::describe(engine::TypeBuilder<CameraMove>& t) {
  t.name("CameraMove");
  t.about(
      "The orbit camera: circles a target (the garage's truck, or the player's truck), turned by a finger "
      "and zoomed by a pinch or the scroll wheel.");
  t.field("target", &CameraMove::target);
  t.field("distance", &CameraMove::distance);
  t.field("cameraSpeed", &CameraMove::cameraSpeed);
  t.field("xSpeed", &CameraMove::xSpeed);
  t.field("ySpeed", &CameraMove::ySpeed);
  t.field("pinchSpeed", &CameraMove::pinchSpeed);
  t.field("yMinLimit", &CameraMove::yMinLimit);
  t.field("yMaxLimit", &CameraMove::yMaxLimit);
  t.field("minDistance", &CameraMove::minDistance);
  t.field("maxDistance", &CameraMove::maxDistance);
  t.field("canDrag", &CameraMove::canDrag);
  t.field("isGarage", &CameraMove::isGarage);
  t.field("newXValue", &CameraMove::newXValue);
  t.field("yOffset", &CameraMove::yOffset);
}
