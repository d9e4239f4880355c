/*
 * Keeps one toggle and one integer preference in step: onStart goes from store to toggle, store()
 * from toggle to store. Without a toggle or a key both do nothing.
 */
#include "menu/StoredToggle.h"

#include "platform/engine/World.h"

void StoredToggle::store() {
  if (toggle && !key.empty()) world().prefs().setInt(key, toggle->checked() ? 1 : 0);
}

void StoredToggle::onStart() {
  // Any number but 0 shows as on, so a stored 3 does too, although store() writes just 1 or 0.
  if (toggle && !key.empty())
    toggle->setCheckedQuietly(world().prefs().getInt(key, onWhenMissing ? 1 : 0) != 0);
}

void StoredToggle::describe(engine::TypeBuilder<StoredToggle>& t) {
  t.name("StoredToggle");
  t.about(
      "An on/off setting stored under a key of its own as 1 or 0: shows the stored state and stores each "
      "change.");
  t.field("key", &StoredToggle::key);
  t.field("onWhenMissing", &StoredToggle::onWhenMissing);
  t.field("toggle", &StoredToggle::toggle);
  t.action("store", &StoredToggle::store);
}
