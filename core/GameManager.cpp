/*
 * Holds the level's cargo count and steers the level through the world's time scale: 0 freezes it,
 * 1 runs it. AddCargo raises the count, GameOver turns it into money and freezes the level, and
 * Unpause, Restart and BackToMenu set the clock going again. The sound and music toggles go
 * straight to the store and leave the level's state alone.
 */
#include "core/GameManager.h"

#include <cstdint>
#include <string>

#include "core/SoundToggles.h"
#include "core/Vocabulary.h"
#include "platform/engine/World.h"

engine::Handle<GameManager> GameManager::Instance;

void GameManager::onCreate() {
  Instance = this;
  // Both toggles must be set in the scene, as they are dereferenced here. Restoring them can
  // already call ToggleSound and ToggleMusic.
  followSoundToggles(*this, *chkSoundT, *chkMusicT);
  world().time().timeScale = 1.0f;
}

void GameManager::AddCargo() {
  ++CollectedCargo;
  cargo->text = std::to_string(CollectedCargo);
}

void GameManager::GameOver() {
  txtCollected->text = std::to_string(CollectedCargo);
  // A 32-bit product that wraps around instead of overflowing into undefined behaviour.
  auto money = static_cast<std::int32_t>(static_cast<std::uint32_t>(moneyForOneCargo) *
                                         static_cast<std::uint32_t>(CollectedCargo));
  // At 10 for each cargo, 7 pieces show 70; 300000000 pieces would show -1294967296, the product
  // wrapped to 32 bits.
  txtMoney->text = std::to_string(money);
  panelGameOver->setActive(true);
  world().time().timeScale = 0.0f;
}

void GameManager::GameWin() {
  world().time().timeScale = 0.0f;
}

void GameManager::Pause() {
  world().time().timeScale = 0.0f;
}

void GameManager::Unpause() {
  world().time().timeScale = 1.0f;
}

void GameManager::Restart() {
  // GameOver, GameWin and Pause leave the scale at 0, and it belongs to the world rather than to
  // this component, so it is put back before the load.
  world().time().timeScale = 1.0f;
  world().scenes().loadScene(world().scenes().activeSceneIndex());
}

void GameManager::BackToMenu() {
  world().time().timeScale = 1.0f;
  world().scenes().loadScene(SceneNames::menuIndex);
}

void GameManager::QuitGame() {
  world().application().quit();
}

void GameManager::ToggleSound(bool chkSound) {
  storeToggle(world().prefs(), Keys::chkSounds, chkSound);
}

void GameManager::ToggleMusic(bool chkMusic) {
  storeToggle(world().prefs(), Keys::chkMusic, chkMusic);
}

void GameManager::describe(engine::TypeBuilder<GameManager>& t) {
  t.name("GameManager");
  t.about(
      "Runs a driving level: counts the cargo delivered, shows the game-over panel with the money earned, "
      "pauses, resumes, restarts or leaves the level, and keeps the sound and music toggles stored.");
  t.field("panelGameOver", &GameManager::panelGameOver);
  t.field("txtCollected", &GameManager::txtCollected);
  t.field("txtMoney", &GameManager::txtMoney);
  t.field("cargo", &GameManager::cargo);
  t.field("moneyForOneCargo", &GameManager::moneyForOneCargo);
  t.field("chkSoundT", &GameManager::chkSoundT);
  t.field("chkMusicT", &GameManager::chkMusicT);
  t.action("AddCargo", &GameManager::AddCargo);
  t.action("GameOver", &GameManager::GameOver);
  t.action("GameWin", &GameManager::GameWin);
  t.action("AddStar", &GameManager::AddStar);
  t.action("Pause", &GameManager::Pause);
  t.action("Unpause", &GameManager::Unpause);
  t.action("Restart", &GameManager::Restart);
  t.action("BackToMenu", &GameManager::BackToMenu);
  t.action("QuitGame", &GameManager::QuitGame);
  t.action("ToggleSound", &GameManager::ToggleSound);
  t.action("ToggleMusic", &GameManager::ToggleMusic);
}
