/*
 * Gives tests one ordered record of what the engine calls, and a short way to load scenes built in
 * code. Recorder components and the StageProbe backend append to the same Journal through plain
 * pointers, so callbacks of different objects and the backend stages interleave in the order they
 * really ran. The journal must therefore outlive every component and backend that writes to it.
 */
#pragma once
// A list of what happened, in order, that test components and probes write to.

#include <string>
#include <vector>

#include "platform/engine/Backend.h"
#include "platform/engine/Collider.h"
#include "platform/engine/Component.h"
#include "platform/engine/World.h"

namespace testing_support {

struct Journal {
  std::vector<std::string> lines;
  void add(std::string line) { lines.push_back(std::move(line)); }
  // Hands over the lines and leaves the list empty, so a second take() returns only what was
  // written since the first.
  std::vector<std::string> take() { return std::exchange(lines, {}); }
};

// Writes "<who>.<callback>" for every callback it gets.
class Recorder : public engine::Component {
 public:
  Recorder(Journal& journal, std::string who) : journal_(&journal), who_(std::move(who)) {}

  void onCreate() override { note("onCreate"); }
  void onSwitchOn() override { note("onSwitchOn"); }
  void onStart() override { note("onStart"); }
  void onFrame() override { note("onFrame"); }
  void onLateFrame() override { note("onLateFrame"); }
  void onPhysicsStep() override { note("onPhysicsStep"); }
  void onTriggerBegin(engine::Collider&) override { note("onTriggerBegin"); }
  void onTriggerTouch(engine::Collider&) override { note("onTriggerTouch"); }
  void onTriggerEnd(engine::Collider&) override { note("onTriggerEnd"); }
  void beforeDrawn() override { note("beforeDrawn"); }
  void onSwitchOff() override { note("onSwitchOff"); }
  void onRemove() override { note("onRemove"); }
  // Both directions arrive through one callback, so the line names the direction: a recorder
  // called "a" writes "a.pause" or "a.resume".
  void onAppPause(bool paused) override { note(paused ? "pause" : "resume"); }

  void note(const std::string& what) { journal_->add(who_ + "." + what); }

 private:
  Journal* journal_;
  std::string who_;
};

// Marks the frame stages that belong to backends, and draws every live object for one camera.
class StageProbe : public engine::Backend {
 public:
  explicit StageProbe(Journal& journal) : journal_(&journal) {}
  void sampleInput(engine::World&) override { journal_->add("input"); }
  void stepPhysics(engine::World&, float) override { journal_->add("physics"); }
  // "render" is written before the loop, so the beforeDrawn lines of recorders follow it within
  // the frame. Objects that are dead or inactive, by themselves or through a parent, get no call.
  void render(engine::World& world) override {
    journal_->add("render");
    for (const auto& object : world.objects()) {
      if (object->isAlive() && object->effectiveActive()) world.sendBeforeDrawn(*object);
    }
  }

 private:
  Journal* journal_;
};

// A one-scene build list made of code.
inline void setScenes(engine::World& world,
                      std::vector<std::pair<std::string, engine::SceneBuilder>> scenes) {
  std::vector<engine::SceneEntry> entries;
  // The pairs were taken by value, so each builder can be moved out; entries keep the order given,
  // which puts the second pair at index 1.
  for (auto& [name, builder] : scenes) {
    entries.push_back(engine::SceneEntry{name, {}, std::make_shared<engine::CodeScene>(std::move(builder))});
  }
  world.scenes().setBuildList(std::move(entries));
}

}  // namespace testing_support
