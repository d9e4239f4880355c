#pragma once
// A cargo level built in code: spawn points along x, one cargo template (a collider tagged "Cargo"
// with a pick-up trigger child), the target zone with its detector, the countdown, the arrow, the
// manager and the spawner. Trigger contacts are made by calling the handlers with the fork's or a
// piece's collider, so each test says exactly which contact happens when.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/GameManager.h"
#include "core/SpawnCargoRandom.h"
#include "core/StartTimerDown.h"
#include "core/TimerScript.h"
#include "core/Vocabulary.h"
#include "core/arrowDirection.h"
#include "core/cargoFinish.h"
#include "core/targetChangeColor.h"
#include "platform/engine/World.h"
#include "platform/physics/BoxCollider.h"
#include "support/Journal.h"

namespace core_test {

struct LevelSetup {
  int spawnPoints = 3;
  float countdown = 60.0f;
  int kargosayisi = 5;
};

// Builds the level into `world` (as a scene builder does: fields first, waking after).
inline void buildCargoLevel(engine::World& world, const LevelSetup& setup) {
  using engine::SceneObject;
  SceneObject& canvas = world.createObject("Canvas");
  auto label = [&](const char* name) {
    return engine::Handle<ui::Text>(&world.createObject(name, &canvas.transform()).add<ui::Text>());
  };
  SceneObject& panel = world.createObject("GameOver", &canvas.transform());
  panel.setActive(false);
  auto& manager = world.createObject("Manager").add<GameManager>();
  manager.panelGameOver = panel;
  manager.txtCollected = label("Collected");
  manager.txtMoney = label("Money");
  manager.cargo = label("Delivered");
  manager.chkSoundT = world.createObject("Sound", &canvas.transform()).add<ui::Toggle>();
  manager.chkMusicT = world.createObject("Music", &canvas.transform()).add<ui::Toggle>();

  std::vector<engine::Handle<engine::Transform>> points;
  for (int i = 0; i < setup.spawnPoints; ++i) {
    SceneObject& point = world.createObject("Spawn" + std::to_string(i));
    point.transform().setPosition({10.0f * static_cast<float>(i), 0.0f, 20.0f});
    point.transform().setAngles({0.0f, 30.0f * static_cast<float>(i), 0.0f});
    points.emplace_back(point.transform());
  }

  SceneObject& piece = world.createTemplate("Crate");
  piece.setTag(std::string(Tags::cargo));
  piece.add<engine::Collider>();
  SceneObject& pickup = world.createObject("Pickup", &piece.transform());
  pickup.add<engine::Collider>().setTrigger(true);
  pickup.add<StartTimerDown>();

  SceneObject& zone = world.createObject("Zone");
  zone.setTag(std::string(Tags::finish));
  zone.transform().setPosition({0.0f, 0.0f, -50.0f});
  auto& look = zone.add<render::Renderer>();
  look.setMaterial(std::make_shared<render::Material>("Zone"));
  zone.add<physics::BoxCollider>().setTrigger(true);
  auto& colour = zone.add<targetChangeColor>();
  colour._rend.emplace_back(look);
  colour.kargosayisi = setup.kargosayisi;
  SceneObject& done = world.createObject("LevelDone");
  done.setActive(false);
  colour.finish = done;
  world.createObject("Detector", &zone.transform()).add<cargoFinish>();

  SceneObject& timerObject = world.createObject("Timer", &canvas.transform());
  auto& timer = timerObject.add<TimerScript>();
  timer.TimerValue = setup.countdown;
  timer.txtTimer = timerObject.add<ui::Text>();
  timer._gamemanager = manager;

  auto& arrow = world.createObject("Arrow").add<arrowDirection>();
  if (!points.empty()) arrow.target = points.front();

  auto& spawner = world.createObject("Spawner").add<SpawnCargoRandom>();
  spawner.spawnPoints = points;
  spawner.cargoPrefabs.emplace_back(piece);
  spawner.finishPrefabs = zone.transform();
}

class CargoLevelTest : public ::testing::Test {
 protected:
  engine::World world{engine::WorldOptions{{}, 1}};
  engine::SceneObject& fork = makeFork();

  // Loads the level as a scene, in the timed mode or not.
  void load(bool timed, LevelSetup setup = {}) {
    if (timed) world.prefs().setString(Keys::gameMode, StoredValues::timeMode);
    testing_support::setScenes(world, {{"cargo", [setup](engine::World& w) { buildCargoLevel(w, setup); }}});
    ASSERT_TRUE(world.loadSceneNow("cargo"));
    world.step(1.0f / 60.0f);  // start steps
  }

  engine::SceneObject& makeFork() {
    engine::SceneObject& object = world.createObject("Fork");
    object.setTag(std::string(Tags::forkPlatform));
    object.add<engine::Collider>();
    world.keepAcrossLoads(object);
    return object;
  }
  engine::Collider& forkCollider() { return *fork.component<engine::Collider>(); }

  std::vector<engine::SceneObject*> pieces() const { return world.findAllWithTag(Tags::cargo); }
  engine::SceneObject& piece() const {
    auto all = pieces();
    EXPECT_EQ(all.size(), 1u);
    return *all.front();
  }
  StartTimerDown& pickupOf(const engine::SceneObject& cargo) const {
    return *cargo.transform().find("Pickup")->object().component<StartTimerDown>();
  }
  // A live object by name, active or not.
  engine::SceneObject& named(std::string_view name) const {
    for (const auto& object : world.objects()) {
      if (object->isAlive() && object->name() == name) return *object;
    }
    throw std::runtime_error("no object " + std::string(name));
  }
  engine::SceneObject& zone() const { return named("Zone"); }
  cargoFinish& detector() const {
    return *zone().transform().find("Detector")->object().component<cargoFinish>();
  }
  engine::Collider& pieceCollider(const engine::SceneObject& cargo) const {
    return *cargo.component<engine::Collider>();
  }
  float zoneGreen() const { return zone().component<render::Renderer>()->material()->color().g; }

  // The fork enters and leaves the piece's pick-up trigger (the piece is carried off).
  void pickUp(engine::SceneObject& cargo) {
    pickupOf(cargo).onTriggerBegin(forkCollider());
    pickupOf(cargo).onTriggerEnd(forkCollider());
  }
  // The piece is set in the zone and the fork backs out of the detector; physics steps report the
  // piece staying until it is gone.
  void dropAndBackOut(engine::SceneObject& cargo) {
    detector().onTriggerTouch(pieceCollider(cargo));
    detector().onTriggerEnd(forkCollider());
  }
  // Frames of 1/50 s, with a stay report of the piece before each while it is alive and the zone shows.
  void settle(const engine::Handle<engine::SceneObject>& alive, int frames) {
    for (int i = 0; i < frames; ++i) {
      if (alive && zone().effectiveActive()) detector().onTriggerTouch(pieceCollider(*alive));
      world.step(0.02f);
    }
  }
};

}  // namespace core_test
