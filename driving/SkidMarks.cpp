/*
 * Runs a small state machine on the wheel's sideways slip. Passing onSlip copies the mark, and on
 * road the effect, as children of this object; while the slip stays above onSlip the mark is
 * detached and moved here each frame, and falling to offSlip ends the slide. An exception in a
 * step is swallowed and the sliding flag is put back.
 */
#include "driving/SkidMarks.h"

#include <cmath>
#include <stdexcept>

#include "core/Vocabulary.h"
#include "platform/engine/Collider.h"
#include "platform/engine/World.h"

namespace {

constexpr const char* markName = "skid";

}  // namespace

void SkidMarks::onFrame() {
  // A missing template, wheel, ground or mark skips this frame quietly; the next frame tries again.
  const bool before = skiding;
  try {
    step();
  } catch (...) {
    skiding = before;
  }
}

void SkidMarks::step() {
  physics::GroundContact hit;
  const bool grounded = groundContact(hit);
  // A wheel in the air counts as slip 0, so leaving the ground ends a slide unless offSlip is
  // negative.
  const float slip = grounded ? hit.sidewaysSlip : 0.0f;
  if (debug) world().log().write(world().numberFormat().general(slip));
  // The sign only tells the side of the slide; both sides count alike.
  const float s = std::fabs(slip);
  engine::Transform& here = transform();

  if (s > onSlip && skiding) {
    engine::Transform& mark = skid->transform();
    mark.detach();
    mark.setPosition(here.position());
    if (road) {
      road->transform().detach();
      road->transform().setPosition(here.position());
    }
    return;
  }
  // Reached only when no slide is running, as the branch above has returned otherwise.
  if (s > onSlip) {
    // Everything that can fail is looked at before anything is made, so a failed start leaves
    // nothing behind and simply starts again next frame.
    const engine::SceneObject& markTemplate = *skidMarkPrefab;
    engine::Collider* ground = hit.collider.get();
    if (!ground) throw std::runtime_error("the wheel's ground is gone");
    const bool onRoad = ground->object().hasTag(Tags::road);
    const glm::vec3 position = here.position();
    const glm::quat rotation = here.rotation();
    engine::SceneObject& mark = world().copyOf(markTemplate, position, rotation);
    mark.setName(markName);
    mark.transform().setParent(&here);
    skid = mark;
    if (onRoad && roadFX) {
      engine::SceneObject& effect = world().copyOf(*roadFX, position, rotation);
      effect.transform().setParent(&here);
      road = effect;
    }
    // Set last, so a start that throws part way is not taken for a running slide.
    skiding = true;
    return;
  }
  // Between the thresholds nothing changes: with the defaults, a slip of 0.05 neither starts a
  // slide nor ends one.
  if (s <= offSlip && skiding) skiding = false;
}

void SkidMarks::describe(engine::TypeBuilder<SkidMarks>& t) {
  t.name("SkidMarks");
  t.about(
      "Leaves skid marks behind one wheel while it slides sideways, with a road effect on road surfaces.");
  t.field("CorrespondingCollider", &SkidMarks::CorrespondingCollider);
  t.field("skidMarkPrefab", &SkidMarks::skidMarkPrefab);
  t.field("onSlip", &SkidMarks::onSlip);
  t.field("offSlip", &SkidMarks::offSlip);
  t.field("debug", &SkidMarks::debug);
  t.field("roadFX", &SkidMarks::roadFX);
}
