/*
 * Times laps by watching the route's gate index, records the truck's pose as it drives and replays
 * the best lap as a see-through copy. Each frame handles a gate change first, then samples the
 * truck, then moves the ghost. The lap being driven (lap_) and the best one (best_) share the same
 * start time, so the ghost's pose is simply best_ read at the time since start_. A faster lap
 * replaces best_ both in memory and in the store.
 */
#include "driving/LapGhost.h"

#include <memory>

#include <fmt/format.h>

#include "platform/engine/World.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"

std::string LapGhost::bestKey(std::string_view scene) {
  return "BestLap/" + std::string(scene);
}

void LapGhost::onStart() {
  // With a step of 0 the loop in sample() would fill every placement at once, and parse() would
  // refuse the stored lap.
  lap_.step = sampleSeconds > 0.0f ? sampleSeconds : 0.1f;
  // Text that parse() refuses leaves best_ empty, so the first lap driven has no ghost and becomes
  // the best.
  best_ = LapRecord::parse(world().prefs().getString(bestKey(world().scenes().activeSceneName())));
  if (gapLabel) gapLabel->object().setActive(false);
}

void LapGhost::onFrame() {
  if (!route) return;
  const double now = world().time().time;
  const int gate = route->currentCheckpoint;
  // The order below matters: the passed gate is recorded, then the lap is closed, and only then
  // the next begun, because startLap clears the lists that finishLap stores.
  if (gate != seen_) {
    const RouteLaps laps = RouteLaps::of(*route);
    // INT_MIN marks the first look, which only notes where the route stands and starts no lap.
    const int before = seen_;
    seen_ = gate;
    // The index names the gate now shown, so the one just passed is gate - 1. It may equal
    // laps.gates, when the last gate has been passed.
    if (running_ && gate > 0 && gate <= laps.gates)
      passGate(static_cast<std::size_t>(laps.gateInLap(gate - 1)), now);
    if (running_ && gate > 0 && (laps.gateInLap(gate) == 0 || gate >= laps.gates)) finishLap(now);
    // The advance that shows a lap's first gate starts that lap (the next one at once after the last).
    if (before != INT_MIN && gate >= 0 && gate < laps.gates && laps.gateInLap(gate) == 0) startLap(now);
  }
  if (running_) sample(now);
  // Called between laps too: after a new best, best_ is the lap just driven, so its time is soon
  // over and the ghost is hidden.
  moveGhost(now);
  if (gapLabel && now >= shownUntil_ && gapLabel->object().ownActive()) gapLabel->object().setActive(false);
}

void LapGhost::startLap(double now) {
  running_ = true;
  start_ = now;
  lap_.gates.clear();
  lap_.placements.clear();
  truck_ = engine::Handle<engine::SceneObject>(world().findTagged("Player"));
  // Takes placement 0 at the very start of the lap.
  sample(now);
  // Read at each lap's start, so a changed setting counts from the next lap; with nothing stored
  // the ghost is on.
  if (!best_ || world().prefs().getInt(settingKey, 1) == 0) return;
  // A lap after the first races the best so far, with the same ghost.
  if (engine::SceneObject* ghost = ghost_.get()) {
    // moveGhost hid it when its last lap ran out, so it has to be shown again.
    ghost->setActive(true);
    moveGhost(now);
  } else {
    buildGhost();
  }
}

void LapGhost::passGate(std::size_t gate, double now) {
  // Slots up to this gate are filled with the same time, so gates skipped within one frame still
  // keep the list in step with the gate numbers. A slot already filled keeps its first time.
  const float at = static_cast<float>(now - start_);
  while (lap_.gates.size() <= gate) lap_.gates.push_back(at);
  // Negative means ahead: passing at 10.0 s where the best lap had 10.5 s shows "Ghost -0.50 s".
  if (best_ && gate < best_->gates.size() && ghost_)
    show(fmt::format("Ghost {:+.2f} s", at - best_->gates[gate]));
}

void LapGhost::finishLap(double now) {
  running_ = false;
  lap_.seconds = static_cast<float>(now - start_);
  // An equal time does not replace the best. The message is built from the old best, so best_ is
  // overwritten only after it.
  if (!best_ || lap_.seconds < best_->seconds) {
    world().prefs().setString(bestKey(world().scenes().activeSceneName()), lap_.text());
    show(best_ ? fmt::format("Lap {:.2f} s: a new best, {:.2f} s faster", lap_.seconds,
                             best_->seconds - lap_.seconds)
               : fmt::format("Lap {:.2f} s: kept as your ghost", lap_.seconds));
    best_ = lap_;
  } else {
    show(fmt::format("Lap {:.2f} s, best {:.2f} s", lap_.seconds, best_->seconds));
  }
}

void LapGhost::sample(double now) {
  engine::SceneObject* truck = truck_.get();
  if (!truck) return;
  const double since = now - start_;
  // Fills every slot that is due, so placement i stands for i * step whatever the frame rate: 0.35
  // s into a lap with a step of 0.1 there are four, for 0, 0.1, 0.2 and 0.3. A long frame puts the
  // same pose in several slots. The 1e-6 lets a sample due right now count despite rounding.
  while (lap_.placements.size() < LapRecord::maxPlacements &&
         static_cast<double>(lap_.placements.size()) * lap_.step <= since + 1e-6) {
    lap_.placements.push_back({truck->transform().position(), truck->transform().rotation()});
  }
}

void LapGhost::buildGhost() {
  engine::SceneObject* truck = truck_.get();
  if (!truck) return;
  engine::SceneObject& root = world().createObject("Lap Ghost");
  ghost_ = engine::Handle<engine::SceneObject>(&root);
  auto look = std::make_shared<render::Material>("Ghost");
  look->setColor({0.55f, 0.85f, 1.0f, 0.35f});
  // Placing the parts relative to the truck means that moving the root alone moves the whole
  // ghost.
  const glm::mat4 toTruck = truck->transform().toLocalMatrix();
  // Every part the truck draws, as its plain shape in one see-through colour, where it sits on the truck.
  auto copyParts = [&](auto& self, engine::Transform& part) -> void {
    // Returns before the children are visited, so an inactive part leaves out its whole branch.
    if (!part.object().effectiveActive()) return;
    if (const auto* drawn = part.object().component<render::Renderer>()) {
      engine::SceneObject& copy = world().createObject(part.object().name(), &root.transform());
      const glm::mat4 placed = toTruck * part.toWorldMatrix();
      copy.transform().setLocalPosition(glm::vec3(placed[3]));
      // Normalising the three axes takes the scale out, leaving a pure rotation for quat_cast.
      copy.transform().setLocalRotation(
          glm::quat_cast(glm::mat3(glm::normalize(glm::vec3(placed[0])), glm::normalize(glm::vec3(placed[1])),
                                   glm::normalize(glm::vec3(placed[2])))));
      // The copies hang directly under the root instead of nested as on the truck, so each needs
      // its full world scale.
      copy.transform().setLocalScale(part.worldScale());
      auto& shape = copy.add<render::Renderer>();
      // A mesh is replaced by a box of the same size; other shapes stay as they are.
      shape.shape = drawn->shape == render::MeshShape::mesh ? render::MeshShape::box : drawn->shape;
      shape.size = drawn->size;
      shape.layer = drawn->layer;
      shape.materials = {look};
    }
    for (engine::Transform* child : part.children()) self(self, *child);
  };
  copyParts(copyParts, truck->transform());
  moveGhost(start_);
}

void LapGhost::moveGhost(double now) {
  engine::SceneObject* ghost = ghost_.get();
  if (!ghost || !best_) return;
  const double since = now - start_;
  if (since > best_->seconds) {
    ghost->setActive(false);  // the ghost's lap is over
    return;
  }
  const LapRecord::Placement at = best_->at(static_cast<float>(since));
  ghost->transform().setPose(at.position, at.rotation);
}

void LapGhost::show(const std::string& text) {
  if (!gapLabel) return;
  gapLabel->text = text;
  gapLabel->object().setActive(true);
  // Each new line restarts the time, even if an earlier one is still showing.
  shownUntil_ = world().time().time + shownSeconds;
}

void LapGhost::describe(engine::TypeBuilder<LapGhost>& t) {
  t.name("LapGhost");
  t.about(
      "The best lap of a checkpoint route, kept in the store and raced: drawn as a see-through truck from "
      "the lap's start, with the gap to it at each gate.");
  t.field("route", &LapGhost::route);
  t.field("gapLabel", &LapGhost::gapLabel);
  t.field("shownSeconds", &LapGhost::shownSeconds);
  t.field("sampleSeconds", &LapGhost::sampleSeconds);
}
