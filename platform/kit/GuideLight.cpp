/*
 * Each frame finds which side of its own object the target lies on and lets that side's lamp
 * blink, driven by a phase that runs round within one on-and-off period. Losing the target or
 * being switched off darkens both lamps and resets the side.
 */
#include "platform/kit/GuideLight.h"

#include <cmath>

#include "platform/engine/World.h"

namespace kit {

void GuideLight::onFrame() {
  engine::Transform* aim = target.get();
  if (!aim) {
    side_ = 0;
    show(false, false);
    return;
  }
  // A target exactly in the middle (x of 0) counts as right, so one side is always chosen.
  side_ = transform().toLocal(aim->position()).x < 0.0f ? -1 : 1;
  const float period = 2.0f * flashInterval;
  // With 0.4 s the period is 0.8: a phase of 0.7 plus a 0.2 s frame wraps to 0.1, lit again. A
  // zero interval skips fmod, which would give NaN, and the lamp stays lit.
  phase_ = period > 0.0f ? std::fmod(phase_ + world().time().frameTime, period) : 0.0f;
  const bool lit = period <= 0.0f || phase_ < flashInterval;
  show(lit && side_ < 0, lit && side_ > 0);
}

void GuideLight::onSwitchOff() {
  side_ = 0;
  show(false, false);
}

void GuideLight::show(bool left, bool right) {
  if (engine::SceneObject* lamp = leftLamp.get(); lamp && lamp->ownActive() != left) lamp->setActive(left);
  if (engine::SceneObject* lamp = rightLamp.get(); lamp && lamp->ownActive() != right) lamp->setActive(right);
}

void GuideLight::describe(engine::TypeBuilder<GuideLight>& t) {
  t.name("GuideLight");
  t.about("A flashing guide light: of its two lamps, the one on the side nearer the target flashes.");
  t.field("leftLamp", &GuideLight::leftLamp);
  t.field("rightLamp", &GuideLight::rightLamp);
  t.field("target", &GuideLight::target);
  t.field("flashInterval", &GuideLight::flashInterval);
}

}  // namespace kit
