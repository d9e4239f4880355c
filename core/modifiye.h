#pragma once
// The truck's triggers in a parking level: the "modifiye" volume opens the modification screen and
// the "parkyap" volume (the parking goal) the level-skip panel, each in place of the driving
// controls. A level with this component runs at the lowest graphics quality.

#include "platform/carphysics/CarPhysics.h"
#include "platform/engine/Collider.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TypeBuilder.h"

class modifiye : public engine::Component {
 public:
  engine::Handle<engine::SceneObject> modifiyeekran;  // the modification screen
  engine::Handle<engine::SceneObject> kontrolpaneli;  // the driving control panel
  engine::Handle<carphysics::CarPhysics> araba;       // kept for the scene; no step uses it
  engine::Handle<engine::SceneObject> levelatla;      // the level-skip panel

  // Graphics quality level 0.
  void onStart() override;
  void onTriggerBegin(engine::Collider& other) override;

  void yukle() {}

  static void describe(engine::TypeBuilder<modifiye>& t);
};
