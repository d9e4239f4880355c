/*
 * Keeps a pending turn in targetAngle, which drags and keys only change, and works it off step by
 * step in onFrame through Rotate. The camera is never told of a turn: onLateFrame reads the
 * target's heading and springs towards it, so the two halves meet only in the target's transform.
 * The drag subscriptions made in onCreate are undone in onRemove.
 */
#include "camera/Rotate90Degrees.h"

#include <cmath>

#include "platform/engine/MathUtil.h"
#include "platform/engine/World.h"
#include "platform/input/Input.h"

namespace {
const glm::vec3 worldUp(0.0f, 1.0f, 0.0f);
}

// Copies the settings alone. The pending turn, the spring velocities and the listener ids keep
// their defaults, so a copy made in mid-turn starts at rest and subscribes in its own onCreate.
Rotate90Degrees::Rotate90Degrees(const Rotate90Degrees& other)
    : engine::Component(other),
      distance(other.distance),
      height(other.height),
      heightDamping(other.heightDamping),
      lookAtHeight(other.lookAtHeight),
      rotationSnapTime(other.rotationSnapTime),
      distanceSnapTime(other.distanceSnapTime),
      rotationAmount(other.rotationAmount),
      targetObject(other.targetObject),
      _camera(other._camera) {}

void Rotate90Degrees::onCreate() {
  lookAtVector = glm::vec3(0.0f, lookAtHeight, 0.0f);
  // Drags on this object reach the component as they would any drag handler on it: only while it
  // is active and enabled.
  if (auto* area = component<ui::DragArea>()) {
    dragArea_ = engine::Handle<ui::DragArea>(area);
    engine::Handle<Rotate90Degrees> self(this);
    beginDragListener_ = area->onBeginDrag.add([self](ui::PointerEvent event) {
      if (Rotate90Degrees* me = self.get(); me && me->isLive()) me->OnBeginDrag(event);
    });
    dragListener_ = area->onDrag.add([self](ui::PointerEvent event) {
      if (Rotate90Degrees* me = self.get(); me && me->isLive()) me->OnDrag(event);
    });
  }
}

void Rotate90Degrees::onRemove() {
  if (ui::DragArea* area = dragArea_.get()) {
    area->onBeginDrag.remove(beginDragListener_);
    area->onDrag.remove(dragListener_);
  }
}

void Rotate90Degrees::OnBeginDrag(const ui::PointerEvent& eventData) {
  if (eventData.delta.x < 0.0f) {
    targetAngle -= 90.0f;
  } else {
    targetAngle = 90.0f;
  }
}

void Rotate90Degrees::OnDrag(const ui::PointerEvent& /*eventData*/) {}

void Rotate90Degrees::onFrame() {
  // Keys are read only between turns: _swipe holds them off until the frame that finds targetAngle
  // at 0 clears it. Drags are not held off.
  if (!_swipe) {
    const input::Input& input = world().of<input::Input>();
    if (input.pressedThisFrame("q")) {
      targetAngle -= 90.0f;
    } else if (input.pressedThisFrame("e")) {
      targetAngle += 90.0f;
    }
  }
  if (targetAngle != 0.0f) {
    Rotate();
  } else {
    _swipe = false;
  }
}

void Rotate90Degrees::Rotate() {
  _swipe = true;
  // The last step takes only what is left, so a turn ends at exactly 0 even when rotationAmount
  // does not divide it (or rounding leaves a remainder); a step of 0 could never end it.
  float step = std::min(std::abs(rotationAmount), std::abs(targetAngle));
  // The negated test catches a NaN step as well as 0; either way the pending turn is dropped.
  if (!(step > 0.0f)) {
    targetAngle = 0.0f;
    return;
  }
  engine::Transform* target = targetObject.get();
  // A positive angle turns the target by negative degrees about the up axis. With rotationAmount
  // 40, a pending 90 is worked off as 40, 40 and 10, and it runs down even when there is no
  // target.
  if (targetAngle > 0.0f) {
    if (target) target->turnAbout(target->position(), worldUp, -step);
    targetAngle -= step;
  } else if (targetAngle < 0.0f) {
    if (target) target->turnAbout(target->position(), worldUp, step);
    targetAngle += step;
  }
}

void Rotate90Degrees::onLateFrame() {
  engine::Transform* target = targetObject.get();
  engine::SceneObject* cameraObject = _camera.get();
  if (!target || !cameraObject) return;
  engine::Transform& cam = cameraObject->transform();
  const float dt = world().time().frameTime;

  wantedHeight = target->position().y + height;
  currentHeight = cam.position().y;
  wantedRotationAngle = target->angles().y;
  currentRotationAngle = cam.angles().y;
  currentRotationAngle = engine::MathUtil::springAngle(currentRotationAngle, wantedRotationAngle, yVelocity,
                                                       rotationSnapTime, dt);
  // Closes a share of the gap each frame: with heightDamping 2 and a frame of 0.02 s the share is
  // 0.04, so a gap of 5 shrinks by 0.2.
  currentHeight = engine::MathUtil::lerp(currentHeight, wantedHeight, heightDamping * dt);
  wantedPosition = glm::vec3(target->position().x, currentHeight, target->position().z);
  usedDistance = engine::MathUtil::springAngle(usedDistance, distance, zVelocity, distanceSnapTime, dt);
  // Steps back along the camera's smoothed heading, not the target's own, which is why the camera
  // swings round gradually after a turn.
  wantedPosition += engine::angleAxis(currentRotationAngle, worldUp) * glm::vec3(0.0f, 0.0f, -usedDistance);
  cam.setPosition(wantedPosition);
  cam.lookAt(target->position() + lookAtVector, worldUp);
}

void Rotate90Degrees::describe(engine::TypeBuilder<Rotate90Degrees>& t) {
  t.name("Rotate90Degrees");
  t.about(
      "The swipe-snap chase camera: follows behind the truck and turns the truck a quarter turn at a swipe "
      "or the Q and E keys.");
  t.field("distance", &Rotate90Degrees::distance);
  t.field("height", &Rotate90Degrees::height);
  t.field("heightDamping", &Rotate90Degrees::heightDamping);
  t.field("lookAtHeight", &Rotate90Degrees::lookAtHeight);
  t.field("rotationSnapTime", &Rotate90Degrees::rotationSnapTime);
  t.field("distanceSnapTime", &Rotate90Degrees::distanceSnapTime);
  t.field("rotationAmount", &Rotate90Degrees::rotationAmount);
  t.field("targetObject", &Rotate90Degrees::targetObject);
  t.field("_camera", &Rotate90Degrees::_camera);
}
