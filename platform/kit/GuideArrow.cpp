/*
 * Each late frame picks the first active target, shows or hides the arrow's body and the distance
 * label to match, then turns to the target and rewrites the distance. Nothing about the choice is
 * remembered, so deactivating one target moves the arrow on to the next in the list.
 */
#include "platform/kit/GuideArrow.h"

#include <cmath>

#include <fmt/format.h>
#include <glm/gtc/constants.hpp>

#include "platform/engine/Transform.h"

namespace kit {

engine::SceneObject* GuideArrow::current() const {
  for (const auto& target : targets) {
    if (target && target->effectiveActive()) return target.get();
  }
  return nullptr;
}

std::string GuideArrow::distanceText(float metres) {
  // A negative distance reads as 0, and the rest round to the nearest metre: 44.6 gives "45 m".
  return fmt::format("{} m", static_cast<long>(std::lround(std::max(metres, 0.0f))));
}

void GuideArrow::onStart() {
  // One update at once, so body and label already match the targets at start.
  onLateFrame();
}

void GuideArrow::onLateFrame() {
  engine::SceneObject* target = current();
  if (body && body->ownActive() != (target != nullptr)) body->setActive(target != nullptr);
  if (distanceLabel && distanceLabel->object().ownActive() != (target != nullptr))
    distanceLabel->object().setActive(target != nullptr);
  if (!target) return;
  const glm::vec3 from = transform().position();
  const glm::vec3 to = target->transform().position();
  const glm::vec2 along(to.x - from.x, to.z - from.z);
  const float metres = glm::length(along);
  // Right over the target there is no way to point: it keeps the last one.
  if (metres > 0.01f) {
    // The yaw runs from +z towards +x, hence x as the first argument: a target straight along +x
    // gives 90 degrees.
    const float yaw = std::atan2(along.x, along.y) * 180.0f / glm::pi<float>();
    transform().setRotation(engine::angleAxis(yaw, glm::vec3(0, 1, 0)));
  }
  if (distanceLabel) {
    std::string text = distanceText(metres);
    if (distanceLabel->text != text) distanceLabel->text = std::move(text);
  }
}

void GuideArrow::describe(engine::TypeBuilder<GuideArrow>& t) {
  t.name("GuideArrow");
  t.about(
      "The guide arrow of a level: points the way, turning about the vertical, to the first shown of its "
      "targets in their order, and hides with none shown.");
  t.field("targets", &GuideArrow::targets);
  t.field("body", &GuideArrow::body);
  t.field("distanceLabel", &GuideArrow::distanceLabel);
}

}  // namespace kit
