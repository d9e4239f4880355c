/*
 * Copies a stored string into an input field once, at start; later changes to the store are not
 * followed, and edits are not saved here.
 */
#include "platform/kit/StoredTextShown.h"

#include "platform/engine/World.h"

namespace kit {

void StoredTextShown::onStart() {
  if (ui::InputField* shown = field.get()) shown->setTextWithoutNotify(world().prefs().getString(key));
}

void StoredTextShown::describe(engine::TypeBuilder<StoredTextShown>& t) {
  t.name("StoredTextShown");
  t.about("Shows a stored text in an input field when it starts (the garage's plate field).");
  t.field("field", &StoredTextShown::field);
  t.field("key", &StoredTextShown::key);
}

}  // namespace kit
