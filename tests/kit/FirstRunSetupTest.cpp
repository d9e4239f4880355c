// The kit's first-run values: written once per fresh store, again after the store is cleared.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>

#include <unistd.h>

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
  // Both values differ from the start values, so a second write would show.
  world.prefs().setInt("Coins", 40);
  world.prefs().setInt("TruckColor0", 6);
  createSetup(world, 2500);
  EXPECT_EQ(world.prefs().getInt("Coins"), 40) << "a second start-up keeps the player's coins";
  EXPECT_EQ(world.prefs().getInt("TruckColor0"), 6);

  // Clearing also removes the "KitFirstRunDone" mark, so the next setup counts as a first run
  // again. Its different coin value, 700, proves that this setup did the writing.
  world.prefs().deleteAll();  // the clear-data action
  createSetup(world, 700);
  EXPECT_EQ(world.prefs().getInt("Coins"), 700);
  EXPECT_EQ(world.prefs().getInt("TruckColor0", -1), 0);
}

// What the kit itself writes between a clear and the next start-up (a passed level's coins and
// experience) gives way to the first-run values: the marker is gone, so they are written again.
TEST(FirstRunSetup, AfterAClearWritesTheStartValuesOverWhatWasStoredSince) {
  engine::World world;
  createSetup(world, 2000);
  world.prefs().deleteAll();  // the clear-data action
  world.prefs().setInt("Coins", 100);
  world.prefs().setInt("LevelXP", 10);
  world.prefs().setInt("0Exhaust0", 1);
  createSetup(world, 2000);
  EXPECT_EQ(world.prefs().getInt("Coins"), 2000);
  EXPECT_EQ(world.prefs().getInt("LevelXP"), 1);
  EXPECT_EQ(world.prefs().getInt("0Exhaust0"), 3);
  EXPECT_TRUE(world.prefs().hasKey("KitFirstRunDone"));
}

// A save file the store could not read at start-up (here a link it refuses, mended later) keeps the
// player's progress: the first-run values written meanwhile are only start values.
TEST(FirstRunSetup, AGuestRunPlaysItsStartValuesAndLeavesTheFileAlone) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::temp_directory_path() / ("first-run-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  const fs::path file = dir / "prefs.sqlite";
  {
    prefs::PrefStore earlier(dir / "earlier.sqlite");
    earlier.setInt("Coins", 777);
    earlier.setInt("LevelXP", 40);
    earlier.setInt("KitFirstRunDone", 1);
    ASSERT_TRUE(earlier.save());
  }
  fs::create_symlink(dir / "earlier.sqlite", file);
  {
    engine::World world(engine::WorldOptions{file, 0});
    ASSERT_FALSE(world.prefs().fileRead());
    createSetup(world, 2000);
    EXPECT_EQ(world.prefs().getInt("Coins"), 2000) << "the start values play in a guest run";
    fs::remove(file);
    fs::rename(dir / "earlier.sqlite", file);
    EXPECT_FALSE(world.prefs().save()) << "a guest run never writes the file, even once it could";
  }
  prefs::PrefStore after(file);
  EXPECT_EQ(after.getInt("Coins"), 777);
  EXPECT_EQ(after.getInt("LevelXP"), 40);
  EXPECT_FALSE(after.hasKey("AmbientSound")) << "no start value reached the file";
  fs::remove_all(dir);
}

}  // namespace
}  // namespace kit_test
