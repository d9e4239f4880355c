/*
 * Reads the dropdown's current value and invokes its change event directly, so listeners run
 * although the value has not changed.
 */
#include "platform/ui/ChoiceAtStart.h"

#include "platform/ui/Dropdown.h"

namespace ui {

void ChoiceAtStart::onStart() {
  if (const Dropdown* shown = dropdown.get()) shown->onValueChanged.invoke(shown->value());
}

void ChoiceAtStart::describe(engine::TypeBuilder<ChoiceAtStart>& t) {
  t.name("ChoiceAtStart");
  t.about("Applies the entry a dropdown shows as the scene starts, so the choice in use is the one shown.");
  t.field("dropdown", &ChoiceAtStart::dropdown);
}

}  // namespace ui
