// The order in which one frame calls components, routines and backends, and what a scene load does.

#include <gtest/gtest.h>

#include "support/Journal.h"

using engine::World;
using testing_support::Journal;
using testing_support::Recorder;

namespace {

// A recorder that also runs one routine of each kind from its start step.
class RoutineRecorder : public Recorder {
 public:
  using Recorder::Recorder;
  void onStart() override {
    note("onStart");
    startRoutine(waitFor(engine::NextFrame{}, "nextFrame"));
    startRoutine(waitFor(engine::FrameEnd{}, "frameEnd"));
  }

 private:
  engine::Routine waitFor(engine::Wait wait, std::string what) {
    note(what + ".begin");
    if (std::holds_alternative<engine::NextFrame>(wait)) co_await engine::NextFrame{};
    if (std::holds_alternative<engine::FrameEnd>(wait)) co_await engine::FrameEnd{};
    note(what + ".resumed");
  }
};

class FrameOrderTest : public ::testing::Test {
 protected:
  FrameOrderTest() {
    world.install(std::make_unique<testing_support::StageProbe>(journal));
    testing_support::setScenes(
        world, {{"first", [this](World& w) { w.createObject("a").add<RoutineRecorder>(journal, "a"); }},
                {"second", [this](World& w) {
                   w.createObject("b").add<Recorder>(journal, "b");
                   w.createObject("c").add<Recorder>(journal, "c");
                 }}});
  }

  Journal journal;  // outlives the world, whose end the recorders write down
  World world;
};

TEST_F(FrameOrderTest, FramesRunTheirStepsInOrder) {
  world.loadSceneNow("first");
  EXPECT_EQ(journal.take(), (std::vector<std::string>{"a.onCreate", "a.onSwitchOn"}));

  world.step(0.02f);
  EXPECT_EQ(journal.take(),
            (std::vector<std::string>{"input", "a.onStart", "a.nextFrame.begin", "a.frameEnd.begin",
                                      "a.onPhysicsStep", "physics", "a.onFrame", "a.onLateFrame", "render",
                                      "a.beforeDrawn", "a.frameEnd.resumed"}));

  world.step(0.02f);
  EXPECT_EQ(journal.take(),
            (std::vector<std::string>{"input", "a.onPhysicsStep", "physics", "a.onFrame",
                                      "a.nextFrame.resumed", "a.onLateFrame", "render", "a.beforeDrawn"}));
}

// Physics advances in steps of 0.02 s, so these frames give 2, 1 and 0 steps. A frame without time
// must not add one.
TEST_F(FrameOrderTest, PhysicsStepsFollowTheScaledFrameTime) {
  world.loadSceneNow("first");
  world.step(0.05f);  // two whole steps, 0.01 s carried over
  world.step(0.01f);  // completes the third
  world.step(0.0f);
  int physics = 0;
  for (const auto& line : journal.lines) physics += line == "physics";
  EXPECT_EQ(physics, 3);
}

TEST_F(FrameOrderTest, SceneLoadHappensAtTheEndOfTheFrame) {
  world.loadSceneNow("first");
  world.step(0.02f);
  journal.take();

  world.scenes().loadScene("second");
  EXPECT_EQ(world.scenes().activeSceneName(), "first");
  world.step(0.02f);
  std::vector<std::string> lines = journal.take();
  // The old scene ran the whole frame, then ended; the new one is created: all awakes, then enables.
  std::vector<std::string> tail(lines.end() - 6, lines.end());
  EXPECT_EQ(tail, (std::vector<std::string>{"a.onSwitchOff", "a.onRemove", "b.onCreate", "c.onCreate",
                                            "b.onSwitchOn", "c.onSwitchOn"}));
  EXPECT_EQ(world.scenes().activeSceneName(), "second");
  EXPECT_EQ(world.scenes().activeSceneIndex(), 1);

  world.step(0.02f);
  lines = journal.take();
  EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 3),
            (std::vector<std::string>{"input", "b.onStart", "c.onStart"}));
}

TEST_F(FrameOrderTest, SurvivorsOutliveLoadsAndUnknownScenesChangeNothing) {
  world.loadSceneNow("first");
  engine::SceneObject& keeper = world.createObject("keeper");
  keeper.add<Recorder>(journal, "keeper");
  world.keepAcrossLoads(keeper);
  engine::Handle<engine::SceneObject> kept(keeper);
  journal.take();

  world.scenes().loadScene("no such scene");
  world.step(0.02f);
  EXPECT_EQ(world.scenes().activeSceneName(), "first");
  EXPECT_EQ(world.log().tail().back(), "error: no scene named 'no such scene' in the build list");

  world.scenes().loadScene(1);
  world.step(0.02f);
  EXPECT_TRUE(kept);
  for (const auto& line : journal.lines) EXPECT_NE(line, "keeper.onRemove");
  EXPECT_EQ(world.find("keeper"), kept.get());
  EXPECT_EQ(world.find("a"), nullptr);
}

// A scene source is asked to prepare before the old scene is torn down. If the order were
// reversed, a failure would leave the world without "a" and with no scene to replace it.
TEST_F(FrameOrderTest, ABrokenSceneSourceLeavesTheRunningSceneAsItWas) {
  struct BrokenScene : engine::SceneSource {
    engine::SceneBuilder prepare(std::string& error) const override {
      error = "line 3: unknown component";
      return {};
    }
  };
  // The list is copied, extended and set back, which keeps the fixture's scenes at their indices.
  auto list = world.scenes().buildList();
  list.push_back(engine::SceneEntry{"broken", {}, std::make_shared<BrokenScene>()});
  world.scenes().setBuildList(list);
  world.loadSceneNow("first");
  world.scenes().loadScene("broken");
  world.step(0.02f);
  EXPECT_EQ(world.scenes().activeSceneName(), "first");
  EXPECT_NE(world.find("a"), nullptr);
  EXPECT_EQ(world.log().tail().back(), "error: scene 'broken' cannot be loaded: line 3: unknown component");
}

TEST_F(FrameOrderTest, TimeScaleZeroStopsGameplayTimeButNotFramesOrRealTime) {
  world.loadSceneNow("first");
  world.step(0.02f);
  world.time().timeScale = 0.0f;
  journal.take();
  double gameClock = world.time().time;
  double realClock = world.time().realTime;
  for (int i = 0; i < 10; ++i) world.step(0.02f);
  std::vector<std::string> lines = journal.take();
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "physics"), 0);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "a.onPhysicsStep"), 0);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "a.onFrame"), 10);
  EXPECT_EQ(world.time().time, gameClock);
  EXPECT_EQ(world.time().frameTime, 0.0f);
  EXPECT_NEAR(world.time().realTime - realClock, 0.2, 1e-6);
}

// No frame is stepped here: pausing itself calls the components and saves the store that setInt
// had just changed. Only real changes of state are passed on, so three calls give two lines.
TEST_F(FrameOrderTest, PauseReachesComponentsAndSavesTheStore) {
  world.loadSceneNow("first");
  world.prefs().setInt("Coins", 5);
  journal.take();
  world.application().setPaused(true);
  world.application().setPaused(true);  // already paused: nothing new
  world.application().setPaused(false);
  EXPECT_EQ(journal.take(), (std::vector<std::string>{"a.pause", "a.resume"}));
  EXPECT_FALSE(world.prefs().hasUnsavedChanges());
}

// A component that tries to add a backend from inside the frame.
class LateInstaller : public engine::Component {
 public:
  void onFrame() override { world().install(std::make_unique<engine::Backend>()); }
};

TEST(Backends, OneOfEachTypeInstalledOutsideFramesAndAMissingOneSaysSo) {
  World world;
  Journal journal;
  EXPECT_EQ(world.tryOf<testing_support::StageProbe>(), nullptr);
  EXPECT_THROW(world.of<testing_support::StageProbe>(), std::logic_error);
  auto& probe = world.install(std::make_unique<testing_support::StageProbe>(journal));
  EXPECT_EQ(&world.of<testing_support::StageProbe>(), &probe);
  EXPECT_THROW(world.install(std::make_unique<testing_support::StageProbe>(journal)), std::logic_error);

  world.createObject("installer").add<LateInstaller>();
  world.step(0.02f);
  EXPECT_EQ(world.log().tail().back(),
            "error: onFrame on 'installer' failed: a backend cannot be installed while a frame runs");
}

}  // namespace
