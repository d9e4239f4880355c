/*
 * Limits the input field when created and, on the save action, copies its text into the store,
 * where plakacek reads it at start.
 */
#include "garage/plakasistem.h"

#include "core/Vocabulary.h"
#include "platform/engine/World.h"

void plakasistem::onCreate() {
  // The limit is handed over once, so changing plateLength afterwards does not reach the field
  // through this class.
  if (ui::InputField* field = yazi.get()) field->setMaxLength(plateLength);
}

void plakasistem::SaveUsername() {
  ui::InputField* field = yazi.get();
  if (!field) {
    world().log().error("plakasistem: no input field set; the plate text is left as it was");
    return;
  }
  world().prefs().setString(Keys::username, field->text());
  world().prefs().save();
}

void plakasistem::describe(engine::TypeBuilder<plakasistem>& t) {
  t.name("plakasistem");
  t.about("The licence-plate editor: stores the text typed into its field as the plate text of every truck.");
  t.field("yazi", &plakasistem::yazi);
  t.field("plateLength", &plakasistem::plateLength);
  t.action("SaveUsername", &plakasistem::SaveUsername);
}
