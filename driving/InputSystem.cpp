/*
 * Keeps the driver's commands as plain values and passes them to the vehicle each frame. The
 * button actions write motorInput, steerInput and handBrake, which hold until another action
 * changes them. In onFrame the tilt or the wheel may overwrite steerInput before drive() is
 * called, so the layout chosen in startUp decides whose steering counts.
 */
#include "driving/InputSystem.h"

#include "core/Vocabulary.h"
#include "platform/engine/MathUtil.h"
#include "platform/engine/World.h"
#include "platform/input/Input.h"

namespace {

// These are the numbers kept in the store, so renumbering them would change players' saved choice.
// 2 has no layout and takes the default branch.
enum ControlLayout { steeringWheelLayout = 0, steerButtonsLayout = 1, tiltLayout = 3 };

void show(const engine::Handle<engine::SceneObject>& group, bool shown) {
  if (group) group->setActive(shown);
}

}  // namespace

void InputSystem::onStart() {
  startRoutine(startUp());
}

engine::Routine InputSystem::startUp() {
  switch (world().prefs().getInt(Keys::controlType)) {
    case steeringWheelLayout:
      show(sWheel, true);
      show(arrowKeys, false);
      sWheelControl = true;
      break;
    case steerButtonsLayout:
      show(sWheel, false);
      show(arrowKeys, true);
      break;
    case tiltLayout:
      show(sWheel, false);
      show(arrowKeys, false);
      accelInput = true;
      break;
    default:
      break;
  }
  // The layout is applied before this wait and the vehicle looked up after it, just once; onFrame
  // does nothing while there is no controller.
  co_await engine::FrameEnd{};
  controller = world().findFirst<kit::VehicleDrive>();
}

void InputSystem::onFrame() {
  if (!controller) return;
  const float dt = world().time().frameTime;
  if (accelInput) {
    const glm::vec3 a = world().of<input::Input>().acceleration();
    // A smoothing time of nothing follows the reading at once (and still stands still in a pause).
    const float f = accelSmooth > 0.0f ? glm::clamp(dt / accelSmooth, 0.0f, 1.0f) : (dt > 0.0f ? 1.0f : 0.0f);
    // Moves a share f of the way to the reading: at 0.02 s a frame and a smoothing time of 0.5 s,
    // f is 0.04. The clamp to 1 keeps a long frame from overshooting.
    curAc += (a - curAc) * f;
    // At a sensibility of 10, a smoothed tilt of 0.05 steers 0.5, and 0.1 or more is full lock.
    steerInput = engine::MathUtil::clamp(curAc.x * accelSensibility, -1.0f, 1.0f);
  }
  // The dial replaces steerInput every frame, so the steer actions have no lasting effect in this
  // layout unless no dial is set.
  if (sWheelControl && steeringWheel) steerInput = steeringWheel->value();
  controller->drive(motorInput, steerInput, handBrake);
}

void InputSystem::Throttle() {
  // The sign is taken at the press; toggling reverse afterwards changes nothing until Throttle()
  // is called again.
  motorInput = reversing ? -1.0f : 1.0f;
}

void InputSystem::ThrottleRelease() {
  motorInput = 0.0f;
}

void InputSystem::Steer(bool state) {
  const float target = state ? 1.0f : -1.0f;
  // A share of the remaining way, not a fixed step: at 0.02 s a frame t is 0.2, so repeated calls
  // from 0 toward 1 give 0.2, 0.36, 0.488. Frames of 0.1 s or longer land on the target at once.
  const float t = glm::clamp(10.0f * world().time().frameTime, 0.0f, 1.0f);
  steerInput = steerInput + (target - steerInput) * t;
}

void InputSystem::SteerRelease() {
  steerInput = 0.0f;
}

void InputSystem::Brake(bool state) {
  handBrake = state;
}

void InputSystem::ToggleReversing() {
  reversing = !reversing;
  if (reverseImage) reverseImage->picture = reversing ? reverseOnSprite : reverseOffSprite;
}

void InputSystem::describe(engine::TypeBuilder<InputSystem>& t) {
  t.name("InputSystem");
  t.about(
      "The driver's controls: turns the on-screen buttons, the steering wheel or the phone's tilt into the "
      "truck's throttle, steering and hand brake, in the control layout the player stored.");
  t.field("reverseImage", &InputSystem::reverseImage);
  t.field("reverseOffSprite", &InputSystem::reverseOffSprite);
  t.field("reverseOnSprite", &InputSystem::reverseOnSprite);
  t.field("steeringWheel", &InputSystem::steeringWheel);
  t.field("sWheel", &InputSystem::sWheel);
  t.field("arrowKeys", &InputSystem::arrowKeys);
  t.field("accelSensibility", &InputSystem::accelSensibility);
  t.field("accelSmooth", &InputSystem::accelSmooth);
  t.action("Throttle", &InputSystem::Throttle);
  t.action("ThrottleRelease", &InputSystem::ThrottleRelease);
  t.action("Steer", &InputSystem::Steer);
  t.action("SteerRelease", &InputSystem::SteerRelease);
  t.action("Brake", &InputSystem::Brake);
  t.action("ToggleReversing", &InputSystem::ToggleReversing);
}
