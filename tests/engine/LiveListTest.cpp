// Live lists (World::findLive, findFirstLive): whatever happens to the scene, they hold exactly the live
// components of their type, in the order findAll gives.

#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/World.h"

using engine::SceneObject;
using engine::World;

namespace {

struct Shown : engine::Component {
  int layer = 0;
};
struct ShownWithLight : Shown {};
struct Passive : engine::Component {};

// What findLive must give: findAll's order, live components only.
template <class T>
std::vector<T*> expectedLive(const World& world) {
  std::vector<T*> live;
  for (T* c : world.findAll<T>()) {
    if (c->isLive()) live.push_back(c);
  }
  return live;
}

template <class T>
std::vector<T*> live(World& world) {
  std::vector<T*> found;
  world.findLive(found);
  return found;
}

template <class T>
void addOne(SceneObject& object, std::mt19937& random) {
  T& added = object.add<T>();
  if (random() % 4 == 0) added.setEnabled(false);
}

// Random changes of every kind, checked against findAll after each one. The list of the derived
// type starts late, with a scene already there.
TEST(LiveList, FollowsEveryChangeOfTheSceneInFindAllOrder) {
  World world;
  std::mt19937 random(21);
  std::vector<engine::Handle<SceneObject>> objects;
  auto pick = [&]() -> SceneObject* {
    if (objects.empty()) return nullptr;
    return objects[random() % objects.size()].get();
  };
  SceneObject& blueprint = world.createTemplate("blueprint");
  blueprint.add<Shown>();
  world.createObject("blueprint part", &blueprint.transform()).add<ShownWithLight>();

  for (int change = 0; change < 3000; ++change) {
    SceneObject* some = pick();
    switch (random() % 10) {
      case 0:
      case 1: {  // a new object, maybe under another
        SceneObject& made = world.createObject("o" + std::to_string(change),
                                               some && random() % 2 ? &some->transform() : nullptr);
        objects.emplace_back(made);
        if (random() % 3) addOne<Shown>(made, random);
        if (random() % 3 == 0) addOne<ShownWithLight>(made, random);
        if (random() % 2) addOne<Passive>(made, random);
        break;
      }
      case 2:  // a component added to an older object
        if (some) addOne<Shown>(*some, random);
        break;
      case 3:
      case 4:  // switched off or on again
        if (some && some->allComponents().size() > 1) {
          engine::Component& c = *some->allComponents()[1 + random() % (some->allComponents().size() - 1)];
          if (c.isAlive()) c.setEnabled(!c.enabled());
        }
        break;
      case 5:  // an object (and so its children) deactivated or activated
        if (some) some->setActive(!some->ownActive());
        break;
      case 6:  // destroyed now or at the end of the frame
        if (some && random() % 2) {
          world.destroyNow(*some);
        } else if (some) {
          world.destroy(*some);
        }
        break;
      case 7:  // one component destroyed
        if (Shown* shown = some ? some->component<Shown>() : nullptr) world.destroyNow(*shown);
        break;
      case 8:  // a copy of the template, or of a live object
        objects.emplace_back(some && random() % 2 ? world.copyOf(*some) : world.copyOf(blueprint));
        break;
      case 9:
        world.step(0.02f);
        break;
    }
    const std::vector<Shown*> expected = expectedLive<Shown>(world);
    ASSERT_EQ(live<Shown>(world), expected) << "after change " << change;
    ASSERT_EQ(world.findFirstLive<Shown>(), expected.empty() ? nullptr : expected.front())
        << "after change " << change;
    if (change >= 1500) {
      ASSERT_EQ(live<ShownWithLight>(world), expectedLive<ShownWithLight>(world))
          << "after change " << change;
    }
  }
  EXPECT_GT(live<Shown>(world).size(), 50u) << "the scene should not have emptied";
}

TEST(LiveList, KeepsOnlyWhatTheFilterAccepts) {
  World world;
  for (int i = 0; i < 6; ++i) world.createObject("o").add<Shown>().layer = i % 3;
  std::vector<Shown*> found;
  world.findLive(found, [](const Shown& s) { return s.layer == 1; });
  ASSERT_EQ(found.size(), 2u);
  EXPECT_EQ(found[0]->layer, 1);
  std::vector<Passive*> none;
  world.findLive(none);
  EXPECT_TRUE(none.empty());
}

}  // namespace
