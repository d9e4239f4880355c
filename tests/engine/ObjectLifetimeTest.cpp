// Objects and components: handles, destroying, copies of templates, activation and lookups.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "support/Journal.h"

using engine::Handle;
using engine::SceneObject;
using engine::World;
using testing_support::Journal;
using testing_support::Recorder;

namespace {

// Each test builds its own World, hangs small components on scene objects, drives frames with step
// and then checks handles, lookups, ids, the log or the order of callbacks. The references handed
// out by the world do not notice a destroy, so afterwards the tests ask a Handle taken beforehand.
// Recorder components write their callbacks into a Journal, and taking its lines empties it, so a
// check sees only what happened since the last take. Thrower and Stepper fail on purpose to show
// that a frame survives its callbacks.
struct Counter : engine::Component {
  int value = 0;
  Handle<SceneObject> target;
};

struct Thrower : engine::Component {
  Handle<SceneObject> missing;
  int updates = 0;
  void onFrame() override {
    // Counted before the throw, so the number of calls is known although each of them fails.
    ++updates;
    missing->setName("never");  // empty reference: throws
  }
};

TEST(ObjectLifetime, HandlesReadEmptyOnceTheTargetIsDestroyed) {
  World world;
  SceneObject& object = world.createObject("box");
  Counter& counter = object.add<Counter>();
  Handle<SceneObject> objectHandle(object);
  Handle<Counter> counterHandle(counter);
  // A handle to the base type made from a handle to the derived one must go empty together with
  // it.
  Handle<engine::Component> baseHandle = counterHandle;

  world.destroy(object);
  EXPECT_TRUE(objectHandle) << "an ordinary destroy waits for the end of the frame";
  world.step(0.02f);
  EXPECT_FALSE(objectHandle);
  EXPECT_FALSE(counterHandle);
  EXPECT_FALSE(baseHandle);
  // The arrow operator throws on an empty handle, so the assignment never gets a destroyed
  // component to write to.
  EXPECT_THROW(counterHandle->value = 1, engine::EmptyHandleError);

  SceneObject& other = world.createObject("other");
  Handle<SceneObject> otherHandle(other);
  world.destroyNow(other);
  EXPECT_FALSE(otherHandle) << "destroy now empties handles at once";
  EXPECT_EQ(world.find("other"), nullptr);
}

TEST(ObjectLifetime, DestroyingAComponentLeavesTheObject) {
  World world;
  SceneObject& object = world.createObject("box");
  Counter& counter = object.add<Counter>();
  Handle<Counter> handle(counter);
  world.destroyNow(counter);
  EXPECT_FALSE(handle);
  EXPECT_EQ(object.component<Counter>(), nullptr);
  world.step(0.02f);
  // The object's reference may still be used here, because only its component was destroyed.
  EXPECT_TRUE(Handle<SceneObject>(object));
  EXPECT_EQ(object.allComponents().size(), 1u) << "only the placement is left";
}

TEST(ObjectLifetime, DelayedDestroyGoesAtTheEarliestTimeAsked) {
  struct Case {
    std::vector<float> delays;  // asked in this order, in the first frame
    // The frame in which the object goes is not counted: with a delay of 1.0 the fourth step
    // reaches 1.0 s and empties the handle, which leaves the count at 3. A delay of 0 goes in the
    // first step and gives 0.
    int framesAlive;            // frames of 0.25 s it survives
  };
  const Case cases[] = {
      {{1.0f}, 3}, {{3.0f, 1.0f}, 3}, {{1.0f, 3.0f}, 3}, {{1.0f, 0.0f}, 0}, {{0.5f, 0.5f, 2.0f}, 1},
  };
  for (const Case& c : cases) {
    World world;
    SceneObject& object = world.createObject("crate");
    Handle<SceneObject> handle(object);
    for (float delay : c.delays) world.destroy(object, delay);
    int frames = 0;
    // The limit covers 5 s of game time, past the longest delay of 3 s, so an object that is never
    // destroyed fails the check instead of looping forever.
    for (; frames < 20; ++frames) {
      world.step(0.25f);
      if (!handle) break;
    }
    EXPECT_EQ(frames, c.framesAlive) << "first delay " << c.delays.front();
  }
}

TEST(ObjectLifetime, DestroyRunsDisableThenDestroyForTheWholeHierarchy) {
  Journal journal;  // outlives the world, whose end the recorders write down
  World world;
  SceneObject& parent = world.createObject("parent");
  parent.add<Recorder>(journal, "parent");
  SceneObject& child = world.createObject("child", &parent.transform());
  child.add<Recorder>(journal, "child");
  Handle<SceneObject> childHandle(child);
  // Drops the lines written while the recorders were added, leaving only those of the destroy for
  // the check below.
  journal.take();
  world.destroyNow(parent);
  // The whole hierarchy is switched off before the first onRemove runs, and in both passes the
  // parent comes before its child.
  EXPECT_EQ(journal.take(), (std::vector<std::string>{"parent.onSwitchOff", "child.onSwitchOff",
                                                      "parent.onRemove", "child.onRemove"}));
  EXPECT_FALSE(childHandle);
}

TEST(ObjectLifetime, CopiesOfATemplateRunWhileTheTemplateNeverDoes) {
  Journal journal;  // outlives the world, whose end the recorders write down
  World world;
  SceneObject& crate = world.createTemplate("crate");
  crate.setTag("Cargo");
  crate.add<Recorder>(journal, "crate");
  crate.add<Counter>().value = 7;
  // Parenting to the template's transform makes the bar part of the template, so it stays out of
  // the live scene too and is copied along.
  SceneObject& handleBar = world.createObject("bar", &crate.transform());
  handleBar.transform().setLocalPosition({0, 1, 0});
  world.step(0.02f);
  EXPECT_TRUE(journal.take().empty());
  EXPECT_EQ(world.findTagged("Cargo"), nullptr) << "templates are outside the live scene";

  SceneObject& copy = world.copyOf(crate, {10, 0, 5}, engine::angleAxis(90, {0, 1, 0}));
  // No step has run since the copy was made, so both callbacks ran inside copyOf.
  EXPECT_EQ(journal.take(), (std::vector<std::string>{"crate.onCreate", "crate.onSwitchOn"}));
  EXPECT_EQ(copy.component<Counter>()->value, 7);
  EXPECT_EQ(copy.tag(), "Cargo");
  EXPECT_NE(copy.id(), crate.id());
  ASSERT_EQ(copy.transform().children().size(), 1u);
  // The bar sits at local (0, 1, 0), on the axis of the copy's turn, so the 90 degrees leave it
  // there and its world position is (10, 0, 5) + (0, 1, 0) = (10, 1, 5).
  glm::vec3 bar = copy.transform().children()[0]->position();
  EXPECT_NEAR(bar.x, 10, 1e-5);
  EXPECT_NEAR(bar.y, 1, 1e-5);
  EXPECT_NEAR(bar.z, 5, 1e-5);
  EXPECT_EQ(world.findTagged("Cargo"), &copy);
}

TEST(ObjectLifetime, ActivationWakesLateAndStopsRoutines) {
  Journal journal;  // outlives the world, whose end the recorders write down
  World world;
  SceneObject& parent = world.createObject("parent");
  // Switched off before the child exists, so the child's recorder is added under an inactive
  // parent and its onCreate has to wait.
  parent.setActive(false);
  SceneObject& child = world.createObject("child", &parent.transform());
  child.add<Recorder>(journal, "child");
  // The child's own switch is still on; the effective state also takes in its parents.
  EXPECT_FALSE(child.effectiveActive());
  EXPECT_TRUE(child.ownActive());
  world.step(0.02f);
  EXPECT_TRUE(journal.take().empty()) << "nothing wakes under an inactive parent";

  parent.setActive(true);
  world.step(0.02f);
  EXPECT_EQ(journal.take(),
            (std::vector<std::string>{"child.onCreate", "child.onSwitchOn", "child.onStart",
                                      "child.onPhysicsStep", "child.onFrame", "child.onLateFrame"}));
  parent.setActive(false);
  // Switching off is reported inside setActive, before another step runs.
  EXPECT_EQ(journal.take(), (std::vector<std::string>{"child.onSwitchOff"}));
  world.step(0.02f);
  EXPECT_TRUE(journal.take().empty());
}

TEST(ObjectLifetime, LookupsFindOnlyActiveObjectsAndEnabledComponents) {
  World world;
  SceneObject& lamp = world.createObject("lamp");
  lamp.add<Counter>().setEnabled(false);  // on an active object, but switched off
  SceneObject& hidden = world.createObject("truck");
  hidden.setTag("Player");
  hidden.add<Counter>();
  // This truck has the same name, tag and component as the next one and was created first, so a
  // lookup that ignored activity could return it instead.
  hidden.setActive(false);
  SceneObject& shown = world.createObject("truck");
  shown.setTag("Player");
  Counter& counter = shown.add<Counter>();
  SceneObject& wheel = world.createObject("wheel", &shown.transform());

  EXPECT_EQ(world.findTagged("Player"), &shown);
  EXPECT_EQ(world.findTagged("player"), nullptr) << "tags compare exactly";
  EXPECT_EQ(world.findFirst<Counter>(), &counter);
  EXPECT_EQ(world.findAll<Counter>(), std::vector<Counter*>{&counter});
  EXPECT_EQ(world.find("truck/wheel"), &wheel);
  // The wheel has no Counter of its own, so the search has to climb to the truck.
  EXPECT_EQ(wheel.findInParents<Counter>(), &counter);
  EXPECT_EQ(world.findAllWithTag("Player").size(), 1u);
}

TEST(ObjectLifetime, AFailingCallbackIsLoggedAndTheGameGoesOn) {
  World world;
  Thrower& thrower = world.createObject("broken").add<Thrower>();
  world.step(0.02f);
  world.step(0.02f);
  // The second call shows that a component whose callback threw is still called in the next frame.
  EXPECT_EQ(thrower.updates, 2);
  EXPECT_EQ(world.log().tail().back(), "error: onFrame on 'broken' failed: empty reference used");
}

// Counts its calls; the ones named to fail throw from each of them.
struct Stepper : engine::Component {
  int frames = 0, lateFrames = 0, physicsSteps = 0;
  bool fails = false;
  void onFrame() override { ++frames, failIfAsked(); }
  void onLateFrame() override { ++lateFrames, failIfAsked(); }
  void onPhysicsStep() override { ++physicsSteps, failIfAsked(); }
  void failIfAsked() const {
    if (fails && name() == "thrown") throw 7;  // not a std::exception
    if (fails) throw std::runtime_error("cargo lost");
  }
};

TEST(ObjectLifetime, AFailingStepLeavesTheOthersOfItsFrameRunning) {
  World world;
  std::vector<Stepper*> steppers;
  for (const char* name : {"first", "broken", "middle", "thrown", "last"}) {
    steppers.push_back(&world.createObject(name).add<Stepper>());
    // The comparison goes through std::string because two const char pointers would compare
    // addresses, not text.
    steppers.back()->fails = name == std::string("broken") || name == std::string("thrown");
  }
  world.step(0.02f);
  world.step(0.02f);
  for (const Stepper* s : steppers) {
    EXPECT_EQ(s->frames, 2) << s->name();
    EXPECT_EQ(s->lateFrames, 2) << s->name();
    EXPECT_EQ(s->physicsSteps, 2) << s->name();
  }
  // Stepping back three from the end needs at least three lines in the log; the two failing
  // steppers cause six failures per step.
  const std::vector<std::string> last(world.log().tail().end() - 3, world.log().tail().end());
  // The order shows that onFrame runs for all steppers before the first onLateFrame. The line for
  // 'thrown' ends after "failed" because a thrown int carries no message.
  EXPECT_EQ(last, (std::vector<std::string>{"error: onFrame on 'thrown' failed",
                                            "error: onLateFrame on 'broken' failed: cargo lost",
                                            "error: onLateFrame on 'thrown' failed"}));
}

TEST(ObjectLifetime, IdsAreUniqueAndNegative) {
  World world;
  SceneObject& a = world.createObject("a");
  SceneObject& b = world.createObject("b");
  Counter& c = b.add<Counter>();
  EXPECT_LT(a.id(), 0);
  EXPECT_NE(a.id(), b.id());
  EXPECT_NE(b.id(), c.id());
  // The placement is a component too, with an id apart from that of the Counter on the same
  // object.
  EXPECT_NE(b.transform().id(), c.id());
}

}  // namespace
