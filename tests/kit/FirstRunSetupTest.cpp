// The kit's first-run values: written once per fresh store, again after the store is cleared.

#include <gtest/gtest.h>

#include <string>

#include "platform/engine/World.h"
#include "platform/kit/FirstRunSetup.h"

namespace kit_test {
namespace {

kit::FirstRunSetup& createSetup(engine::World& world, int startCoins) {
  engine::SceneObject& holder = world.createObject("Start-up");
  holder.setActive(false);  // its setting first, then it wakes, as a scene file does it
  auto& setup = holder.add<kit::FirstRunSetup>();
  setup.startCoins = startCoins;
  holder.setActive(true);
  return setup;
}

TEST(FirstRunSetup, WritesTheStartValuesOnAFreshStore) {
  engine::World world;
  createSetup(world, 2500);
  const prefs::PrefStore& prefs = world.prefs();
  EXPECT_EQ(prefs.getInt("AmbientSound"), 3);
  EXPECT_EQ(prefs.getInt("TruckColor0", -1), 0);
  EXPECT_EQ(prefs.getInt("TruckColor1"), 1);
  EXPECT_EQ(prefs.getInt("LevelXP"), 1);
  EXPECT_EQ(prefs.getInt("Coins"), 2500);
  for (int car = 0; car <= 9; ++car) {
    for (const char* word : {"Ring", "Horn", "Guard", "Roof", "Exhaust"}) {
      EXPECT_EQ(prefs.getInt(std::to_string(car) + word + "0"), 3) << car << word;
      EXPECT_FALSE(prefs.hasKey(std::to_string(car) + word + "1"));
    }
  }
  EXPECT_FALSE(prefs.hasKey("10Exhaust0"));
  EXPECT_TRUE(prefs.hasKey("KitFirstRunDone"));
}

TEST(FirstRunSetup, RunsOnceUntilTheStoreIsCleared) {
  engine::World world;
  createSetup(world, 2500);
  world.prefs().setInt("Coins", 40);
  world.prefs().setInt("TruckColor0", 6);
  createSetup(world, 2500);
  EXPECT_EQ(world.prefs().getInt("Coins"), 40) << "a second start-up keeps the player's coins";
  EXPECT_EQ(world.prefs().getInt("TruckColor0"), 6);

  world.prefs().deleteAll();  // the clear-data action
  createSetup(world, 700);
  EXPECT_EQ(world.prefs().getInt("Coins"), 700);
  EXPECT_EQ(world.prefs().getInt("TruckColor0", -1), 0);
}

}  // namespace
}  // namespace kit_test
