#include "menu/MenuManager.h"

#include "core/Vocabulary.h"
#include "platform/engine/World.h"

namespace {

// "true" turns the toggle on, "false" off; any other stored text leaves it as the scene set it.
void restoreToggle(engine::World& world, engine::Toggle& toggle, std::string_view key) {
  if (world.prefs().getString(key, StoredValues::yes) == StoredValues::yes) {
    toggle.setIsOn(true);
  } else if (world.prefs().getString(key, StoredValues::no) == StoredValues::no) {
    toggle.setIsOn(false);
  }
}

}  // namespace

void MenuManager::start() {
  engine::Handle<MenuManager> self(this);
  chkSoundT->onValueChanged.add([self](bool on) {
    if (self) self->ToggleSound(on);
  });
  chkMusicT->onValueChanged.add([self](bool on) {
    if (self) self->ToggleMusic(on);
  });
  restoreToggle(world(), *chkSoundT, Keys::chkSounds);
  restoreToggle(world(), *chkMusicT, Keys::chkMusic);
  txtGraphics->text = GetQualityName(world().quality().level());
}

void MenuManager::PlayGame_btn() {
  MenuPanel->setBool("Play", true);
}

void MenuManager::Settings_btn() {
  MenuPanel->setBool("Settings", true);
}

void MenuManager::Back_btn(std::string back) {
  MenuPanel->setBool(back, false);
}

void MenuManager::SwitchToSelection(std::string GameMode) {
  world().prefs().setString(Keys::gameMode, GameMode);
  world().scenes().loadScene(SceneNames::selectionIndex);
}

void MenuManager::ToggleSound(bool chkSound) {
  world().prefs().setString(Keys::chkSounds, chkSound ? StoredValues::yes : StoredValues::no);
}

void MenuManager::ToggleMusic(bool chkMusic) {
  world().prefs().setString(Keys::chkMusic, chkMusic ? StoredValues::yes : StoredValues::no);
}

void MenuManager::ChangeGraphics(std::string GraphicsSet) {
  if (GraphicsSet == "up") {
    world().quality().increaseLevel(false);
  } else if (GraphicsSet == "down") {
    world().quality().decreaseLevel(false);
  }
  txtGraphics->text = GetQualityName(world().quality().level());
}

std::string MenuManager::GetQualityName(int qualityNo) const {
  const auto& names = world().quality().names();
  if (qualityNo < 0 || qualityNo >= static_cast<int>(names.size())) return {};
  return names[static_cast<std::size_t>(qualityNo)];
}

void MenuManager::describe(engine::TypeBuilder<MenuManager>& t) {
  t.name("MenuManager");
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
