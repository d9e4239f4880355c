/*
 * Connects the menu's buttons to flags on MenuPanel, to the preference store and to the quality
 * level. At start it hands the two toggles to followSoundToggles and writes the current quality
 * name; each graphics step then writes that name again.
 */
#include "menu/MenuManager.h"

#include "core/SoundToggles.h"
#include "core/Vocabulary.h"
#include "platform/engine/World.h"

void MenuManager::onStart() {
  // The toggles are dereferenced here and the label just below, so the scene must have set all
  // three before this component starts.
  followSoundToggles(*this, *chkSoundT, *chkMusicT);
  txtGraphics->text = GetQualityName(world().quality().level());
}

void MenuManager::PlayGame_btn() {
  MenuPanel->setBool("Play", true);
}

void MenuManager::Settings_btn() {
  MenuPanel->setBool("Settings", true);
}

// The argument names the flag to clear: "Play" undoes PlayGame_btn and "Settings" undoes
// Settings_btn.
void MenuManager::Back_btn(std::string back) {
  MenuPanel->setBool(back, false);
}

void MenuManager::SwitchToSelection(std::string GameMode) {
  // Stored before the load, so the mode is already in place when the selection scene starts.
  world().prefs().setString(Keys::gameMode, GameMode);
  world().scenes().loadScene(SceneNames::selectionIndex);
}

void MenuManager::ToggleSound(bool chkSound) {
  storeToggle(world().prefs(), Keys::chkSounds, chkSound);
}

void MenuManager::ToggleMusic(bool chkMusic) {
  storeToggle(world().prefs(), Keys::chkMusic, chkMusic);
}

void MenuManager::ChangeGraphics(std::string GraphicsSet) {
  if (GraphicsSet == "up") {
    world().quality().increaseLevel(false);
  } else if (GraphicsSet == "down") {
    world().quality().decreaseLevel(false);
  }
  // The level is read back rather than counted here, so the label also stays right when a step
  // changes nothing. An argument other than "up" or "down" just rewrites the current name.
  txtGraphics->text = GetQualityName(world().quality().level());
}

std::string MenuManager::GetQualityName(int qualityNo) const {
  const auto& names = world().quality().names();
  // With three names, levels 0 to 2 give a name, while -1 or 3 gives an empty text instead of
  // reading outside the list.
  if (qualityNo < 0 || qualityNo >= static_cast<int>(names.size())) return {};
  return names[static_cast<std::size_t>(qualityNo)];
}

void MenuManager::describe(engine::TypeBuilder<MenuManager>& t) {
  t.name("MenuManager");
  t.about(
      "The main menu's panels: opens and closes play and settings, stores the sound and music toggles, steps "
      "the graphics level and starts the timed or free mode.");
  t.field("MenuPanel", &MenuManager::MenuPanel);
  t.field("txtGraphics", &MenuManager::txtGraphics);
  t.field("chkSoundT", &MenuManager::chkSoundT);
  t.field("chkMusicT", &MenuManager::chkMusicT);
  t.action("PlayGame_btn", &MenuManager::PlayGame_btn);
  t.action("Settings_btn", &MenuManager::Settings_btn);
  t.action("Back_btn", &MenuManager::Back_btn);
  t.action("SwitchToSelection", &MenuManager::SwitchToSelection);
  t.action("ToggleSound", &MenuManager::ToggleSound);
  t.action("ToggleMusic", &MenuManager::ToggleMusic);
  t.action("ChangeGraphics", &MenuManager::ChangeGraphics);
  t.action("GetQualityName", &MenuManager::GetQualityName);
}
