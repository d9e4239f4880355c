#pragma once
// The manager of a driving level: counts delivered cargo, shows the game-over panel with the money
// earned, pauses, resumes, restarts or leaves the level, and keeps the in-level sound and music
// toggles in step with the store. Other components reach it through Instance.

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/TypeBuilder.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

class GameManager : public engine::Component {
 public:
  // The manager of the running level (the last one created).
  static engine::Handle<GameManager> Instance;

  engine::Handle<engine::SceneObject> panelGameOver;
  engine::Handle<ui::Text> txtCollected;
  engine::Handle<ui::Text> txtMoney;
  engine::Handle<ui::Text> cargo;
  int moneyForOneCargo = 10;
  engine::Handle<ui::Toggle> chkSoundT;
  engine::Handle<ui::Toggle> chkMusicT;

  void onCreate() override;

  void AddCargo();
  void GameOver();
  void GameWin();
  void AddStar() {}
  void Pause();
  void Unpause();
  void Restart();
  void BackToMenu();
  void QuitGame();
  void ToggleSound(bool chkSound);
  void ToggleMusic(bool chkMusic);

  int collectedCargo() const { return CollectedCargo; }

  static void describe(engine::TypeBuilder<GameManager>& t);

 private:
  int CollectedStars = 0;
  int CollectedCargo = 0;
};
