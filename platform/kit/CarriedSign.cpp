/*
 * Trigger events keep a count of the fork colliders inside, and the sign follows whether that
 * count is above zero. Removal of the load ends the count early.
 */
#include "platform/kit/CarriedSign.h"

#include "platform/engine/Collider.h"

namespace kit {

namespace {

bool isFork(const engine::Collider& other) {
  return other.object().hasTag("ForkPlatform");
}

}  // namespace

void CarriedSign::onStart() {
  show(false);
}

void CarriedSign::onTriggerBegin(engine::Collider& other) {
  if (!isFork(other)) return;
  // Counted because the platform may have several colliders: two entering give 2, the first to
  // leave gives 1 and the sign stays until 0.
  ++inside_;
  show(true);
}

void CarriedSign::onTriggerEnd(engine::Collider& other) {
  // The zero test keeps an exit without a counted entry from driving the count negative.
  if (!isFork(other) || inside_ == 0) return;
  if (--inside_ == 0) show(false);
}

void CarriedSign::onRemove() {
  // A load delivered (destroyed) with the forks still under it is carried no more.
  if (inside_ > 0) show(false);
  inside_ = 0;
}

void CarriedSign::show(bool shown) {
  if (engine::SceneObject* target = sign.get(); target && target->ownActive() != shown)
    target->setActive(shown);
}

void CarriedSign::describe(engine::TypeBuilder<CarriedSign>& t) {
  t.name("CarriedSign");
  t.about(
      "A load's sign that it is on the forks: shows an object while the fork platform is under the load, for "
      "the guide arrow to point where the load goes.");
  t.field("sign", &CarriedSign::sign);
}

}  // namespace kit
