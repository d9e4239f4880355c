#include "app/driver/Pilot.h"

#include "app/driver/CargoMission.h"
#include "app/driver/DropOffMission.h"
#include "app/driver/GoalMission.h"
#include "app/driver/LevelObjects.h"
#include "app/driver/LiftMission.h"
#include "app/driver/MarkerMission.h"
#include "app/driver/RouteMission.h"
#include "core/SpawnCargoRandom.h"
#include "core/gorevler.h"
#include "core/kargosistem.h"
#include "core/win.h"
#include "driving/CheckpointManager.h"
#include "driving/MovingPlatform.h"
#include "platform/engine/World.h"
#include "platform/kit/TrailerCoupling.h"
#include "platform/physics/RigidBody.h"
#include "platform/ui/Button.h"

namespace driver {

namespace {

constexpr double settleSeconds = 0.1;  // the level places its truck and wakes its driving first

// Every component of a kind in the level, shown or hidden (a route waits hidden for its start).
template <class T>
std::vector<T*> allInLevel(const engine::World& world) {
  std::vector<T*> found;
  for (const auto& object : world.objects()) {
    if (!object->isAlive() || object->isTemplate()) continue;
    for (T* component : object->template components<T>()) found.push_back(component);
  }
  return found;
}

// The on-screen button named `name`, shown or hidden, as a path the console presses.
std::string buttonPath(const engine::World& world, std::string_view name) {
  for (const auto& object : world.objects()) {
    if (!object->isAlive() || object->isTemplate() || object->name() != name) continue;
    if (!object->component<ui::Button>()) continue;
    std::string path = object->name();
    for (const engine::Transform* up = object->transform().parent(); up; up = up->parent())
      path = up->object().name() + "/" + path;
    return path;
  }
  return {};
}

}  // namespace

Pilot::Pilot(engine::World& world) : context_(world) {}

Pilot::~Pilot() = default;

std::string Pilot::status() const {
  if (failed_) return why_;
  if (finished()) return "finished";
  return context_.doing();
}

void Pilot::plan() {
  planned_ = true;
  engine::World& world = context_.world();
  auto result = [&world] { return resultShown(world); };
  if (world.findFirst<SpawnCargoRandom>()) {
    missions_.push_back(std::make_unique<CargoMission>(context_));
    return;
  }
  // A free roam's errand, started with its button: to where it leads, until the level says it is done
  // (or, with no end of its own, to where it begins). It is the free roam's one goal.
  for (gorevler* errand : world.findAll<gorevler>()) {
    const std::string button = buttonPath(world, "Mission");
    if (button.empty()) continue;
    if (engine::Transform* end = errand->kamyonpark.get())
      missions_.push_back(std::make_unique<MarkerMission>(context_, button, *end, "the errand", result));
    else if (engine::Transform* start = errand->baslat.get())
      missions_.push_back(std::make_unique<MarkerMission>(context_, button, *start, "the errand"));
  }
  if (!missions_.empty()) return;
  for (CheckpointManager* route : allInLevel<CheckpointManager>(world)) {
    const bool trailer = route->object().findInChildren<kit::TrailerCoupling>(true) != nullptr;
    auto mission = std::make_unique<RouteMission>(
        context_, *route, trailer ? "the trailer round its gates" : "a lap of the gates");
    if (!trailer) mission->startWith(buttonPath(world, "Start Lap"));
    if (trailer) mission->endIn(world.findTagged("win"), result);
    missions_.push_back(std::move(mission));
  }
  // A lift and a load whose goal is up there: the load carries the goal handler.
  if (MovingPlatform* lift = world.findFirst<MovingPlatform>()) {
    for (win* handler : world.findAll<win>()) {
      engine::SceneObject& load = handler->object();
      engine::SceneObject* deck = world.findTagged("win");
      if (!load.component<physics::RigidBody>() || load.hasTag("Player") || !deck) continue;
      missions_.push_back(std::make_unique<LiftMission>(context_, load, *lift, *deck, result));
      return;
    }
  }
  // A drop zone that counts what the level asks for.
  if (kargosistem* dropOff = world.findFirst<kargosistem>(); dropOff && dropOff->kargosayisi > 0) {
    missions_.push_back(std::make_unique<DropOffMission>(context_, *dropOff));
    return;
  }
  // A bay to park in, on the way to the goal or, where there is none, to end the level.
  if (engine::SceneObject* bay = world.findTagged("parkyap")) {
    const bool goalAfter = world.findTagged("win") != nullptr;
    auto park = std::make_unique<GoalMission>(context_, *bay, "into the parking bay",
                                              goalAfter ? std::function<bool()>() : result);
    park->alignWithVolume(1.0);
    missions_.push_back(std::move(park));
  }
  if (engine::SceneObject* goal = world.findTagged("win")) {
    missions_.push_back(std::make_unique<GoalMission>(context_, *goal, "to the goal", result));
  }
  if (missions_.empty()) {
    failed_ = true;
    why_ = "nothing in this level to finish";
  }
}

void Pilot::drive() {
  if (failed_ || finished()) {
    if (context_.ready()) context_.controls().stop();
    return;
  }
  if (!context_.ready()) return;
  context_.look();
  if (firstLook_ < 0.0) firstLook_ = context_.time();
  if (context_.time() - firstLook_ < settleSeconds) return;
  if (!planned_) plan();
  if (failed_ || finished()) return;
  Mission& mission = *missions_[current_];
  switch (mission.drive(context_)) {
    case Mission::State::going:
      break;
    case Mission::State::done:
      ++current_;
      break;
    case Mission::State::failed:
      failed_ = true;
      // What it was doing names the mission already, or should.
      why_ = context_.doing().rfind(mission.name(), 0) == 0 ? context_.doing()
                                                            : mission.name() + ": " + context_.doing();
      context_.controls().stop();
      break;
  }
}

}  // namespace driver
