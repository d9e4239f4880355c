#pragma once
// The orbit camera: circles a target at a set distance; one finger turns it, a two-finger pinch or
// the scroll wheel zooms it. In the garage the target comes with the scene; elsewhere it is the
// player's truck, looked up by its tag 0.3 seconds after the camera starts. Nothing moves while
// canDrag is false.

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeBuilder.h"
#include "platform/input/Touch.h"

class CameraMove : public engine::Component {
 public:
  engine::Handle<engine::Transform> target;
  float distance = 1.5f;
  int cameraSpeed = 5;  // follow factor, taken as a real number clamped to [0, 1]
  float xSpeed = 175.0f;
  float ySpeed = 75.0f;
  float pinchSpeed = 0.0f;
  int yMinLimit = 10;
  int yMaxLimit = 80;
  float minDistance = 0.5f;
  float maxDistance = 1.5f;
  bool canDrag = false;
  bool isGarage = false;
  float newXValue = -15.0f;
  float yOffset = 0.0f;

  void onStart() override;
  void onFrame() override;

  // The orbit angles in degrees (yaw x about the vertical axis, pitch y) and the finger distance
  // of the last pinch step, as the camera keeps them.
  float yaw() const { return x; }
  float pitch() const { return y; }
  float lastPinchDistance() const { return lastDist; }

  static void describe(engine::TypeBuilder<CameraMove>& t);

 private:
  engine::Routine StartRoutine();

  float lastDist = 0.0f;
  float curDist = 0.0f;
  float x = 0.0f;
  float y = 0.0f;
  input::Touch touch;
};
