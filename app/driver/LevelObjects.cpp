/*
 * Answers questions about a level by reading its scene objects afresh on each call, with nothing
 * cached. The ground region and the top height both come from one box that boxOf picks, so they
 * describe the same collider. Whether the result shows is worked out from the panels gathered over
 * the whole world. The object pointers handed out are plain and do not own what they point to.
 */
#include "app/driver/LevelObjects.h"

#include <algorithm>

#include "app/driver/DriveMath.h"
#include "core/win.h"
#include "platform/engine/World.h"
#include "platform/kit/LevelCompletePanel.h"
#include "platform/physics/BoxCollider.h"
#include "platform/ui/Button.h"

namespace driver {

namespace {

// A trigger wins over a solid box wherever it stands in the list; the first box is only the
// fallback, and null means there is none.
const physics::BoxCollider* boxOf(const engine::SceneObject& object) {
  const physics::BoxCollider* first = nullptr;
  for (const physics::BoxCollider* box : object.components<physics::BoxCollider>()) {
    if (box->isTrigger()) return box;
    if (!first) first = box;
  }
  return first;
}

}  // namespace

std::optional<GoalRegion> regionOf(const engine::SceneObject& volume, float inset) {
  const physics::BoxCollider* box = boxOf(volume);
  if (!box) return std::nullopt;
  const engine::Transform& frame = volume.transform();
  const glm::vec3 scale = glm::abs(frame.worldScale());
  GoalRegion region;
  region.centre = flat(frame.toWorld(box->center()));
  const glm::vec2 along = flat(frame.forward());
  // A box whose forward points straight up or down has no direction on the ground, so its heading
  // falls back to 0.
  region.boxHeading = glm::length(along) > 1e-4f ? headingOf(along) : 0.0f;
  const glm::vec2 half(box->size().x * scale.x * 0.5f, box->size().z * scale.z * 0.5f);
  // With an inset of 1, a half size of 3 becomes 2, while a half size of 1 would shrink to nothing
  // and is held at 0.25.
  region.halfSize = glm::max(half - inset, half * 0.25f);
  return region;
}

std::optional<float> topOf(const engine::SceneObject& object) {
  const physics::BoxCollider* box = boxOf(object);
  if (!box) return std::nullopt;
  const engine::Transform& frame = object.transform();
  float top = frame.toWorld(box->center()).y;
  const glm::vec3 half = box->size() * 0.5f;
  // The object may be tilted, so any corner can be the highest. The three bits of i pick the
  // signs: 6 gives -x, +y, +z.
  for (int i = 0; i < 8; ++i) {
    const glm::vec3 sign((i & 1) ? 1.0f : -1.0f, (i & 2) ? 1.0f : -1.0f, (i & 4) ? 1.0f : -1.0f);
    top = std::max(top, frame.toWorld(box->center() + half * sign).y);
  }
  return top;
}

std::vector<engine::SceneObject*> resultPanels(const engine::World& world) {
  std::vector<engine::SceneObject*> panels;
  for (const auto& object : world.objects()) {
    if (!object->isAlive() || object->isTemplate()) continue;
    for (const win* goal : object->components<win>()) {
      engine::SceneObject* panel = goal->levelbasarili.get();
      // Several handlers may share a panel, and it may also carry the kit's component below, so
      // each addition checks the list first.
      if (panel && std::find(panels.begin(), panels.end(), panel) == panels.end()) panels.push_back(panel);
    }
    if (object->component<kit::LevelCompletePanel>() &&
        std::find(panels.begin(), panels.end(), object.get()) == panels.end())
      panels.push_back(object.get());
  }
  return panels;
}

// False as well when the level has no panels.
bool resultShown(const engine::World& world) {
  const std::vector<engine::SceneObject*> panels = resultPanels(world);
  return std::any_of(panels.begin(), panels.end(),
                     [](const engine::SceneObject* p) { return p->effectiveActive(); });
}

engine::SceneObject* buttonNamed(const engine::World& world, std::string_view name) {
  engine::SceneObject* object = world.find(name);
  return object && object->component<ui::Button>() ? object : nullptr;
}

}  // namespace driver
