/*
 * Replaces named children of the holder with copies of themselves, so that their start steps run
 * again.
 */
#include "platform/kit/PartRenewer.h"

#include "platform/engine/World.h"

namespace kit {

void PartRenewer::Renew() {
  engine::SceneObject* owner = holder.get();
  if (!owner) return;
  for (const std::string& name : parts) {
    engine::Transform* part = owner->transform().find(name);
    // A part that is found but no longer alive is passed over, so it is not copied again.
    if (!part || !part->object().isAlive()) continue;
    engine::SceneObject& old = part->object();
    // The copy comes first because it is made from the old object, and it goes under the same
    // parent.
    world().copyOf(old, part->parent());
    world().destroy(old);
  }
}

void PartRenewer::describe(engine::TypeBuilder<PartRenewer>& t) {
  t.name("PartRenewer");
  t.about(
      "Puts fresh copies of some children of an object in their place, so they start again (the garage's "
      "plates).");
  t.field("holder", &PartRenewer::holder);
  t.field("parts", &PartRenewer::parts);
  t.action("Renew", &PartRenewer::Renew);
}

}  // namespace kit
