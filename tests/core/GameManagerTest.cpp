// The level manager: restoring the sound toggles, counting cargo, the game-over panel, pausing.

#include <gtest/gtest.h>

#include "core/GameManager.h"
#include "core/Vocabulary.h"
#include "support/Journal.h"

namespace {

using engine::SceneObject;
using engine::World;

// A level with a manager and its labels, panel and toggles; the store is filled before it wakes.
GameManager& makeManager(World& world, bool soundInScene = false, bool musicInScene = false) {
  SceneObject& canvas = world.createObject("Canvas");
  auto label = [&](const char* name) {
    return &world.createObject(name, &canvas.transform()).add<ui::Text>();
  };
  SceneObject& panel = world.createObject("GameOver", &canvas.transform());
  panel.setActive(false);
  auto& sound = world.createObject("Sound", &canvas.transform()).add<ui::Toggle>();
  auto& music = world.createObject("Music", &canvas.transform()).add<ui::Toggle>();
  // Set quietly, so that the scene's own state raises no change event. Any text found in the store
  // later was put there by the test or by the manager's restoring.
  sound.setCheckedQuietly(soundInScene);
  music.setCheckedQuietly(musicInScene);
  SceneObject& holder = world.createObject("Manager");
  holder.setActive(false);  // fields first, then it wakes, as a scene file does it
  auto& manager = holder.add<GameManager>();
  manager.panelGameOver = panel;
  manager.txtCollected = label("Collected");
  manager.txtMoney = label("Money");
  manager.cargo = label("Cargo");
  manager.chkSoundT = sound;
  manager.chkMusicT = music;
  // The manager wakes inside this call and restores the toggles at once, so the handles must be
  // set and the store filled before it. Callers can check the toggles without stepping the world.
  holder.setActive(true);
  return manager;
}

TEST(GameManager, RestoresTheTogglesFromTheStore) {
  // Each row describes the sound toggle alone: the text stored before waking, the state the scene
  // gave it, and the state and stored text expected afterwards.
  struct Case {
    const char* stored;  // nullptr: key absent
    bool inScene;
    bool expected;
    const char* storedAfter;
  };
  const Case cases[] = {
      {nullptr, false, true, "true"},    // fresh install: on, and written back by the toggle's event
      {"true", false, true, "true"},     //
      {"false", true, false, "false"},   //
      {"maybe", true, true, "maybe"},    // any other text: left as the scene set it
      {"maybe", false, false, "maybe"},  //
      {"", true, true, ""},              //
  };
  for (const Case& c : cases) {
    World world;
    // Only a null pointer skips the write, which leaves the key absent. Each row gets its own
    // world, so no stored text carries over.
    if (c.stored) world.prefs().setString(Keys::chkSounds, c.stored);
    GameManager& manager = makeManager(world, c.inScene, false);
    EXPECT_EQ(manager.chkSoundT->checked(), c.expected) << (c.stored ? c.stored : "(absent)");
    EXPECT_EQ(world.prefs().getString(Keys::chkSounds, "(absent)"), c.storedAfter);
    // The music key is never stored here and its toggle starts off, so it comes on by the
    // absent-key rule whatever the sound row says.
    EXPECT_TRUE(manager.chkMusicT->checked()) << "music reads its own key";
    EXPECT_EQ(GameManager::Instance.get(), &manager);
  }
}

TEST(GameManager, TogglesWriteTheirChoice) {
  World world;
  // With neither key stored, both toggles are on after waking, so each setChecked(false) below is
  // a real change and raises the event that writes the store.
  GameManager& manager = makeManager(world, true, true);
  manager.chkSoundT->setChecked(false);
  manager.chkMusicT->setChecked(false);
  EXPECT_EQ(world.prefs().getString(Keys::chkSounds), "false");
  EXPECT_EQ(world.prefs().getString(Keys::chkMusic), "false");
}

TEST(GameManager, GameOverShowsCountAndMoneyAndStops) {
  struct Case {
    int delivered;
    int moneyForOne;
    const char* money;
  };
  // The money is the count times the price in 32 bits. The last row pins the wrapped result: 2 *
  // 2000000000 = 4000000000, and 4000000000 - 4294967296 = -294967296.
  const Case cases[] = {{0, 10, "0"}, {7, 10, "70"}, {3, 25, "75"}, {2, 2000000000, "-294967296"}};
  for (const Case& c : cases) {
    World world;
    GameManager& manager = makeManager(world);
    manager.moneyForOneCargo = c.moneyForOne;
    for (int i = 0; i < c.delivered; ++i) manager.AddCargo();
    // AddCargo writes this label, so with no delivery it is still empty, while the panel's count
    // shows "0" after GameOver.
    EXPECT_EQ(manager.cargo->text, c.delivered ? std::to_string(c.delivered) : "");
    manager.GameOver();
    EXPECT_EQ(manager.txtCollected->text, std::to_string(c.delivered));
    EXPECT_EQ(manager.txtMoney->text, c.money);
    EXPECT_TRUE(manager.panelGameOver->ownActive());
    EXPECT_EQ(world.time().timeScale, 0.0f);
  }
}

TEST(GameManager, RestartAfterPauseRunsTheReloadedLevel) {
  World world;
  int builds = 0;
  // The menu comes first in the list and so has index 0, which BackToMenu is checked against
  // below. The counter is captured by reference and must outlive the scene builders.
  testing_support::setScenes(world, {{"menu", [](World&) {}}, {"level", [&builds](World& w) {
                                                                 ++builds;
                                                                 makeManager(w);
                                                               }}});
  world.loadSceneNow("level");
  GameManager::Instance->Pause();
  EXPECT_EQ(world.time().timeScale, 0.0f);
  GameManager::Instance->Restart();
  // The step carries out the reload: the first load made one build and this makes the second.
  // Instance then refers to the new manager, whose count starts at 0.
  world.step(0.02f);
  EXPECT_EQ(builds, 2);
  EXPECT_EQ(world.time().timeScale, 1.0f);
  EXPECT_EQ(GameManager::Instance->collectedCargo(), 0);

  // Paused again, so that BackToMenu has a stopped clock to set running. Without this the time
  // scale check would pass even if it did nothing.
  GameManager::Instance->Pause();
  GameManager::Instance->BackToMenu();
  world.step(0.02f);
  EXPECT_EQ(world.scenes().activeSceneIndex(), 0);
  EXPECT_EQ(world.time().timeScale, 1.0f);
  EXPECT_FALSE(GameManager::Instance) << "the level's manager is gone with its scene";
}

}  // namespace
