#pragma once
// A load's sign that it is on the forks, for the guide: on a trigger volume that is a child of the
// load, it shows `sign` while the truck's fork platform (tagged "ForkPlatform") is inside, under the
// load, and hides it when the platform leaves or the load goes. A guide arrow that lists `sign`
// before the loads points where the load is to go while it is carried, and at the loads otherwise.

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TypeBuilder.h"

namespace kit {

class CarriedSign : public engine::Component {
 public:
  engine::Handle<engine::SceneObject> sign;

  void onStart() override;
  void onTriggerBegin(engine::Collider& other) override;
  void onTriggerEnd(engine::Collider& other) override;
  void onRemove() override;

  static void describe(engine::TypeBuilder<CarriedSign>& t);

 private:
  void show(bool shown);

  int inside_ = 0;  // fork colliders inside now
};

}  // namespace kit
