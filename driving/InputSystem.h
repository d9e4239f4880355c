#pragma once
// The driver's controls: turns the on-screen buttons, the steering wheel or the phone's tilt into
// the truck's throttle, steering and hand brake, and hands them to the vehicle controller every
// frame. The control layout comes from the stored "ControlType" when the level starts:
//   0 (or nothing stored)  steering wheel shown, it steers
//   1                      steer buttons shown, they steer
//   3                      both hidden, tilting the phone steers
//   anything else          both left as the scene has them, only the steer actions steer
// The vehicle controller is looked up at the end of the first frame; until then nothing is sent.

#include <string>

#include <glm/glm.hpp>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TypeBuilder.h"
#include "platform/kit/SteerDial.h"
#include "platform/kit/VehicleDrive.h"
#include "platform/ui/Image.h"

class InputSystem : public engine::Component {
 public:
  engine::Handle<ui::Image> reverseImage;  // the reverse indicator
  std::string reverseOffSprite;            // its picture while reverse is off
  std::string reverseOnSprite;             // ... and while it is on
  engine::Handle<kit::SteerDial> steeringWheel;
  engine::Handle<engine::SceneObject> sWheel;     // controls of the steering-wheel layout
  engine::Handle<engine::SceneObject> arrowKeys;  // controls of the steer-button layout
  float accelSensibility = 10.0f;                 // sideways tilt (in g) to steering
  float accelSmooth = 0.5f;                       // smoothing time of the tilt, seconds

  // Actions for the driving screen's buttons.
  void Throttle();
  void ThrottleRelease();
  // One step of the steering toward full right (true) or full left (false).
  void Steer(bool state);
  void SteerRelease();
  void Brake(bool state);
  void ToggleReversing();

  // The commands as they stand.
  float throttle() const { return motorInput; }
  float steering() const { return steerInput; }
  bool handBraking() const { return handBrake; }
  bool reverse() const { return reversing; }
  const glm::vec3& smoothedTilt() const { return curAc; }
  kit::VehicleDrive* vehicle() const { return controller.get(); }

  void onStart() override;
  void onFrame() override;

  static void describe(engine::TypeBuilder<InputSystem>& t);

 private:
  engine::Routine startUp();

  engine::Handle<kit::VehicleDrive> controller;
  float motorInput = 0.0f;
  float steerInput = 0.0f;
  bool handBrake = false;
  bool reversing = false;
  bool sWheelControl = false;
  glm::vec3 curAc{0.0f};
  bool accelInput = false;
};
