#pragma once
// Shows the timer panel when a "kargo2" piece enters this object's trigger volume.

#include "platform/engine/Collider.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TypeBuilder.h"

class parket : public engine::Component {
 public:
  engine::Handle<engine::SceneObject> TimerCountMen;  // the timer panel

  void onTriggerBegin(engine::Collider& other) override;

  static void describe(engine::TypeBuilder<parket>& t);
};
