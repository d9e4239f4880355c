#pragma once
// The sound and music toggles that the main menu and every level show, kept in the store as the texts
// "true" and "false" under "chkSounds" and "chkMusic". The menu and the level manager follow the same
// rule, so it lives here once.

#include <string_view>

#include "core/Vocabulary.h"
#include "platform/engine/Handle.h"
#include "platform/engine/World.h"
#include "platform/prefs/PrefStore.h"
#include "platform/ui/Toggle.h"

// Restores a toggle from its stored text: "true" (also a missing key) switches it on, "false" off;
// any other text leaves it as the scene set it. Switching it raises its change event.
void restoreStoredToggle(prefs::PrefStore& prefs, ui::Toggle& toggle, std::string_view key);

// Stores a toggle's state as "true" or "false".
void storeToggle(prefs::PrefStore& prefs, std::string_view key, bool on);

// Subscribes the owner's ToggleSound and ToggleMusic to the two toggles, then restores both. The
// subscriptions come first, so a restored change is written straight back.
template <class Owner>
void followSoundToggles(Owner& owner, ui::Toggle& sound, ui::Toggle& music) {
  engine::Handle<Owner> self(&owner);
  sound.onValueChanged.add([self](bool on) {
    if (self) self->ToggleSound(on);
  });
  music.onValueChanged.add([self](bool on) {
    if (self) self->ToggleMusic(on);
  });
  restoreStoredToggle(owner.world().prefs(), sound, Keys::chkSounds);
  restoreStoredToggle(owner.world().prefs(), music, Keys::chkMusic);
}
