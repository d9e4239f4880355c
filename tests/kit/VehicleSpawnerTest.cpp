// A level's truck object becomes the stored truck: the chosen template's parts are copied onto it,
// numbered for that truck, and the level's own parts on it stay.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/engine/World.h"
#include "platform/kit/ColorLoader.h"
#include "platform/kit/VehicleSpawner.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"

namespace kit_test {
namespace {

// A part the level put on its truck object.
class GoalHandler : public engine::Component {};

struct Case {
  int stored;  // -1: nothing stored
  int model;   // the spawner's model field
  int made;    // the truck number the object becomes
};

TEST(VehicleSpawner, TheObjectBecomesTheChosenTruckNumberedForItAndKeepsItsOwnParts) {
  const Case cases[] = {{-1, -1, 0}, {1, -1, 1}, {2, -1, 2}, {7, -1, 0}, {1, 2, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE("stored " + std::to_string(c.stored) + ", model " + std::to_string(c.model));
    engine::World world;
    world.install(std::make_unique<physics::PhysicsWorld>());
    if (c.stored >= 0) world.prefs().setInt("TruckID", c.stored);
    std::vector<engine::Handle<engine::SceneObject>> templates;
    for (int number = 0; number < 3; ++number) {
      engine::SceneObject& truck = world.createTemplate("Truck" + std::to_string(number));
      truck.add<physics::RigidBody>();
      truck.add<kit::ColorLoader>().truckNumber = 99;  // the spawner sets the right one
      world.createObject("Cab " + std::to_string(number), &truck.transform());
      templates.emplace_back(truck);
    }
    engine::SceneObject& level = world.createObject("Truck");
    level.setTag("Player");
    level.setActive(false);
    level.add<GoalHandler>();
    auto& spawner = level.add<kit::VehicleSpawner>();
    spawner.vehicles = templates;
    spawner.model = c.model;
    spawner.display = c.model >= 0;
    level.setActive(true);

    EXPECT_EQ(spawner.truckNumber(), c.made);
    EXPECT_EQ(level.name(), "Truck");
    EXPECT_EQ(level.tag(), "Player");
    EXPECT_NE(level.component<GoalHandler>(), nullptr);
    ASSERT_NE(level.component<kit::ColorLoader>(), nullptr);
    EXPECT_EQ(level.component<kit::ColorLoader>()->truckNumber, c.made);
    EXPECT_NE(level.transform().find("Cab " + std::to_string(c.made)), nullptr);
    EXPECT_EQ(level.transform().children().size(), 1u);
    EXPECT_EQ(level.component<physics::RigidBody>()->isKinematic(), spawner.display)
        << "a preview stands still";
    EXPECT_EQ(templates[static_cast<std::size_t>(c.made)]->component<kit::ColorLoader>()->truckNumber, 99)
        << "the template is untouched";
  }
}

}  // namespace
}  // namespace kit_test
