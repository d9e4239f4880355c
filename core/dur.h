#pragma once
// Holds a car of the car-physics package in place until the truck parks: the car is held when the
// level starts and whenever the truck enters an "engel2" volume, and released (with the gameover
// object shown) when it enters a "parket" volume.

#include "platform/carphysics/CarPhysics.h"
#include "platform/engine/Collider.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TypeBuilder.h"

class dur : public engine::Component {
 public:
  engine::Handle<carphysics::CarPhysics> muhtardur;  // the car to hold
  engine::Handle<engine::SceneObject> gameover;      // shown on release
  engine::Handle<engine::SceneObject> oyuncular;     // kept for the scene; no step uses it

  void onStart() override;
  void onTriggerBegin(engine::Collider& other) override;

  void gorev1() {}

  static void describe(engine::TypeBuilder<dur>& t);

 private:
  // Hand brake full, engine running, the player's controls ignored.
  void hold();
  // Hand brake off, engine running, the player's controls taken again.
  void release();
};
