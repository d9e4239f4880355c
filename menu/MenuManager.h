#pragma once
// The main-menu panel: play, settings and back open and close its sub-panels through the animator's
// boolean parameters; the sound and music toggles store "true"/"false"; the quality stepper moves
// the graphics level; the mode buttons store the game mode and go on to the selection scene.

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/TypeBuilder.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

class MenuManager : public engine::Component {
 public:
  engine::Handle<ui::Animator> MenuPanel;
  engine::Handle<ui::Text> txtGraphics;  // name of the quality level in force
  engine::Handle<ui::Toggle> chkSoundT;
  engine::Handle<ui::Toggle> chkMusicT;

  void PlayGame_btn();
  void Settings_btn();
  // Closes the sub-panel whose parameter is named `back`.
  void Back_btn(std::string back);
  // Stores the mode text exactly under "GameMode", then loads the selection scene (build index 1).
  void SwitchToSelection(std::string GameMode);
  void ToggleSound(bool chkSound);
  void ToggleMusic(bool chkMusic);
  // "up" or "down" steps the quality level (no expensive changes); any text refreshes the label.
  void ChangeGraphics(std::string GraphicsSet);
  // The engine's name of quality level `qualityNo`; empty for a level outside the list.
  std::string GetQualityName(int qualityNo) const;

  // Subscribes to the toggles first, then restores them, so a restored change is written back.
  void onStart() override;

  static void describe(engine::TypeBuilder<MenuManager>& t);
};
