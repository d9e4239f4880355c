/*
 * Maps a toggle's state to a stored text and back.
 */
#include "core/SoundToggles.h"

void restoreStoredToggle(prefs::PrefStore& prefs, ui::Toggle& toggle, std::string_view key) {
  if (prefs.getString(key, StoredValues::yes) == StoredValues::yes) {
    toggle.setChecked(true);
  } else if (prefs.getString(key, StoredValues::no) == StoredValues::no) {
    // The fallback never decides here: a missing key has already matched the first test.
    toggle.setChecked(false);
  }
}

void storeToggle(prefs::PrefStore& prefs, std::string_view key, bool on) {
  prefs.setString(key, on ? StoredValues::yes : StoredValues::no);
}
