#pragma once
// The trailer-camera volume: while the player's truck is inside, a chosen camera shows the trailer
// and camera switching is locked. The first entry reveals the checkpoint route and removes the help
// arrow; leaving returns to the first camera and unlocks switching.

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TypeBuilder.h"
#include "platform/kit/CameraSwitcher.h"

class TrailerCamera : public engine::Component {
 public:
  int cameraIndex = 0;                              // the camera shown while the truck is inside
  engine::Handle<engine::SceneObject> helpArrow;    // removed when the truck first enters
  engine::Handle<engine::SceneObject> checkPoints;  // the route's group, hidden until the truck enters

  void onStart() override;
  void onTriggerBegin(engine::Collider& other) override;
  void onTriggerEnd(engine::Collider& other) override;

  static void describe(engine::TypeBuilder<TrailerCamera>& t);

 private:
  engine::Handle<kit::CameraSwitcher> manager;
};
