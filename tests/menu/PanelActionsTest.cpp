// The game's buttons on the kit's panels: the level-complete panel's scene loads, quality and store
// pages, the money panel's coin packs, remove-ads flag and replay, and the vehicle picker's
// free-roam button behind the loading bar.

#include <gtest/gtest.h>

#include <unistd.h>
#include <climits>

#include <filesystem>

#include "MenuFixture.h"
#include "menu/LevelCompletePanelActions.h"
#include "menu/LoadActive.h"
#include "menu/MoneyDisplayActions.h"
#include "menu/VehiclePickerActions.h"
#include "platform/kit/MoneyDisplay.h"

namespace menu_test {
namespace {

// Calls the button actions directly on components placed in small code-made scenes, then reads the
// effect from the world: the active or pending scene, the last opened URL, the quality level or
// the stored preferences. Scene changes are requested by an action and completed by the next step,
// so checks on objects of the old scene come before that step. The coin and remove-ads actions go
// through the preference store, and one test reopens its file in a second world to see what was
// really saved.
TEST_F(MenuFixture, LevelCompleteButtonsLoadTheirScenes) {
  struct Case {
    void (LevelCompletePanelActions::*press)();
    const char* scene;
  };
  const Case cases[] = {{&LevelCompletePanelActions::anamenu, "Garage"},
                        {&LevelCompletePanelActions::oyungir, "Garage"},
                        {&LevelCompletePanelActions::drift, "drift"}};
  for (const Case& c : cases) {
    world.loadSceneNow("Map Two");
    auto& actions = world.createObject("Panel").add<LevelCompletePanelActions>();
    // A paused game must still be able to leave the scene, so the load has to complete with a time
    // scale of zero.
    world.time().timeScale = 0.0f;
    (actions.*c.press)();
    frames(1);
    EXPECT_EQ(activeScene(), c.scene);
    EXPECT_EQ(world.time().timeScale, 0.0f) << "the time scale is left alone";
    world.time().timeScale = 1.0f;
  }
}

TEST_F(MenuFixture, LevelCompleteStorePagesAndLowestQuality) {
  auto& actions = world.createObject("Panel").add<LevelCompletePanelActions>();
  actions.storeHost = "store.example";
  // The & and = would start a second query parameter if they were not escaped. The expected URL
  // has them as %26 and %3D, and the space in the developer id as %20.
  actions.otherAppPackage = "com.example.other&x=1";
  actions.developerId = "Dev Studio";
  actions.oyver();
  EXPECT_EQ(world.application().lastOpenedUrl(),
            "https://store.example/store/apps/details?id=com.example.other%26x%3D1");
  actions.more();
  EXPECT_EQ(world.application().lastOpenedUrl(), "https://store.example/store/apps/dev?id=Dev%20Studio");
  world.quality().setLevel(4, false);
  actions.kalitele();
  EXPECT_EQ(world.quality().level(), 0);
  EXPECT_TRUE(world.quality().lastChangeAppliedExpensive());
}

TEST_F(MenuFixture, CoinPacksAddToTheStoredBalanceAndShowIt) {
  engine::SceneObject& panel = world.createObject("Money");
  auto& display = panel.add<kit::MoneyDisplay>();
  display.totalMoneyText = world.createObject("Label").add<ui::Text>();
  auto& actions = panel.add<MoneyDisplayActions>();
  // Each press adds 50,000, so two give 100,000.
  actions.bir();
  actions.bir();
  EXPECT_EQ(world.prefs().getInt("Coins"), 100000);
  world.prefs().setInt("Coins", 250);  // a grant written straight to the store meanwhile
  // Adds 150,000 to the balance as stored now: 250 becomes 150,250. A total kept from the earlier
  // presses would give 250,000 and lose the outside change.
  actions.iki();
  EXPECT_EQ(world.prefs().getInt("Coins"), 150250);
  EXPECT_EQ(display.totalMoneyText->text, "150,250 $");
  world.prefs().setInt("Coins", INT_MAX - 10);
  actions.iki();
  EXPECT_EQ(world.prefs().getInt("Coins"), INT_MAX) << "held at the top of the range";
}

TEST(MoneyDisplayActionsSave, RemoveAdsIsStoredAndSavedAtOnce) {
  // The process id keeps test runs that share the temporary directory from using the same file.
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("menu-noads-" + std::to_string(::getpid()) + ".sqlite");
  std::filesystem::remove(file);
  {
    engine::World world({.prefsFile = file});
    auto& actions = world.createObject("Money").add<MoneyDisplayActions>();
    world.prefs().setInt("Coins", 5);
    actions.noads();
    EXPECT_EQ(world.prefs().getInt("ads"), 1);
    // Checked while the world is still alive, so a save made on closing cannot stand in for the
    // one the action must make itself.
    EXPECT_FALSE(world.prefs().hasUnsavedChanges());
  }
  engine::World reopened({.prefsFile = file});
  EXPECT_EQ(reopened.prefs().getInt("ads"), 1);
  std::filesystem::remove(file);
}

TEST_F(MenuFixture, ReplayReloadsTheSceneThatWasLoadedByName) {
  world.loadSceneNow("drift");
  // The object is added by hand and is not part of the scene's builder, so its absence after the
  // step proves that the scene was rebuilt.
  world.createObject("Money").add<MoneyDisplayActions>().tekrargameS();
  EXPECT_EQ(world.scenes().pendingIndex(), world.scenes().indexOf("drift"));
  frames(1);
  EXPECT_EQ(activeScene(), "drift");
  EXPECT_EQ(world.find("Money"), nullptr) << "a fresh copy of the scene";
}

TEST_F(MenuFixture, FreeRoamShowsTheScenesLoadingBarThenLoads) {
  for (bool withMarker : {true, false}) {
    world.loadSceneNow("Selection");
    engine::SceneObject& bar = world.createObject("Bar");
    bar.setActive(false);
    // The bar is reached only through this marker. Without one it stays hidden, but the scene must
    // load all the same.
    if (withMarker) world.createObject("Marker").add<LoadActive>().loadingBar = bar;
    world.createObject("Picker").add<VehiclePickerActions>().serbest();
    // Read before the step, because the load takes the bar away with its scene.
    EXPECT_EQ(bar.ownActive(), withMarker);
    frames(1);
    EXPECT_EQ(activeScene(), "serbest1") << withMarker;
  }
}

}  // namespace
}  // namespace menu_test
