#include "platform/kit/ForkPlatform.h"

#include "platform/engine/MathUtil.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"

namespace kit {

float ForkPlatform::height() const {
  return transform().localPosition().y;
}

void ForkPlatform::onPhysicsStep() {
  float direction = (raising_ ? 1.0f : 0.0f) - (lowering_ ? 1.0f : 0.0f);
  glm::vec3 position = transform().localPosition();
  float target = position.y + direction * liftSpeed * world().time().physicsStep;
  // Outside the limits (set so by a scene) it comes back within them at once.
  position.y = engine::MathUtil::clamp(target, lowest, highest);
  if (position != transform().localPosition()) transform().setLocalPosition(position);
}

void ForkPlatform::describe(engine::TypeBuilder<ForkPlatform>& t) {
  t.name("ForkPlatform");
  t.about(
      "The forklift platform on the truck's front: raised and lowered between two heights, it carries the "
      "cargo that rests on it.");
  t.field("lowest", &ForkPlatform::lowest);
  t.field("highest", &ForkPlatform::highest);
  t.field("liftSpeed", &ForkPlatform::liftSpeed);
  // Bound to a lift button: onPress with true, onRelease with false.
  t.action("raise", &ForkPlatform::raise);
  t.action("lower", &ForkPlatform::lower);
}

}  // namespace kit
