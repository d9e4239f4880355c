/*
 * Rewrites a label from the stored integer on every frame, replacing whatever text it had; with an
 * empty key the label is left alone.
 */
#include "platform/kit/StoredNumberShown.h"

#include "platform/engine/World.h"

namespace kit {

void StoredNumberShown::onFrame() {
  if (label && !key.empty()) label->text = std::to_string(world().prefs().getInt(key));
}

void StoredNumberShown::describe(engine::TypeBuilder<StoredNumberShown>& t) {
  t.name("StoredNumberShown");
  t.about("Shows a stored whole number (a level's counter kept in the store) on a label, every frame.");
  t.field("label", &StoredNumberShown::label);
  t.field("key", &StoredNumberShown::key);
}

}  // namespace kit
